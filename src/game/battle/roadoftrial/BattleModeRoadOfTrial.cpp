/*
 * Runs a battle that climbs the layers of one difficulty. The host, looked up anew on each use,
 * names the current layer's row; the row leads to the scene configuration and the monster groups
 * on offer. A layer starts with BeginLayerRecord, then ChooseMonsterGroup sets the enemy library
 * and the kill target, and OnTargetEnemyUpdate waits for that target to reach zero. It then either
 * leaves the battle open for the next choice or finishes it as won. CheckPreload and FailPreload
 * guard the start, and m_PreloadFailed carries their outcome to the teardown.
 */
#include "game/battle/roadoftrial/BattleModeRoadOfTrial.h"

#include <exception>
#include <set>

#include "engine/core/EnumTraits.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattlePhaseSteps.h"
#include "game/battle/BattleRoleGroupBase.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/RoleTalentManager.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleChangeMainResponseEventArgs.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/roadoftrial/BattlePhaseRoadOfTrial.h"
#include "game/battle/roadoftrial/ITrialBattleHost.h"
#include "game/battle/roadoftrial/VOTrialLandMonsterSelectInfo.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/SceneConfigComponent.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "game/data/sceneconfig/RoadOfTrialSceneConfig.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/EffectManager.h"
#include "game/ui/UICloudAnimEventArgs.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

using chapterbattle::FindSceneObject;

namespace {

// Subscribing and unsubscribing each build their own handler through this template, so both sides
// must name the same mode and method for the removal to match.
template <void (BattleModeRoadOfTrial::*Method)(void*, const fw::GameEventArgs&)>
fw::EventHandler Handler(BattleModeRoadOfTrial* mode) {
    return fw::EventHandler::Of(mode, Method);
}

BattleDelegates::OnRefreshTimeUpdate IntervalDelegate(BattleModeRoadOfTrial* mode) {
    return BattleDelegates::OnRefreshTimeUpdate::Of(mode, &BattleModeRoadOfTrial::OnTimerIntervalUpdate);
}

BattleDelegates::OnEnemyNumberUpdate TargetDelegate(BattleModeRoadOfTrial* mode) {
    return BattleDelegates::OnEnemyNumberUpdate::Of(mode, &BattleModeRoadOfTrial::OnTargetEnemyUpdate);
}

// Null while the component is absent, so callers need a fallback value.
const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config ? config->GameConfigInfo() : nullptr;
}

// Not cached: the current host can be absent, and each caller decides what to do without one.
ITrialBattleHost* Host() {
    return ITrialBattleHost::Current();
}

// The order of the result matters, because TopLayerOf takes the last element as the top layer.
std::vector<const DRBattleBaseRoadOfTrial*> LayersOf(int difficulty) {
    return DataTableUtility::Rows<DRBattleBaseRoadOfTrial>(
        [difficulty](const DRBattleBaseRoadOfTrial& r) { return r.PushTowerdifficulty() == difficulty; });
}

} // namespace

BattleModeRoadOfTrial::BattleModeRoadOfTrial() = default;

BattleModeRoadOfTrial::~BattleModeRoadOfTrial() = default;

// ---------------------------------------------------------------- the layer and its look

const DRBattleBaseRoadOfTrial* BattleModeRoadOfTrial::BattleConfig() const {
    // Asked of the host on each call, so the row follows the layer the host reports at that
    // moment. Null without a host, which callers treat as having no layer.
    const ITrialBattleHost* host = Host();
    return host != nullptr ? host->GetCurrentTrialInfo() : nullptr;
}

RoadOfTrialModeSceneConfigInfo* BattleModeRoadOfTrial::FindSceneConfig(int sceneConfigId) const {
    SceneConfigComponent* configs = GameEntry::SceneConfig();
    // The presence test has to come first: the getter returns a reference and so cannot report an
    // absent configuration.
    if (configs == nullptr || !configs->HasRoadOfTrialSceneConfigInfo(sceneConfigId)) return nullptr;
    return &configs->GetRoadOfTrialModeSceneConfig(sceneConfigId);
}

// Without the component nothing is loaded and nothing is reported here; CheckPreload is what later
// turns an absent configuration into a message.
void BattleModeRoadOfTrial::LoadSceneConfig(int sceneConfigId) {
    if (SceneConfigComponent* configs = GameEntry::SceneConfig())
        configs->LoadSceneConfig(sceneConfigId, BattleModeEnum::ROADOFTRIAL, 0);
}

std::unique_ptr<IBattleRoleGroup> BattleModeRoadOfTrial::MakeRoleGroup() const {
    return std::make_unique<BattleRoleGroupBase>();
}

RoadOfTrialModeSceneConfigInfo* BattleModeRoadOfTrial::SceneConfig() const {
    const DRBattleBaseRoadOfTrial* row = BattleConfig();
    return row != nullptr ? FindSceneConfig(row->SceneConfigId()) : nullptr;
}

// The result points into the loaded configuration and is not a copy, so changes made by
// UpdateSceneConfig show through it.
const SaveBaseConfigInfo* BattleModeRoadOfTrial::GetSceneCommonConfig() const {
    const RoadOfTrialModeSceneConfigInfo* config = SceneConfig();
    return config != nullptr ? &config->baseInfo.commonInfo : nullptr;
}

// Covers the whole difficulty of the current row, not just its layer, since the battle moves on to
// other layers without starting over. Empty when there is no current row.
std::vector<int> BattleModeRoadOfTrial::DifficultySceneConfigIds() const {
    const DRBattleBaseRoadOfTrial* row = BattleConfig();
    return row != nullptr ? DataTableUtility::GetRoadOfTrialStageConfigIds(row->PushTowerdifficulty())
                          : std::vector<int>{};
}

// Reads the layer number of the last row rather than searching for the highest, so rows must come
// in rising layer order: layers 1, 2, 3 give 3. A difficulty without rows gives 0.
int BattleModeRoadOfTrial::TopLayerOf(int difficulty) {
    const std::vector<const DRBattleBaseRoadOfTrial*> layers = LayersOf(difficulty);
    return layers.empty() ? 0 : layers.back()->PushTowerlayers();
}

// Apply writes the row's settings into the loaded configuration itself, and the scene manager is
// then initialised from the result. Initialising first would show the values from before the row
// was applied. When the row or the configuration is absent, the scene keeps its present look.
void BattleModeRoadOfTrial::UpdateSceneConfig() {
    const DRBattleBaseRoadOfTrial* row = BattleConfig();
    RoadOfTrialModeSceneConfigInfo* config = SceneConfig();
    if (row == nullptr || config == nullptr) return;
    RoadOfTrialSceneConfig::Apply(config->baseInfo, row->SceneConfig());
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    stuff.Init(config->baseInfo.commonInfo);
    stuff.SetStyleScenesSetting();
}

// m_RoadOfTrialStrategy is an index into the row's monster groups, not a strategy id. With groups
// {11, 12, 13} and index 1, strategy row 12 is looked up, and the area is special when that row's
// Monsterdifficulty is 1. An index out of range or an absent strategy row counts as an ordinary
// area.
bool BattleModeRoadOfTrial::IsSpecialBattleArea() const {
    const DRBattleBaseRoadOfTrial* row = BattleConfig();
    if (row == nullptr) return false;
    const std::vector<int>& groups = row->PushTowermonstergroup();
    if (m_RoadOfTrialStrategy < 0 || static_cast<size_t>(m_RoadOfTrialStrategy) >= groups.size())
        return false;
    const auto* strategy = DataTableUtility::LenientRow<DRRoadOfTrialStrategy>(
        groups[static_cast<size_t>(m_RoadOfTrialStrategy)]);
    return strategy != nullptr && strategy->Monsterdifficulty() == 1;
}

// The callback is moved into the event and is not called from here, so it runs only if the event's
// receiver runs it. The same holds for CloseCloudAni, which differs in passing 0 instead of 1.
void BattleModeRoadOfTrial::OpenCloudAni(std::function<void()> callback) {
    FireGameEvent(this, UICloudAnimEventArgs::Create(1, std::move(callback)));
}

void BattleModeRoadOfTrial::CloseCloudAni(std::function<void()> callback) {
    FireGameEvent(this, UICloudAnimEventArgs::Create(0, std::move(callback)));
}

// ---------------------------------------------------------------- the resume snapshot

void BattleModeRoadOfTrial::UpdateDBTalentAndRoleInfo(bool isSave) {
    if (ITrialBattleHost* host = Host()) host->UpdateTalentAndRoleInfo(isSave);
}

bool BattleModeRoadOfTrial::IsReConnectBattle() const {
    const ITrialBattleHost* host = Host();
    return host != nullptr && host->IsReConnectBattle();
}

const DBBattleRoleInfo* BattleModeRoadOfTrial::GetBattleRoleInfo(int roleId) const {
    const ITrialBattleHost* host = Host();
    // Null means that there is no host or no record for this role; empty references in the list
    // are skipped. The caller gets a borrowed pointer and must not delete it.
    if (host == nullptr) return nullptr;
    for (const DBRef<DBBattleRoleInfo>& role : host->GeBattleRoleInfos())
        if (role && role->RoleId == roleId) return role.get();
    return nullptr;
}

// ---------------------------------------------------------------- the battle's life

void BattleModeRoadOfTrial::InitData() {
    // Everything kept per battle goes back to its start value. A finish flag left set by ClearData
    // would make OnTargetEnemyUpdate return at once, and a stale m_PreloadFailed would silence
    // FailPreload and change what ClearLogic does.
    m_CurLayerRewardNum = 0;
    m_RoadOfTrialStrategy = 0;
    m_EnemyLibId = 0;
    ResetFinish();
    m_Layers.clear();
    m_KilledAtLayerStart = 0;
    m_PreloadFailed = false;
    ITrialBattleHost* host = Host();
    m_StageConfig = host != nullptr ? host->TrialStage() : VODailyMissionStageInfo{};
    if (host != nullptr) host->ReSetLayer(true);
}

void BattleModeRoadOfTrial::InitManager() {
    auto enemies = std::make_unique<BattleEnemyManagerRoadOfTrial>(this);
    // The typed pointer is taken before the move below empties the local. It does not own the
    // manager and is valid only as long as the base class keeps it.
    m_BattleEnemyManager = enemies.get();
    SetBattleRoleGroup(MakeRoleGroup());
    SetBattleEnemyManager(std::move(enemies));
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Init();
    // Without a configuration the scene manager is left uninitialised and setup goes on;
    // CheckPreload reports the absent configuration.
    if (const SaveBaseConfigInfo* common = GetSceneCommonConfig())
        BattleSceneStuffManager::Instance().Init(*common);
    BattleTimerManager::Instance().Init();
    BattleUIManager::Instance().Init();
    BattleCommonCDManager::Instance().Init();
    EffectManager::Instance().Init();
    // The routine hosts the waves run on are made here, so that they have started by the first layer.
    (void)CoroutineManager::Instance();
}

void BattleModeRoadOfTrial::InitLogic() {
    StartPhases<BattlePhaseRoadOfTrialDataPreload>(CreateRoadOfTrialPhases());
}

// Needs InitManager to have run: without an enemy manager the target listener is silently not
// added, and reaching zero enemies would never clear a layer.
void BattleModeRoadOfTrial::SubscribeEvents() {
    BattleTimerManager::Instance().AddRefreshTimeUpdateAction(IntervalDelegate(this));
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->AddTargetEnemyUpdateListener(TargetDelegate(this));
    SubscribeGameEvent(BattleRoleChangeMainResponseEventArgs::EventId(),
                       Handler<&BattleModeRoadOfTrial::OnRoleChangeMainComplete>(this));
    SubscribeGameEvent(BattleRoleAllDeadResponseEventArgs::EventId(),
                       Handler<&BattleModeRoadOfTrial::OnRoleAllDead>(this));
}

// Must run while both the mode and its enemy manager are alive. The timer manager and the event
// system outlive the mode, so a delegate left behind would call into a destroyed object.
void BattleModeRoadOfTrial::UnsubscribeEvents() {
    BattleTimerManager::Instance().RemoveRefreshTimeUpdateAction(IntervalDelegate(this));
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->RemoveTargetEnemyUpdateListener(TargetDelegate(this));
    UnsubscribeGameEvent(BattleRoleChangeMainResponseEventArgs::EventId(),
                         Handler<&BattleModeRoadOfTrial::OnRoleChangeMainComplete>(this));
    UnsubscribeGameEvent(BattleRoleAllDeadResponseEventArgs::EventId(),
                         Handler<&BattleModeRoadOfTrial::OnRoleAllDead>(this));
}

// Drives the enemy manager only; the phases are not advanced from here.
void BattleModeRoadOfTrial::Update(float deltaTime, float realDeltaTime) {
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->OnUpdate(deltaTime, realDeltaTime);
}

// Marking the battle finished makes OnTargetEnemyUpdate ignore target changes that still arrive.
// The role group is dropped here, so its own Clear runs only if ClearManager was called earlier.
void BattleModeRoadOfTrial::ClearData() {
    m_StageConfig = VODailyMissionStageInfo{};
    SetBattleRoleGroup(nullptr);
    SetBattleFinish(true);
}

// The managers reached through Instance() outlive this mode, so whatever InitManager set up in
// them is cleared here or it would carry over into the next battle.
void BattleModeRoadOfTrial::ClearManager() {
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Clear();
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->Clear();
    BattleTimerManager::Instance().Clear();
    BattleUIManager::Instance().Clear();
    BattleCommonCDManager::Instance().Clear();
    BattleSceneStuffManager::Instance().Clear();
    EffectManager::Instance().Clear();
    StopBattleRoutines();
}

void BattleModeRoadOfTrial::ClearLogic() {
    // A battle turned back by its data check changed nothing: a pending resume stays resumable.
    if (!m_PreloadFailed)
        if (ITrialBattleHost* host = Host()) host->UpdateCheckReConnect(false, true);
    // BattleFinish clears the talents too; this call also covers a battle that is left before it
    // finishes.
    RoleTalentManager::Instance().ClearTalent();
    DestroyPhases();
}

// Shared by victory and defeat. The result is stored before the flag, so code that sees the battle
// finished also finds its result. The flag is set before the kill counts are sent out, so a target
// update arriving from then on is ignored.
void BattleModeRoadOfTrial::BattleFinish(BattleFinishResultEnum finishResult) {
    SetBattleFinishResult(finishResult);
    SetBattleFinish(true);
    if (ITrialBattleHost* host = Host()) host->UpdateCheckReConnect(false, false);
    RoleTalentManager::Instance().ClearTalent();
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->NotifyKillEnemyCount();
}

// ---------------------------------------------------------------- the choices

void BattleModeRoadOfTrial::BeginLayerRecord() {
    // Opens the record that NoteTalentTaken, ChooseMonsterGroup and OnTargetEnemyUpdate write to,
    // so it must run before them on each layer. The kill total is stored as a baseline: 40 at the
    // start and 65 at the clear make 25 for the layer.
    LayerRecord record;
    const ITrialBattleHost* host = Host();
    record.layer = host != nullptr ? host->GetCurrentLayer() : 0;
    m_Layers.push_back(record);
    m_KilledAtLayerStart = KilledSoFar();
}

void BattleModeRoadOfTrial::NoteTalentTaken(int talentId) {
    // Goes to the newest record and replaces a talent noted there earlier; without a record it is
    // dropped.
    if (!m_Layers.empty()) m_Layers.back().talent = talentId;
}

// Puts the chosen group into play and returns its kill target, or 0 when there is no enemy manager
// or no library. The choice's MonsterDifficulty serves as the index into the row's monster groups.
// It is stored first because IsSpecialBattleArea, called further down, reads it to pick the birth
// points.
int BattleModeRoadOfTrial::ChooseMonsterGroup(const VOTrialLandMonsterSelectInfo& choice) {
    m_RoadOfTrialStrategy = choice.MonsterDifficulty;
    m_EnemyLibId = choice.MonsterId;
    // Only remembered here; the host receives it when the layer is cleared and is not the top one.
    m_CurLayerRewardNum = choice.Reward.Num;
    if (!m_Layers.empty()) m_Layers.back().group = choice.MonsterDifficulty;
    if (m_BattleEnemyManager == nullptr) return 0;
    m_BattleEnemyManager->UpdateCurEnemyLib();
    int target = 0;
    if (const DRRoadOfTrialEnemyLib* lib = m_BattleEnemyManager->CurrentEnemyLib())
        target = BattleEnemyManagerRoadOfTrial::TargetOf(*lib);
    fw::Log::Info(fw::Text::Format("怪物库 ID={0} 目标怪物数量:", m_EnemyLibId) + std::to_string(target));
    m_BattleEnemyManager->SetTargetEnemyNumber(target);
    // The interface keeps its own copy of the target, so both it and the enemy manager have to be
    // given the same number.
    BattleUIManager::Instance().SetTargetEnemyNumber(target);
    // A special area takes its birth points from its own list, other areas from the common one.
    // CheckPreload looks up the scene objects of both lists, since the choice is not known at that
    // time.
    if (const RoadOfTrialModeSceneConfigInfo* config = SceneConfig())
        m_BattleEnemyManager->InitConfigBornPoint(
            IsSpecialBattleArea() ? config->baseInfo.bornInfoList : config->baseInfo.commonInfo.bornInfoList);
    return target;
}

// Adds up the kills of all monster kinds: tallies of 3 and 4 give 7. A layer's share is the
// difference between two calls, so the tallies must not be reset between BeginLayerRecord and the
// clear.
int BattleModeRoadOfTrial::KilledSoFar() const {
    int killed = 0;
    if (m_BattleEnemyManager != nullptr)
        for (const auto& [monster, count] : m_BattleEnemyManager->Tallies().killed)
            killed += count;
    return killed;
}

// ---------------------------------------------------------------- layers cleared, defeat, guide points

void BattleModeRoadOfTrial::OnTargetEnemyUpdate(int targetEnemy) {
    // Once the battle is finished, a late kill can neither clear a layer nor turn a defeat into a
    // victory.
    if (IsBattleFinish()) return;
    BattleUIManager::Instance().UpdateLeftEnemyNumber(targetEnemy);
    if (targetEnemy > 0) return;
    ITrialBattleHost* host = Host();
    // The row is read before the host is updated below, so the comparison with the top layer is
    // about the layer just cleared.
    const DRBattleBaseRoadOfTrial* row = BattleConfig();
    if (host == nullptr || row == nullptr) return;
    // Counted before RestData touches the enemy manager, so the reset cannot affect the layer's
    // figure.
    if (!m_Layers.empty()) m_Layers.back().killed = KilledSoFar() - m_KilledAtLayerStart;
    fw::Log::Warning("重置怪物管理器数据,进入下一层{0}", host->GetCurrentLayer());
    // With a top layer of 5, clearing layer 4 takes this branch, while clearing layer 5 falls
    // through to the victory below.
    if (row->PushTowerlayers() < TopLayerOf(row->PushTowerdifficulty())) {
        if (m_BattleEnemyManager != nullptr) {
            m_BattleEnemyManager->RestData();
            // The cleared layer's waves stop with it: an enemy they made during the wait before the next
            // choice would belong to no layer and never be put into play.
            m_BattleEnemyManager->StopCreateEnemyByFightTime();
            if (CoroutineManager* routines = CoroutineManager::Instance())
                if (CoroutineMono* first = routines->BattleFirstGroupCreateEnemyCoroutine())
                    first->StopAllRoutines();
        }
        // Talents and roles are handed to the host before the cleared layer's reward is. The
        // return then leaves the finish flag unset, so the same battle goes on with the next
        // choice.
        UpdateDBTalentAndRoleInfo(false);
        host->UpdateDbData(1, m_CurLayerRewardNum, true);
        return;
    }
    BattleUIManager::Instance().ShowBattleForm(false);
    BattleFinish(BattleFinishResultEnum::MISSION_SUCESS);
    // The top layer's gold is not added to the pending reward.
    host->SetPass();
}

void BattleModeRoadOfTrial::OnRoleAllDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // Sets the finish flag, after which remaining target updates are ignored.
    BattleFinish(BattleFinishResultEnum::ROLE_ALL_DEAD);
}

void BattleModeRoadOfTrial::OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // The camera is attached to the main role, so it has to be pointed at the new one after a
    // change.
    BattleSceneStuffManager::Instance().CameraFollowMainRole();
}

void BattleModeRoadOfTrial::OnTimerIntervalUpdate() {
    BattleManager& battle = BattleManager::Instance();
    // Guide points are skipped while there is no main role or no enemy manager to supply the
    // positions.
    if (battle.GetMainRole() == nullptr || m_BattleEnemyManager == nullptr) return;
    const GameConfigInfo* config = Config();
    // Without a configuration the limit is 0, so points for little monsters are sent only once the
    // target is down to zero.
    const int limit = config != nullptr ? config->BATTLE_CHAPTER_SHOW_LITTLE_MONSTER_LIMIT : 0;
    // Each event gets a freshly built map under shared ownership, so it stays valid after this
    // method returns.
    auto points = [this](const std::vector<EnemyType>& types) {
        return std::make_shared<engine::OrderedMap<int, engine::Vector3>>(
            m_BattleEnemyManager->GetEnemyPoints(types));
    };
    // Little monsters are pointed out only near the end of a layer: with a limit of 5, a target of
    // 6 sends nothing and 5 sends their points. Elite and boss points go out on each interval
    // regardless of the target.
    if (m_BattleEnemyManager->TargetEnemyNumber() <= limit)
        FireGameEvent(
            this, BattleShowGuidePointEventArgs::Create(points(enemyTypes1), GuideTypeEnum::LittleMonster));
    FireGameEvent(this,
                  BattleShowGuidePointEventArgs::Create(points(enemyTypes2), GuideTypeEnum::EliteMonster));
    FireGameEvent(this,
                  BattleShowGuidePointEventArgs::Create(points(enemyTypes3), GuideTypeEnum::BossMonster));
}

// ---------------------------------------------------------------- the data check

std::string BattleModeRoadOfTrial::CheckPreload() const {
    // Returns a description of the first thing found missing, or an empty string when the battle
    // can start. It looks at each layer of the current difficulty, because later layers are
    // entered within the same battle and a gap there would otherwise show up halfway through.
    const DRBattleBaseRoadOfTrial* current = BattleConfig();
    if (current == nullptr) return "the current layer has no row in BattleBaseRoadOfTrial";
    const std::vector<const DRBattleBaseRoadOfTrial*> layers = LayersOf(current->PushTowerdifficulty());
    // Layers can share scene objects, so each name is looked up once. A missing object ends the
    // check at once, so a name met again is known to exist.
    std::set<std::string> checkedObjects;
    auto missingObject = [&](const std::vector<std::string>& names, bool needed,
                             const std::string& what) -> std::string {
        // An empty list is an error only where the object is required. That is the case for the
        // common player birth points; special-area points and monster groups may be empty.
        if (needed && names.empty()) return what + " names no scene object";
        for (const std::string& name : names) {
            if (!checkedObjects.insert(name).second) continue;
            if (FindSceneObject(name) == nullptr)
                return "scene object \"" + name + "\" (" + what + ") is missing";
        }
        return {};
    };
    for (const DRBattleBaseRoadOfTrial* layer : layers) {
        const std::string at = fw::Text::Format("BattleBaseRoadOfTrial row {0} (layer {1})", layer->Id(),
                                                layer->PushTowerlayers());
        if (layer->PushTowermonstergroup().empty()) return at + ": PushTowermonstergroup is empty";
        for (int strategyId : layer->PushTowermonstergroup()) {
            const auto* strategy = DataTableUtility::LenientRow<DRRoadOfTrialStrategy>(strategyId);
            if (strategy == nullptr)
                return at + fw::Text::Format(": RoadOfTrialStrategy row {0} is missing", strategyId);
            if (strategy->MonsterConfiguration().empty())
                return fw::Text::Format("RoadOfTrialStrategy row {0}: MonsterConfiguration is empty",
                                        strategyId);
            for (const std::vector<int>& entry : strategy->MonsterConfiguration()) {
                // The size is tested before entry[0] is read. An entry such as {301, 50} passes
                // this test, and then library row 301 must exist; the weight itself is not
                // checked.
                if (entry.size() != 2)
                    return fw::Text::Format(
                        "RoadOfTrialStrategy row {0}: a MonsterConfiguration entry is not [library,weight]",
                        strategyId);
                if (DataTableUtility::LenientRow<DRRoadOfTrialEnemyLib>(entry[0]) == nullptr)
                    return fw::Text::Format(
                        "RoadOfTrialStrategy row {0}: RoadOfTrialEnemyLib row {1} is missing", strategyId,
                        entry[0]);
            }
        }
        const RoadOfTrialModeSceneConfigInfo* config = FindSceneConfig(layer->SceneConfigId());
        if (config == nullptr)
            return at + fw::Text::Format(": scene configuration {0} is not loaded", layer->SceneConfigId());
        // Apply changes what it is given, so the trial run works on a copy. Using the loaded
        // configuration would leave it holding the settings of whichever layer was checked last.
        RoadOfTrialModeSceneConfigInfo probe = *config;
        try {
            RoadOfTrialSceneConfig::Apply(probe.baseInfo, layer->SceneConfig());
        } catch (const std::exception& e) {
            // An exception from unusable row settings becomes an ordinary message here, so the
            // caller has a single way of learning about failures.
            return at + ": " + e.what();
        }
        const SaveRoadOfTrialModeBaseConfigInfo& info = config->baseInfo;
        const std::string inConfig = fw::Text::Format("of scene configuration {0}", layer->SceneConfigId());
        std::string miss =
            missingObject(info.commonInfo.playerBornPosNameList, true, "player birth point " + inConfig);
        // Each further lookup runs only while nothing is missing, so the first gap found is the
        // one reported.
        if (miss.empty())
            miss = missingObject(info.playerBornPosNameList, false, "special-area birth point " + inConfig);
        // Common and special-area groups are checked together, since either list may be used
        // depending on the group the player picks.
        std::vector<std::string> groups;
        for (const SaveMonsterBornInfo& born : info.commonInfo.bornInfoList)
            groups.push_back(born.bornGroupName);
        for (const SaveMonsterBornInfo& born : info.bornInfoList)
            groups.push_back(born.bornGroupName);
        if (miss.empty()) miss = missingObject(groups, false, "monster birth group " + inConfig);
        if (!miss.empty()) return miss;
    }
    return {};
}

// Acts once per battle: the flag stops a second call from sending another return to the menu. It
// also tells ClearLogic to leave the host's resume state alone. The scene name serves the log
// only, so an absent configuration shows as "?" and does not stop the return.
void BattleModeRoadOfTrial::FailPreload(const std::string& miss) {
    if (m_PreloadFailed) return;
    m_PreloadFailed = true;
    chapterbattle::SetInput(false);
    const SaveBaseConfigInfo* common = GetSceneCommonConfig();
    const std::string scene = common != nullptr ? common->sceneName : std::string("?");
    fw::Log::Error("试炼之路: the battle cannot start in scene " + scene + ": " + miss +
                   "; back to the menu.");
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::BackToMenu, {}));
}

} // namespace game
