#pragma once
// The mini-gun battle's enemies: the squad works a fixed turret while the timed waves walk in from three
// born groups of the scene (head, left, right: the first three born groups its configuration names).
// Elites always come from the head; every other enemy from the head on a roll of 31 to 100, from the
// left on 16 to 30 and from the right on 0 to 15. The target number (enemies still to kill) is announced
// at every change; split and summoned enemies raise it by their requests. Every death asks for its
// reward drop. The battle never builds the view's rings, so an enemy comes into play where it was made.
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/spawn/BattleEnemyManagerTimedWaves.h"
#include "game/data/battle/DRBattleBaseMiniGun.h"

namespace engine {
class Transform;
} // namespace engine

namespace game {

class BattleEnemyManagerMiniGun : public BattleEnemyManagerTimedWaves {
public:
    enum class BornGroup { Head, Left, Right };

    // The battle row whose waves the manager runs (null: none). Runs Init, as the mode's managers do.
    explicit BattleEnemyManagerMiniGun(const DRBattleBaseMiniGun* battleConfig = nullptr);

    void Init() override;
    void Clear() override;
    bool AddEnemy(Enemy* enemy) override;

    void SetBattleConfig(const DRBattleBaseMiniGun* battleConfig) { m_BattleConfig = battleConfig; }
    // The head, left and right points: the groups of the first three allowed born-group names. A missing
    // name or group is logged as an error and leaves that side without points.
    void InitBornPoint();
    // The last boss added, or null.
    Enemy* Boss() const { return m_Boss.Get(); }
    const std::vector<engine::Ref<engine::Transform>>& HeadPoints() const { return m_HeadPoints; }
    const std::vector<engine::Ref<engine::Transform>>& LeftPoints() const { return m_LeftPoints; }
    const std::vector<engine::Ref<engine::Transform>>& RightPoints() const { return m_RightPoints; }

    // The side of an enemy of the type on a roll from 0 to 100.
    static BornGroup BornGroupOf(EnemyType type, int roll);
    // The preload's target: normal and elite enemies over the rows of exactly six numbers.
    static int TargetOf(const DRBattleBaseMiniGun& battleConfig);

    void OnEnemyDead(void* sender, const fw::GameEventArgs& e);
    void OnTargetEnemyUpdateRequest(void* sender, const fw::GameEventArgs& e);

    static const TimedWaveMember Member;

protected:
    WaveTable Waves() const override;
    engine::Routine CreateWaveGroup(int count, std::vector<std::vector<int>> lib, float wait,
                                    std::vector<int> row) override;
    GameEventSubscriptions::HandlerList EventHandlers() override;

private:
    // count enemies drawn from lib, `wait` seconds apart, each on a point of its side.
    engine::Routine CreateMiniGunEnemyList(int count, std::vector<std::vector<int>> lib, float wait);
    const std::vector<engine::Ref<engine::Transform>>& PointsOf(BornGroup group) const;

    const DRBattleBaseMiniGun* m_BattleConfig;
    std::vector<engine::Ref<engine::Transform>> m_HeadPoints;
    std::vector<engine::Ref<engine::Transform>> m_LeftPoints;
    std::vector<engine::Ref<engine::Transform>> m_RightPoints;
    fw::EntityHandle<Enemy> m_Boss;
};

} // namespace game
