#pragma once
// The hero, item and player managers over the shipped hero, item and player-level tables (read from
// their text form), a fresh save folder, a running event component that records what the managers
// fire, and a dictionary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBRecordClock.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBRoleAddTeamEvent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/heroes/ChipSystemManager.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/relics/RecruitManager.h"
#include "game/relics/RelicManager.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "support/DBTestSupport.h"
#include "support/TableTestFixture.h"
#include "support/TestPaths.h"

namespace game::heroestest {

// Adds every row of a table's text form to the tables (after the rows they hold).
template <class T> void LoadTableText(tabletest::Tables& tables, const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    fw::DataTable<T>* table = tables.Empty<T>();
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        ASSERT_TRUE(table->AddRowText(line, nullptr)) << path << ":" << lineNo << " " << table->LastError();
    }
}

// Adds every row of a shipped table's text form to the tables.
template <class T> void LoadShipped(tabletest::Tables& tables, const std::string& name) {
    LoadTableText<T>(tables, std::filesystem::path(test_paths::SourceContent()) /
                                 "Assets/GameMain/Configs/DataTables" / (name + ".txt"));
}

// The skill rows the shipped content leaves out because they run on stand-in controllers (they count
// their cooldown and fire nothing), then the shipped rows: the skill pool's tests draw from both, in the
// order the stand-ins' rows came before the shipped ones.
template <class T> void LoadShippedWithStandInSkills(tabletest::Tables& tables, const std::string& name) {
    LoadTableText<T>(tables,
                     std::filesystem::path(test_paths::TestData()) / "stand-in-skills" / (name + ".txt"));
    LoadShipped<T>(tables, name);
}

struct ItemEvent {
    DBResponseResultEnum result;
    int statu;
    int itemId;
    std::string message;
};

struct TeamEvent {
    int roleId;
    int teamIndex;
    DBResponseResultEnum result;
    std::string message;
};

struct UnlockEvent {
    int roleId;
    DBResponseResultEnum result;
};

class HeroesTest : public dbtest::SaveFolderTest {
public:
    void SetUp() override {
        dbtest::SaveFolderTest::SetUp();
        LoadShipped<DRNewRoleBase>(m_Tables, "NewRoleBase");
        LoadShipped<DRNewRoleLevel>(m_Tables, "NewRoleLevel");
        LoadShipped<DRNewRoleStar>(m_Tables, "NewRoleStar");
        LoadShipped<DRNewWeaponBase>(m_Tables, "NewWeaponBase");
        LoadShipped<DRNewWeaponLevel>(m_Tables, "NewWeaponLevel");
        LoadShipped<DRNewWeaponStar>(m_Tables, "NewWeaponStar");
        LoadShipped<DRNewWeaponFeature>(m_Tables, "NewWeaponFeature");
        LoadShipped<DRItem>(m_Tables, "Item");
        LoadShipped<DRPlayerLevel>(m_Tables, "PlayerLevel");
        LoadShipped<DRGameBasic>(m_Tables, "GameBasic");
        LoadShipped<DRSkillChipLib>(m_Tables, "SkillChipLib");
        LoadShipped<DRRelicGridLib>(m_Tables, "RelicGridLib");
        LoadShipped<DRRecruitCard>(m_Tables, "RecruitCard");
        LoadShipped<DRTaskDaily>(m_Tables, "TaskDaily");
        LoadShipped<DRRechargeLib>(m_Tables, "RechargeLib");
        DataTableUtility::SetComponent(&m_Tables.component);

        auto& go = m_Engine.GetWorld().CreateObject("GameFramework");
        m_Events = &go.AddComponent<fw::EventComponent>();
        m_Localization = &go.AddComponent<fw::LocalizationComponent>();
        m_Localization->AddRawString("text_chapter_2_prompt_reachlimit", "编队已满");
        GameEntry::SetEvent(m_Events);
        GameEntry::SetLocalization(m_Localization);
        m_Events->Subscribe(DBItemUpdateEvent::EventId(), fw::EventHandler::Of(this, &HeroesTest::OnItem));
        m_Events->Subscribe(DBRoleAddTeamEvent::EventId(), fw::EventHandler::Of(this, &HeroesTest::OnTeam));
        m_Events->Subscribe(DBRoleUnlockEvent::EventId(), fw::EventHandler::Of(this, &HeroesTest::OnUnlock));
    }

    void TearDown() override {
        // Managers outlive the test: nothing of theirs may stay subscribed to this event component.
        RelicManager::Instance().Clear();
        GameEntry::SetEvent(nullptr);
        GameEntry::SetLocalization(nullptr);
        DataTableUtility::SetComponent(nullptr);
        DBRecordClock::SetSources(nullptr, nullptr);
        dbtest::SaveFolderTest::TearDown();
    }

    // The managers in the order of the start-up preparation.
    void InitManagers() {
        PlayerManager::Instance().Init();
        ItemManager::Instance().Init();
        NewRoleManager::Instance().Init();
        RelicManager::Instance().Init();
        RecruitManager::Instance().Init();
        ChipSystemManager::Instance().Init();
        QuickBuyOrGetItemManager::Instance().Init();
    }

    // Removes every save file, as on a device where the game never ran.
    void WipeSaves() {
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder))
            std::filesystem::remove_all(entry.path());
    }

    // Delivers what the managers queued.
    void Deliver() { m_Events->DeliverQueued(); }

    std::vector<std::vector<int>> InitialPack() const {
        return DataTableUtility::GetDRGameBasic().InitialBackpPack();
    }

    static long long Held(int itemId) { return ItemManager::Instance().GetItemNum(itemId); }

    void OnItem(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBItemUpdateEvent&>(args);
        m_ItemEvents.push_back({e.ResponseResult, e.Statu, e.ItemId, e.Message});
    }
    void OnTeam(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBRoleAddTeamEvent&>(args);
        m_TeamEvents.push_back({e.RoleId, e.TeamIndex, e.ResponseResult, e.Message});
    }
    void OnUnlock(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBRoleUnlockEvent&>(args);
        m_UnlockEvents.push_back({e.RoleId, e.ResponseResult});
    }

    tabletest::Tables m_Tables;
    engine::Engine m_Engine{engine::FrameConfig{}, engine::Services{}};
    fw::EventComponent* m_Events = nullptr;
    fw::LocalizationComponent* m_Localization = nullptr;
    std::vector<ItemEvent> m_ItemEvents;
    std::vector<TeamEvent> m_TeamEvents;
    std::vector<UnlockEvent> m_UnlockEvents;
};

} // namespace game::heroestest
