#pragma once
// A running battle for the battle's own tests: the combat harness with tweens, the state-machine and
// game-timer components, the monster, residue and skill tables, the monsters' shipped trees, and a test
// mode (the battle manager builds none of the six modes yet) with a role group that shows the squad and an
// enemy manager. A test mode can carry a chain of phases; it records the order of the calls it gets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/DataNodeComponent.h"
#include "framework/FsmComponent.h"
#include "framework/SoundComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattlePhaseBase.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimerComponent.h"
#include "game/data/DRGameSound.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/IBattleRoleGroup.h"
#include "game/entity/PlayerSystem.h"
#include "support/CombatHarness.h"
#include "support/EnemyTrees.h"
#include "tween/TweenManager.h"

namespace game::battletest {

// The hero side of the test mode: the squad of one 1000-HP hero, shown where it is asked for.
class TestRoleGroup : public IBattleRoleGroup {
public:
    void Init() override {}
    void Clear() override {}
    void CreateRole(const engine::Vector3& bornPos, int createType,
                    const std::vector<VONewRoleInfo>&) override {
        auto data = combattest::DataWith<RoleData>(combattest::Stats(1000.f, 10.f));
        data->Position = bornPos;
        data->CreateType = createType;
        EntityExtension::ShowRole(data);
    }
    void AllRoleChangePosition(const engine::Vector3& centerPos) override {
        if (PlayerSystem* role = GetMainRole()) role->CachedTransform().SetPosition(centerPos);
    }
    void AllRoleActivate(bool) override {}
    void AllRoleAddEffect(int, float) override {}
    void IsShowHp(bool) override {}
    const VONewRoleInfo* GetRoleInfo(int) override { return nullptr; }
    void SetMainRole(PlayerSystem* role) override { m_MainRole = role; }
    PlayerSystem* GetMainRole() override { return m_MainRole.Get(); }
    bool HasRole(int) override { return false; }
    int GetReviveNum() override { return 0; }
    std::vector<std::string> GetReviveTimes() override { return {}; }

private:
    fw::EntityHandle<PlayerSystem> m_MainRole;
};

// A mode for the tests: it makes the test role group and a plain enemy manager, and runs the phases a
// test gives it (none: no phase machine). Calls are recorded in order.
class TestMode : public BattleModeBase {
public:
    using PhaseMaker = std::function<PhaseList()>;

    explicit TestMode(BattleModeEnum mode = BattleModeEnum::CHAPTER, PhaseMaker phases = {},
                      std::vector<std::string>* calls = nullptr)
        : m_Mode(mode), m_Phases(std::move(phases)), m_Calls(calls) {}

    BattleModeEnum BattleMode() const override { return m_Mode; }
    void InitData() override {
        Record("InitData");
        ResetFinish();
    }
    void InitManager() override {
        Record("InitManager");
        auto enemies = std::make_unique<BattleEnemyManagerBase>();
        enemies->Init();
        SetBattleEnemyManager(std::move(enemies));
        SetBattleRoleGroup(std::make_unique<TestRoleGroup>());
    }
    void InitLogic() override {
        Record("InitLogic");
        if (m_Phases) StartFirst(m_Phases());
    }
    void SubscribeEvents() override { Record("SubscribeEvents"); }
    void UnsubscribeEvents() override { Record("UnsubscribeEvents"); }
    void Update(float deltaTime, float realDeltaTime) override {
        ++Updates;
        if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->OnUpdate(deltaTime, realDeltaTime);
    }
    // As most modes do, the role group goes with the data.
    void ClearData() override {
        Record("ClearData");
        SetBattleFinish(true);
        SetBattleRoleGroup(nullptr);
    }
    void ClearManager() override {
        Record("ClearManager");
        if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->Clear();
    }
    void ClearLogic() override {
        Record("ClearLogic");
        DestroyPhases();
    }
    const SaveBaseConfigInfo* GetSceneCommonConfig() const override {
        return SceneConfig ? &*SceneConfig : nullptr;
    }

    BattleEnemyManagerBase& Enemies() { return *static_cast<BattleEnemyManagerBase*>(BattleEnemyManager()); }

    int Updates = 0;
    std::optional<SaveBaseConfigInfo> SceneConfig;

private:
    void Record(const char* call) {
        if (m_Calls) m_Calls->push_back(call);
    }
    // The first phase of the list starts the machine.
    void StartFirst(PhaseList phases);

    BattleModeEnum m_Mode;
    PhaseMaker m_Phases;
    std::vector<std::string>* m_Calls;
};

struct BattleHarness : combattest::CombatHarness {
    explicit BattleHarness(float frameStep = 1.f / 60.f) : combattest::CombatHarness(frameStep) {
        tweens.Attach(engine);
        fsm = &root->AddComponent<fw::FsmComponent>();
        timers = &root->AddComponent<GameTimerComponent>();
        GameEntry::SetFsm(fsm);
        GameEntry::SetGameTimer(timers);
        // The monsters are scaled by the difficulty of the stage the battle plays.
        nodes = &root->AddComponent<fw::DataNodeComponent>();
        GameEntry::SetDataNode(nodes);
        nodes->SetData(Constant::ProcedureData::CurrentBattleStageId, fw::Variable(kStageId));
        heroestest::LoadShipped<DRStageDifficulty>(tables, "StageDifficulty");
        heroestest::LoadShipped<DRMonsterSkill>(tables, "MonsterSkill");
        heroestest::LoadShipped<DRMonsterBase>(tables, "MonsterBase");
        heroestest::LoadShipped<DRResidue>(tables, "Residue");
        heroestest::LoadShippedWithStandInSkills<DRNewSkillPPF>(tables, "NewSkillPPF");
        heroestest::LoadShippedWithStandInSkills<DRNewMaxSkillPPF>(tables, "NewMaxSkillPPF");
        heroestest::LoadShipped<DRGlobalAttributeControlPPF>(tables, "GlobalAttributeControlPPF");
    }
    ~BattleHarness() {
        BattleManager::Instance().ClearBattle();
        if (sound != nullptr) GameEntry::SetSound(nullptr);
        GameEntry::SetFsm(nullptr);
        GameEntry::SetGameTimer(nullptr);
        GameEntry::SetDataNode(nullptr);
    }

    // The shipped game sounds, played by a sound component of one group "Sound" of 16 agents that is the
    // game's sound until the harness ends.
    fw::SoundComponent& UseShippedSounds() {
        heroestest::LoadShipped<DRGameSound>(tables, "GameSound");
        nlohmann::json groups = nlohmann::json::array();
        groups.push_back({{"name", "Sound"}, {"agents", 16}});
        const nlohmann::json fields = {{"groups", groups}};
        sound = static_cast<fw::SoundComponent*>(
            &engine.GetWorld().CreateObject("Sound").Attach(std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(sound);
        return *sound;
    }
    fw::SoundComponent* sound = nullptr;

    // Starts a battle of the test mode and shows the squad at the position (a frame later).
    TestMode& StartBattle(std::unique_ptr<TestMode> mode = std::make_unique<TestMode>(),
                          const engine::Vector3& squadAt = {}) {
        TestMode* made = mode.get();
        BattleManager::Instance().InitBattle(made->BattleMode(), std::move(mode));
        made->BattleRoleGroup()->CreateRole(squadAt, 1, {});
        Step();
        return *made;
    }
    // An enemy of the data put into play at once (a normal enemy is born at the end of that frame,
    // which is stepped).
    template <class T = NormalEnemy> T* AddEnemy(TestMode& mode, std::shared_ptr<EnemyData> data) {
        data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
        T* enemy = Show<T>(data);
        if (enemy != nullptr) mode.Enemies().AddEnemy(enemy);
        if constexpr (std::is_base_of_v<NormalEnemy, T>) Step();
        return enemy;
    }

    // A monster row of the test, of the BehaviorType the shipped rows give its class unless the cells name
    // one, so that a monster casting skills runs the shipped tree of its kind.
    BattleHarness& AddMonster(int id, const tabletest::Cells& cells) {
        tables.Add<DRMonsterBase>(id,
                                  enemytest::WithShippedBehaviorType(*tables.Empty<DRMonsterBase>(), cells));
        return *this;
    }

    // The first chapter's first stage, at difficulty 1.
    static constexpr int kStageId = 1011;

    tween::TweenManager tweens;
    enemytest::ShippedEnemyTrees enemyTrees{engine};
    fw::DataNodeComponent* nodes = nullptr;
    fw::FsmComponent* fsm = nullptr;
    GameTimerComponent* timers = nullptr;
};

inline void TestMode::StartFirst(PhaseList phases) {
    if (phases.empty()) return;
    const std::type_info& first = typeid(*phases.front());
    if (CreatePhaseMachine(std::move(phases))) StartPhase(first);
}

} // namespace game::battletest
