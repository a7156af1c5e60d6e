#pragma once
// The runaway road's two scene entities of the "Drop" group. The destination is a trigger as its asset
// authors it: the first hero of the squad (not a scripted one) walking in fires the arrival once and
// hides it. A pick-up thing is a trigger sphere of radius 1: anything of the player layers walking in
// fires its pick-up id once and hides it. Each fires at most once per showing.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"

namespace engine {
class Collider;
class SphereCollider;
} // namespace engine

namespace game {

class BattleRunawayDestinationData : public SceneEntityData {
public:
    static constexpr const char* Asset = "RunawayMode/DestinationTrigger";
    BattleRunawayDestinationData() { AssetName = Asset; }
};

class BattleRunawayPickThingData : public SceneEntityData {
public:
    explicit BattleRunawayPickThingData(int typeId);
    // "RunawayMode/PickThing/PickThing_{id}".
    static std::string AssetOf(int typeId);

    int TypeId = 0;
};

class BattleRunawayDestinationEntity : public SceneEntity {
public:
    // A role created by a script, not the player's squad.
    static constexpr int ScriptedCreateType = 6;

    bool IsTriggered() const { return m_IsTriggered; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::SphereCollider> m_Collider;
    bool m_IsTriggered = false;
};

class BattleRunawayPickThing : public SceneEntity {
public:
    static constexpr float TriggerRadius = 1.f;

    bool IsTriggered() const { return m_IsTriggered; }
    const std::shared_ptr<BattleRunawayPickThingData>& PickThingData() const { return m_PickThingData; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::SphereCollider> m_Collider;
    std::shared_ptr<BattleRunawayPickThingData> m_PickThingData;
    bool m_IsTriggered = false;
};

} // namespace game
