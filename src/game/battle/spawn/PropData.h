#pragma once
// The data objects of the battle's pickups. Every PropData enters its entity id in the current battle's
// prop registry when it is made (so RemoveAllProp can hide it), and names the asset of its kind.
#include <string>

#include "game/battle/DropItemTypeEnum.h"
#include "game/entity/GameEntityData.h"

namespace game {

class PropData : public SceneEntityData {
public:
    explicit PropData(DropItemTypeEnum type = DropItemTypeEnum::Null, std::string assetName = {});

    // A point 3 to 4 (minDis to maxDis) units from position on the ground plane in a random direction,
    // at height 0.5.
    static engine::Vector3 GetRandomPos(const engine::Vector3& position, float minDis, float maxDis);

    DropItemTypeEnum typeEnum = DropItemTypeEnum::Null;
};

// An experience ball of kind index (asset "Scene/Map_EXP_0" + (index + 1)) worth exp before bonuses.
class ExpData : public PropData {
public:
    ExpData(int exp, int index);
    // The experience it grants: (1 + the more-experience random event's first value, when drawn) x
    // (the experience-gain skill coefficient x exp), truncated.
    int GetEXP() const;

    int exp = 0;
    int index = 0;
};

class ExpMagnetData : public PropData {
public:
    ExpMagnetData() : PropData(DropItemTypeEnum::吸铁石, "Scene/Map_Magnet") {}
};

class HpBallData : public PropData {
public:
    HpBallData() : PropData(DropItemTypeEnum::医疗包, "Scene/Map_HP") {}
};

class BoomData : public PropData {
public:
    BoomData() : PropData(DropItemTypeEnum::炸弹, "Scene/Map_Boom") {}
};

class BoxData : public PropData {
public:
    BoxData() : PropData(DropItemTypeEnum::宝箱, "Scene/Map_Box") {}
};

// The bomb's blast.
class BoomAttackData : public PropData {
public:
    BoomAttackData() : PropData(DropItemTypeEnum::Null, "CommonSkills/SkillEmptyPrefab/SkillEmptyPrefab") {}
};

// The robot magnet: not a pickup, so it stays out of the prop registry.
class RobotData : public SceneEntityData {
public:
    RobotData() { AssetName = "Scene/NoneEff"; }

    float flySpeed = 1.f;
    // Seconds of game time between two pulls.
    float triggerTime = 20.f;
};

} // namespace game
