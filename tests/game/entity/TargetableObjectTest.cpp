// Targetable objects and entity showing: serial data ids, placement from the data, invincibility, the
// buff filter and the buff-to-state mapping, damage-taken scaling, the hide reset and the data pools.
#include <gtest/gtest.h>

#include "game/enemy/Enemy.h"
#include "game/enemy/NormalEnemy.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/GameEntityData.h"
#include "game/entity/ShieldManager.h"
#include "game/entity/SkillManager.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

using combattest::CombatHarness;
using combattest::DataWith;
using combattest::Stats;

// The three data classes draw from one counter, so the ids fall by one across types. The
// constructor argument sets TypeId, not the id. The exact values need a fresh counter: another
// data object made before these would shift them.
TEST(EntityShowTest, DataIdsRunFromMinusOneAndAnEntityIsPlacedFromItsData) {
    CombatHarness h;
    auto plain = std::make_shared<SceneEntityData>();
    auto enemy = std::make_shared<TargetableObjectData>(10010);
    auto effect = std::make_shared<SceneEntityData>(7);
    EXPECT_EQ(plain->Id(), -1);
    EXPECT_EQ(enemy->Id(), -2);
    EXPECT_EQ(effect->Id(), -3);
    EXPECT_EQ(plain->TypeId, 0);
    EXPECT_EQ(plain->Name, "Entity_-1");
    EXPECT_EQ(plain->Scale, (engine::Vector3{1.f, 1.f, 1.f}));

    auto data = DataWith<EnemyData>(Stats(100.f));
    data->Name = "Zombie";
    data->Position = {1.f, 0.f, 2.f};
    data->Scale = {2.f, 2.f, 2.f};
    Enemy* shown = h.Show<NormalEnemy>(data);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Id(), data->Id());
    // The id is negative, so its minus sign becomes part of the object's name, as in Zombie-4 for
    // an id of -4.
    EXPECT_EQ(shown->GetGameObject().Name(), "Zombie" + std::to_string(data->Id()))
        << "a monster's name ends in its id";
    EXPECT_EQ(shown->CachedTransform().Position(), (engine::Vector3{1.f, 0.f, 2.f}));
    EXPECT_EQ(shown->CachedTransform().LocalScale(), (engine::Vector3{2.f, 2.f, 2.f}));
    EXPECT_EQ(shown->GetEntity()->GetEntityGroup()->Name(), "Enemy");
}

// A hidden entity goes back to its group's pool and is not destroyed, which is why the same
// pointer can be passed to HideEntity a second time.
TEST(EntityShowTest, AHideOffersTheDataOnceAndHidesOnceAndAnUnknownIdHidesNothing) {
    CombatHarness h;
    TargetableObject* target = h.Spawn(Stats(100.f));
    ASSERT_NE(target, nullptr);
    const int id = target->Id();
    EXPECT_FALSE(EntityExtension::HideGameEntity(-999));
    h.Step(); // the shown event
    // Cleared after the frame that delivers the shown event, so that the check for an empty log
    // covers the two hides alone.
    h.log.Clear();
    EntityExtension::HideEntity(target);
    EntityExtension::HideEntity(target);
    EXPECT_FALSE(h.entities->HasEntity(id));
    EXPECT_EQ(h.entities->GetEntityGroup("Enemy")->PooledCount(), 1) << "hidden once";
    EXPECT_TRUE(h.log.Lines().empty()) << "the second hide finds nothing to hide";
}

// Recycling does not lead to reuse: the request after it gets another object with another id. The
// test still holds the first object, so the two addresses cannot coincide by chance.
TEST(EntityShowTest, TheDataPoolMakesANewDataObjectForEveryRequest) {
    CombatHarness h;
    auto& pools = BattleEntityDataPoolManager::Instance();
    std::shared_ptr<TargetableObjectData> first = pools.GetData<TargetableObjectData>(3001);
    pools.RecycleData<SceneEntityData>(first);
    std::shared_ptr<TargetableObjectData> second = pools.GetData<TargetableObjectData>(3001);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->TypeId, 3001);
    EXPECT_EQ(second->TypeId, 3001);
    EXPECT_NE(first->Id(), second->Id());
}

// Plain SceneEntityData is enough to place the entity, so the show succeeds and only logs an
// error. The object then lives without managers and counts as dead, and both a buff request and a
// frame update have to cope with that.
TEST(EntityShowTest, ATargetableShownWithoutTargetableDataHasNoManagers) {
    CombatHarness h;
    auto data = std::make_shared<SceneEntityData>();
    data->AssetName = "Role/Player/PlayerSystem";
    TargetableObject* target = h.Show<TargetableObject>(data);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "Targetable object data is invalid."));
    EXPECT_EQ(target->GetBattleBuffManager(), nullptr);
    EXPECT_TRUE(target->IsDead());
    target->AddBuff(nullptr, 10001, 0.f); // refused without managers
    h.Step();
}

// Two calls of 2 s give 4 s in total. The check at 3.5 s tells this from a timer that is merely
// restarted, which would already be out.
TEST(TargetableObjectTest, TimedInvincibilitiesAddUpAndBlockOnlyConsumption) {
    CombatHarness h(0.5f);
    TargetableObject* target = h.Spawn(Stats(100.f));
    target->SetInvincible(2.f);
    target->SetInvincible(2.f);
    h.Step(); // 0.5 s
    EXPECT_TRUE(target->IsInvincible());
    // The int and float forms are separate overloads, and invincibility has to stop both.
    target->ConsumeHP(30);
    target->ConsumeHP(30.f);
    EXPECT_EQ(target->CurHp(), 100);
    h.Step(6); // 3.5 s
    EXPECT_TRUE(target->IsInvincible());
    target->SetLoopInvincible(true);
    h.Step(2); // 4.5 s: the timer is out, the loop flag holds
    EXPECT_TRUE(target->IsInvincible());
    // The state is recomputed in the frame update, so clearing the flag needs one more step before
    // it shows.
    target->SetLoopInvincible(false);
    h.Step();
    EXPECT_FALSE(target->IsInvincible()) << "falls the frame after both are gone";
    target->ConsumeHP(30);
    EXPECT_EQ(target->CurHp(), 70);
    // 70 + 20.9 is 90.9, and CurHp reports whole points, so 90.
    target->AddHP(20.9f);
    EXPECT_EQ(target->CurHp(), 90);
}

// The object reads its own copy of the active flag and HP, which the data keeps up to date. Each
// block writes through a different path, since a path that skipped the update would leave the
// object showing an old state.
TEST(TargetableObjectTest, TheActiveFlagAndDeathFollowEveryWriteOfTheDataAndOfItsAttributes) {
    CombatHarness h;
    auto data = DataWith<EnemyData>(Stats(100.f));
    Enemy* shown = h.Show<NormalEnemy>(data);
    ASSERT_NE(shown, nullptr);
    data->IsActive = true;
    data->Attributes().Init(Stats(100.f));
    EXPECT_TRUE(shown->IsActive());
    EXPECT_FALSE(shown->IsDead());
    data->IsActive = false;
    EXPECT_FALSE(shown->IsActive());
    shown->SetActive(true);
    EXPECT_TRUE(shown->IsActive());
    EXPECT_TRUE(data->IsActive);

    // 100 - 99.5 leaves 0.5. Death means less than one whole point, so the object is dead although
    // the value is above 0, and adding 1 brings it back at 1.5.
    data->Attributes().ConsumeHP(99.5f);
    EXPECT_TRUE(shown->IsDead()) << "0.5 HP is no whole point";
    data->AddHP(1);
    EXPECT_FALSE(shown->IsDead());
    // Writing into a layer does not change the final values by itself. CalculateFinalAttrData
    // takes the -5 in, and 1.5 less 5 is below one point.
    data->Attributes().ConsumeAttr().AddAttr(AttributeTypeEnum::HP, -5.f);
    data->Attributes().CalculateFinalAttrData();
    EXPECT_TRUE(shown->IsDead()) << "a layer written by hand, then the recomputation";
    // Init also drops what was consumed before, so HP is the full 40 and not 40 less the earlier
    // loss.
    data->Attributes().Init(Stats(40.f));
    EXPECT_FALSE(shown->IsDead());
    EXPECT_EQ(shown->CurHp(), 40);

    // Hidden and shown again on other data, the object follows the new data alone.
    EntityExtension::HideEntity(shown);
    auto next = DataWith<EnemyData>(Stats(10.f));
    Enemy* again = h.Show<NormalEnemy>(next);
    ASSERT_NE(again, nullptr);
    next->IsActive = true;
    // The old data is still alive through this pointer. Its writes must no longer reach the
    // object, so hiding has to undo the binding made by the first show.
    data->IsActive = false;
    data->EmtyHP();
    EXPECT_TRUE(again->IsActive());
    EXPECT_FALSE(again->IsDead());
    next->EmtyHP();
    EXPECT_TRUE(again->IsDead());
}

// BindVitals fills the struct at once and then writes each change into it, so the struct must stay
// alive for as long as it is bound. One data object serves one struct at a time.
TEST(TargetableObjectTest, ADataObjectKeepsOnlyTheCopyBoundLastAndCopiedAttributesKeepNone) {
    TargetableObjectData data;
    data.Attributes().Init(Stats(100.f));
    data.IsActive = true;
    FighterVitals first;
    FighterVitals second;
    data.BindVitals(first);
    EXPECT_TRUE(first.bound && first.active && first.hasHp);
    EXPECT_EQ(first.hp, 100.f);
    data.BindVitals(second);
    EXPECT_FALSE(first.bound) << "the first copy is no longer kept";
    data.ConsumeHP(30);
    data.IsActive = false;
    // Losing the binding does not wipe the first struct. It keeps the values it had when the
    // second one took over.
    EXPECT_EQ(first.hp, 100.f);
    EXPECT_TRUE(first.active);
    EXPECT_EQ(second.hp, 70.f);
    EXPECT_FALSE(second.active);
    data.UnbindVitals(first); // not the bound one: nothing changes
    EXPECT_TRUE(second.bound);

    // The copy takes the values but not the binding. If it took both, healing the copy by 30 would
    // raise second.hp from 70 to 100.
    Attributes copied = data.Attributes();
    copied.AddHP(30);
    EXPECT_EQ(second.hp, 70.f) << "a copy of the attributes writes to no fighter";
    data.UnbindVitals(second);
    EXPECT_FALSE(second.bound);
    // The data is healed to full, but with nothing bound the struct stays at its last value.
    data.FullHP();
    EXPECT_EQ(second.hp, 70.f);
}

// The product is rounded up: 10 * 1.25 = 12.5 gives 13 and 3 * 0.5 = 1.5 gives 2, while the exact
// 7 stays 7. The four hits come to 22 at most, so the target with 100 HP is alive for each of
// them.
TEST(TargetableObjectTest, DamageTakenIsScaledAndRoundedUp) {
    CombatHarness h;
    TargetableObject* target = h.Spawn(Stats(100.f));
    struct Case {
        float multiple;
        int damage;
        int expected;
    };
    for (const Case& c : {Case{1.25f, 10, 13}, Case{0.f, 10, 0}, Case{1.f, 7, 7}, Case{0.5f, 3, 2}}) {
        AttributeData& chip = target->Attributes()->ChipAttr();
        // The attribute holds the difference from 1, so a multiple of 1.25 is stored as 0.25. It
        // is set and not added, which keeps one case from building on the last.
        chip.SetAddDamageMultiple(c.multiple - 1.f);
        target->Attributes()->CalculateFinalAttrData();
        // ApplyDamage writes the scaled number back into the hit, so each case needs a new one.
        auto hit = std::make_shared<DamageInfo>();
        hit->Damage = c.damage;
        target->ApplyDamage(hit);
        EXPECT_EQ(hit->Damage, c.expected) << c.multiple;
    }
}

// AddBuff applies two separate filters: one looks at whether the target is dead, the other at what
// the caster carries.
TEST(TargetableObjectTest, ADeadObjectTakesOnlyFreezesAndTimeStopsAndANovaCasterCannotPoison) {
    CombatHarness h;
    h.tables.Add<DRBuff>(90001, {{"BuffType", "19"}, {"BuffSec", "2"}, {"BuffCategory", "DEBUFF"}});
    h.tables.Add<DRBuff>(90002, {{"BuffType", "11002"}, {"BuffSec", "9"}, {"BuffCategory", "BUFF"}});
    TargetableObject* corpse = h.Spawn(Stats(100.f));
    TargetableObject* caster = h.Spawn(Stats(100.f, 50.f));
    TargetableObject* victim = h.Spawn(Stats(100.f));
    corpse->ConsumeHP(100);
    ASSERT_TRUE(corpse->IsDead());
    corpse->AddBuff(caster, 10005, 0.f); // poison
    corpse->AddBuff(caster, 10001, 0.f); // freeze
    corpse->AddBuff(caster, 90001, 0.f); // time stop
    EXPECT_FALSE(corpse->IsHaveBuff(BuffType::中毒));
    EXPECT_TRUE(corpse->IsHaveBuff(BuffType::冰冻)) << "a frozen corpse";
    EXPECT_TRUE(corpse->IsBeStopTime);

    // The caster puts the buff on itself. The victim has nothing special, so the refused poison
    // comes from the caster's state, and the bleed from the same caster shows that only poison is
    // blocked.
    caster->AddBuff(caster, 90002, 0.f);
    victim->AddBuff(caster, 10005, 0.f);
    victim->AddBuff(caster, 10004, 0.f); // a bleed still lands
    EXPECT_FALSE(victim->IsHaveBuff(BuffType::中毒));
    EXPECT_TRUE(victim->IsHaveBuff(BuffType::流血));
}

TEST(TargetableObjectTest, BuffsSwitchStatesByTypeAndByEffectAndTheHideResetsTheFlags) {
    CombatHarness h;
    h.tables.Add<DRBuff>(90003, {{"BuffType", "12"}, {"BuffSec", "9"}, {"BuffCategory", "DEBUFF"}});
    h.tables.Add<DRBuff>(90004, {{"BuffType", "13"}, {"BuffSec", "9"}, {"BuffCategory", "DEBUFF"}});
    h.tables.Add<DRBuff>(90005, {{"BuffType", "16"}, {"BuffSec", "9"}, {"BuffCategory", "BUFF"}});
    // Overrides the state hook and notes each call, which shows both that the buff reaches Frozen
    // and that removing it calls the hook again with false.
    struct Recorder : TargetableObject {
        std::vector<std::string> calls;
        void Frozen(bool on) override { calls.push_back(std::string("Frozen ") + (on ? "on" : "off")); }
    };
    TargetableObject* target = h.Spawn(Stats(100.f));
    target->AddBuff(nullptr, 90003, 0.f);
    EXPECT_FALSE(target->IsCanAttack);
    target->RemoveBuff(90003);
    EXPECT_TRUE(target->IsCanAttack);

    // The attack ban is put on again so that the hide below finds switched flags to restore.
    target->AddBuff(nullptr, 90003, 0.f);
    target->AddBuff(nullptr, 90004, 0.f);
    target->AddBuff(nullptr, 90005, 0.f);
    EXPECT_FALSE(target->IsCanUltimateSkill);
    EXPECT_TRUE(target->IsMissControl);

    Recorder* recorder = h.Spawn<Recorder>(Stats(100.f));
    recorder->AddBuff(nullptr, 10001, 0.f);
    recorder->RemoveBuff(10001);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Frozen on", "Frozen off"}));

    // Set by hand with no buff behind it, so removing buffs alone would not clear it. The hide has
    // to reset the flag itself.
    target->IsInAir = true;
    EntityExtension::HideEntity(target);
    EXPECT_TRUE(target->IsCanAttack);
    EXPECT_TRUE(target->IsCanUltimateSkill);
    EXPECT_FALSE(target->IsMissControl);
    EXPECT_FALSE(target->IsInAir);
}

TEST(TargetableObjectTest, AFighterShownAgainFromThePoolKeepsNoBuffShieldOrSkillOfItsLastShow) {
    CombatHarness h;
    TargetableObject* first = h.Spawn(Stats(100.f));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsHaveBuff(BuffType::冰冻));
    // ConsumeShield returns the damage the shield did not absorb, so with no shield all 30 comes
    // back.
    EXPECT_EQ(first->ConsumeShield(30), 30) << "no shield before the first";
    first->AddBuff(nullptr, 10001, 0.f); // freeze
    auto shield = std::make_shared<ShieldData>();
    shield->numberMax = shield->number = 50;
    first->AddShield(shield);
    SkillData skill;
    skill.ID = 7;
    first->GetSkillManager()->AddSKill(skill);
    // These three checks make sure the first show really held a buff, a shield and a skill.
    // Without them, finding none later would prove nothing.
    ASSERT_TRUE(first->IsHaveBuff(BuffType::冰冻));
    ASSERT_EQ(first->Shield(), 50.f);
    ASSERT_TRUE(first->GetSkillManager()->HasSkill(7));

    EntityExtension::HideEntity(first);
    h.Step();
    TargetableObject* again = h.Spawn(Stats(100.f));
    // The rest has meaning only on the same instance, because a newly made object would be empty
    // anyway.
    ASSERT_EQ(again, first) << "the pooled instance is shown again";
    EXPECT_FALSE(again->IsHaveBuff(BuffType::冰冻));
    EXPECT_EQ(again->Shield(), 0.f);
    EXPECT_EQ(again->ConsumeShield(30), 30);
    ASSERT_NE(again->GetSkillManager(), nullptr);
    EXPECT_FALSE(again->GetSkillManager()->HasSkill(7));
    again->AddBuff(nullptr, 10001, 0.f);
    EXPECT_TRUE(again->IsHaveBuff(BuffType::冰冻)) << "the new show takes buffs as the first did";
}

} // namespace
} // namespace game
