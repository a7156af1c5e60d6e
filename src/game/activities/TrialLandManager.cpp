#include "game/activities/TrialLandManager.h"
#include "game/core/ModuleStart.h"

#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/battle/BattleManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/TrialLandService.h"
#include "game/database/events/DBTrialLandRefreshEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/ItemIdEnum.h"

namespace game {

TrialLandManager::BattleRunningQuery& TrialLandManager::RunningQuery() {
    static BattleRunningQuery query;
    return query;
}

void TrialLandManager::SetTrialBattleRunningQuery(BattleRunningQuery query) {
    RunningQuery() = std::move(query);
}

bool TrialLandManager::IsTrialBattleRunning() {
    if (const BattleRunningQuery& running = RunningQuery()) return running();
    return BattleManager::Instance().IsInBattle(BattleModeEnum::ROADOFTRIAL);
}

void TrialLandManager::Init() {
    m_Init = false;
    ModuleStart::LoadOrCreate<TrialLandService>({.load = [this](std::string_view text) { LoadData(text); },
                                                 .create = [this] { InitData(); },
                                                 .save = [this] { return SaveData(); },
                                                 .saveWhen = ModuleStart::SaveWhen::Created});
    const fw::EventHandler stagePass = fw::EventHandler::Of(this, &TrialLandManager::OnStagePass);
    UnsubscribeGameEvent(StagePassEvent::EventId(), stagePass);
    SubscribeGameEvent(StagePassEvent::EventId(), stagePass);
    m_Init = true;
    ComputeDailyChallenge();
    Update();
    const fw::EventHandler vip = fw::EventHandler::Of(this, &TrialLandManager::OnVipUpgrade);
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(), vip);
    SubscribeGameEvent(DBVipUpgradeEvent::EventId(), vip);
}

void TrialLandManager::Clear() {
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

void TrialLandManager::InitData() {
    m_DBData = MakeDB<DBTrialLandInfo>();
    m_DBData->NextRefreshTime = GameClock::NextDayRefreshTime();
}

bool TrialLandManager::SaveData() {
    if (!m_DBData) return false;
    TrialLandService& service = TrialLandService::Instance();
    service.TrialLandInfo = m_DBData;
    return service.SaveData();
}

void TrialLandManager::ComputeDailyChallenge() {
    // The VIP count privileges are not offered by the VIP feature yet; the base count stands.
    m_DailyChalleng = DataTableUtility::GetDRDailyMissionBase(TrialDailyMissionId).DailyChallengeTimes();
}

void TrialLandManager::AddSweepTimes() {
    ComputeDailyChallenge();
    SaveData();
}

void TrialLandManager::OnVipUpgrade(void*, const fw::GameEventArgs&) {
    AddSweepTimes();
}

void TrialLandManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    // A chapter stage's battle, whatever its result, may open the next difficulty.
    const auto& pass = static_cast<const StagePassEvent&>(e);
    if (!m_DBData || !m_DBData->IsPass || pass.StageType != StagePassEvent::ChapterStage) return;
    const auto rows = DataTableUtility::GetTrialLandLibByDiff(m_DBData->CurrentDiff + 1);
    if (rows.empty()) return;
    const DRBattleBaseRoadOfTrial& first = *rows.front();
    if (pass.StageId < first.Difficultyunlocked()) return;
    m_DBData->CurrentDiff = first.PushTowerdifficulty();
    m_DBData->CurrentLayer = first.PushTowerlayers();
    m_DBData->IsPass = false;
    SaveData();
}

void TrialLandManager::Update() {
    if (!m_Init || !m_DBData) return;
    if (!(m_DBData->NextRefreshTime < GameClock::Now())) return;
    if (IsTrialBattleRunning()) return;
    m_DBData->NextRefreshTime = GameClock::NextDayRefreshTime();
    m_DBData->IsCanReconnect = false;
    m_DBData->RoleInfoList.clear();
    m_DBData->TalentInfoList.clear();
    m_DBData->ChallengeNum = 0;
    m_DBData->RewardNum = 0;
    m_DBData->ReceiveDailyRewardInfo.clear();
    ReSetLayer(false);
    m_DBData->CurrentPassLayer = m_DBData->CurrentLayer - 1;
    SaveData();
    FireGameEvent(this, DBTrialLandRefreshEvent::Create());
}

bool TrialLandManager::IsReConnectBattle() const {
    return m_DBData && m_DBData->IsCanReconnect;
}

int TrialLandManager::GetCurrentLayer() const {
    return m_DBData ? m_DBData->CurrentLayer : 1;
}

const DRBattleBaseRoadOfTrial* TrialLandManager::GetCurrentTrialInfo() const {
    return DataTableUtility::GetTrialLandLibByLayer(GetCurrentLayer());
}

int TrialLandManager::GetCurrentLayerId() const {
    const DRBattleBaseRoadOfTrial* row = GetCurrentTrialInfo();
    return row != nullptr ? row->Id() : 0;
}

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

void TrialLandManager::UpdateCheckReConnect(bool isCanReconnect, bool isSave) {
    if (!m_DBData) return;
    m_DBData->IsCanReconnect = isCanReconnect;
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
    if (!m_DBData->IsCanReconnect) m_DBData->CurrentLayer = FirstLayerOf(m_DBData->CurrentDiff);
    if (isSave) SaveData();
}

void TrialLandManager::UpdateDbData(int layer, int rewardNum, bool isSave) {
    if (!m_DBData || layer < 0) return;
    TaskManager::Instance().GetTrialRoadLayer(m_DBData->CurrentLayer);
    SurviveWayManager::Instance().GetTrialRoadLayer(m_DBData->CurrentLayer);
    if (m_DBData->HighestLayer < m_DBData->CurrentLayer) {
        m_DBData->HighestLayer = m_DBData->CurrentLayer;
        m_DBData->CurrentPassLayer = m_DBData->CurrentLayer;
    }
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

void TrialLandManager::FinishReward() {
    if (!m_DBData) return;
    m_DBData->RewardNum = 0;
    SaveData();
}

} // namespace game
