// The least battle the enemy benchmarks run in: a squad of one hero at the given stats and a chapter
// mode whose only manager is the enemy manager base. The benchmarks drive the frames themselves.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/BattleModeBase.h"
#include "game/battle/IBattleRoleGroup.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleData.h"
#include "game/entity/VOAttributeInfo.h"

namespace benchbattle {

// Entity data for an active object of the given asset at `at`, on the given stats.
template <class D>
std::shared_ptr<D> Data(const char* asset, const game::VOAttributeInfo& stats, const engine::Vector3& at) {
    auto data = std::make_shared<D>();
    data->Attributes().Init(stats);
    data->IsActive = true;
    data->ShapeFactor = 1.f;
    data->AssetName = asset;
    data->Position = at;
    return data;
}

class Squad : public game::IBattleRoleGroup {
public:
    explicit Squad(game::VOAttributeInfo stats) : m_Stats(std::move(stats)) {}
    void Init() override {}
    void Clear() override {}
    void CreateRole(const engine::Vector3& at, int, const std::vector<game::VONewRoleInfo>&) override {
        game::EntityExtension::ShowRole(Data<game::RoleData>("Role/Player/PlayerSystem", m_Stats, at));
    }
    void AllRoleChangePosition(const engine::Vector3&) override {}
    void AllRoleActivate(bool) override {}
    void AllRoleAddEffect(int, float) override {}
    void IsShowHp(bool) override {}
    const game::VONewRoleInfo* GetRoleInfo(int) override { return nullptr; }
    void SetMainRole(game::PlayerSystem* role) override { m_Main = role; }
    game::PlayerSystem* GetMainRole() override { return m_Main.Get(); }
    bool HasRole(int) override { return false; }
    int GetReviveNum() override { return 0; }
    std::vector<std::string> GetReviveTimes() override { return {}; }

private:
    game::VOAttributeInfo m_Stats;
    fw::EntityHandle<game::PlayerSystem> m_Main;
};

class EnemyMode : public game::BattleModeBase {
public:
    explicit EnemyMode(game::VOAttributeInfo squadStats) : m_SquadStats(std::move(squadStats)) {}
    game::BattleModeEnum BattleMode() const override { return game::BattleModeEnum::CHAPTER; }
    void InitData() override {}
    void InitManager() override {
        auto enemies = std::make_unique<game::BattleEnemyManagerBase>();
        enemies->Init();
        SetBattleEnemyManager(std::move(enemies));
        SetBattleRoleGroup(std::make_unique<Squad>(m_SquadStats));
    }
    void InitLogic() override {}
    void Update(float, float) override {}
    void ClearData() override { SetBattleRoleGroup(nullptr); }
    void ClearManager() override {
        if (game::IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->Clear();
    }
    void ClearLogic() override {}

private:
    game::VOAttributeInfo m_SquadStats;
};

// The seconds `work` takes on the steady clock.
template <class F> double SecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The benchmark's iterations, one frame each: `frame` runs it and answers the seconds to count for it.
template <class F> void TimeFrames(benchmark::State& state, F&& frame) {
    for (auto _ : state)
        state.SetIterationTime(frame());
}

} // namespace benchbattle
