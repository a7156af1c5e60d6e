/*
 * Keeps the player's account in memory as m_Record, turns experience into levels, and turns levels
 * into rewards. Init loads the stored record and checks its level, or fills in a fresh one; later
 * changes are made on m_Record and reach PlayerService when SaveData hands the record over.
 * AddPlayerExp raises the level first, then records the rewards of the levels passed, refreshes
 * the recruit and task levels, grants heroes, saves, fires its events and leaves a tip for the
 * menu. Item rewards wait as claimable records until ReceivePlayerLevelReward grants them, marks
 * them claimed and saves.
 */
#include "game/heroes/PlayerManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/utility/Rand.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBLoadWatch.h"
#include "game/database/PlayerService.h"
#include "game/database/events/DBPlayerExpUpdateEvent.h"
#include "game/database/events/DBPlayerLevelRewardReceiveEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VOPlayerUpgradeReward.h"

namespace game {

namespace {

// Each recruit card group's level: the last row of the group (in table order) that the player level
// has unlocked. A group without such a row keeps what it had.
void UpdateRecruitLevel(DBPlayer& player) {
    for (const int group : DataTableUtility::GetAllRecruitCardGroup()) {
        const std::vector<const DRRecruitCard*> rows = DataTableUtility::GetDRRecruitCardByGroup(group);
        // Walking backwards lets the first match win: with unlock levels 1, 5 and 10 and a player
        // at level 7, the row for 10 is passed over and the row for 5 is taken. This relies on
        // rows ascending by unlock level; a low unlock placed last would hide the rows before it.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if ((*it)->RecruitUnlock() <= player.playerLevel) {
                player.recruitLevelDict[group] = (*it)->RecruitLevel();
                break;
            }
        }
    }
}

// The same backward search over one table without groups. It reads playerLevel, so it has to run
// after the level has been raised; when no row is unlocked, taskLevel stays as it was.
void UpdateTaskLevel(DBPlayer& player) {
    const std::vector<const DRTaskDaily*> rows = DataTableUtility::GetDRTaskDailyAll();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if ((*it)->UnlockPlayerLevel() <= player.playerLevel) {
            player.taskLevel = (*it)->DailyTaskLevel();
            return;
        }
    }
}

} // namespace

void PlayerManager::Init() {
    VoPlayerUpgradeTipData = nullptr;
    // CheckLevel is a separate step here and not part of LoadData, so a direct call of LoadData
    // with a module text does not compare the level with the table. InitData only fills memory and
    // does not save by itself.
    ModuleStart::LoadOrCreate<PlayerService>({.load = [this](std::string_view text) { LoadData(text); },
                                              .loaded = [this] { CheckLevel(); },
                                              .create = [this] { InitData(); },
                                              .save = [this] { return SaveData(); },
                                              .saveWhen = ModuleStart::SaveWhen::Created});
}

void PlayerManager::LoadData(std::optional<std::string_view> sourceData) {
    PlayerService& service = PlayerService::Instance();
    service.LoadData(sourceData);
    m_Record = service.Record;
    // UpdatePlayerLevel and the level check below dereference PlayerInfo without a test, so a
    // record that came without an account gets a new one here.
    if (m_Record.PlayerInfo == nullptr) m_Record.PlayerInfo = MakeDB<DBPlayer>();
    // A damaged record must not leave the player below the first level.
    if (m_Record.PlayerInfo->playerLevel < 1) {
        // Logged before the level is overwritten, so that the message shows the stored value.
        if (DBLoadWatch::LoadIsWhole())
            fw::Log::Error("玩家存档的等级{0}无效，按1级读取。", m_Record.PlayerInfo->playerLevel);
        // The level and the experience it needs must change together, because UpdatePlayerLevel
        // compares against nextLevelNeedExp and not against the table. The stored playerExp is
        // kept.
        m_Record.PlayerInfo->playerLevel = 1;
        m_Record.PlayerInfo->nextLevelNeedExp = DataTableUtility::GetDRPlayerLevelByLevel(1).PlayerEXP();
    }
}

void PlayerManager::CheckLevel() const {
    // The player rises along the rows of the player-level table only (the top row is the top level), so
    // a level the table has no row for is no level a save of the game holds. A level below 1 was read
    // as 1 by the load.
    const std::vector<const DRPlayerLevel*> rows = DataTableUtility::GetDRPlayerLevelAll();
    const int level = GetPlayerLevel();
    // The level must equal some row's PlayerGrade; lying between two rows is not enough. Testing
    // for an empty table first also keeps rows.back() below from being called on an empty vector.
    if (rows.empty() || std::any_of(rows.begin(), rows.end(),
                                    [&](const DRPlayerLevel* row) { return row->PlayerGrade() == level; }))
        return;
    throw std::out_of_range("玩家等级" + std::to_string(level) + "不在玩家等级表中（最高" +
                            std::to_string(rows.back()->PlayerGrade()) + "级）");
}

void PlayerManager::InitData() {
    auto player = MakeDB<DBPlayer>();
    player->playerId = fw::Rand::Next(1000000, 2000000);
    // The nickname is built from the id, so the id has to be drawn first: 1234567 gives 玩家1234567.
    player->playerNickName = "玩家" + std::to_string(player->playerId);
    player->playerIcon = std::string();
    player->playerLevel = 1;
    player->taskLevel = 1;
    player->vipLevel = 0;
    player->playerExp = 0;
    player->nextLevelNeedExp = DataTableUtility::GetDRPlayerLevelByLevel(1).PlayerEXP();
    player->recruitLevelDict.Clear();
    // Needs playerLevel to be set already. With the dictionary just cleared, a group that has
    // nothing unlocked at level 1 gets no entry at all.
    UpdateRecruitLevel(*player);
    m_Record.PlayerInfo = player;
    m_Record.PlayerLevelRewardInfoList.clear();
    m_Record.APIUserId.clear();
    m_Record.RegisterTime = GameClock::Now();
}

// Hands the whole record to the service before writing, so a change made only in m_Record is not
// stored until this runs. The result tells callers whether the write succeeded, and they pass it
// on in their events.
bool PlayerManager::SaveData() {
    PlayerService& service = PlayerService::Instance();
    service.Record = m_Record;
    return service.SaveData();
}

VOPlayer PlayerManager::GetPlayerInfo() const {
    return m_Record.PlayerInfo != nullptr ? VOPlayer(*m_Record.PlayerInfo) : VOPlayer();
}

// Returns 0 while there is no account, which is below every playable level since those start at 1.
int PlayerManager::GetPlayerLevel() const {
    return m_Record.PlayerInfo != nullptr ? m_Record.PlayerInfo->playerLevel : 0;
}

bool PlayerManager::IsMaxPlayerLevel() const {
    return GetPlayerLevel() >= DataTableUtility::GetPlayerLevelMax();
}

void PlayerManager::SetAPIUserId(const std::string& apiUserId) {
    m_Record.APIUserId = apiUserId;
    fw::Log::Info("收到注册反馈，保存用户ID：" + apiUserId);
    SaveData();
}

void PlayerManager::AddPlayerExp(int addExp) {
    fw::EventComponent* events = GameEntry::Event();
    // UpdatePlayerLevel relies on this guard: it needs an account to dereference and a positive
    // amount. A refused call neither changes nor saves the record and only fires the failure
    // event.
    if (addExp < 1 || m_Record.PlayerInfo == nullptr) {
        if (events != nullptr)
            events->Fire(
                this, DBPlayerExpUpdateEvent::Create(DBResponseResultEnum::FAILURE, "增加的经验必须大于0！"));
        return;
    }
    // Must be read before UpdatePlayerLevel, which changes the level in place; the difference
    // between the two values is what tells a level-up from a plain gain.
    const int origin = m_Record.PlayerInfo->playerLevel;
    UpdatePlayerLevel(addExp);
    const int level = m_Record.PlayerInfo->playerLevel;
    std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards;
    std::shared_ptr<CommonGetRewardFormData> heroes;
    if (level > origin) {
        // One gain can pass several levels, and each needs its own records: going from 3 to 5
        // handles levels 4 and 5, while level 3 was dealt with when it was reached.
        for (int l = origin + 1; l <= level; ++l) {
            for (auto& reward : CheckPlayerLevelRewardsState(l))
                rewards.push_back(std::move(reward));
        }
        // One call after the loop is enough however many levels were passed, since both functions
        // search for the final level directly.
        UpdateRecruitLevel(*m_Record.PlayerInfo);
        UpdateTaskLevel(*m_Record.PlayerInfo);
        // The heroes a level gives are granted with the level itself, not when its tips are closed: a
        // tip replaced by a later level-up, or a function unlock shown first, would otherwise lose them.
        heroes = GrantRoleRewards(rewards);
    }
    // The new level and experience are written before they are announced.
    const bool saved = SaveData();
    // A gain without a level-up skips this block and fires only the experience event below; a
    // level-up fires both, this one first.
    if (level > origin) {
        if (events != nullptr)
            events->Fire(this, DBPlayerLevelUpEvent::Create(
                                   origin, level, rewards, SaveResult(saved),
                                   DBResponseEvent::MessageAfterSave(saved, "玩家升级成功！")));
        VoPlayerUpgradeTipData =
            std::make_shared<game::VOPlayerUpgradeTipData>(origin, level, rewards, nullptr);
        VoPlayerUpgradeTipData->RoleRewardFormData = heroes;
    }
    if (events != nullptr)
        events->Fire(this, DBPlayerExpUpdateEvent::Create(
                               SaveResult(saved), DBResponseEvent::MessageAfterSave(saved, "玩家经验增加!")));
}

std::shared_ptr<CommonGetRewardFormData>
PlayerManager::GrantRoleRewards(const std::vector<std::shared_ptr<VOPlayerUpgradeReward>>& rewards) {
    std::vector<VONewRoleInfo> roles;
    // Only hero entries are picked out. Function and function-level rewards are not granted here
    // but stay in the caller's list, which goes into the level-up event and the tip.
    for (const auto& reward : rewards)
        if (reward->RewardType == RoleRewardKind) roles.emplace_back(reward->RewardId);
    if (roles.empty()) return nullptr;
    return RewardUtility::RewardConversion(roles, "成长之路获得");
}

void PlayerManager::ReceivePlayerLevelReward(int playerLevel) {
    const DBRef<DBPlayerLevelRewardInfo> record = GetDBPlayerLvRewardInfo(playerLevel);
    // Only a claimable record passes, which is what makes a second claim of the same level fail
    // once its state has become RewardClaimed.
    if (record == nullptr || record->state != RewardClaimable) {
        const std::string message = record != nullptr && record->state == RewardClaimed
                                        ? "该奖励已领取！"
                                        : "条件未达到，奖励不可领取！";
        fw::Log::Info(message);
        FireGameEvent(this, DBPlayerLevelRewardReceiveEvent::Create(playerLevel, nullptr,
                                                                    DBResponseResultEnum::FAILURE, message));
        return;
    }
    // The grant comes first, then the mark, then the save, so the record written already says
    // claimed. If the save fails, the state in memory remains claimed and the event carries the
    // failed result together with the form data.
    std::shared_ptr<CommonGetRewardFormData> formData = ReceiveReward(playerLevel, "成长之路奖励");
    UpdatePlayerLevelRewardState(playerLevel);
    const bool saved = SaveData();
    fw::Log::Info("奖励领取成功！");
    FireGameEvent(this, DBPlayerLevelRewardReceiveEvent::Create(
                            playerLevel, std::move(formData), SaveResult(saved),
                            DBResponseEvent::MessageAfterSave(saved, "奖励领取成功！")));
}

std::shared_ptr<CommonGetRewardFormData> PlayerManager::ReceiveReward(int playerLevel,
                                                                      const std::string& source) {
    std::vector<VORewardInfo> rewards;
    for (std::optional<VORewardInfo>& reward : RewardUtility::ParseRewardInfo(
             DataTableUtility::GetDRPlayerLevelByLevel(playerLevel).PlayerReward())) {
        // Entries that parse to no reward come back empty and are left out.
        if (reward) rewards.push_back(std::move(*reward));
    }
    return RewardUtility::RewardConversion(rewards, source);
}

void PlayerManager::UpdatePlayerLevelRewardState(int playerLevel) {
    // A claim grants every item entry of the level, so every claimable record of the level is claimed:
    // a record left claimable would keep the growth road's reward mark on for good.
    for (const DBRef<DBPlayerLevelRewardInfo>& record : m_Record.PlayerLevelRewardInfoList)
        if (record != nullptr && record->playerLevel == playerLevel && record->state == RewardClaimable)
            record->state = RewardClaimed;
}

DBRef<DBPlayerLevelRewardInfo> PlayerManager::GetDBPlayerLvRewardInfo(int playerLevel) const {
    for (const DBRef<DBPlayerLevelRewardInfo>& record : m_Record.PlayerLevelRewardInfoList)
        if (record != nullptr && record->playerLevel == playerLevel) return record;
    return nullptr;
}

bool PlayerManager::CheckHasReward() const {
    for (const DBRef<DBPlayerLevelRewardInfo>& record : m_Record.PlayerLevelRewardInfoList)
        if (record != nullptr && record->state == RewardClaimable) return true;
    return false;
}

std::vector<VOPlayerLevelRewardInfo> PlayerManager::GetPlayerLevelRewardInfoList() const {
    std::vector<VOPlayerLevelRewardInfo> road;
    for (const DRPlayerLevel* row : DataTableUtility::GetDRPlayerLevelAll()) {
        // Level 1 is where an account starts; AddPlayerExp only records levels above the starting
        // one, so it has no place on the road.
        if (row->PlayerGrade() == 1) continue;
        const DBRef<DBPlayerLevelRewardInfo> record = GetDBPlayerLvRewardInfo(row->PlayerGrade());
        const int state = record != nullptr ? record->state : RewardNotReached;
        std::optional<std::vector<VOUIItemInfo>> items;
        std::optional<VONewRoleInfo> hero;
        std::optional<VOFunctionInfo> function;
        std::optional<VOFunctionLevelInfo> functionLevel;
        int kind = 0;
        // Gathers the entries of one row by kind. Items add up, while a second entry of another
        // kind replaces the first. For [1, 1001, 5] and [3, 7] the result is one item with count
        // 5, hero 7 and kind 3, because kind keeps the value of the last non-empty entry; a row
        // without entries leaves it 0.
        for (const std::vector<int>& entry : row->PlayerReward()) {
            if (entry.empty()) continue;
            kind = entry[0];
            // Short entries are tolerated: a missing value or count reads as 0 instead of reaching
            // past the end of the vector.
            const int value = entry.size() > 1 ? entry[1] : 0;
            switch (kind) {
            case ItemRewardKind:
                if (!items) items.emplace();
                items->push_back(RewardUtility::VOItemInfoToVOUIItemInfo(
                    VOItemInfo(value, entry.size() > 2 ? entry[2] : 0, false, false)));
                break;
            case FunctionRewardKind:
                function.emplace(static_cast<FuncitonBtnEnum>(value));
                break;
            case RoleRewardKind:
                hero.emplace(value);
                break;
            case FunctionLevelRewardKind:
                functionLevel.emplace(static_cast<FunctionLevelEnum>(value));
                break;
            default:
                break;
            }
        }
        road.emplace_back(row->Id(), std::move(items), std::move(hero), std::move(function),
                          std::move(functionLevel), kind, state, row->PlayerGrade(), row->PlayerEXP(),
                          row->StageLevelCondition());
    }
    return road;
}

// Spends the gain level by level. With 30 of 100 experience and a gain of 200, the first 70 fill
// the level and 130 carry over; if the next level needs 150, the player ends there with 130. A
// gain that fills the level exactly raises it and leaves 0. Requires a non-null PlayerInfo.
void PlayerManager::UpdatePlayerLevel(int addExp) {
    DBPlayer& player = *m_Record.PlayerInfo;
    const int maxLevel = DataTableUtility::GetPlayerLevelMax();
    long long add = addExp;
    while (true) {
        // Can be zero or negative when the stored experience already reaches the requirement.
        // Subtracting it below then returns the excess: 150 of 100 with a gain of 10 gives -50, so
        // 60 carry over to the next level.
        const long long need = static_cast<long long>(player.nextLevelNeedExp) - player.playerExp;
        if (add < need) {
            // The narrowing cast loses nothing, since add is smaller than the experience still
            // missing.
            player.playerExp += static_cast<int>(add);
            return;
        }
        // At the top level there is no next row to read, so a gain that would fill the bar ends
        // here and what is left of it is dropped; playerExp keeps its value.
        if (player.playerLevel >= maxLevel) return;
        ++player.playerLevel;
        player.playerExp = 0;
        player.nextLevelNeedExp = DataTableUtility::GetDRPlayerLevelByLevel(player.playerLevel).PlayerEXP();
        add -= need;
    }
}

std::vector<std::shared_ptr<VOPlayerUpgradeReward>> PlayerManager::CheckPlayerLevelRewardsState(int level) {
    std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards;
    // Tests the player's current level, not the argument, so the level must already have been
    // raised when this is called.
    if (GetPlayerLevel() <= 1) return rewards;
    const DRPlayerLevel& row = DataTableUtility::GetDRPlayerLevelByLevel(level);
    // Every entry of the row gets a claim record, but only those that are not items come back.
    // Nothing looks for earlier records, so calling this twice for a level adds its records twice.
    for (const std::vector<int>& entry : row.PlayerReward())
        if (auto reward = RecordLevelEntry(row, entry)) rewards.push_back(std::move(reward));
    return rewards;
}

std::shared_ptr<VOPlayerUpgradeReward> PlayerManager::CheckPlayerLevelRewardState(int level) {
    if (GetPlayerLevel() <= 1) return nullptr;
    const DRPlayerLevel& row = DataTableUtility::GetDRPlayerLevelByLevel(level);
    // A row without rewards gets no record, and front() must not be called on an empty list.
    if (row.PlayerReward().empty()) return nullptr;
    return RecordLevelEntry(row, row.PlayerReward().front());
}

// One claim record of a reached level's entry: items wait to be claimed, anything else is given with the
// level and comes back as an upgrade reward.
std::shared_ptr<VOPlayerUpgradeReward> PlayerManager::RecordLevelEntry(const DRPlayerLevel& row,
                                                                       const std::vector<int>& entry) {
    auto record = MakeDB<DBPlayerLevelRewardInfo>();
    record->playerLevel = row.PlayerGrade();
    // For example, [1, 1001, 5] leaves a claimable record and returns null, while [3, 7] leaves a
    // claimed record and returns a reward with type 3 and id 7. An empty entry counts as not an
    // item: its record is claimed and its reward has type 0 and id 0.
    const bool isItem = !entry.empty() && entry[0] == ItemRewardKind;
    record->state = isItem ? RewardClaimable : RewardClaimed;
    m_Record.PlayerLevelRewardInfoList.push_back(record);
    if (isItem) return nullptr;
    auto reward = std::make_shared<VOPlayerUpgradeReward>();
    // The reward carries the row's Id, whereas the claim record above is keyed by PlayerGrade, the
    // value that lookups by level compare with.
    reward->LevelId = row.Id();
    reward->RewardId = entry.size() > 1 ? entry[1] : 0;
    reward->RewardType = entry.empty() ? 0 : entry[0];
    return reward;
}

} // namespace game
