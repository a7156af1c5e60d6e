// The battle report: between a start and an end request the damage a listed hero skill deals is summed,
// and a total of at least 1 goes to the battle form.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "game/battle/BattleReportManager.h"
#include "game/battle/events/BattleReportEndRecordRequestEvent.h"
#include "game/battle/events/BattleReportStartRecordRequestEvent.h"
#include "game/battle/events/BusinessToUIEvent.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/enemy/BattleReportRecordDamageRequestEvent.h"
#include "support/CombatHarness.h"
#include "support/ConfigFixture.h"

namespace game {
namespace {

// Drives a battle report recorder through its start, damage and end steps, by queued events as
// well as by direct calls. The rig lists a single skill in the configuration, subscribes a catcher
// for the battle form's event and then initialises the manager. What the form would receive ends
// up in a global list that each rig empties first. Queued events take effect on a harness step,
// direct calls at once.
constexpr int kListedSkill = 10011;

std::vector<std::vector<int>> g_Shown;
void OnBusinessToUI(void*, const fw::GameEventArgs& e) {
    const auto& event = static_cast<const BusinessToUIEvent&>(e);
    // The same event id carries other kinds of UI messages, so these are filtered out before the
    // cast, which throws on a parameter that is not an int.
    if (event.EventType != BusinessToUIEventType::ShowReportDamage) return;
    std::vector<int> params;
    for (const std::any& p : event.ParamList)
        params.push_back(std::any_cast<int>(p));
    g_Shown.push_back(params);
}

struct ReportRig {
    // Declared first because the configuration needs its root; members are destroyed in reverse,
    // so the harness outlives the report manager.
    combattest::CombatHarness h;
    test::ConfigFixture config{*h.root, [](nlohmann::json& doc) {
                                   doc["BATTLE_REPORT_ROLE_SKILL_ID"] = std::vector<int>{kListedSkill};
                               }};
    BattleReportManager report;

    ReportRig() {
        g_Shown.clear();
        SubscribeGameEvent(BusinessToUIEvent::EventId(), fw::EventHandler::Of(&OnBusinessToUI));
        report.Init();
    }
    ~ReportRig() {
        report.Clear();
        // A handler made afresh from the same function has to match the one subscribed in the
        // constructor.
        UnsubscribeGameEvent(BusinessToUIEvent::EventId(), fw::EventHandler::Of(&OnBusinessToUI));
    }
};

TEST(BattleReportTest, AListedSkillsDamageBetweenStartAndEndIsSummedForTheBattleForm) {
    ReportRig rig;
    FireGameEvent(nullptr, BattleReportStartRecordRequestEvent::Create(kListedSkill));
    rig.h.Step();
    FireGameEvent(nullptr, BattleReportRecordDamageRequestEvent::Create(kListedSkill, -5, 40));
    FireGameEvent(nullptr, BattleReportRecordDamageRequestEvent::Create(kListedSkill, -6, 2));
    // Skill 0 is not the recorded one, so its 500 stays out and the sum is 40 + 2 = 42.
    FireGameEvent(nullptr, BattleReportRecordDamageRequestEvent::Create(0, -6, 500));
    rig.h.Step();
    FireGameEvent(nullptr, BattleReportEndRecordRequestEvent::Create(kListedSkill));
    rig.h.Step();
    // The first step delivers the end request; the total it sends to the form is itself an event
    // and arrives on the second.
    rig.h.Step();
    ASSERT_EQ(g_Shown.size(), 1u);
    EXPECT_EQ(g_Shown[0], (std::vector<int>{1001, 42})) << "role id = skill id / 10, then the total";
    BattleReportRecorder* recorder = rig.report.GetRecorder(kListedSkill);
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(recorder->IsStarted());
    EXPECT_EQ(recorder->Records().size(), 2u);

    rig.report.RecordDamage(kListedSkill, -5, 9);
    EXPECT_EQ(recorder->Records().size(), 2u) << "an ended recorder takes nothing";
    rig.report.StartRecord(kListedSkill);
    EXPECT_TRUE(recorder->Records().empty()) << "a new start begins a new sum";
}

TEST(BattleReportTest, UnlistedSkillsAndZeroTotalsShowNothing) {
    ReportRig rig;
    rig.report.StartRecord(20011);
    EXPECT_EQ(rig.report.GetRecorder(20011), nullptr) << "not listed: no recorder";
    rig.report.RecordDamage(20011, -5, 40);
    rig.report.EndRecord(20011);

    rig.report.StartRecord(kListedSkill);
    rig.report.RecordDamage(kListedSkill, -5, 0);
    rig.report.EndRecord(kListedSkill);
    rig.h.Step();
    EXPECT_TRUE(g_Shown.empty());
}

} // namespace
} // namespace game
