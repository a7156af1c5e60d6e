#pragma once
// A battle of one mode's enemy manager for the mode managers' tests. The test mode makes the manager,
// hands every enemy shown to its AddEnemy (as a battle phase does), puts waiting enemies into play each
// frame, records the target numbers announced and finishes the battle with success when one falls below
// 1. The rig builds the scene's born groups under "BornPosRoot" and loose objects with points, gives
// the mode its rows, and steps frames with the battle manager's update.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/events/EntityShownEvent.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleEnemyManagerMiniGun.h"
#include "game/battle/spawn/BattleEnemyManagerRoadOfTrial.h"
#include "game/battle/spawn/BattleEnemyManagerSpider.h"
#include "game/battle/spawn/BattleEnemyManagerStory.h"
#include "game/battle/spawn/BattleEnemyManagerTimedWaves.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/core/CoroutineManager.h"
#include "game/data/battle/DRAirDropStrategy.h"
#include "game/data/sceneconfig/SceneConfigAssetReader.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"
#include "support/TestPaths.h"

namespace game::wavestest {

using V3 = engine::Vector3;

// The scene configuration of a mode's test scene (tests/data/mode-waves/SceneConfig_<name>.asset).
template <class TAsset> TAsset ModeSceneConfig(const std::string& name) {
    const std::string file = "SceneConfig_" + name + ".asset";
    std::ifstream in(std::string(test_paths::TestData()) + "/mode-waves/" + file);
    std::stringstream text;
    text << in.rdbuf();
    ScenePresetLibrary presets;
    SceneConfigAssetReader reader(presets);
    return reader.Read<TAsset>(text.str(), file);
}

class WaveMode : public battletest::TestMode,
                 public BattleEnemyManagerRoadOfTrial::Source,
                 public BattleEnemyManagerStory::Source {
public:
    using Maker = std::function<std::unique_ptr<BattleEnemyManagerBase>(WaveMode&)>;

    WaveMode(BattleModeEnum mode, Maker maker) : TestMode(mode), m_Maker(std::move(maker)) {}

    void InitManager() override {
        SetBattleEnemyManager(m_Maker(*this));
        SetBattleRoleGroup(std::make_unique<battletest::TestRoleGroup>());
        if (BattleEnemyManagerTimedWaves* timed = Timed())
            timed->AddTargetEnemyUpdateListener(
                BattleDelegates::OnEnemyNumberUpdate::Bind(this, "target", [this](int number) {
                    Announced.push_back(number);
                    if (number < 1 && FinishBelowOne && !IsBattleFinish()) {
                        SetBattleFinish(true);
                        SetBattleFinishResult(BattleFinishResultEnum::MISSION_SUCESS);
                    }
                }));
    }
    void Update(float deltaTime, float realDeltaTime) override {
        TestMode::Update(deltaTime, realDeltaTime);
        if (ActivateEachFrame) Enemies().ActivationEnemy(100);
    }
    void Finish() {
        SetBattleFinish(true);
        SetBattleFinishResult(BattleFinishResultEnum::TIME_OVER);
    }
    BattleEnemyManagerTimedWaves* Timed() const {
        return dynamic_cast<BattleEnemyManagerTimedWaves*>(BattleEnemyManager());
    }

    // The road of trial's layer.
    const DRBattleBaseRoadOfTrial* BattleConfig() const override { return Layer; }
    int RoadOfTrialStrategy() const override { return Strategy; }
    int EnemyLibId() const override { return LibId; }
    // The story's round and scenes.
    int StoryMode() const override { return Story; }
    const DRBattleBaseStory* GetCurrentBattleConfig() const override { return Round; }
    const SaveGuardModeBaseInfo* GuardSceneConfig() const override { return &Guard; }
    const SaveSearchModeSceneConfigInfo* SearchSceneConfig() const override { return &Search; }
    void UpdateGuardNextWaveEnemyTime(int seconds) override { Countdowns.push_back(seconds); }

    std::vector<int> Announced;
    bool FinishBelowOne = true;
    bool ActivateEachFrame = true;
    const DRBattleBaseRoadOfTrial* Layer = nullptr;
    int Strategy = 0;
    int LibId = 0;
    int Story = 1;
    const DRBattleBaseStory* Round = nullptr;
    SaveGuardModeBaseInfo Guard;
    SaveSearchModeSceneConfigInfo Search;
    std::vector<int> Countdowns;

private:
    Maker m_Maker;
};

struct WaveRig {
    battletest::BattleHarness h;
    test::ConfigFixture config;
    WaveMode* mode = nullptr;
    // Enemies shown, in order.
    std::vector<fw::EntityHandle<Enemy>> shown;
    std::vector<float> shownAt;

    explicit WaveRig(const std::function<void(nlohmann::json&)>& configPatch = {})
        : config(*h.root, configPatch) {
        CoroutineManager::Instance(); // the routine hosts, as the start scene has them
        h.events->Subscribe(fw::EntityShownEvent::EventId(),
                            fw::EventHandler::Bind(this, "shown", [this](void*, const fw::GameEventArgs& e) {
                                const auto& event = static_cast<const fw::EntityShownEvent&>(e);
                                auto* enemy = dynamic_cast<Enemy*>(event.Logic);
                                if (enemy == nullptr || mode == nullptr) return;
                                shown.emplace_back(enemy);
                                shownAt.push_back(Seconds());
                                mode->Enemies().AddEnemy(enemy);
                            }));
    }
    ~WaveRig() {
        BattleManager::Instance().ClearBattle();
        h.events->Unsubscribe(fw::EntityShownEvent::EventId(), fw::EventHandler::Bind(this, "shown", {}));
    }

    GameConfigInfo& Config() { return const_cast<GameConfigInfo&>(config.Info()); }
    // Subscribes the callback to the event for the rig's life.
    void Listen(int eventId, fw::EventHandler::Callback callback) {
        h.events->Subscribe(eventId, fw::EventHandler::Bind(this, "listen" + std::to_string(++m_Listeners),
                                                            std::move(callback)));
    }

    // Starts the battle of the mode whose manager the maker makes (the squad at the origin).
    WaveMode& Start(BattleModeEnum battleMode, WaveMode::Maker maker) {
        auto made = std::make_unique<WaveMode>(battleMode, std::move(maker));
        mode = made.get();
        h.StartBattle(std::move(made));
        return *mode;
    }
    template <class M> M& Enemies() { return *dynamic_cast<M*>(mode->BattleEnemyManager()); }

    // A group of points under "BornPosRoot".
    void Group(const std::string& name, const std::vector<V3>& points) {
        engine::GameObject* root = h.engine.GetWorld().FindActive(BattleEnemyManagerBase::BORN_POS_ROOT);
        engine::Transform& rootT =
            root != nullptr ? root->GetTransform() : Object(BattleEnemyManagerBase::BORN_POS_ROOT, {});
        Points(name, points, &rootT);
    }
    // An object of the scene with child points.
    engine::Transform& Points(const std::string& name, const std::vector<V3>& points,
                              engine::Transform* parent = nullptr) {
        engine::Transform& group = Object(name, {}, parent);
        for (size_t i = 0; i < points.size(); ++i)
            Object(name + "_" + std::to_string(i), points[i], &group);
        return group;
    }
    engine::Transform& Object(const std::string& name, const V3& at, engine::Transform* parent = nullptr) {
        engine::GameObject& object = h.engine.GetWorld().CreateObject(name, parent);
        object.GetTransform().SetPosition(at);
        return object.GetTransform();
    }

    float Seconds() { return static_cast<float>(h.engine.Frames().Time().gameTime); }
    // Frames with the battle manager's update, as the battle procedure runs them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.Step();
            const auto& t = h.engine.Frames().Time();
            BattleManager::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    std::vector<Enemy*> Shown() const {
        std::vector<Enemy*> out;
        for (const auto& handle : shown)
            if (Enemy* enemy = handle.Get()) out.push_back(enemy);
        return out;
    }
    // Kills the first `n` living enemies in play, a frame each.
    void Kill(int n) {
        for (int i = 0; i < n; ++i) {
            Enemy* target = nullptr;
            for (Enemy* enemy : mode->Enemies().ActiveEnemies())
                if (!enemy->IsDead() && !enemy->IsDeaded()) {
                    target = enemy;
                    break;
                }
            ASSERT_NE(target, nullptr) << "no enemy left to kill";
            target->EnemyDie();
            Frames(1);
        }
    }
    bool HasLivingEnemy() const {
        for (Enemy* enemy : mode->Enemies().ActiveEnemies())
            if (!enemy->IsDead() && !enemy->IsDeaded()) return true;
        return false;
    }

private:
    int m_Listeners = 0;
};

// ---------------------------------------------------------------- one timed-wave member

enum class Member { MiniGun, RoadOfTrial, Spider, StoryGuard };

inline const char* NameOf(Member member) {
    switch (member) {
    case Member::MiniGun:
        return "MiniGun";
    case Member::RoadOfTrial:
        return "RoadOfTrial";
    case Member::Spider:
        return "Spider";
    case Member::StoryGuard:
        return "StoryGuard";
    }
    return "";
}

// A wave: normal and elite counts, spread in seconds, air-drop strategy, pause after it.
struct Wave {
    int normal = 0;
    int elite = 0;
    int spread = 0;
    int airDrop = 0;
    int pause = 0;
};

struct Waves {
    std::vector<Wave> rows;
    // The weight lists of every wave ("" : an empty list).
    std::string normal = "[10010,100]";
    std::string elite = "[10030,100]";
    // The index of a row written one number short (-1: none).
    int shortRow = -1;
};

struct MemberRig : WaveRig {
    Member member;

    MemberRig(Member m, const Waves& waves, const std::function<void(nlohmann::json&)>& patch = {})
        : WaveRig(patch), member(m) {
        BattleAirDropManager::Instance().StartedStrategies.clear();
        // The air drop's first box is far off.
        h.tables.Add<DRAirDropStrategy>(
            1, {{"AirDropRefreshLib", "[1,100]"}, {"IntervalTime", "900"}, {"DropDistance", "5,10"}});
        const std::string rows = RowsText(waves);
        const std::string normal = LibsText(waves.normal, waves.rows.size());
        const std::string elite = LibsText(waves.elite, waves.rows.size());
        switch (member) {
        case Member::MiniGun: {
            Group("Head", {{0, 0, 20}});
            Group("Left", {{-20, 0, 0}});
            Group("Right", {{20, 0, 0}});
            h.tables.Add<DRBattleBaseMiniGun>(1, {{"NaturalRefresh", rows},
                                                  {"NaturalRefreshLibNormal", normal},
                                                  {"NaturalRefreshLibElite", elite}});
            const DRBattleBaseMiniGun* row = h.tables.Empty<DRBattleBaseMiniGun>()->Row(1);
            Start(BattleModeEnum::MINIGUN,
                  [row](wavestest::WaveMode&) { return std::make_unique<BattleEnemyManagerMiniGun>(row); });
            auto& enemies = Enemies<BattleEnemyManagerMiniGun>();
            // The scene's born groups, head, left and right, as its configuration lists them.
            enemies.InitConfigBornPoint(
                ModeSceneConfig<MiniGunModeSceneConfigInfo>("MiniGun").baseInfo.commonInfo.bornInfoList);
            enemies.InitBornPoint();
            break;
        }
        case Member::RoadOfTrial: {
            h.tables.Add<DRBattleBaseRoadOfTrial>(1, {{"PushTowermonstergroup", "7"}});
            h.tables.Add<DRRoadOfTrialStrategy>(7);
            h.tables.Add<DRRoadOfTrialEnemyLib>(9, {{"NaturalRefresh", rows},
                                                    {"NaturalRefreshLibNormal", normal},
                                                    {"NaturalRefreshLibElite", elite}});
            const DRBattleBaseRoadOfTrial* layer = h.tables.Empty<DRBattleBaseRoadOfTrial>()->Row(1);
            // A chapter battle by its mode value: the enemies take the difficulty of the harness's stage, as
            // a road-of-trial battle would take its layer's.
            Start(BattleModeEnum::CHAPTER, [layer](wavestest::WaveMode& mode) {
                mode.Layer = layer;
                mode.LibId = 9;
                return std::make_unique<BattleEnemyManagerRoadOfTrial>(&mode);
            });
            Enemies<BattleEnemyManagerRoadOfTrial>().UpdateCurEnemyLib();
            break;
        }
        case Member::Spider: {
            h.tables.Add<DRBattleBaseSpider>(1, {{"NaturalRefresh", rows},
                                                 {"NaturalRefreshLibNormal", normal},
                                                 {"NaturalRefreshLibElite", elite}});
            const DRBattleBaseSpider* row = h.tables.Empty<DRBattleBaseSpider>()->Row(1);
            Start(BattleModeEnum::SPIDER,
                  [row](wavestest::WaveMode&) { return std::make_unique<BattleEnemyManagerSpider>(row); });
            break;
        }
        case Member::StoryGuard: {
            Points("Circle_1", {{0, 0, 15}, {3, 0, 15}, {6, 0, 15}});
            h.tables.Add<DRBattleBaseStory>(1, {{"NaturalRefresh", rows},
                                                {"NaturalRefreshLibNormal", normal},
                                                {"NaturalRefreshLibElite", elite},
                                                {"MonsterNumberLimit", "5"}});
            const DRBattleBaseStory* round = h.tables.Empty<DRBattleBaseStory>()->Row(1);
            Start(BattleModeEnum::STORY, [round](wavestest::WaveMode& mode) {
                mode.Round = round;
                mode.Guard = ModeSceneConfig<GuardModeSceneConfigInfo>("Guard").baseInfo;
                return std::make_unique<BattleEnemyManagerStory>(&mode);
            });
            // The battle flow starts each guard phase with Init.
            Enemies<BattleEnemyManagerStory>().Init();
            break;
        }
        }
    }

    size_t Numbers() const {
        switch (member) {
        case Member::MiniGun:
            return 6;
        case Member::Spider:
            return 5;
        default:
            return 7;
        }
    }
    bool HasAirDrop() const { return member == Member::MiniGun || member == Member::Spider; }
    bool StartsEarly() const { return member != Member::StoryGuard; }
    int GameConfigInfo::*Cap() const {
        switch (member) {
        case Member::MiniGun:
            return &GameConfigInfo::BATTLE_ENEMY_MAX_LIMIT_MINIGUN;
        case Member::RoadOfTrial:
            return &GameConfigInfo::BATTLE_ENEMY_MAX_LIMIT;
        case Member::Spider:
            return &GameConfigInfo::BATTLE_ENEMY_MAX_LIMIT_SPIDER;
        case Member::StoryGuard:
            break;
        }
        return &GameConfigInfo::BATTLE_ENEMY_MAX_LIMIT_STORY_GUARD;
    }

    std::string RowsText(const Waves& waves) const {
        std::string text;
        for (size_t i = 0; i < waves.rows.size(); ++i) {
            const Wave& w = waves.rows[i];
            // Position 6: no born points for the road of trial, refresh circle 1 for the story.
            std::vector<int> row = {
                w.normal, w.elite, w.spread, w.airDrop, w.pause, 0, member == Member::StoryGuard};
            row.resize(Numbers());
            if (static_cast<int>(i) == waves.shortRow) row.pop_back();
            text += "[";
            for (size_t k = 0; k < row.size(); ++k)
                text += (k ? "," : "") + std::to_string(row[k]);
            text += "]";
        }
        return text;
    }
    static std::string LibsText(const std::string& lib, size_t waves) {
        std::string text;
        for (size_t i = 0; i < waves; ++i)
            text += (i ? "*" : "") + lib;
        return text;
    }

    BattleEnemyManagerTimedWaves& Timed() { return *mode->Timed(); }
    // The data preload's target and the battle phase's start of the waves.
    void Begin(int target) {
        Timed().SetTargetEnemyNumber(target);
        Timed().StartCreateEnemyByFightTime();
    }
    // An enemy of the opening group, in play at once.
    void OpeningEnemy() {
        auto data = std::make_shared<EnemyData>(10010);
        data->Position = V3(0.f, 0.f, 12.f);
        h.AddEnemy(*mode, data);
    }
};

} // namespace game::wavestest
