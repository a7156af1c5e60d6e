// What the enemies use of the skill and battle-interface services: the usable skills of a monster's
// registry, the skill set-up action, the model's skill-effect map and the boss-HP and talk requests.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/EventHandler.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/BattleBossHpUptadeEventArgs.h"
#include "game/enemy/BattleFormPopupBubbleArgs.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/SkillManager.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;

// Checks the services enemies lean on, one test for each: the skill registry with the set-up
// action, the map from skill names to effects, and the battle interface. The registry test puts
// two skill rows on a live enemy and shows that using one removes it from the usable list while
// the other stays. The interface test listens on the event component, sends a request through
// BattleUIManager and runs a frame before reading what arrived. The effect map needs no battle, as
// it loads straight from JSON.
TEST(EnemySkillServicesTest, TheRegistryListsTheSkillsUsableNowAndTheSetUpActionFailsWithoutTheSkill) {
    BattleHarness h;
    auto& mode = h.StartBattle();
    h.tables.Add<DRMonsterSkill>(601, {{"SkillTrigger", "1"}, {"TriggerValue", "5"}});
    h.tables.Add<DRMonsterSkill>(602, {{"SkillTrigger", "3"}, {"TriggerValue", "1"}});
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(10.f));
    NormalEnemy* zombie = h.AddEnemy(mode, data);
    zombie->AddSkill(601);
    zombie->AddSkill(602);
    SkillManager* skills = zombie->GetSkillManager();
    EXPECT_EQ(skills->GetCanUseSKills(), (std::vector<int>{601, 602})) << "a cooldown skill starts ready";
    skills->UsedSkill(601);
    EXPECT_EQ(skills->GetCanUseSKills(), std::vector<int>{602}) << "used, it waits for its cooldown";

    EnemySkillBaseAction action;
    action.SetOwner(&zombie->GetGameObject());
    action.SkillId.SetValue(999);
    h.log.Clear();
    EXPECT_EQ(action.Tick(), bt::Status::Failure) << "a skill it does not hold fails the set-up";
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "没有999的数据"));
}

TEST(EnemySkillServicesTest, AModelMapsSkillNamesToEffectsAndRefusesABrokenList) {
    SkillEffectControl control;
    // An entry needs both a name and an id. A name that isn't in the list answers 0 below, while
    // an entry without its id makes the load throw.
    control.Load(nlohmann::json::parse(R"({"SkillEffects":[{"name":"Roar","id":200113}]})"));
    EXPECT_EQ(control.GetEffectIDbySkillName("Roar"), 200113);
    EXPECT_EQ(control.GetEffectIDbySkillName("Bite"), 0);
    EXPECT_THROW(control.Load(nlohmann::json::parse(R"({"SkillEffects":[{"name":"Roar"}]})")),
                 std::exception);
}

TEST(EnemySkillServicesTest, TheBattleInterfaceKeepsTalkTimesAndPassesBossHpAndBubbles) {
    BattleHarness h;
    std::vector<int> hp;
    h.events->Subscribe(BattleBossHpUptadeEventArgs::EventId(),
                        fw::EventHandler::Bind(&hp, "hp", [&](void*, const fw::GameEventArgs& e) {
                            const auto& update = static_cast<const BattleBossHpUptadeEventArgs&>(e);
                            // The flag is stored as 1 or 0 so that the whole event can be compared
                            // as one list of integers.
                            hp = {update.BossId, update.Hp, update.MaxHp, update.IsAddHp ? 1 : 0};
                        }));
    BattleUIManager& ui = BattleUIManager::Instance();
    ui.ShowTalkPanel(30.f);
    EXPECT_EQ(ui.TalkPanelTimes(), std::vector<float>{30.f});
    ui.UpdateBossHpShow(10040, 300, 1000, false);
    // The values are checked after a full frame, which gives an event queued by the call above
    // time to reach the handler.
    h.Step();
    EXPECT_EQ(hp, (std::vector<int>{10040, 300, 1000, 0}));

    auto* bubble = BattleFormPopupBubbleArgs::Create(ShoWType::BossTips, true, nullptr, "吼！", 2.f);
    EXPECT_EQ(bubble->showType, ShoWType::BossTips);
    EXPECT_EQ(bubble->showText, "吼！");
    EXPECT_FLOAT_EQ(bubble->duration, 2.f);
    // The arguments come from Create and are never fired here, so the test itself has to give them
    // back to the pool.
    fw::ReferencePool::Release(bubble);
}

} // namespace
} // namespace game
