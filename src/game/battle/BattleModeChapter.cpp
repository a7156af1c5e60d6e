/*
 * Takes a chapter battle from its configuration to its cleanup. InitData has to come before
 * InitManager, which hands the configuration to the managers, and InitManager before
 * SubscribeEvents, which listens to the enemy manager. During the fight Update drives the enemies
 * and the timed drops, while the count of remaining targets reaches OnTargetEnemyUpdate, which
 * wins the battle or calls the boss. OnBossShow then answers the boss's requests; where a timeline
 * plays, the rest of the work sits in callbacks on the clip and runs when the clip calls them.
 */
#include "game/battle/BattleModeChapter.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattlePhaseChapter.h"
#include "game/battle/BattlePhaseSteps.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleChangeMainResponseEventArgs.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleEnemyManagerChapter.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/SettingManager.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/InputManager.h"
#include "game/core/LaunchSettings.h"
#include "game/core/SceneConfigComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/EffectManager.h"
#include "game/entity/PlayerSystem.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "game/scene_art/TimeLineClipPlay.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

using chapterbattle::FindSceneObject;
using chapterbattle::SetInput;

namespace {

// The method is a template argument, so a handler is fully given by the mode and the method.
// UnsubscribeEvents stores no handlers: it builds them again here, and they must match those of
// SubscribeEvents for the removal to find them.
template <void (BattleModeChapter::*Method)(void*, const fw::GameEventArgs&)>
fw::EventHandler Handler(BattleModeChapter* mode) {
    return fw::EventHandler::Of(mode, Method);
}

// Used for both adding and removing, like Handler, so that the two calls pass the same mode and
// method.
BattleDelegates::OnRefreshTimeUpdate IntervalDelegate(BattleModeChapter* mode) {
    return BattleDelegates::OnRefreshTimeUpdate::Of(mode, &BattleModeChapter::OnTimerIntervalUpdate);
}

BattleDelegates::OnEnemyNumberUpdate TargetDelegate(BattleModeChapter* mode) {
    return BattleDelegates::OnEnemyNumberUpdate::Of(mode, &BattleModeChapter::OnTargetEnemyUpdate);
}

} // namespace

BattleModeChapter::BattleModeChapter(RoleGroupMaker makeRoleGroup)
    : m_MakeRoleGroup(std::move(makeRoleGroup)) {}

BattleModeChapter::~BattleModeChapter() = default;

// The cast is unchecked. It holds because InitData is the one place that fills the reference, and
// it stores a TimeLineClipPlay there; an empty reference gives null.
TimeLineClipPlay* BattleModeChapter::SceneBossShow() const {
    return static_cast<TimeLineClipPlay*>(m_SceneBossShow.Get());
}

ClipPlay_BossChangeState* BattleModeChapter::BossChangeState() const {
    return static_cast<ClipPlay_BossChangeState*>(m_BossChangeState.Get());
}

// The pointer leads into the mode's own copy: it is null before InitData and must not be kept past
// ClearData, which resets that copy.
const SaveBaseConfigInfo* BattleModeChapter::GetSceneCommonConfig() const {
    return m_SceneConfig ? &*m_SceneConfig : nullptr;
}

// ---------------------------------------------------------------- the battle's life

VOStageInfo BattleModeChapter::ReadStage() const {
    return ChapterManager::Instance().GetCurrentStageInfo();
}

// Returns a copy, so the battle holds its own settings. A missing component throws instead of
// giving an empty configuration, which stops InitData before it resets the rest of its state.
SaveBaseConfigInfo BattleModeChapter::ReadSceneConfig(int sceneConfigId) const {
    SceneConfigComponent* sceneConfigs = GameEntry::SceneConfig();
    if (sceneConfigs == nullptr)
        throw std::runtime_error("The chapter battle has no scene configuration component.");
    return sceneConfigs->GetChapterModeSceneConfig(sceneConfigId).baseInfo.commonInfo;
}

// Also wipes what the last battle left, so one mode object can run several battles. The boss
// counts and the list of played timelines are emptied here and not in ClearData, so they can still
// be read after a battle is cleared.
void BattleModeChapter::InitData() {
    m_StageConfig = ReadStage();
    m_BattleConfig = &DataTableUtility::GetDRBattleBase(m_StageConfig.BattleId);
    m_SceneConfig = ReadSceneConfig(m_StageConfig.SceneConfigId);
    ResetFinish();
    m_IsShowBoss = false;
    m_IsShowBossEnd = false;
    m_BossRequests.clear();
    m_BossEntries.clear();
    m_TimelinesPlayed.clear();
    // A boss id of 0 or less means a battle without a boss, won as soon as no targets are left.
    m_IsHaveBoss = m_BattleConfig->NaturalRefreshLibBoss() > 0;
    m_SceneBossShow.Reset();
    m_BossChangeState.Reset();
    if (engine::GameObject* timeline = FindSceneObject("TimeLine")) {
        for (TimeLineClipPlay* clip : timeline->FindAllInChildren<TimeLineClipPlay>(true)) {
            // The change-of-state clip is itself a TimeLineClipPlay, so it has to be tested first
            // or it could be taken for the entry clip. The first clip of each kind wins: with
            // entry A, change B and entry C, A and B are kept and C is ignored.
            if (auto* change = dynamic_cast<ClipPlay_BossChangeState*>(clip)) {
                if (!m_BossChangeState) m_BossChangeState = engine::Ref<engine::Object>(change);
            } else if (!m_SceneBossShow) {
                m_SceneBossShow = engine::Ref<engine::Object>(clip);
            }
        }
    }
    m_DropItemRefreshData.clear();
    // Each entry starts as not fired. Its first list begins with the time of the drop, and the
    // lists after it are pairs of kind and weight.
    for (const DropEntry& entry : m_BattleConfig->BattleItemRefresh())
        m_DropItemRefreshData.emplace_back(entry, false);
}

// The base class owns the enemy manager; m_BattleEnemyManager is a plain pointer to it under its
// chapter type, taken before the ownership moves. The manager needs the battle configuration
// before its Init.
void BattleModeChapter::InitManager() {
    auto enemies = std::make_unique<BattleEnemyManagerChapter>(this);
    m_BattleEnemyManager = enemies.get();
    m_BattleEnemyManager->SetBattleConfig(m_BattleConfig);
    m_BattleReportManager = std::make_unique<BattleReportManager>();
    // Without a maker the battle has no hero side, which is why the group is tested for null
    // wherever it is used.
    SetBattleRoleGroup(m_MakeRoleGroup ? m_MakeRoleGroup() : nullptr);
    SetBattleEnemyManager(std::move(enemies));
    m_BattleEnemyManager->Init();
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Init();
    BattleTimerManager::Instance().Init();
    BattleUIManager::Instance().Init();
    BattleCommonCDManager::Instance().Init();
    if (m_SceneConfig) BattleSceneStuffManager::Instance().Init(*m_SceneConfig);
    EffectManager::Instance().Init();
    // The waves may start air drops.
    BattleAirDropManager::Instance().Init();
    BattleRewardManager::Instance().Init();
    m_BattleReportManager->Init();
}

// The template argument names the phase the chain starts with, the data preload.
void BattleModeChapter::InitLogic() {
    StartPhases<BattlePhaseChapterDataPreload>(CreateChapterPhases());
}

void BattleModeChapter::SubscribeEvents() {
    BattleTimerManager::Instance().AddRefreshTimeUpdateAction(IntervalDelegate(this));
    // The enemy manager exists once InitManager has run. Without this listener the battle would
    // not learn that the targets are gone.
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->AddTargetEnemyUpdateListener(TargetDelegate(this));
    SubscribeGameEvent(BattleBossShowRequestEventArgs::EventId(),
                       Handler<&BattleModeChapter::OnBossShow>(this));
    SubscribeGameEvent(BattleRoleChangeMainResponseEventArgs::EventId(),
                       Handler<&BattleModeChapter::OnRoleChangeMainComplete>(this));
    SubscribeGameEvent(BattleRoleAllDeadResponseEventArgs::EventId(),
                       Handler<&BattleModeChapter::OnRoleAllDead>(this));
}

void BattleModeChapter::UnsubscribeEvents() {
    BattleTimerManager::Instance().RemoveRefreshTimeUpdateAction(IntervalDelegate(this));
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->RemoveTargetEnemyUpdateListener(TargetDelegate(this));
    UnsubscribeGameEvent(BattleBossShowRequestEventArgs::EventId(),
                         Handler<&BattleModeChapter::OnBossShow>(this));
    UnsubscribeGameEvent(BattleRoleChangeMainResponseEventArgs::EventId(),
                         Handler<&BattleModeChapter::OnRoleChangeMainComplete>(this));
    UnsubscribeGameEvent(BattleRoleAllDeadResponseEventArgs::EventId(),
                         Handler<&BattleModeChapter::OnRoleAllDead>(this));
}

void BattleModeChapter::Update(float deltaTime, float realDeltaTime) {
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->OnUpdate(deltaTime, realDeltaTime);
    // With a scaled time step of zero no drops are made, though the enemies still get their update
    // along with the real time.
    if (deltaTime > 0.f) DropItemRefreshs();
}

// Releases the role group, so ClearManager should have run before: afterwards it would find no
// group to clear.
void BattleModeChapter::ClearData() {
    m_SceneBossShow.Reset();
    m_BossChangeState.Reset();
    SetBattleRoleGroup(nullptr);
    m_BattleConfig = nullptr;
    m_SceneConfig.reset();
    m_StageConfig = VOStageInfo{};
    m_IsHaveBoss = false;
    m_IsShowBoss = false;
    m_IsShowBossEnd = false;
    // Marking the battle finished makes a late target count return early in OnTargetEnemyUpdate,
    // before it could read the battle configuration set to null above.
    SetBattleFinish(true);
}

void BattleModeChapter::ClearManager() {
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Clear();
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->Clear();
    if (m_BattleReportManager) m_BattleReportManager->Clear();
    BattleTimerManager::Instance().Clear();
    BattleUIManager::Instance().Clear();
    BattleCommonCDManager::Instance().Clear();
    BattleSceneStuffManager::Instance().Clear();
    EffectManager::Instance().Clear();
    BattleAirDropManager::Instance().Clear();
    BattleRewardManager::Instance().Clear();
    StopBattleRoutines();
}

void BattleModeChapter::ClearLogic() {
    DestroyPhases();
}

void BattleModeChapter::BattleFinish(BattleFinishResultEnum finishResult) {
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    // Returns before the base class is told, so the battle is not marked as finished and goes on.
    // The victory and defeat handlers all report through this method, so one test covers them.
    if (test != nullptr && m_StageConfig.StageId == test->TEST_STAGE_ID) return;
    BattleModeBase::BattleFinish(finishResult);
}

// ---------------------------------------------------------------- victory and defeat

void BattleModeChapter::OnTargetEnemyUpdate(int targetEnemy) {
    // Counts above zero change nothing. With a boss, the first zero calls it and a later zero wins
    // only if it is dead: counts 2, 1, 0 bring the warning, another 0 with the boss alive does
    // nothing, and a 0 after its death is a success. Without a boss the first zero wins.
    if (targetEnemy > 0 || IsBattleFinish()) return;
    if (m_IsHaveBoss && !m_IsShowBoss) {
        // Set before anything else, so that another zero count cannot call the boss a second time.
        m_IsShowBoss = true;
        BattleUIManager& ui = BattleUIManager::Instance();
        ui.HideBtnPause();
        ui.OpenBossWarningForm(0, m_BattleConfig->NaturalRefreshLibBoss());
        StartBossRoutine();
        return;
    }
    if (!m_IsHaveBoss && !m_IsShowBoss) {
        BattleFinish(BattleFinishResultEnum::MISSION_SUCESS);
        return;
    }
    // Reached only after the boss was called. The count can be zero before the boss has been
    // created, so a null boss is no victory.
    Enemy* boss = m_BattleEnemyManager != nullptr ? m_BattleEnemyManager->Boss() : nullptr;
    if (boss != nullptr && boss->IsDead()) BattleFinish(BattleFinishResultEnum::MISSION_SUCESS);
}

void BattleModeChapter::StartBossRoutine() {
    CoroutineManager* host = CoroutineManager::Instance();
    if (host == nullptr) {
        fw::Log::Error("The boss of the chapter battle cannot be called: no routine host.");
        return;
    }
    BattleEnemyManagerChapter* enemies = m_BattleEnemyManager;
    // The manager is passed as a parameter because the routine outlives this temporary lambda:
    // parameters are copied into the coroutine's frame, while captures would be gone after the
    // first wait.
    host->StartRoutine([](BattleEnemyManagerChapter* manager) -> engine::Routine {
        co_await engine::WaitSeconds{0.5f};
        // The battle may have ended during the half second. The pointer is first compared with the
        // current battle's manager and used only if they are the same.
        if (BattleManager::Instance().BattleEnemyManager() == manager) manager->CreateBossEnemy();
    }(enemies));
}

void BattleModeChapter::OnRoleAllDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    BattleFinish(BattleFinishResultEnum::ROLE_ALL_DEAD);
}

void BattleModeChapter::OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    BattleSceneStuffManager::Instance().CameraFollowMainRole();
}

// ---------------------------------------------------------------- the boss

void BattleModeChapter::OnBossShow(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleBossShowRequestEventArgs&>(e);
    // Both kinds of entry are counted, a change of state is not, nor is a request without a boss.
    // The count rises before the entry is handled, so during an intro timeline a first request
    // reads 1 here and still 0 in m_BossEntries.
    if (request.ExhibitType == BossExhibitEnum::ENTER ||
        request.ExhibitType == BossExhibitEnum::ENTER_NO_TIMELINE)
        if (const SkillEnemy* boss = request.boss.Get()) ++m_BossRequests[boss->MonsterId()];
    switch (request.ExhibitType) {
    case BossExhibitEnum::ENTER:
        BossEnter();
        break;
    case BossExhibitEnum::CHANGESTATE:
        OnBossChangeState();
        break;
    case BossExhibitEnum::ENTER_NO_TIMELINE:
        BossEnter_NoTimeLine(request.boss.Get());
        break;
    default:
        break;
    }
}

void BattleModeChapter::MoveRolesToRandomPoint(const std::vector<std::string>& names) {
    if (names.empty()) return;
    // The upper bound is the list's size and must stay excluded: three names give an index from 0
    // to 2. If the scene has no object of the drawn name, nobody moves.
    engine::GameObject* point =
        FindSceneObject(names[engine::Random::Range(0, static_cast<int>(names.size()))]);
    IBattleRoleGroup* group = BattleRoleGroup();
    if (point != nullptr && group != nullptr) group->AllRoleChangePosition(point->GetTransform().Position());
}

// The entry has two forms of the same work. With an intro timeline it is split between this method
// and the clip's two callbacks; without one, all steps run at once. A step added to one form
// usually belongs in the other too.
void BattleModeChapter::BossEnter() {
    BattleManager& battle = BattleManager::Instance();
    BattleUIManager& ui = BattleUIManager::Instance();
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    if (PropSystem* props = battle.GetPropSystem()) props->RemoveAllProp();
    battle.CDISPause = true;
    ui.CloseSkilCDPanel();
    battle.PlayBossWarBgMusic(true);
    SkillEnemy* boss = m_BattleEnemyManager != nullptr ? m_BattleEnemyManager->GetBossEnemy() : nullptr;
    // The end of the timeline comes later, when the boss may be gone, so the callback keeps a
    // handle instead of the pointer; BringBossOn accepts null.
    fw::EntityHandle<SkillEnemy> bossHandle(boss);
    // Hidden until BringBossOn shows it, so the real boss does not stand in the scene while the
    // timeline plays.
    if (boss != nullptr) boss->ShowRenderer(false);
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::ObstacleUIHp, {}));
    // A copy, so the callback does not depend on m_SceneConfig, which ClearData resets. With no
    // configuration the list is empty and the heroes stay where they are.
    const std::vector<std::string> transfer =
        m_SceneConfig ? m_SceneConfig->bossWarInfo.transferPosNameList : std::vector<std::string>{};
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    TimeLineClipPlay* intro = SceneBossShow();
    if (intro != nullptr && !(test != nullptr && test->IsNotShowBossTimeLine)) {
        SetInput(false);
        auto* skin = intro->GetGameObject().FindInChildren<ArtsTimelineBossSkinController>(true);
        if (skin != nullptr)
            skin->SetBossEnemyId(boss != nullptr ? boss->GetEnemyData()->MonsterId() : 0);
        else
            fw::Log::Error("timeline下没有找到组件ArtsTimelineBossSkinController");
        // Noted after the skin got its boss id, since the record takes the model the skin shows at
        // this moment.
        NoteTimeline(*intro, skin);
        if (IBattleRoleGroup* group = BattleRoleGroup()) group->IsShowHp(false);
        intro->GetGameObject().SetActive(true);
        // Both callbacks are set before PlayBegin, so that the clip cannot reach a point whose
        // callback is still missing.
        intro->m_DealOther = [this, transfer] {
            MoveRolesToRandomPoint(transfer);
            BattleSceneStuffManager& s = BattleSceneStuffManager::Instance();
            s.SetBossWarStyleScenesSetting();
            s.CloseIntersection();
            s.CameraFollowMainRole();
        };
        intro->m_PlayEnd = [this, bossHandle, intro] {
            BattleManager::Instance().CDISPause = false;
            SettingManager& settings = SettingManager::Instance();
            settings.SetGameSoundActive(settings.IsSoundActive());
            if (IBattleRoleGroup* group = BattleRoleGroup()) group->IsShowHp(true);
            SetInput(true);
            // Set before the response is fired, so that a listener asking IsShowBossEnd gets true.
            // In this form the response is fired before the boss is shown; the other entries show
            // the boss first.
            m_IsShowBossEnd = true;
            FireGameEvent(this, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER,
                                                                        BattleModeEnum::CHAPTER));
            BringBossOn(bossHandle.Get());
            BattleUIManager& u = BattleUIManager::Instance();
            u.ShowBattleForm(true);
            u.OpenSkilCDPanel();
            u.ShowBtnPause();
            intro->GetGameObject().SetActive(false);
            fw::Log::Info("Boss entry: the intro timeline ended.");
        };
        fw::Log::Info("Boss entry: the intro timeline plays.");
        intro->PlayBegin();
        return;
    }
    fw::Log::Info("Boss entry without the intro timeline.");
    battle.CDISPause = false;
    m_IsShowBossEnd = true;
    BringBossOn(boss);
    ui.ShowBattleForm(true);
    MoveRolesToRandomPoint(transfer);
    stuff.SetBossWarStyleScenesSetting();
    stuff.CloseIntersection();
    stuff.CameraFollowMainRole();
    FireGameEvent(this,
                  BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER, BattleModeEnum::CHAPTER));
    // The boss's warning hid the pause button and the entry paused the cooldown display: both come back
    // once the boss is in, or the player could no longer pause the battle.
    ui.OpenSkilCDPanel();
    ui.ShowBtnPause();
}

void BattleModeChapter::NoteTimeline(const TimeLineClipPlay& clip,
                                     const ArtsTimelineBossSkinController* skin) {
    const engine::TimelinePlayer* player = clip.Player();
    // The name falls back to that of the clip's object when there is no player or its asset has no
    // name.
    std::string name = player != nullptr ? player->Asset() : std::string();
    if (name.empty()) name = clip.GetGameObject().Name();
    m_TimelinesPlayed.push_back({std::move(name), skin != nullptr ? skin->ShownModel() : -1});
}

// The one place where m_BossEntries grows. A boss that is gone by now is neither shown nor
// counted.
void BattleModeChapter::BringBossOn(SkillEnemy* boss) {
    if (boss == nullptr) return;
    boss->ShowRenderer(true);
    boss->EnemyToBeBorn();
    ++m_BossEntries[boss->MonsterId()];
}

// Takes the boss from the request, not from the enemy manager. BossEnter's preparations are not
// made here: cooldowns were not paused and the skill panel was not closed, so only the pause
// button has to come back.
void BattleModeChapter::BossEnter_NoTimeLine(SkillEnemy* boss) {
    fw::Log::Info("Boss entry: the boss has no intro timeline.");
    BringBossOn(boss);
    FireGameEvent(this,
                  BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER, BattleModeEnum::CHAPTER));
    // The boss's warning hid the pause button; it comes back with the boss.
    BattleUIManager::Instance().ShowBtnPause();
}

void BattleModeChapter::OnBossChangeState() {
    BattleManager::Instance().CDISPause = true;
    SetInput(false);
    BattleUIManager::Instance().ShowBattleForm(false);
    SkillEnemy* boss = m_BattleEnemyManager != nullptr ? m_BattleEnemyManager->GetBossEnemy() : nullptr;
    ClipPlay_BossChangeState* change = BossChangeState();
    if (change == nullptr) return;
    auto* skin = change->GetGameObject().FindInChildren<ArtsTimelineBossSkinController>(true);
    if (skin != nullptr)
        skin->SetBossChangeStateEnemyId(boss != nullptr ? boss->GetEnemyData()->MonsterId() : 0);
    NoteTimeline(*change, skin);
    change->GetGameObject().SetActive(true);
    fw::EntityHandle<SkillEnemy> bossHandle(boss);
    // The end handler gives back what was taken above: the cooldowns, the input and the battle
    // form.
    change->m_PlayEnd = [this] { OnBossChangeStateEnd(); };
    change->m_ChangeCamera = [] { BattleSceneStuffManager::Instance().PlayBossWarChangeStateSceneEffect(); };
    change->m_DealOther = [this, bossHandle] {
        // The configuration is read when the clip calls, not when the timeline starts, so it may
        // have been reset by then.
        if (!m_SceneConfig) return;
        const SaveBossChangeInfo& info = m_SceneConfig->bossWarInfo.bossChangeStateInfo;
        MoveRolesToRandomPoint(info.playerSecondPosNameList);
        SkillEnemy* b = bossHandle.Get();
        // The boss's point is drawn from its own list, apart from the heroes' draw. An empty list
        // or a lost boss leaves it unmoved.
        if (b != nullptr && !info.bossSecondPosNameList.empty()) {
            const auto& names = info.bossSecondPosNameList;
            if (engine::GameObject* point =
                    FindSceneObject(names[engine::Random::Range(0, static_cast<int>(names.size()))]))
                b->CachedTransform().SetPosition(point->GetTransform().Position());
        }
        BattleSceneStuffManager::Instance().CameraFollowBoss(b != nullptr ? &b->GetGameObject() : nullptr);
    };
    change->PlayBegin();
}

void BattleModeChapter::OnBossChangeStateEnd() {
    BattleManager::Instance().CDISPause = false;
    FireGameEvent(
        this, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::CHANGESTATE, BattleModeEnum::CHAPTER));
    SetInput(true);
    BattleUIManager::Instance().ShowBattleForm(true);
    if (ClipPlay_BossChangeState* change = BossChangeState()) change->GetGameObject().SetActive(false);
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    stuff.SetBossWarChangeStateStyleSceneSetting();
    // The clip's callback had turned the camera to the boss; it goes back to the main hero for the
    // fight.
    stuff.CameraFollowMainRole();
}

// ---------------------------------------------------------------- timed drops and their guide points

void BattleModeChapter::OnTimerIntervalUpdate() {
    // Runs at the timer manager's refresh interval and sends the drops now lying in the scene, so
    // the guide points follow them. Without a main hero or a prop system nothing is sent.
    BattleManager& battle = BattleManager::Instance();
    if (battle.GetMainRole() == nullptr) return;
    PropSystem* props = battle.GetPropSystem();
    if (props == nullptr) return;
    FireGameEvent(this, BattleShowGuidePointEventArgs::Create(GuideTypeEnum::DropItem, nullptr, nullptr,
                                                              nullptr, props->DropItemDict()));
}

int BattleModeChapter::GetWeightIndex(const std::vector<int>& weights) {
    int sum = 0;
    for (int w : weights)
        sum += w;
    int draw = CommonUtility::GetMathRandomLR(1, sum);
    // With weights 2, 3 and 5 the sum is 10. A draw of 4 becomes 2, then -1, and gives index 1; so
    // draws 1 to 2 give 0, 3 to 5 give 1, and 6 to 10 give 2. An entry of weight 0 is passed over.
    for (size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw < 1) return static_cast<int>(i);
    }
    return 0;
}

std::optional<engine::Vector3> BattleModeChapter::GetPos() {
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    if (squad == nullptr) return std::nullopt;
    const engine::Vector3 at = squad->CachedTransform().Position();
    for (int i = 0; i < 20; ++i) {
        // Tries lie in a square around the hero at the hero's own height: from x 10 and z 20, x
        // runs from 5 to 15 and z from 15 to 25.
        const engine::Vector3 tryAt{at.x + engine::Random::Range(-5.f, 5.f), at.y,
                                    at.z + engine::Random::Range(-5.f, 5.f)};
        std::optional<engine::Vector3> found = CommonUtility::NavMeshSamplePosition(tryAt, 2.f, 5);
        // A point exactly at the origin counts as not found, and the next try follows.
        if (found && *found != engine::Vector3()) return found;
    }
    fw::Log::Warning("玩家周围创建道具的位置没有找到");
    return std::nullopt;
}

// Makes at most one drop a call. For {{30}, {1, 70}, {2, 30}} nothing happens before second 30;
// then the weights are 70 and 30, and a draw of 75 gives index 1 and so kind 2.
void BattleModeChapter::DropItemRefreshs() {
    const float passed = BattleTimerManager::Instance().BattlePassedTime();
    for (auto& [entry, fired] : m_DropItemRefreshData) {
        if (fired || entry.empty() || entry.front().empty()) continue;
        if (static_cast<float>(entry.front().front()) > passed) continue;
        std::vector<int> weights;
        // Lists too short to hold a weight are skipped here and in the loop for the kinds by the
        // same test, which keeps both vectors aligned; the drawn index would otherwise point at
        // the wrong kind.
        for (size_t i = 1; i < entry.size(); ++i)
            if (entry[i].size() >= 2) weights.push_back(entry[i][1]);
        // GetWeightIndex returns 0 for an empty list, which would read past the end of the kinds.
        // Skipping the entry lets later ones still drop.
        if (weights.empty()) continue;
        // The kinds of the lists that carry a weight, in the order of their weights.
        std::vector<int> kinds;
        for (size_t i = 1; i < entry.size(); ++i)
            if (entry[i].size() >= 2) kinds.push_back(entry[i][0]);
        // A drop with no free spot near the squad waits for a later frame; it is never put at the origin.
        std::optional<engine::Vector3> at = GetPos();
        if (!at) return;
        const int index = GetWeightIndex(weights);
        if (PropSystem* props = BattleManager::Instance().GetPropSystem())
            props->DropPropById(static_cast<DropItemTypeEnum>(kinds[static_cast<size_t>(index)]), *at);
        // The loop binds by reference, so this marks the stored entry, and it drops once. A second
        // entry due at the same time waits for the next call.
        fired = true;
        return;
    }
}

} // namespace game
