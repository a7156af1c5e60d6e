#pragma once
// The world of the card-draw and recruitment tests: the items harness (shipped heroes, items, recruit
// libraries, the game basics with thresholds 10 and 60 and a free-draw cooldown of 86400 s) with the
// relic rows, a fixed game clock, banners the test sets, and the recruit events it records.
#include <memory>
#include <string>
#include <vector>

#include "framework/time/DateTime.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRecruitCard.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/database/events/DBRecruitEvent.h"
#include "game/relics/RecruitManager.h"
#include "support/ItemsHarness.h"

namespace game::drawtest {

// 2026-03-02 10:00:00 on the game clock.
inline fw::DateTime GameNow() {
    return fw::DateTime(2026, 3, 2, 10, 0, 0);
}

struct RecruitEventRecord {
    int group = 0;
    int times = 0;
    DBResponseResultEnum result = DBResponseResultEnum::SUCCESS;
    std::string message;
    std::shared_ptr<CommonGetRewardFormData> reward;
};

class DrawTest : public heroestest::ItemsTest {
public:
    void SetUp() override {
        ItemsTest::SetUp();
        heroestest::LoadShipped<DRRelicStarLevelLib>(m_Tables, "RelicStarLevelLib");
        DBRecordClock::SetSources([this] { return m_Now; }, [this] { return m_Now.AddDays(1); });
        m_Localization->AddRawString("text_role_1_prompt_lackitem", "{0}不足");
        m_Localization->AddRawString("text_bag_btn_item", "道具");
        m_Events->Subscribe(DBRecruitEvent::EventId(), fw::EventHandler::Of(this, &DrawTest::OnRecruit));
        // Advertisements off: a rewarded advertisement answers success at once.
        m_Sdk->IsAdsSwitch = false;
        // A new player on the fixed clock: the free draw is due now.
        WriteModule({}, m_Now);
    }

    // Replaces the banners with one open banner per group (1 and 2, recruit level 1) drawing from the
    // given libraries, paid with tickets 1003 and 1004.
    void SetBanners(int lib1, int lib2, fw::DateTime end2 = fw::DateTime(2099, 12, 31, 23, 59, 59)) {
        m_Tables.Empty<DRRecruitCard>()->RemoveAllRows();
        AddBanner(101, 1, 1003, lib1, fw::DateTime(2020, 1, 1, 0, 0, 0),
                  fw::DateTime(2099, 12, 31, 23, 59, 59));
        AddBanner(201, 2, 1004, lib2, fw::DateTime(2020, 1, 1, 0, 0, 0), end2);
    }
    void AddBanner(int id, int group, int ticket, int lib, fw::DateTime start, fw::DateTime end) {
        m_Tables.Add<DRRecruitCard>(id, {{"RecruitGroup", std::to_string(group)},
                                         {"RecruitLevel", "1"},
                                         {"RecruitFactor", "1"},
                                         {"RecruitUnlock", "1"},
                                         {"RecruitCost", std::to_string(ticket)},
                                         {"RecruitLib", std::to_string(lib)},
                                         {"RecruitStart", start.ToString("yyyy-MM-dd HH:mm:ss")},
                                         {"RecruitEnd", end.ToString("yyyy-MM-dd HH:mm:ss")}});
    }

    // A recruit library of money (item 1001, 100 each), with hero libraries 1001 / 1004 / 1002 and the
    // big guarantee 1004, whose draws go by the given eight weights.
    void AddLibrary(int id, const std::string& weights, const std::string& role1 = "[1001,100]") {
        m_Tables.Add<DRRecruitLib>(id, {{"LibWeight", weights},
                                        {"NormalLib", "[1001,100,100,100]"},
                                        {"Role1Lib", role1},
                                        {"Role2Lib2", "[1004,100]"},
                                        {"Role3Lib", "[1002,100]"},
                                        {"BigGuarantLib", "[1004,100]"}});
    }

    // Writes the banner's counters into the module and reads it back, as a save of an earlier session.
    static void SetProgress(int group, int miniMum, int maxMum) {
        auto progress = MakeDB<DBRecruitProgress>();
        progress->recruitCardGroup = group;
        progress->MiniMum = miniMum;
        progress->MaxMum = maxMum;
        WriteModule({progress}, RecruitManager::Instance().RefreshFreeTime());
    }
    static void WriteModule(DBList<DBRef<DBRecruitProgress>> progress, fw::DateTime refreshFreeTime) {
        RecruitService& service = RecruitService::Instance();
        service.Record.RecruitProgressList = std::move(progress);
        service.Record.IsFarstRecruit = true;
        service.Record.RefreshFreeTime = refreshFreeTime;
        ASSERT_TRUE(service.SaveData());
        RecruitManager::Instance().LoadData();
    }

    void OnRecruit(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBRecruitEvent&>(args);
        m_Recruits.push_back({e.RecruitCardGroup, e.RecruitTimes, e.ResponseResult, e.Message, e.RewardData});
    }

    // Delivers the events and returns the one recruit event they held.
    RecruitEventRecord OnlyRecruit() {
        Deliver();
        EXPECT_EQ(m_Recruits.size(), 1u);
        return m_Recruits.empty() ? RecruitEventRecord{} : m_Recruits.back();
    }

    fw::DateTime m_Now = GameNow();
    std::vector<RecruitEventRecord> m_Recruits;
};

} // namespace game::drawtest
