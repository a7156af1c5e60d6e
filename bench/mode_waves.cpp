// The mode managers' creation of enemies at the densest of a round.
//
// BM_ModeWaves_StoryGuard: a story guard round of 600 enemies, six waves of 100 normal zombies
// spread over no time, each on the next of six refresh circles of twelve points; then
// more waves of the same kind while the oldest enemy in play leaves for every one made, so the field
// holds 600. BM_ModeWaves_MiniGun: the same on the mini-gun's three born groups (head, left, right,
// twelve points each), the side of each enemy rolled as the mode rolls it.
//
// Each timed frame is one in which the wave made an enemy: the manager's update (its activation tick)
// and the frame's routine phase, where the wave's list routine draws the monster, finds its point, takes
// its data and asks for its show, and the activation routine puts the enemy shown last into play. The
// shows themselves (the framework instantiating the model a frame later) and the rest of the frame (600
// zombies chasing the squad) are outside the timed part; "whole_frame_us" is the mean of the whole
// frames, for scale.
//
// The ..._ByNameSearch peers run the same rounds with list routines that find their circle's or side's
// points by searching the scene tree by name for every enemy (the framework's root, which holds the
// enemies, comes first in that search), as a manager that keeps no points would.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/ObjectTemplate.h"
#include "game/core/utility/CommonUtility.h"
#include "game/enemy/LockControl.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "support/ModeWavesRig.h"
#include "support/TestPaths.h"

namespace {

using namespace game;
using wavestest::V3;

constexpr int FieldSize = 600;
constexpr int WaveSize = 100;
constexpr int WaveCount = 40;
constexpr int Circles = 6;
constexpr int PointsPerGroup = 12;
constexpr int TimedFrames = 1200;

// The points of the named object's children, found by searching the scene tree for the name.
std::vector<V3> PointsByName(const std::string& name) {
    std::vector<V3> points;
    engine::Engine* engine = engine::Engine::Current();
    engine::GameObject* group = engine != nullptr ? engine->GetWorld().FindActive(name) : nullptr;
    if (group == nullptr) return points;
    for (engine::Transform* child : group->GetTransform().Children())
        points.push_back(child->Position());
    return points;
}

// The story manager with a list routine that searches its circle by name for every enemy.
class StoryByNameSearch : public BattleEnemyManagerStory {
public:
    using BattleEnemyManagerStory::BattleEnemyManagerStory;

protected:
    engine::Routine CreateWaveGroup(int count, std::vector<std::vector<int>> lib, float wait,
                                    std::vector<int> row) override {
        return SearchingList(count, std::move(lib), wait, GetRefreshGroupName(row[6]));
    }

private:
    engine::Routine SearchingList(int count, std::vector<std::vector<int>> lib, float wait,
                                  std::string groupName) {
        const char* list = CurrentList();
        for (int i = 0; i < count; ++i) {
            if (BattleManager::Instance().IsBattleFinish()) co_return;
            const std::vector<V3> points = PointsByName(groupName);
            if (points.empty()) co_return;
            const V3 at =
                points[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(points.size())))];
            const int typeId = CommonUtility::GetWeightID(lib);
            if (typeId == 0) {
                SkipEnemy(list);
                continue;
            }
            std::shared_ptr<EnemyData> data =
                BattleEntityDataPoolManager::Instance().GetData<EnemyData>(typeId);
            data->Position = at;
            data->Rotation = engine::Quaternion::Identity();
            data->Scale = engine::Vector3(1.f, 1.f, 1.f);
            data->m_BronType = m_IsStandOut ? EnemyBronType::STANDOUT : EnemyBronType::CLIMBOUT;
            if (data->m_EnemyType == EnemyType::NORMAL) data->SoundType = NormalSoundType(data->Id());
            CreateSingleEnemy(std::move(data));
            CountCreated();
            co_await engine::WaitSeconds{wait};
        }
    }
};

// The mini-gun manager with a list routine that searches its side's group by name for every enemy.
class MiniGunByNameSearch : public BattleEnemyManagerMiniGun {
public:
    using BattleEnemyManagerMiniGun::BattleEnemyManagerMiniGun;

protected:
    engine::Routine CreateWaveGroup(int count, std::vector<std::vector<int>> lib, float wait,
                                    std::vector<int> row) override {
        (void)row;
        return SearchingList(count, std::move(lib), wait);
    }

private:
    engine::Routine SearchingList(int count, std::vector<std::vector<int>> lib, float wait) {
        const char* list = CurrentList();
        for (int i = 0; i < count; ++i) {
            if (BattleManager::Instance().IsBattleFinish()) co_return;
            const int typeId = CommonUtility::GetWeightID(lib);
            if (typeId == 0) {
                SkipEnemy(list);
                continue;
            }
            std::shared_ptr<EnemyData> data =
                BattleEntityDataPoolManager::Instance().GetData<EnemyData>(typeId);
            data->Rotation = engine::Quaternion::Identity();
            data->Scale = engine::Vector3(1.f, 1.f, 1.f);
            if (data->m_EnemyType == EnemyType::NORMAL) data->SoundType = NormalSoundType(data->Id());
            int roll = 100;
            if (data->m_EnemyType != EnemyType::ELITE) {
                data->m_BronType = m_IsStandOut ? EnemyBronType::STANDOUT : EnemyBronType::CLIMBOUT;
                roll = CommonUtility::GetMathRandomLR(0, 100);
            }
            const size_t side = static_cast<size_t>(BornGroupOf(data->m_EnemyType, roll));
            const std::vector<V3> points =
                side < BornPointNames().size() ? PointsByName(BornPointNames()[side]) : std::vector<V3>{};
            if (points.empty()) {
                SkipEnemy(list);
                continue;
            }
            data->Position =
                points[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(points.size())))];
            CreateSingleEnemy(std::move(data));
            CountCreated();
            co_await engine::WaitSeconds{wait};
        }
    }
};

enum class Kind { StoryGuard, MiniGun };

// Wave rows of `numbers` numbers: an empty opening group, then waves of 100 normal zombies over no time
// with no pause, each on the next refresh circle (position 6, when read).
std::string Rows(size_t numbers) {
    std::string text;
    for (int w = 0; w <= WaveCount; ++w) {
        std::vector<int> row = {w == 0 ? 0 : WaveSize, 0, 0, 0, 0, 0, 1 + (w + Circles - 1) % Circles};
        row.resize(numbers);
        text += "[";
        for (size_t k = 0; k < row.size(); ++k)
            text += (k ? "," : "") + std::to_string(row[k]);
        text += "]";
    }
    return text;
}

std::string Libs(const char* lib) {
    std::string text;
    for (int w = 0; w <= WaveCount; ++w)
        text += (w ? "*" : "") + std::string(lib);
    return text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first chapter's walkable area (40 m by 40 m about the middle), where the enemies are born and walk.
nlohmann::json ChapterNavigation() {
    const nlohmann::json scene = nlohmann::json::parse(
        ReadText(std::string(test_paths::SourceContent()) + "/Assets/GameMain/Scenes/Chapter01.scene"),
        nullptr, false);
    if (!scene.is_object() || !scene.contains("navigation")) {
        std::fprintf(stderr, "mode_waves: no navigation in Chapter01.scene\n");
        std::exit(1);
    }
    return scene["navigation"];
}

// Twelve points on a short arc about `at`.
std::vector<V3> GroupPoints(const V3& at) {
    std::vector<V3> points;
    for (int i = 0; i < PointsPerGroup; ++i)
        points.push_back(at + V3(static_cast<float>(i % 4) * 1.5f, 0.f, static_cast<float>(i / 4) * 1.5f));
    return points;
}

struct Round {
    wavestest::WaveRig rig;
    BattleEnemyManagerTimedWaves* timed = nullptr;
    engine::FrameDriver::HandlerId routinesStart = 0;
    engine::FrameDriver::HandlerId routinesEnd = 0;
    std::chrono::steady_clock::time_point phaseStart;
    double phaseSeconds = 0.0;

    Round(Kind kind, bool byNameSearch) {
        GameConfigInfo& config = rig.Config();
        config.BATTLE_ENEMY_MAX_LIMIT_STORY_GUARD = 100000;
        config.BATTLE_ENEMY_MAX_LIMIT_MINIGUN = 100000;
        config.BATTLE_ENEMY_MIN_LIMIT = 0;
        engine::SceneTemplate scene;
        scene.name = "Chapter01";
        scene.navigation = ChapterNavigation();
        rig.h.engine.GetWorld().LoadScene(scene);
        if (kind == Kind::StoryGuard) {
            for (int c = 1; c <= Circles; ++c) {
                const float angle = 6.2831853f * static_cast<float>(c) / Circles;
                rig.Group("Circle_" + std::to_string(c),
                          GroupPoints(V3(12.f * std::cos(angle), 0.f, 12.f * std::sin(angle))));
            }
            rig.h.tables.Add<DRBattleBaseStory>(1, {{"NaturalRefresh", Rows(7)},
                                                    {"NaturalRefreshLibNormal", Libs("[10010,100]")},
                                                    {"NaturalRefreshLibElite", Libs("[10030,100]")},
                                                    {"MonsterNumberLimit", "5"}});
            const DRBattleBaseStory* round = rig.h.tables.Empty<DRBattleBaseStory>()->Row(1);
            rig.Start(
                BattleModeEnum::STORY,
                [round, byNameSearch](wavestest::WaveMode& mode) -> std::unique_ptr<BattleEnemyManagerBase> {
                    mode.Round = round;
                    mode.Guard = wavestest::ModeSceneConfig<GuardModeSceneConfigInfo>("Guard").baseInfo;
                    if (byNameSearch) return std::make_unique<StoryByNameSearch>(&mode);
                    return std::make_unique<BattleEnemyManagerStory>(&mode);
                });
            rig.Enemies<BattleEnemyManagerStory>().Init();
        } else {
            // The turret's barricade, which the zombies walk to and lock on to.
            engine::Transform& turret = rig.Object("Barricade", {0.f, 0.f, 2.f});
            turret.GetGameObject().SetTag("Obstructions");
            turret.GetGameObject().AddComponent<LockControl>();
            rig.Group("Head", GroupPoints(V3(0.f, 0.f, 14.f)));
            rig.Group("Left", GroupPoints(V3(-15.f, 0.f, 0.f)));
            rig.Group("Right", GroupPoints(V3(12.f, 0.f, 0.f)));
            rig.h.tables.Add<DRBattleBaseMiniGun>(1, {{"NaturalRefresh", Rows(6)},
                                                      {"NaturalRefreshLibNormal", Libs("[10010,100]")},
                                                      {"NaturalRefreshLibElite", Libs("[10030,100]")}});
            const DRBattleBaseMiniGun* row = rig.h.tables.Empty<DRBattleBaseMiniGun>()->Row(1);
            rig.Start(BattleModeEnum::MINIGUN,
                      [row, byNameSearch](wavestest::WaveMode&) -> std::unique_ptr<BattleEnemyManagerBase> {
                          if (byNameSearch) return std::make_unique<MiniGunByNameSearch>(row);
                          return std::make_unique<BattleEnemyManagerMiniGun>(row);
                      });
            auto& enemies = rig.Enemies<BattleEnemyManagerMiniGun>();
            enemies.InitConfigBornPoint(wavestest::ModeSceneConfig<MiniGunModeSceneConfigInfo>("MiniGun")
                                            .baseInfo.commonInfo.bornInfoList);
            enemies.InitBornPoint();
        }
        rig.mode->FinishBelowOne = false;
        timed = rig.mode->Timed();
        timed->SetTargetEnemyNumber(1000000);
        // The routine phase of every frame, timed by probes at its edges.
        engine::FrameDriver& frames = rig.h.engine.Frames();
        routinesStart = frames.OnPhase(engine::Phase::FrameHooks,
                                       [this] { phaseStart = std::chrono::steady_clock::now(); });
        routinesEnd = frames.OnPhase(engine::Phase::Routines, [this] {
            phaseSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - phaseStart).count();
        });
        timed->StartCreateEnemyByFightTime();
        // The round's first six waves fill the field.
        for (int frame = 0; static_cast<int>(timed->ActiveEnemyCount()) < FieldSize; ++frame) {
            if (frame > 20 * FieldSize) Fail("the field never filled");
            Frame();
        }
    }
    ~Round() {
        rig.h.engine.Frames().RemovePhaseHandler(routinesStart);
        rig.h.engine.Frames().RemovePhaseHandler(routinesEnd);
    }

    [[noreturn]] void Fail(const char* what) {
        for (const auto& line : rig.h.log.Lines())
            if (line.level >= engine::LogLevel::Error) std::fprintf(stderr, "%s\n", line.text.c_str());
        std::fprintf(stderr, "mode_waves: %s (%zu in play)\n", what, timed->ActiveEnemyCount());
        std::exit(1);
    }

    int Created() const {
        int created = 0;
        for (const auto& record : timed->WaveRecords())
            created += record.created;
        return created;
    }

    // One frame: the engine's, then the battle manager's update, as the battle procedure runs them. Answers
    // the seconds of the manager's update and the routine phase, and those of the whole frame.
    std::pair<double, double> Frame() {
        const auto start = std::chrono::steady_clock::now();
        rig.h.Step();
        const auto& t = rig.h.engine.Frames().Time();
        const auto update = std::chrono::steady_clock::now();
        BattleManager::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
        const auto end = std::chrono::steady_clock::now();
        const double managerSeconds = std::chrono::duration<double>(end - update).count();
        return {phaseSeconds + managerSeconds, std::chrono::duration<double>(end - start).count()};
    }

    // The oldest enemies in play leave (outside the timed part) until the field holds 600 again.
    void KeepField() {
        while (static_cast<int>(timed->ActiveEnemyCount()) > FieldSize) {
            const std::vector<Enemy*> active = timed->ActiveEnemies();
            Enemy* oldest = active.front();
            timed->RemoveEnemy(oldest);
            oldest->HideSelf(true);
        }
    }
};

void RunRound(benchmark::State& state, Kind kind, bool byNameSearch) {
    Round round(kind, byNameSearch);
    double wholeSeconds = 0.0;
    long frames = 0;
    for (auto _ : state) {
        // Frames until one in which the wave made an enemy; only that one is timed.
        for (int tries = 0;; ++tries) {
            if (tries > 100) round.Fail("no enemy was made for 100 frames");
            const int before = round.Created();
            const auto [timedSeconds, whole] = round.Frame();
            round.KeepField();
            if (round.Created() == before) continue;
            state.SetIterationTime(timedSeconds);
            wholeSeconds += whole;
            ++frames;
            break;
        }
    }
    if (round.rig.h.log.Count(engine::LogLevel::Error) > 0) round.Fail("an error was logged");
    state.counters["in_play"] = static_cast<double>(round.timed->ActiveEnemyCount());
    state.counters["whole_frame_us"] = frames > 0 ? wholeSeconds * 1e6 / static_cast<double>(frames) : 0.0;
}

void BM_ModeWaves_StoryGuard(benchmark::State& state) {
    RunRound(state, Kind::StoryGuard, false);
}
void BM_ModeWaves_StoryGuard_ByNameSearch(benchmark::State& state) {
    RunRound(state, Kind::StoryGuard, true);
}
void BM_ModeWaves_MiniGun(benchmark::State& state) {
    RunRound(state, Kind::MiniGun, false);
}
void BM_ModeWaves_MiniGun_ByNameSearch(benchmark::State& state) {
    RunRound(state, Kind::MiniGun, true);
}
BENCHMARK(BM_ModeWaves_StoryGuard)->UseManualTime()->Iterations(TimedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModeWaves_StoryGuard_ByNameSearch)
    ->UseManualTime()
    ->Iterations(TimedFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModeWaves_MiniGun)->UseManualTime()->Iterations(TimedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModeWaves_MiniGun_ByNameSearch)
    ->UseManualTime()
    ->Iterations(TimedFrames)
    ->Unit(benchmark::kMicrosecond);

} // namespace
