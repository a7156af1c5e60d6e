/*
 * Keeps the tower's saved progress in one shared record, m_DBData, and builds the reward, monster
 * and talent views from it and the data tables. Init loads or creates that record, subscribes the
 * stage-pass and VIP handlers and works out the daily limit before Update may run the daily reset.
 * During a climb, UpdateDbData records a cleared layer, while SetPass moves on to the next
 * difficulty or sets IsPass, which OnStagePass clears once the unlocking chapter stage is passed.
 * UpdateTalentAndRoleInfo stores a snapshot for resuming a battle, and while its flag is set
 * ReSetLayer leaves the current layer alone. Daily rewards are measured against CurrentPassLayer,
 * which the reset lowers, and help rewards against HighestLayer, which it leaves.
 */
#include "game/activities/TrialLandManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <set>

#include "engine/Random.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/DailyMissionType.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/battle/TrialTalentDraw.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/TrialLandService.h"
#include "game/database/events/DBTrialLandDailyRewardReceivedEvent.h"
#include "game/database/events/DBTrialLandHelpRewardReceivedEvent.h"
#include "game/database/events/DBTrialLandRefreshEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/entity/RoleBase.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/QuickBuyOrGetItemManager.h"

namespace game {

// The query is a function-local static, so it is built on first use and can be set before the
// manager itself exists. Returning a reference lets the setter and IsTrialBattleRunning work on
// the same object.
TrialLandManager::BattleRunningQuery& TrialLandManager::RunningQuery() {
    static BattleRunningQuery query;
    return query;
}

void TrialLandManager::SetTrialBattleRunningQuery(BattleRunningQuery query) {
    RunningQuery() = std::move(query);
}

// An empty std::function converts to false, which is how an uninstalled or cleared query falls
// through to the battle manager.
bool TrialLandManager::IsTrialBattleRunning() {
    if (const BattleRunningQuery& running = RunningQuery()) return running();
    return BattleManager::Instance().IsInBattle(BattleModeEnum::ROADOFTRIAL);
}

TrialLandManager::StagePassedQuery& TrialLandManager::PassedQuery() {
    static StagePassedQuery query;
    return query;
}

void TrialLandManager::SetStagePassedQuery(StagePassedQuery query) {
    PassedQuery() = std::move(query);
}

// Both SetPass and OnStagePass ask through here, so an installed query governs the immediate
// unlock and the delayed one alike.
bool TrialLandManager::IsStagePassed(int stageId) {
    if (const StagePassedQuery& passed = PassedQuery()) return passed(stageId);
    return ChapterManager::Instance().IsStagePassed(stageId);
}

void TrialLandManager::Init() {
    // Update returns while this is false, so a tick during loading, or during a repeated Init,
    // cannot reset a record that is still being replaced.
    m_Init = false;
    ModuleStart::LoadOrCreate<TrialLandService>({.load = [this](std::string_view text) { LoadData(text); },
                                                 .create = [this] { InitData(); },
                                                 .save = [this] { return SaveData(); },
                                                 .saveWhen = ModuleStart::SaveWhen::Created});
    // Removing the handler before adding it keeps a repeated Init from leaving it subscribed
    // twice; the VIP handler below follows the same pattern.
    const fw::EventHandler stagePass = fw::EventHandler::Of(this, &TrialLandManager::OnStagePass);
    UnsubscribeGameEvent(StagePassEvent::EventId(), stagePass);
    SubscribeGameEvent(StagePassEvent::EventId(), stagePass);
    // This has to be set before the Update call below, which would otherwise return at its first
    // check and skip the reset at start-up.
    m_Init = true;
    ComputeDailyChallenge();
    Update();
    const fw::EventHandler vip = fw::EventHandler::Of(this, &TrialLandManager::OnVipUpgrade);
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(), vip);
    SubscribeGameEvent(DBVipUpgradeEvent::EventId(), vip);
}

void TrialLandManager::Clear() {
    // The handler is rebuilt from the same object and method as in Init, so the two must be
    // changed together for the removal to match.
    UnsubscribeGameEvent(StagePassEvent::EventId(),
                         fw::EventHandler::Of(this, &TrialLandManager::OnStagePass));
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(),
                         fw::EventHandler::Of(this, &TrialLandManager::OnVipUpgrade));
}

void TrialLandManager::LoadData(std::optional<std::string_view> dataSource) {
    TrialLandService& service = TrialLandService::Instance();
    service.LoadData(dataSource);
    m_DBData = service.TrialLandInfo;
    // A stored null is a damaged record: start again from the first record rather than crash later.
    if (!m_DBData) m_DBData = MakeDB<DBTrialLandInfo>();
}

// A new record gets its refresh moment at once; with that moment still ahead, the Update at the
// end of Init does not reset a record that was only just made.
void TrialLandManager::InitData() {
    m_DBData = MakeDB<DBTrialLandInfo>();
    m_DBData->NextRefreshTime = GameClock::NextDayRefreshTime();
}

// Without a record the service's own one is left untouched. The record is handed over before the
// save because LoadData and InitData can replace m_DBData with a newly made one. The reward
// methods pass the result on in their events.
bool TrialLandManager::SaveData() {
    if (!m_DBData) return false;
    TrialLandService& service = TrialLandService::Instance();
    service.TrialLandInfo = m_DBData;
    return service.SaveData();
}

// The limit lives in a member, not in the record, and starts at 0, so HasChalleng is false until
// this has run. The daily reset does not recompute it.
void TrialLandManager::ComputeDailyChallenge() {
    m_DailyChalleng = VipManager::Instance().VipBonus_Count(
        DataTableUtility::GetDRDailyMissionBase(TrialDailyMissionId).DailyChallengeTimes(),
        DailyMissionType::ROADOFTRIAL);
}

void TrialLandManager::AddSweepTimes() {
    ComputeDailyChallenge();
    SaveData();
}

// A raised limit takes effect at once: with 2 of 2 challenges used and a new limit of 3,
// HasChalleng turns true and GetSweepChalleng gives 1.
void TrialLandManager::OnVipUpgrade(void*, const fw::GameEventArgs&) {
    AddSweepTimes();
}

void TrialLandManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    // A won chapter battle opens the next difficulty once the stage that unlocks it is passed: a lost
    // battle, or a later stage won while the unlocking one is still open, leaves the tower held at the top.
    const auto& pass = static_cast<const StagePassEvent&>(e);
    // IsPass is the mark SetPass leaves when the next difficulty is still locked, so stage wins
    // have no effect here unless the tower is being held.
    if (!m_DBData || !m_DBData->IsPass || pass.StageType != StagePassEvent::ChapterStage) return;
    if (pass.ResultEnum != BattleFinishResultEnum::MISSION_SUCESS) return;
    // With no rows for the next difficulty there is nothing to open, and the tower stays held.
    const auto rows = DataTableUtility::GetTrialLandLibByDiff(m_DBData->CurrentDiff + 1);
    if (rows.empty()) return;
    // The front row is taken as the difficulty's lowest layer, as in FirstLayerOf, so the lookup
    // must return rows in layer order.
    const DRBattleBaseRoadOfTrial& first = *rows.front();
    if (!IsStagePassed(first.Difficultyunlocked())) return;
    // Difficulty and layer come from the same row, which keeps the pair consistent with the table.
    m_DBData->CurrentDiff = first.PushTowerdifficulty();
    m_DBData->CurrentLayer = first.PushTowerlayers();
    m_DBData->IsPass = false;
    SaveData();
}

void TrialLandManager::Update() {
    if (!m_Init || !m_DBData) return;
    // The comparison is strict: a tick at exactly the refresh moment still waits, and the next
    // later one resets.
    if (!(m_DBData->NextRefreshTime < GameClock::Now())) return;
    // Returning before NextRefreshTime is moved only postpones the reset: a later tick finds the
    // moment still past and runs it once the battle is over.
    if (IsTrialBattleRunning()) return;
    // The next moment is not derived from the old one, so several missed days lead to one reset,
    // not one per day.
    m_DBData->NextRefreshTime = GameClock::NextDayRefreshTime();
    // The flag must fall before ReSetLayer below, which keeps the current layer while a resume is
    // pending. The snapshot lists go with it, as they belong to the battle that can no longer be
    // resumed.
    m_DBData->IsCanReconnect = false;
    m_DBData->RoleInfoList.clear();
    m_DBData->TalentInfoList.clear();
    m_DBData->ChallengeNum = 0;
    m_DBData->RewardNum = 0;
    m_DBData->ReceiveDailyRewardInfo.clear();
    ReSetLayer(false);
    // Nothing counts as passed today: if the difficulty starts at layer 11, this becomes 10, and
    // the daily reward of layer 11 is locked again. HighestLayer and the help purchases are kept
    // across days.
    m_DBData->CurrentPassLayer = m_DBData->CurrentLayer - 1;
    SaveData();
    // Fired after the changes and the save, so listeners that read the manager see the new day's
    // state.
    FireGameEvent(this, DBTrialLandRefreshEvent::Create());
}

bool TrialLandManager::IsReConnectBattle() const {
    return m_DBData && m_DBData->IsCanReconnect;
}

// Without a record the tower reads as standing at layer 1, so the row lookups built on this still
// have a layer to ask for.
int TrialLandManager::GetCurrentLayer() const {
    return m_DBData ? m_DBData->CurrentLayer : 1;
}

const DRBattleBaseRoadOfTrial* TrialLandManager::GetCurrentTrialInfo() const {
    return DataTableUtility::GetTrialLandLibByLayer(GetCurrentLayer());
}

// An id of 0 tells the caller that the current layer has no row.
int TrialLandManager::GetCurrentLayerId() const {
    const DRBattleBaseRoadOfTrial* row = GetCurrentTrialInfo();
    return row != nullptr ? row->Id() : 0;
}

// The task and survive-way managers are given the day's running total, not an increment: the third
// challenge reports 3.
void TrialLandManager::UpdateChalleng(bool isSave) {
    if (!m_DBData || m_DBData->ChallengeNum >= m_DailyChalleng) return;
    ++m_DBData->ChallengeNum;
    TaskManager::Instance().GetTrialRoadChallengeCount(m_DBData->ChallengeNum);
    SurviveWayManager::Instance().GetTrialRoadChallengeCount(m_DBData->ChallengeNum);
    if (isSave) SaveData();
}

bool TrialLandManager::HasChalleng() const {
    return m_DBData && m_DBData->ChallengeNum < m_DailyChalleng;
}

int TrialLandManager::GetSweepChalleng() const {
    return m_DailyChalleng - (m_DBData ? m_DBData->ChallengeNum : 0);
}

void TrialLandManager::UpdateCheckReConnect(bool isCanReconnect, bool isSave) {
    if (!m_DBData) return;
    m_DBData->IsCanReconnect = isCanReconnect;
    // Setting the flag leaves the lists as they are; filling them is the work of
    // UpdateTalentAndRoleInfo.
    if (!isCanReconnect) {
        m_DBData->RoleInfoList.clear();
        m_DBData->TalentInfoList.clear();
    }
    if (isSave) SaveData();
}

int TrialLandManager::FirstLayerOf(int difficulty) {
    const auto rows = DataTableUtility::GetTrialLandLibByDiff(difficulty);
    // A difficulty without layer rows (an incomplete table) keeps the tower at its bottom.
    return rows.empty() ? 1 : rows.front()->PushTowerlayers();
}

void TrialLandManager::ReSetLayer(bool isSave) {
    if (!m_DBData) return;
    // A pending resume has to continue on the layer it was interrupted on, so the layer moves only
    // when the flag is down.
    if (!m_DBData->IsCanReconnect) m_DBData->CurrentLayer = FirstLayerOf(m_DBData->CurrentDiff);
    if (isSave) SaveData();
}

// The current layer is the one just cleared, so it is reported and recorded before it moves. A
// `layer` of 0 is accepted: the clear and the gold are recorded and the tower stays where it is.
void TrialLandManager::UpdateDbData(int layer, int rewardNum, bool isSave) {
    if (!m_DBData || layer < 0) return;
    TaskManager::Instance().GetTrialRoadLayer(m_DBData->CurrentLayer);
    SurviveWayManager::Instance().GetTrialRoadLayer(m_DBData->CurrentLayer);
    if (m_DBData->HighestLayer < m_DBData->CurrentLayer) m_DBData->HighestLayer = m_DBData->CurrentLayer;
    // The layers passed today follow every cleared layer, so a day's climb under the best layer ever
    // still opens that day's layer rewards.
    m_DBData->CurrentPassLayer = std::max(m_DBData->CurrentPassLayer, m_DBData->CurrentLayer);
    // Example: at layer 5 with best layer 8 and 4 passed today, a call with 1 and 50 keeps the
    // best at 8, raises today's to 5, moves to layer 6 and adds 50 gold.
    m_DBData->CurrentLayer += layer;
    m_DBData->RewardNum += rewardNum;
    if (isSave) SaveData();
}

VOUIItemInfo TrialLandManager::GetRewardInfoNotNull() const {
    const long long num = m_DBData ? m_DBData->RewardNum : 0;
    return VOUIItemInfo(static_cast<int>(ItemIdEnum::Gold), num, UIItemTypeEnum::OtherItem);
}

std::optional<VOUIItemInfo> TrialLandManager::GetRewardInfo() const {
    if (!m_DBData || m_DBData->RewardNum == 0) return std::nullopt;
    return GetRewardInfoNotNull();
}

int TrialLandManager::PendingGold() const {
    return m_DBData ? m_DBData->RewardNum : 0;
}

VODailyMissionStageInfo TrialLandManager::TrialStage() const {
    return DailyMissionManager::Instance().CurDailyMissionStageInfo();
}

void TrialLandManager::FinishReward() {
    if (!m_DBData) return;
    m_DBData->RewardNum = 0;
    SaveData();
}

// ---- Top layer and resume snapshot ----

int TrialLandManager::TopLayerOf(int difficulty) {
    // The last row is taken as the top, which again needs rows in layer order. A difficulty
    // without rows gives 0, where FirstLayerOf gives 1.
    const auto rows = DataTableUtility::GetTrialLandLibByDiff(difficulty);
    return rows.empty() ? 0 : rows.back()->PushTowerlayers();
}

void TrialLandManager::SetPass() {
    if (!m_DBData) return;
    // The next layer is looked up by number, so layer numbers must run on across difficulties:
    // when 20 is the top of one, 21 is the first of the next.
    const DRBattleBaseRoadOfTrial* next =
        DataTableUtility::GetTrialLandLibByLayer(m_DBData->CurrentLayer + 1);
    m_DBData->HighestLayer = m_DBData->CurrentLayer;
    m_DBData->CurrentPassLayer = m_DBData->CurrentLayer;
    // Past the last layer of the table there is no next row: the clear is still recorded, but the
    // layer stays and IsPass is not set here, so no stage win is waited for.
    if (next != nullptr) {
        if (IsStagePassed(next->Difficultyunlocked())) {
            m_DBData->CurrentDiff = next->PushTowerdifficulty();
            m_DBData->CurrentLayer = next->PushTowerlayers();
        } else {
            // From here OnStagePass takes over and moves the tower when the required stage is
            // passed. CurrentDiff must stay as it is, since the handler looks for CurrentDiff + 1.
            m_DBData->IsPass = true;
        }
    }
    SaveData();
}

void TrialLandManager::UpdateTalentAndRoleInfo(bool isSave) {
    if (!m_DBData) return;
    m_DBData->IsCanReconnect = true;
    for (const auto& [talentId, info] : RoleTalentManager::Instance().GetTalentIdLibs()) {
        // Talents are merged by id: a known one gets its new count and a new one is appended, so
        // repeated snapshots add no duplicates. Null entries in the stored list are skipped by the
        // test on `t`.
        auto entry =
            std::find_if(m_DBData->TalentInfoList.begin(), m_DBData->TalentInfoList.end(),
                         [id = talentId](const DBRef<DBTalentInfo>& t) { return t && t->TalentId == id; });
        if (entry != m_DBData->TalentInfoList.end()) {
            (*entry)->TalentNum = info.Number;
        } else {
            auto talent = MakeDB<DBTalentInfo>();
            talent->TalentId = talentId;
            talent->TalentNum = info.Number;
            m_DBData->TalentInfoList.push_back(std::move(talent));
        }
    }
    // The hero list is rebuilt, not merged, so it holds one entry at most; with no main hero it
    // ends up empty.
    m_DBData->RoleInfoList.clear();
    if (const RoleBase* main = RoleTalentManager::MainRole()) {
        auto role = MakeDB<DBBattleRoleInfo>();
        role->RoleId = main->RoleId();
        role->RoleHp = main->CurHp();
        role->RoleMaxHp = main->MaxHp();
        m_DBData->RoleInfoList.push_back(std::move(role));
    }
    if (isSave) SaveData();
}

const DBList<DBRef<DBTalentInfo>>& TrialLandManager::GetTalentInfos() const {
    // The method returns a reference, so the case without a record needs an empty list that
    // outlives the call. GeBattleRoleInfos does the same.
    static const DBList<DBRef<DBTalentInfo>> none;
    return m_DBData ? m_DBData->TalentInfoList : none;
}

const DBList<DBRef<DBBattleRoleInfo>>& TrialLandManager::GeBattleRoleInfos() const {
    static const DBList<DBRef<DBBattleRoleInfo>> none;
    return m_DBData ? m_DBData->RoleInfoList : none;
}

// ---- Daily and help rewards ----

int TrialLandManager::RewardLayer(const DRTrialLandRewardLib& reward) {
    // The reward row names a tower row by id, not by layer number, so its value cannot be compared
    // with CurrentPassLayer or HighestLayer until it has been looked up.
    return DataTableUtility::GetTrialLandLibById(reward.ClimbthetowerLayers()).PushTowerlayers();
}

int TrialLandManager::TimesBought(int rewardId) const {
    if (!m_DBData) return 0;
    // Find gives null for a reward that was never bought, which counts as 0 purchases, and reading
    // adds no entry to the map.
    const int* bought = m_DBData->BuyHelpRewardInfo.Find(rewardId);
    return bought != nullptr ? *bought : 0;
}

VOTrialLandDailyRewardInfo TrialLandManager::GetTrialLandDailyRewardInfo() const {
    VOTrialLandDailyRewardInfo view;
    if (!m_DBData) return view;
    view.CurrentLayer = m_DBData->CurrentPassLayer;
    const auto& claimed = m_DBData->ReceiveDailyRewardInfo;
    for (const DRTrialLandRewardLib* row : DataTableUtility::GetDRTrialLandRewardLibByType(DailyRewardType)) {
        if (row->PushTowerdifficulty() != m_DBData->CurrentDiff) continue;
        VOTrialLandDailyRewardItemInfo item;
        item.Id = row->Id();
        item.Layer = RewardLayer(*row);
        // The layer is tested before the claim, so a reward above today's layer shows as locked
        // whatever the claimed list holds.
        if (m_DBData->CurrentPassLayer < item.Layer) {
            item.Status = VOTrialLandDailyRewardItemInfo::Locked;
        } else if (std::find(claimed.begin(), claimed.end(), item.Id) != claimed.end()) {
            item.Status = VOTrialLandDailyRewardItemInfo::Claimed;
        } else {
            item.Status = VOTrialLandDailyRewardItemInfo::Claimable;
        }
        item.GiftIconId = row->IconID();
        // The raw table entries are kept next to the display form because ReceiveDailyReward
        // grants from this field.
        item.LayerReward = row->Climbthetoweraward();
        item.RewardInfo =
            RewardUtility::VOItemInfoToVOUIItemInfo(RewardUtility::ParseItemInfo(item.LayerReward));
        view.HasReward = view.HasReward || item.Status == VOTrialLandDailyRewardItemInfo::Claimable;
        // Overwritten on each matching row, so the view ends with the layer of the last one; this
        // is the top reward layer as long as the table lists them in ascending order.
        view.TotalLayer = item.Layer;
        view.DailyReward.push_back(std::move(item));
    }
    return view;
}

void TrialLandManager::ReceiveDailyReward(const VOTrialLandDailyRewardInfo& vo) {
    if (!m_DBData) return;
    std::vector<std::vector<int>> rewards;
    auto& claimed = m_DBData->ReceiveDailyRewardInfo;
    for (const VOTrialLandDailyRewardItemInfo& item : vo.DailyReward) {
        if (item.Status != VOTrialLandDailyRewardItemInfo::Claimable) continue;
        // The view is a snapshot and can be older than the record. Checking the record again stops
        // a second grant when the same view is passed twice or holds an id twice.
        if (std::find(claimed.begin(), claimed.end(), item.Id) != claimed.end()) continue;
        claimed.push_back(item.Id);
        rewards.insert(rewards.end(), item.LayerReward.begin(), item.LayerReward.end());
    }
    // With nothing to grant, there is neither a save nor an event.
    if (rewards.empty()) return;
    RewardUtility::FormData reward =
        RewardUtility::ReceiveReward(rewards, DailyRewardReason, false, 0, false);
    // One save covers both the claims and the grant above. The event is fired even when the save
    // fails and carries the outcome, so listeners have to read ResponseResult.
    const bool saved = SaveData();
    auto* received = DBTrialLandDailyRewardReceivedEvent::Create(reward);
    received->ResponseResult = SaveResult(saved);
    received->Message = DBResponseEvent::MessageAfterSave(saved);
    FireGameEvent(this, received);
}

bool TrialLandManager::DailyRewardRedTag() const {
    if (!m_DBData) return false;
    const auto& claimed = m_DBData->ReceiveDailyRewardInfo;
    for (const DRTrialLandRewardLib* row : DataTableUtility::GetDRTrialLandRewardLibByType(DailyRewardType)) {
        if (row->PushTowerdifficulty() != m_DBData->CurrentDiff) continue;
        // This is the same test that makes an item Claimable in GetTrialLandDailyRewardInfo;
        // change both together, or the red tag and the list will disagree.
        if (RewardLayer(*row) <= m_DBData->CurrentPassLayer &&
            std::find(claimed.begin(), claimed.end(), row->Id()) == claimed.end())
            return true;
    }
    return false;
}

VOTrialLandHelpRewardInfo TrialLandManager::GetTrialLandHelpRewardInfo() const {
    VOTrialLandHelpRewardInfo view;
    if (!m_DBData) return view;
    view.HighestLayer = m_DBData->HighestLayer;
    view.TotalLayer = TopLayerOf(m_DBData->CurrentDiff);
    int reached = 0;
    // Index in the view of the last reached reward; -1 means none is reached yet.
    int lastReached = -1;
    for (const DRTrialLandRewardLib* row : DataTableUtility::GetDRTrialLandRewardLibByType(HelpRewardType)) {
        VOTrialLandHelpRewardItemInfo item;
        item.Id = row->Id();
        item.Layer = RewardLayer(*row);
        item.OriginalPrice = row->Originalpricediamonds();
        item.CurrentPrice = row->Currentpricediamonds();
        if (m_DBData->HighestLayer < item.Layer) {
            item.RewardStatus = VOTrialLandHelpRewardItemInfo::NotReached;
        } else if (TimesBought(item.Id) >= row->Purchases()) {
            item.RewardStatus = VOTrialLandHelpRewardItemInfo::SoldOut;
        } else {
            item.RewardStatus = VOTrialLandHelpRewardItemInfo::OnSale;
        }
        for (const std::vector<int>& entry : row->Climbthetoweraward())
            if (const std::optional<VORewardInfo> reward = RewardUtility::ParseRewardSingle(entry))
                item.Reward.push_back(RewardUtility::VORewardInfoToVOUIItemInfo(*reward));
        // This relies on NotReached being the lowest status value, so that both sold-out and
        // on-sale rewards count as reached.
        if (item.RewardStatus > VOTrialLandHelpRewardItemInfo::NotReached) {
            ++reached;
            lastReached = static_cast<int>(view.Rewards.size());
        }
        view.Rewards.push_back(std::move(item));
    }
    // Progress is the number of reached rewards plus the share of the way to the next. With
    // rewards at layers 10, 20 and 30 and a best layer of 14, one is reached and (14 - 10) / (20 -
    // 10) is added, giving 1.4.
    view.Progress = static_cast<float>(reached);
    // No share is added before the first reward or after the last: in that example a best layer of
    // 4 gives 0, and 30 gives 3.
    if (lastReached >= 0 && lastReached + 1 < static_cast<int>(view.Rewards.size())) {
        const int from = view.Rewards[static_cast<size_t>(lastReached)].Layer;
        const int to = view.Rewards[static_cast<size_t>(lastReached) + 1].Layer;
        // Two rewards of one layer leave no way between them to measure.
        if (to != from)
            view.Progress +=
                static_cast<float>(m_DBData->HighestLayer - from) / static_cast<float>(to - from);
    }
    return view;
}

void TrialLandManager::BuyHelpReward(int id) {
    if (!m_DBData) return;
    const DRTrialLandRewardLib& row = DataTableUtility::GetDRTrialLandRewardLib(id);
    // The conditions are tested again against the record, so a call from an outdated view cannot
    // buy a locked or sold-out reward.
    if (m_DBData->HighestLayer < RewardLayer(row) || TimesBought(id) >= row.Purchases()) return;
    ItemManager& items = ItemManager::Instance();
    // The balance is checked ahead of the removal so that a shortage can lead to the quick-buy
    // form; without an SDK object, or with its switch off, the call just ends.
    if (items.GetItemNum(ItemIdEnum::Diamond) < row.Currentpricediamonds()) {
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk != nullptr && sdk->GetInpSwitch()) QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm();
        return;
    }
    // Payment comes first: if the diamonds cannot be removed, no purchase is counted and nothing
    // is granted.
    if (!items.RemoveItem(ItemIdEnum::Diamond, row.Currentpricediamonds(), HelpRewardCostReason)) return;
    // A first purchase has no entry yet, so TimesBought gives 0 and 1 is stored.
    m_DBData->BuyHelpRewardInfo[id] = TimesBought(id) + 1;
    RewardUtility::FormData reward =
        RewardUtility::ReceiveReward(row.Climbthetoweraward(), HelpRewardReason, false, 0, false);
    const bool saved = SaveData();
    auto* received = DBTrialLandHelpRewardReceivedEvent::Create(reward);
    received->ResponseResult = SaveResult(saved);
    received->Message = DBResponseEvent::MessageAfterSave(saved);
    FireGameEvent(this, received);
}

bool TrialLandManager::HelpRewardRedTag() const {
    if (!m_DBData) return false;
    // Unlike the daily tag, this goes by the best layer ever and does not filter by difficulty, so
    // a help reward from an earlier difficulty keeps the tag on until it is sold out.
    for (const DRTrialLandRewardLib* row : DataTableUtility::GetDRTrialLandRewardLibByType(HelpRewardType))
        if (RewardLayer(*row) <= m_DBData->HighestLayer && TimesBought(row->Id()) < row->Purchases())
            return true;
    return false;
}

// ---- Views ----

VOTrialLandInfo TrialLandManager::GetVOTrialLandInfo() const {
    VOTrialLandInfo view;
    view.DailyID = TrialDailyMissionId;
    view.CurrentLayer = GetCurrentLayer();
    view.TotalChallengeNumber = m_DailyChalleng;
    if (m_DBData) {
        view.TotalLayer = TopLayerOf(m_DBData->CurrentDiff);
        view.CurrentChallengeNumber = m_DBData->ChallengeNum;
        view.Pass = m_DBData->IsPass;
    }
    // The unlocking stage is shown only while the tower is held. The layer after the top of the
    // current difficulty is the first of the next, and its row names that stage.
    if (view.Pass)
        if (const DRBattleBaseRoadOfTrial* next =
                DataTableUtility::GetTrialLandLibByLayer(view.TotalLayer + 1))
            view.NextLayerUnlockStage = ChapterManager::Instance().GetStagePage(next->Difficultyunlocked());
    view.ShopData = MallManager::ExchangeModule().GetTrialLandShopVOData();
    return view;
}

VOTrialLandMonsterSelectInfo TrialLandManager::MonsterSelectInfo(const DRRoadOfTrialStrategy& group,
                                                                 float combatPowerAdd) {
    VOTrialLandMonsterSelectInfo view;
    // The cast drops the fraction: a power of 333 with a factor of 1.5 is 499.5 and shows as 499.
    view.AttackValue = static_cast<int>(static_cast<float>(group.CombatPower()) * combatPowerAdd);
    view.MonsterDifficulty = group.Monsterdifficulty();
    view.Reward = VOItemInfo(ItemIdEnum::Gold, group.Integral());
    // The enemy set is drawn by weight, so it is drawn once and kept in the view; the monsters
    // listed below are read through this same id and therefore match it.
    view.MonsterId = CommonUtility::GetWeightID(group.MonsterConfiguration());
    // Entries with fewer than two numbers are skipped, since both are needed to fill a monster.
    for (const std::vector<int>& pair :
         DataTableUtility::GetRoadOfTrialEnemyLib(view.MonsterId).MonsterInfo())
        if (pair.size() >= 2) view.Monsters.push_back({pair[0], pair[1]});
    return view;
}

std::vector<VOTrialLandMonsterSelectInfo> TrialLandManager::GetVOTrialLandMonsterSelelctInfo() const {
    std::vector<VOTrialLandMonsterSelectInfo> views;
    const DRBattleBaseRoadOfTrial* layer = GetCurrentTrialInfo();
    if (layer == nullptr) return views;
    for (int groupId : layer->PushTowermonstergroup())
        views.push_back(
            MonsterSelectInfo(DataTableUtility::GetRoadOfTrialStrategy(groupId), layer->CombatPowerAdd()));
    return views;
}

// ---- Talent draw ----

std::vector<const DRRoadOfTrialTalentLib*>
TrialLandManager::ExcludeTalent(const std::vector<int>& ids) const {
    const RoleTalentManager& talents = RoleTalentManager::Instance();
    std::set<int> held;
    for (const auto& [talentId, info] : talents.GetTalentIdLibs())
        held.insert(talentId);
    const RoleBase* main = RoleTalentManager::MainRole();
    // 0 stands for no main hero in the offer test, as it does in ExtractTalentInfo.
    const int mainHeroId = main != nullptr ? main->RoleId() : 0;
    std::vector<const DRRoadOfTrialTalentLib*> offered;
    for (int id : ids) {
        const DRRoadOfTrialTalentLib& talent = DataTableUtility::GetRoadOfTrialTalentLib(id);
        // The result points at the table's own rows, so it owns nothing and is valid only as long
        // as those rows are.
        if (TrialTalentDraw::IsOffered(talent, held, mainHeroId)) offered.push_back(&talent);
    }
    return offered;
}

std::optional<VOTalentSelectInfo> TrialLandManager::ExtractTalentInfo(int number, int rareNumber) const {
    const DRBattleBaseRoadOfTrial* layer = GetCurrentTrialInfo();
    // A strategy id of 0 marks a layer without a talent offer, so it must not reach the strategy
    // lookup below.
    if (layer == nullptr || layer->PushTowertalent() == 0) return std::nullopt;
    const DRRoadOfTrialTalentStrategy& strategy =
        DataTableUtility::GetRoadOfTrialTalentGroupLib(layer->PushTowertalent());
    std::set<int> held;
    for (const auto& [talentId, info] : RoleTalentManager::Instance().GetTalentIdLibs())
        held.insert(talentId);
    const RoleBase* main = RoleTalentManager::MainRole();
    // Talents already held and the main hero's id go into the draw itself, so the drawn ids need
    // no filtering afterwards.
    const TrialTalentDraw::Result drawn =
        TrialTalentDraw::Draw(strategy, number, rareNumber, held, main != nullptr ? main->RoleId() : 0,
                              TrialTalentDraw::TableLookup(), engine::Random::Generator());
    // A draw that ran out of talents (logged by the draw) shows nothing of what it had drawn.
    if (!drawn.Success) return std::nullopt;
    VOTalentSelectInfo view(layer->Talentrefresh(), layer->DoubletalentWay());
    for (int id : drawn.TalentIds)
        view.TalentList.emplace_back(DataTableUtility::GetRoadOfTrialTalentLib(id));
    return view;
}

} // namespace game
