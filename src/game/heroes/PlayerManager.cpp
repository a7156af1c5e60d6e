#include "game/heroes/PlayerManager.h"
#include "game/core/ModuleStart.h"

#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/utility/Rand.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBLoadWatch.h"
#include "game/database/PlayerService.h"
#include "game/database/events/DBPlayerExpUpdateEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/heroes/VOPlayerUpgradeReward.h"

namespace game {

namespace {

// Each recruit card group's level: the last row of the group (in table order) that the player level
// has unlocked. A group without such a row keeps what it had.
void UpdateRecruitLevel(DBPlayer& player) {
    std::vector<int> groups;
    std::set<int> seen;
    for (const DRRecruitCard* row : DataTableUtility::GetAllDRRecruitCard()) {
        if (seen.insert(row->RecruitGroup()).second) groups.push_back(row->RecruitGroup());
    }
    for (const int group : groups) {
        const std::vector<const DRRecruitCard*> rows = DataTableUtility::GetDRRecruitCardByGroup(group);
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if ((*it)->RecruitUnlock() <= player.playerLevel) {
                player.recruitLevelDict[group] = (*it)->RecruitLevel();
                break;
            }
        }
    }
}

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
    ModuleStart::LoadOrCreate<PlayerService>({.load = [this](std::string_view text) { LoadData(text); },
                                              .create = [this] { InitData(); },
                                              .save = [this] { return SaveData(); },
                                              .saveWhen = ModuleStart::SaveWhen::Created});
}

void PlayerManager::LoadData(std::optional<std::string_view> sourceData) {
    PlayerService& service = PlayerService::Instance();
    service.LoadData(sourceData);
    m_Record = service.Record;
    if (m_Record.PlayerInfo == nullptr) m_Record.PlayerInfo = MakeDB<DBPlayer>();
    // A damaged record must not leave the player below the first level.
    if (m_Record.PlayerInfo->playerLevel < 1) {
        if (DBLoadWatch::LoadIsWhole())
            fw::Log::Error("玩家存档的等级{0}无效，按1级读取。", m_Record.PlayerInfo->playerLevel);
        m_Record.PlayerInfo->playerLevel = 1;
        m_Record.PlayerInfo->nextLevelNeedExp = DataTableUtility::GetDRPlayerLevelByLevel(1).PlayerEXP();
    }
}

void PlayerManager::InitData() {
    auto player = MakeDB<DBPlayer>();
    player->playerId = fw::Rand::Next(1000000, 2000000);
    player->playerNickName = "玩家" + std::to_string(player->playerId);
    player->playerIcon = std::string();
    player->playerLevel = 1;
    player->taskLevel = 1;
    player->vipLevel = 0;
    player->playerExp = 0;
    player->nextLevelNeedExp = DataTableUtility::GetDRPlayerLevelByLevel(1).PlayerEXP();
    player->recruitLevelDict.Clear();
    UpdateRecruitLevel(*player);
    m_Record.PlayerInfo = player;
    m_Record.PlayerLevelRewardInfoList.clear();
    m_Record.APIUserId.clear();
    m_Record.RegisterTime = GameClock::Now();
}

bool PlayerManager::SaveData() {
    PlayerService& service = PlayerService::Instance();
    service.Record = m_Record;
    return service.SaveData();
}

VOPlayer PlayerManager::GetPlayerInfo() const {
    return m_Record.PlayerInfo != nullptr ? VOPlayer(*m_Record.PlayerInfo) : VOPlayer();
}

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
    if (addExp < 1 || m_Record.PlayerInfo == nullptr) {
        if (events != nullptr)
            events->Fire(
                this, DBPlayerExpUpdateEvent::Create(DBResponseResultEnum::FAILURE, "增加的经验必须大于0！"));
        return;
    }
    const int origin = m_Record.PlayerInfo->playerLevel;
    UpdatePlayerLevel(addExp);
    const int level = m_Record.PlayerInfo->playerLevel;
    std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards;
    if (level > origin) {
        for (int l = origin + 1; l <= level; ++l) {
            for (auto& reward : CheckPlayerLevelRewardsState(l))
                rewards.push_back(std::move(reward));
        }
        UpdateRecruitLevel(*m_Record.PlayerInfo);
        UpdateTaskLevel(*m_Record.PlayerInfo);
    }
    // The new level and experience are written before they are announced.
    const bool saved = SaveData();
    if (level > origin && events != nullptr)
        events->Fire(
            this, DBPlayerLevelUpEvent::Create(origin, level, std::move(rewards), SaveResult(saved),
                                               DBResponseEvent::MessageAfterSave(saved, "玩家升级成功！")));
    if (events != nullptr)
        events->Fire(this, DBPlayerExpUpdateEvent::Create(
                               SaveResult(saved), DBResponseEvent::MessageAfterSave(saved, "玩家经验增加!")));
}

void PlayerManager::UpdatePlayerLevel(int addExp) {
    DBPlayer& player = *m_Record.PlayerInfo;
    const int maxLevel = DataTableUtility::GetPlayerLevelMax();
    long long add = addExp;
    while (true) {
        const long long need = static_cast<long long>(player.nextLevelNeedExp) - player.playerExp;
        if (add < need) {
            player.playerExp += static_cast<int>(add);
            return;
        }
        if (player.playerLevel >= maxLevel) return;
        ++player.playerLevel;
        player.playerExp = 0;
        player.nextLevelNeedExp = DataTableUtility::GetDRPlayerLevelByLevel(player.playerLevel).PlayerEXP();
        add -= need;
    }
}

std::vector<std::shared_ptr<VOPlayerUpgradeReward>> PlayerManager::CheckPlayerLevelRewardsState(int level) {
    std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards;
    if (GetPlayerLevel() <= 1) return rewards;
    const DRPlayerLevel& row = DataTableUtility::GetDRPlayerLevelByLevel(level);
    for (const std::vector<int>& entry : row.PlayerReward()) {
        auto record = MakeDB<DBPlayerLevelRewardInfo>();
        record->playerLevel = row.PlayerGrade();
        const bool isItem = !entry.empty() && entry[0] == 1;
        record->state = isItem ? 1 : 2;
        if (!isItem) {
            auto reward = std::make_shared<VOPlayerUpgradeReward>();
            reward->LevelId = row.Id();
            reward->RewardId = entry.size() > 1 ? entry[1] : 0;
            reward->RewardType = entry.empty() ? 0 : entry[0];
            rewards.push_back(std::move(reward));
        }
        m_Record.PlayerLevelRewardInfoList.push_back(record);
    }
    return rewards;
}

} // namespace game
