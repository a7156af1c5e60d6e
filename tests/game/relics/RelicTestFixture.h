#pragma once
// The world of the relic tests: the heroes harness over the shipped relic, talent, box-level and card
// tables, an SDK component (its purchase switch on), the relic events and toasts recorded, and the forms
// the relic manager opens taken with their data. StartNewPlayer starts a player whose starting hero was
// granted before the relic manager started, as after the first start's grants.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "framework/EventHandler.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRelicBoxLevelLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "game/database/events/DBRelicAddEvent.h"
#include "game/database/events/DBRelicBoxLevelRewardReceiveEvent.h"
#include "game/database/events/DBRelicBoxOpenEvent.h"
#include "game/database/events/DBRelicGridUnlockEvent.h"
#include "game/database/events/DBRelicLevelUpEvent.h"
#include "game/database/events/DBRelicUnstallEvent.h"
#include "game/database/events/DBRelicWearEvent.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/RewardUtility.h"
#include "game/relics/RelicManager.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/ConfigFixture.h"
#include "support/HeroesHarness.h"

namespace game::relictest {

struct RelicEvent {
    std::string type;
    DBResponseResultEnum result = DBResponseResultEnum::SUCCESS;
    std::shared_ptr<VORelicGetPopupInfo> popup;
    size_t additions = 0;
};

struct OpenedForm {
    UIFormId id;
    std::any data;
};

class RelicTest : public heroestest::HeroesTest {
public:
    void SetUp() override {
        HeroesTest::SetUp();
        heroestest::LoadShipped<DRRelicStarLevelLib>(m_Tables, "RelicStarLevelLib");
        heroestest::LoadShipped<DRRelicTalentLib>(m_Tables, "RelicTalentLib");
        heroestest::LoadShipped<DRRelicBoxLevelLib>(m_Tables, "RelicBoxLevelLib");
        heroestest::LoadShipped<DRCardPool>(m_Tables, "CardPool");
        m_Localization->AddRawString("text_relics_unlock", "遗物格已解锁");
        m_Localization->AddRawString("text_relics_insufficient", "钥匙不足");
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("Sdk");
        m_Config = std::make_unique<test::ConfigFixture>(root);
        m_Sdk = &root.AddComponent<SDKComponent>();
        GameEntry::SetSDK(m_Sdk);
        Record<DBRelicAddEvent>(
            [](RelicEvent& r, const DBRelicAddEvent& e) { r.additions = e.RelicData.size(); });
        Record<DBRelicWearEvent>();
        Record<DBRelicUnstallEvent>();
        Record<DBRelicLevelUpEvent>();
        Record<DBRelicGridUnlockEvent>(
            [](RelicEvent& r, const DBRelicGridUnlockEvent& e) { r.result = e.ResponseResult; });
        Record<DBRelicBoxOpenEvent>([](RelicEvent& r, const DBRelicBoxOpenEvent& e) {
            r.result = e.ResponseResult;
            r.popup = e.RelicPopupData;
        });
        Record<DBRelicBoxLevelRewardReceiveEvent>();
        m_Events->Subscribe(UIFlyTextEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                                m_Toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                            }));
        Relics().SetFormOpener([this](UIFormId id, const std::any& data) { m_Opened.push_back({id, data}); });
        engine::Random::Generator().Seed(7);
    }

    void TearDown() override {
        Relics().SetFormOpener(nullptr);
        GameEntry::SetSDK(nullptr);
        m_Config.reset();
        HeroesTest::TearDown();
    }

    static RelicManager& Relics() { return RelicManager::Instance(); }

    // A new player: the player, items and heroes start, the starting pack (hero 1001, 200 diamonds) is
    // granted, then the relic manager starts on an empty folder.
    void StartNewPlayer() {
        PlayerManager::Instance().Init();
        ItemManager::Instance().Init();
        NewRoleManager::Instance().Init();
        RewardUtility::ReceiveReward(InitialPack(), "初始配置发放");
        Deliver();
        Relics().Init();
        Deliver();
    }
    // The next start of the relic manager on what it saved.
    void Restart() {
        Relics().Init();
        Deliver();
    }
    void UnlockHero(int roleId) {
        RewardUtility::ReceiveReward(RewardUtility::Entries{{2, roleId, 1}}, "测试");
        Deliver();
    }
    static void Grant(int itemId, int count) {
        RewardUtility::ReceiveReward(RewardUtility::Entries{{1, itemId, count}}, "测试");
    }
    // Opens every grid of the hero for diamonds (granted first).
    void BuyAllGrids(int roleId) {
        Grant(1002, 1000);
        for (const DBRef<DBRelicGridInfo>& grid : *Relics().GetRoleRelicGridInfo(roleId))
            if (grid->Status == DBRelicGridInfo::StatusLocked) Relics().UnlockGridByDiamond(roleId, grid->Id);
        Deliver();
    }

    static std::vector<int> Statuses(int roleId) {
        std::vector<int> statuses;
        if (const auto* grids = Relics().GetRoleRelicGridInfo(roleId))
            for (const DBRef<DBRelicGridInfo>& grid : *grids)
                statuses.push_back(grid->Status);
        return statuses;
    }
    // The relic each grid of the hero holds (0 for none).
    static std::vector<int> Worn(int roleId) {
        std::vector<int> worn;
        if (const auto* grids = Relics().GetRoleRelicGridInfo(roleId))
            for (const DBRef<DBRelicGridInfo>& grid : *grids)
                worn.push_back(grid->RelicId);
        return worn;
    }
    static bool Wear(int relicId, int gridId) { return Relics().RelicWear(VORelicItemInfo(relicId), gridId); }

    size_t CountOf(const std::string& type) const {
        size_t n = 0;
        for (const RelicEvent& e : m_RelicEvents)
            n += e.type == type ? 1 : 0;
        return n;
    }

    template <class E>
    void Record(std::function<void(RelicEvent&, const E&)> fill = [](RelicEvent&, const E&) {}) {
        m_Events->Subscribe(
            E::EventId(),
            fw::EventHandler::Bind(this, E::EventName, [this, fill](void*, const fw::GameEventArgs& args) {
                RelicEvent record;
                record.type = E::EventName;
                fill(record, static_cast<const E&>(args));
                m_RelicEvents.push_back(record);
            }));
    }

    std::unique_ptr<test::ConfigFixture> m_Config;
    SDKComponent* m_Sdk = nullptr;
    std::vector<RelicEvent> m_RelicEvents;
    std::vector<std::string> m_Toasts;
    std::vector<OpenedForm> m_Opened;
};

} // namespace game::relictest
