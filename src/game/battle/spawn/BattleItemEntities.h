#pragma once
// The battle items on the field, entities of the "Drop" group whose class their row's EntityLogic
// names. Each appears (its scale to 1.2 over 0.5 s, some also settling to a height) with a trigger
// sphere of radius 1; the squad walking in uses it once: the item asks for its effect and hides. The
// classes are those of GAME_BATTLE_ITEM_CLASSES.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/battle/BattleItemClassNames.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"

namespace engine {
class Collider;
class SphereCollider;
} // namespace engine

namespace game {

class BattleItemData : public SceneEntityData {
public:
    // Copies the item row of the id; a missing row throws the table's lookup error.
    explicit BattleItemData(int id);

    std::string EntityLogic;
    int ValidCount = 0;
    int ValidValue = 0;
    std::vector<int> BuffList;
};

class BattleItemBase : public SceneEntity {
public:
    static constexpr float TriggerRadius = 1.f;
    static constexpr float ShownScale = 1.2f;
    static constexpr float AppearSeconds = 0.5f;

    const std::shared_ptr<BattleItemData>& ItemData() const { return m_Data; }
    bool IsUsed() const { return m_IsUsed; }
    // Marks the item used, asks for its effect, hides it.
    void UseItem();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The height the item settles to while it appears; none: it keeps its height.
    virtual bool SettlesTo(float& height) const {
        (void)height;
        return false;
    }
    // A further condition of this kind for the squad to take it.
    virtual bool IsCanUse() const { return true; }

    std::shared_ptr<BattleItemData> m_Data;
    bool m_IsUsed = false;
    engine::Ref<engine::SphereCollider> m_Collider;
};

class BattleItemAddHp : public BattleItemBase {
protected:
    bool SettlesTo(float& height) const override;
    // Not used and the squad's HP ratio at most 1 (a full squad takes it too).
    bool IsCanUse() const override;
};

class BattleItemReduceCD : public BattleItemBase {
protected:
    bool SettlesTo(float& height) const override;
};

class BattleItemStrength : public BattleItemBase {
protected:
    bool SettlesTo(float& height) const override;
};

class BattleItemFrost : public BattleItemBase {};
class BattleItemStopTime : public BattleItemBase {};
class BattleItemSuperBoom : public BattleItemBase {};
class BattleItemTeamStrength : public BattleItemBase {};

} // namespace game
