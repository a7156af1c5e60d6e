/*
 * Tracks which monster manual entries the player has claimed and pays out their rewards. Init
 * takes the table rows, and UpdateReceivedData sorts them into claimed and claimable ones with the
 * help of the stored record and the passed stages. GetManualState answers from these two lists, so
 * a claim or a stage win shows only after they are rebuilt; ReceiveManualReward does that itself.
 * Claims are stored by UnlockMonsterId, while states are asked for by row id.
 */
#include "game/activities/MonsterManualManager.h"

#include <algorithm>
#include <exception>

#include "framework/Log.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/GameEventFire.h"
#include "game/core/ModuleStart.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/MonsterManualService.h"
#include "game/database/events/DBMonsterManualEvent.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

void MonsterManualManager::Init() {
    m_DRMonsterDatas = DataTableUtility::GetDRMonsterManuals();
    ModuleStart::LoadOrCreate<MonsterManualService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         .create = [this] { m_DBData = MakeDB<DBMonsterManualInfo>(); },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created});
    // Needs both the rows and the record, so it comes after they are set.
    UpdateReceivedData();
}

void MonsterManualManager::LoadData(std::optional<std::string_view> sourceData) {
    MonsterManualService& service = MonsterManualService::Instance();
    service.LoadData(sourceData);
    m_DBData = service.monsterInfo;
    // A stored null is a damaged record: a new record stands in for it.
    if (!m_DBData) m_DBData = MakeDB<DBMonsterManualInfo>();
}

bool MonsterManualManager::SaveData() {
    if (!m_DBData) return false;
    MonsterManualService& service = MonsterManualService::Instance();
    service.monsterInfo = m_DBData;
    return service.SaveData();
}

bool MonsterManualManager::IsReceived(int monsterId) const {
    if (!m_DBData) return false;
    const auto& received = m_DBData->ReceivedMonsterList;
    return std::find(received.begin(), received.end(), monsterId) != received.end();
}

void MonsterManualManager::UpdateReceivedData() {
    UpdateReceivedMonsterManuals();
    UpdateUnlockMonsterManuals();
}

void MonsterManualManager::UpdateReceivedMonsterManuals() {
    m_DRReceivedDatas.clear();
    // Rows that share an UnlockMonsterId count as claimed together.
    for (const DRMonsterManual* row : m_DRMonsterDatas)
        if (IsReceived(row->UnlockMonsterId())) m_DRReceivedDatas.push_back(row);
}

void MonsterManualManager::UpdateUnlockMonsterManuals() {
    m_DRUnLockDatas.clear();
    const ChapterManager& chapters = ChapterManager::Instance();
    for (const DRMonsterManual* row : m_DRMonsterDatas) {
        // Claimed rows are left out, so no row is in both lists.
        if (IsReceived(row->UnlockMonsterId())) continue;
        const DRChapterStage& stage = DataTableUtility::GetDRChapterStage(row->UnlockStageId());
        if (chapters.IsStagePassedByIndex(stage.Chapter(), stage.Id())) m_DRUnLockDatas.push_back(row);
    }
}

int MonsterManualManager::GetManualState(int entryId) const {
    auto holds = [entryId](const std::vector<const DRMonsterManual*>& rows) {
        return std::any_of(rows.begin(), rows.end(),
                           [entryId](const auto* row) { return row->Id() == entryId; });
    };
    if (holds(m_DRReceivedDatas)) return Claimed;
    if (holds(m_DRUnLockDatas)) return Claimable;
    // Locked is what remains: neither claimed nor with its stage passed when the lists were last
    // built.
    return Locked;
}

const DRMonsterManual* MonsterManualManager::GetFirstLockInfo() const {
    // Goes in table order and gives null when no entry is locked.
    for (const DRMonsterManual* row : m_DRMonsterDatas)
        if (GetManualState(row->Id()) == Locked) return row;
    return nullptr;
}

bool MonsterManualManager::UpdateMonsterManual(int unlockMonsterId) {
    // The check keeps each monster in the list once; the caller saves.
    if (!m_DBData || IsReceived(unlockMonsterId)) return false;
    m_DBData->ReceivedMonsterList.push_back(unlockMonsterId);
    return true;
}

RewardUtility::FormData MonsterManualManager::ReceiveReward(const DRMonsterManual& info, const char* method) {
    std::vector<VORewardInfo> rewards;
    // Reward entries that could not be parsed are empty and are skipped.
    for (const auto& reward : RewardUtility::ParseRewardInfo(info.Rewards()))
        if (reward) rewards.push_back(*reward);
    return RewardUtility::RewardConversion(rewards, method);
}

void MonsterManualManager::ReceiveManualReward(const DRMonsterManual& info) {
    if (!m_DBData || IsReceived(info.UnlockMonsterId())) {
        FireGameEvent(this, DBMonsterManualEvent::Create(DBResponseResultEnum::FAILURE, "奖励已领取了"));
        return;
    }
    // The reward is granted before the claim is recorded, so one that cannot be granted leaves the
    // entry to claim.
    RewardUtility::FormData granted;
    try {
        granted = ReceiveReward(info, RewardMethod);
    } catch (const std::exception& e) {
        fw::Log::Error("图鉴奖励无法发放（MonsterManual row {0}）：{1}", info.Id(), e.what());
        // Returns without recording the claim, saving or firing an event.
        return;
    }
    UpdateMonsterManual(info.UnlockMonsterId());
    if (granted) CommonUtilityUI::ShowGetReward(granted);
    const bool saved = SaveData();
    // The lists are rebuilt before the event, so a listener asking GetManualState already gets
    // Claimed.
    UpdateReceivedData();
    FireGameEvent(this, DBMonsterManualEvent::Create(SaveResult(saved), saved ? "奖励领取成功！" : ""));
}

void MonsterManualManager::CheckUnLockMonsterManual() {
    // The flag lets this run once per record; claims made after that are not cleared by a later
    // call.
    if (!m_DBData || m_DBData->IsUnlock) return;
    m_DBData->IsUnlock = true;
    m_DBData->ReceivedMonsterList.clear();
}

// Asking also marks: the first call for a monster records it, saves and answers false, and later
// calls answer true. Without a record the answer is false and nothing is marked.
bool MonsterManualManager::IsCheckShowMonster(int monsterId) {
    if (!m_DBData) return false;
    auto& shown = m_DBData->ShowMonsterList;
    if (std::find(shown.begin(), shown.end(), monsterId) != shown.end()) return true;
    shown.push_back(monsterId);
    SaveData();
    return false;
}

} // namespace game
