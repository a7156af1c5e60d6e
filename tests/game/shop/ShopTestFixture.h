#pragma once
// The world of the shop tests: a fresh save folder, small shop tables, a hand-set clock whose daily
// refresh is at 05:00, and an event pool that the managers subscribe to and fire into.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "framework/EventComponent.h"
#include "framework/SettingComponent.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeSource.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DRGameBasic.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBRecordClock.h"
#include "support/DBTestSupport.h"
#include "support/TableTestFixture.h"

namespace game::shoptest {

using tabletest::Cells;

// 2026-03-02 10:00:00, a day whose refresh moment (05:00) has passed.
inline fw::DateTime StartTime() {
    return fw::DateTime(2026, 3, 2, 10, 0, 0);
}

class ShopTest : public dbtest::SaveFolderTest {
protected:
    void SetUp() override {
        dbtest::SaveFolderTest::SetUp();
        fw::TimeSource::Set(&m_Clock, &m_Zone);
        SetNow(StartTime());
        // The components the managers reach through GameEntry live on the framework object of a scene.
        m_Engine.GetWorld().CreateScene("GameMain");
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("GameFramework");
        m_Events = &root.AddComponent<fw::EventComponent>();
        m_DateTime = &root.AddComponent<DateTimeComponent>();
        m_Settings = &root.AddComponent<fw::SettingComponent>();
        m_Settings->SetFilePath(m_Folder / "settings.json");
        m_DateTime->SetRefreshTime(fw::TimeSpan::FromHours(5));
        GameEntry::SetDateTime(m_DateTime);
        // Unlocked before the event pool is in place, so that its menu notice is not among the events
        // the tests count.
        m_WasAdBoxUnlocked = FunctionUnlockManager::Instance().IsAdBoxUnlock();
        FunctionUnlockManager::Instance().SetIsAdBoxUnlock(true);
        GameEntry::SetEvent(m_Events);
        GameEntry::SetSetting(m_Settings);
        DataTableUtility::SetComponent(&m_Tables.component);
        DBRecordClock::SetSources([this] { return m_DateTime->GetTimeNow(); },
                                  [this] { return m_DateTime->GetNextDayRefreshTime(); });
        AddShopRows();
    }
    void TearDown() override {
        FunctionUnlockManager::Instance().SetIsAdBoxUnlock(m_WasAdBoxUnlocked);
        m_Events->FrameworkShutdown();
        DBRecordClock::SetSources({}, {});
        DataTableUtility::SetComponent(nullptr);
        GameEntry::SetSetting(nullptr);
        GameEntry::SetEvent(nullptr);
        GameEntry::SetDateTime(nullptr);
        fw::TimeSource::Set(nullptr, nullptr);
        dbtest::SaveFolderTest::TearDown();
    }

    // The zone is UTC, so the local reading is the clock's own.
    void SetNow(fw::DateTime localNow) { m_Clock.Set(localNow.Ticks()); }
    fw::DateTime Now() const { return m_DateTime->GetTimeNow(); }
    void Advance(double seconds) { m_Clock.Advance(seconds); }

    // Delivers the events waiting in the pool; returns how many there were.
    int Deliver() {
        const int queued = static_cast<int>(m_Events->QueuedCount());
        m_Events->DeliverQueued();
        return queued;
    }

    // The rows the shop managers read at start-up.
    void AddShopRows() {
        m_Tables.Add<DRGameBasic>(
            10000, {{"FunctionRefresh", "5:00:00"}, {"AdBoxTime", "3"}, {"AdBoxRefresh", "1800"}});
        m_Tables.Add<DRVip>(1, {{"VIPgrade", "0"}})
            .Add<DRVip>(2, {{"VIPgrade", "1"}, {"Levelupexperience", "100"}, {"VIPprivilege", "1"}})
            .Add<DRVip>(3, {{"VIPgrade", "2"}, {"Levelupexperience", "300"}, {"VIPprivilege", "1,2"}});
        m_Tables.Add<DRVipPrivilegeLib>(1, {{"PrivilegeType", "5"}})
            .Add<DRVipPrivilegeLib>(2, {{"PrivilegeType", "22"}});
        m_Tables.Add<DRRechargeLib>(3001, {{"RechargeType", "3"}, {"RefreshTime", "300"}})
            .Add<DRRechargeLib>(7001, {{"RechargeType", "7"}, {"RefreshTime", "600"}})
            .Add<DRRechargeLib>(7002, {{"RechargeType", "7"}, {"RefreshTime", "900"}})
            .Add<DRRechargeLib>(100001, {{"RechargeType", "8"}})
            .Add<DRRechargeLib>(12001, {{"RechargeType", "12"}, {"RefreshTime", "300"}})
            .Add<DRRechargeLib>(12002, {{"RechargeType", "12"}})
            .Add<DRRechargeLib>(12003, {{"RechargeType", "12"}, {"RefreshTime", "7200"}})
            .Add<DRRechargeLib>(24001, {{"RechargeType", "24"}, {"RefreshTime", "120"}});
        m_Tables.Add<DRBattlePass>(1, {{"BattlePassType", "1"}, {"BattlePassCondition", "1011"}})
            .Add<DRBattlePass>(2, {{"BattlePassType", "1"}, {"BattlePassCondition", "1021"}})
            .Add<DRBattlePass>(101, {{"BattlePassType", "2"}, {"BattlePassCondition", "1011"}})
            .Add<DRBattlePass>(401, {{"BattlePassType", "5"}, {"BattlePassCondition", "1011"}});
        m_Tables.Add<DRSuperCardGiftBagLib>(1001, {{"MonthlyType", "0"}, {"RechargeId", "19001"}})
            .Add<DRSuperCardGiftBagLib>(1002, {{"MonthlyType", "1"}, {"RechargeId", "20001"}})
            .Add<DRSuperCardGiftBagLib>(1003, {{"MonthlyType", "2"}, {"RechargeId", "2501"}});
        // Level 1 has no benefit bundle; levels 2 and 3 share one.
        m_Tables.Add<DRPlayerLevel>(1, {{"PlayerGrade", "1"}})
            .Add<DRPlayerLevel>(
                2, {{"PlayerGrade", "2"}, {"LushBenefitPackageId", "24001"}, {"ViewAdsNum", "3"}})
            .Add<DRPlayerLevel>(
                3, {{"PlayerGrade", "3"}, {"LushBenefitPackageId", "24001"}, {"ViewAdsNum", "4"}});
    }

    static engine::Services ClockServices(engine::IClock* clock, engine::ITimeZone* zone) {
        engine::Services services;
        services.clock = clock;
        services.zone = zone;
        return services;
    }

    engine::ManualClock m_Clock;
    engine::FixedZone m_Zone{0};
    engine::Engine m_Engine{engine::FrameConfig{}, ClockServices(&m_Clock, &m_Zone)};
    fw::EventComponent* m_Events = nullptr;
    DateTimeComponent* m_DateTime = nullptr;
    fw::SettingComponent* m_Settings = nullptr;
    tabletest::Tables m_Tables;
    bool m_WasAdBoxUnlocked = false;
};

} // namespace game::shoptest
