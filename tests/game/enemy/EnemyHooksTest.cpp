// The monster's own answers to the buff system and the bomb blasts, and its effect hooks: the fight
// state's two flags, the HP a max-HP buff adds as it starts, a blast that passes over a monster in the
// air, and the effect, scale and lifetime each hook shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/entity/BuffUtility.h"
#include "game/entity/GameEffect.h"
#include "game/entity/GameEffectData.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;
using battletest::TestMode;

constexpr int kMaxHpBuff = 10010; // shipped: type 20001, 50 %
constexpr int kStunBuff = 10002;  // shipped: type 3

std::shared_ptr<EnemyData> HookedData(float hp) {
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(hp));
    return data;
}

// IgnoreDefenses makes the HP lost equal the number passed in, so the tests can count it directly:
// 150 off 200 leaves 50, and a blast of 30 off 100 leaves 70.
std::shared_ptr<DamageInfo> HookHit(int damage, DamageType type = DamageType::NORMAL) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->IgnoreDefenses = true;
    hit->DamageType = type;
    hit->isPlayeText = false;
    return hit;
}

// The battle starts in the constructor because Add dereferences mode. The mode pointer and the
// monsters handed out are borrowed, so they are good only as long as the rig is.
struct HookRig {
    HookRig() { mode = &h.StartBattle(); }
    NormalEnemy* Add(std::shared_ptr<EnemyData> data) { return h.AddEnemy(*mode, std::move(data)); }

    BattleHarness h;
    TestMode* mode = nullptr;
};

TEST(EnemyHooksTest, TheFightStateSetsSelectionAndHurtAndAnUnknownStateOnlyItself) {
    HookRig rig;
    NormalEnemy* zombie = rig.Add(HookedData(100.f));
    struct Case {
        int state;
        bool selectable;
        bool hurtable;
    };
    // The order matters: each state differs from the one before it, since setting the state a
    // monster already has does nothing. State 7 comes right after 1 and so shows the flags state 1
    // left, both false.
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{0, true, true},
                          Case{1, false, false}, Case{7, false, false}}) {
        zombie->SetFightState(static_cast<FightStateEnum>(c.state));
        EXPECT_EQ(static_cast<int>(zombie->fightStateEnum), c.state);
        EXPECT_EQ(zombie->IsCanSelected, c.selectable) << c.state;
        EXPECT_EQ(zombie->IsCanHurt, c.hurtable) << c.state;
    }
    // The state it already has changes nothing, not even flags set by hand.
    zombie->IsCanHurt = true;
    zombie->SetFightState(static_cast<FightStateEnum>(7));
    EXPECT_TRUE(zombie->IsCanHurt);
}

TEST(EnemyHooksTest, AMaxHpBuffAddsHalfTheBaseMaximumAsItStartsAndNothingAsItEnds) {
    HookRig rig;
    NormalEnemy* zombie = rig.Add(HookedData(200.f));
    // The monster is hurt first so that current and maximum HP differ. The gain is then seen to
    // come from the base maximum (200 x 0.5 = 100) and not from the 50 HP left, which would add
    // only 25.
    zombie->ApplyDamage(HookHit(150));
    ASSERT_EQ(zombie->CurHp(), 50);
    zombie->AddBuff(nullptr, kMaxHpBuff, 0.f);
    EXPECT_EQ(zombie->CurHp(), 150) << "200 x 0.5 added";
    EXPECT_EQ(zombie->MaxHp(), 300);
    // The line is matched as literal text, so its punctuation counts too: the first two colons are
    // full-width, the last two are ASCII with a space after them.
    EXPECT_TRUE(rig.h.log.Contains("基础最大血量：200,最终最大血量：300,增加倍数: 0.5,当前血量: 150"));
    const int before = zombie->CurHp();
    rig.h.Step(11 * 60); // the 10-s buff ends
    EXPECT_FALSE(zombie->IsHaveBuff(BuffType::血量上限));
    // Only an upper bound is checked: the end of the buff may lower the HP, but must not raise it
    // above the value before.
    EXPECT_LE(zombie->CurHp(), before) << "its end adds nothing";
    // The ending call is repeated by hand with no buff left, and it still must not add HP.
    zombie->AddMaxHp(false);
    EXPECT_LE(zombie->CurHp(), before);
}

TEST(EnemyHooksTest, ABlastHitsAMonsterOnTheGroundWithItsBuffsAndPassesOneInTheAir) {
    for (bool inAir : {false, true}) {
        HookRig rig;
        NormalEnemy* zombie = rig.Add(HookedData(100.f));
        zombie->IsInAir = inAir;
        auto blast = HookHit(30, DamageType::BOOM);
        // The blast carries a stun besides its damage, so the air case proves that both are
        // skipped and not just the HP loss.
        blast->BuffList = BuffUtility::GetBuffDataList({kStunBuff}, nullptr);
        zombie->BeBomb(blast);
        EXPECT_EQ(zombie->CurHp(), inAir ? 100 : 70) << inAir;
        EXPECT_EQ(zombie->IsHaveBuff(BuffType::眩晕), !inAir) << inAir;
    }
}

TEST(EnemyHooksTest, EachEffectHookShowsItsEffectWithItsScaleAndLifetime) {
    struct Case {
        const char* hook;
        std::function<void(Enemy&)> call;
        int effectId;
        float scale;
        float lifeTime;
    };
    // The lambdas below hold this vector by reference, so it has to stay in scope while the cases
    // run. It also differs from the monster's position, which shows that BoomDeathEffect and
    // MachineGunEffect place their effect at the monster and not at the argument.
    const engine::Vector3 none;
    const Case cases[] = {
        {"DropDownEffect", [](Enemy& e) { e.DropDownEffect(); }, 20002, 1.f, 5.f},
        {"BoomDeathEffect", [&](Enemy& e) { e.BoomDeathEffect(none); }, 20005, 1.f, 5.f},
        {"BoomDeathEffect in the air",
         [&](Enemy& e) {
             e.IsInAir = true;
             e.BoomDeathEffect(none);
         },
         100505, 1.f, 5.f},
        {"MachineGunEffect", [&](Enemy& e) { e.MachineGunEffect(none); }, 30005, 1.f, 3.f},
        {"Effect_BrokenHand", [](Enemy& e) { e.Effect_BrokenHand(); }, 20007, 1.f, 120.f},
        {"SelfBoomEffect", [](Enemy& e) { e.SelfBoomEffect(); }, 400121, 0.6f, 5.f},
        {"VariantEffect", [](Enemy& e) { e.VariantEffect(); }, 10024, 0.7f, 999.f},
        {"FreezeBodyBrokenEffect without a row", [](Enemy& e) { e.FreezeBodyBrokenEffect(); }, 40002, 1.f,
         3.f},
    };
    for (const Case& c : cases) {
        // Each case gets a battle of its own, so the count of one effect is exact and the IsInAir
        // flag set by the air case does not reach the next hook.
        HookRig rig;
        NormalEnemy* zombie = rig.Add(HookedData(100.f));
        // The monster is moved before the hook runs, because the effect takes its position from
        // the monster at that time.
        zombie->CachedTransform().SetPosition({3.f, 0.f, 4.f});
        c.call(*zombie);
        rig.h.Step();
        const auto shown = rig.h.EffectsOf(c.effectId);
        ASSERT_EQ(shown.size(), 1u) << c.hook;
        const GameEffectData& data = *shown[0]->EffectData();
        EXPECT_FLOAT_EQ(data.Scale.x, c.scale) << c.hook;
        EXPECT_FLOAT_EQ(data.LifeTime, c.lifeTime) << c.hook;
        if (c.effectId != 10024) {
            EXPECT_EQ(data.Position, (engine::Vector3{3.f, 0.f, 4.f})) << c.hook;
        }
    }
}

TEST(EnemyHooksTest, ATallMonstersBrokenIceIsTheLargeOne) {
    HookRig rig;
    auto elite = std::make_shared<EnemyData>(10030); // shipped, body height 2
    elite->m_BeCreateType = EnemyBeCreateType::TRIGGER;
    Enemy* enemy = rig.h.Show<Enemy>(elite);
    ASSERT_NE(enemy, nullptr);
    enemy->FreezeBodyBrokenEffect();
    rig.h.Step();
    // Both ids are checked, so showing the small ice along with the large one fails too. The
    // monster without a row in the table above gets 40002 from the same hook.
    EXPECT_EQ(rig.h.EffectsOf(40012).size(), 1u);
    EXPECT_TRUE(rig.h.EffectsOf(40002).empty());
}

} // namespace
} // namespace game
