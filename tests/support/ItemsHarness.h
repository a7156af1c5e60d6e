#pragma once
// The heroes harness with what the reward path reaches besides: the shipped random boxes and recruit
// libraries, the shipped game configuration (its special fragments), the SDK component whose item
// reports a test reads, and the events of select-box exchanges and team removals.
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/data/meta/DRAdsReward.h"
#include "game/data/meta/DRRecruitLib.h"
#include "game/database/events/DBRoleRemoveTeamEvent.h"
#include "game/database/events/DBSelectBoxExchangeEvent.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/RewardUtility.h"
#include "support/ConfigFixture.h"
#include "support/HeroesHarness.h"

namespace game::heroestest {

struct ExchangeEvent {
    DBResponseResultEnum result;
    std::shared_ptr<CommonGetRewardFormData> reward;
};

struct RemoveEvent {
    int roleId;
    DBResponseResultEnum result;
    std::string message;
};

// Public, so that the case tables' functions reach what they check.
class ItemsTest : public HeroesTest {
public:
    using dbtest::SaveFolderTest::FileOf;
    using dbtest::SaveFolderTest::m_Folder;
    using dbtest::SaveFolderTest::m_Log;
    using dbtest::SaveFolderTest::RawBytes;

    void SetUp() override {
        HeroesTest::SetUp();
        LoadShipped<DRAdsReward>(m_Tables, "AdsReward");
        LoadShipped<DRRecruitLib>(m_Tables, "RecruitLib");
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("Items");
        m_Config = std::make_unique<test::ConfigFixture>(root);
        m_Sdk = &root.AddComponent<SDKComponent>();
        GameEntry::SetSDK(m_Sdk);
        m_Events->Subscribe(DBSelectBoxExchangeEvent::EventId(),
                            fw::EventHandler::Of(this, &ItemsTest::OnExchange));
        m_Events->Subscribe(DBRoleRemoveTeamEvent::EventId(),
                            fw::EventHandler::Of(this, &ItemsTest::OnRemove));
        engine::Random::Generator().Seed(7);
        InitManagers();
        Deliver();
        m_ItemEvents.clear();
        m_UnlockEvents.clear();
        m_TeamEvents.clear();
    }

    void TearDown() override {
        GameEntry::SetSDK(nullptr);
        m_Config.reset();
        HeroesTest::TearDown();
    }

    void OnExchange(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBSelectBoxExchangeEvent&>(args);
        m_Exchanges.push_back({e.ResponseResult, e.Reward});
    }
    void OnRemove(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBRoleRemoveTeamEvent&>(args);
        m_Removes.push_back({e.RoleId, e.ResponseResult, e.Message});
    }

    // The held items as (id, count) in store order.
    static std::vector<std::pair<int, int>> Store() {
        std::vector<std::pair<int, int>> held;
        for (const VOItemInfo& item : ItemManager::Instance().GetAllItemInfo())
            held.emplace_back(item.Id, item.Num);
        return held;
    }

    std::unique_ptr<test::ConfigFixture> m_Config;
    SDKComponent* m_Sdk = nullptr;
    std::vector<ExchangeEvent> m_Exchanges;
    std::vector<RemoveEvent> m_Removes;
};

} // namespace game::heroestest
