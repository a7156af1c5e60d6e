// The boss kinds' own mechanics on the saw man's shipped model: the saw man's change of state held at
// 10 HP, its fire mode's effects and sound channel and its low-HP tip; the bride's phantoms and the tip
// of a reborn bride.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "framework/SoundComponent.h"
#include "game/core/SoundExtension.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/BattleFormPopupBubbleArgs.h"
#include "game/enemy/BossKinds.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/Buff.h"
#include "game/entity/DamageInfo.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "support/BattleHarness.h"

namespace game {
namespace bosskindstest {

using battletest::BattleHarness;
using battletest::TestMode;

// Puts the saw man and the bride through a real battle at 1/64 s a frame and reads the outcome
// from outside: hit points, subscriptions, effects, started sounds and tip bubbles. The battle has
// to be running and the bubble listener in place before a boss is added, and adding one also takes
// it through its birth. A response takes effect at once, while buffs, effects and bubbles are read
// after further frames. Table cases build a new rig each, so no state leaks from one case into the
// next.
constexpr int kMonster = 94010;
constexpr int kSawMan = Boss_EleSawMan::TipMonsterId;

// The handler below captures this rig's address, so a rig has to stay where it was built.
struct Rig {
    explicit Rig(const char* className, const char* skills = "40011") {
        // Both boss kinds stand on the same model, so only the class name and the skill list tell
        // the cases apart.
        h.AddMonster(kMonster, {{"ClassName", className},
                                {"AssetName", "Boss_EleSawMan"},
                                {"MonsterType", "4"},
                                {"IsShowTimeLine", "True"},
                                {"Hp", "1000"},
                                {"ShapeFactor", "1"},
                                {"Skill", skills}});
        mode = &h.StartBattle(std::make_unique<TestMode>(), {0.f, 0.f, 1.f});
        // Subscribed before any boss is added, so that a bubble raised during a birth is recorded
        // too.
        h.events->Subscribe(BattleFormPopupBubbleArgs::EventId(),
                            fw::EventHandler::Bind(this, "tips", [this](void*, const fw::GameEventArgs& e) {
                                const auto& bubble = static_cast<const BattleFormPopupBubbleArgs&>(e);
                                // Text and duration are joined into one string, so a single
                                // comparison checks both: 6 seconds reads
                                // "text_Tips_10001/6.000000", with the six decimals std::to_string
                                // gives.
                                tips.push_back(bubble.showText + "/" + std::to_string(bubble.duration));
                            }));
    }
    // Shows a boss and takes it through its birth. The attributes come from the hp argument and
    // not from the row's Hp, and the rebirth mark is set before the boss is added, because the
    // boss may read it as soon as it appears.
    template <class T> T* Add(int monsterId = kMonster, float hp = 1000.f, bool reborn = false) {
        auto data = std::make_shared<EnemyData>(monsterId);
        data->Attributes().Init(combattest::Stats(hp));
        data->m_IsRebirth = reborn;
        T* boss = h.AddEnemy<T>(*mode, data);
        h.Step(2);
        boss->ShowRenderer(true);
        boss->EnemyToBeBorn();
        h.Step();
        return boss;
    }
    void Respond(BossExhibitEnum type) {
        // Fired at once and not queued, so a hit on the test's next line already meets the boss's
        // new state.
        h.events->FireNow(this, BattleBossShowResponseEventArgs::Create(type, BattleModeEnum::CHAPTER));
    }
    int EffectsOf(int effectId) { return static_cast<int>(h.EffectsOf(effectId).size()); }
    // The sounds asked for since the last call (the shipped sounds in use).
    int NewSounds() {
        // Counts the serial ids not met before. A sound found both loading and playing counts once
        // because both lists feed one set; one that started and ended between two calls is missed,
        // so call this right after the action under test.
        int fresh = 0;
        for (int id : sound->GetAllLoadingSoundSerialIds())
            fresh += heard.insert(id).second ? 1 : 0;
        for (const fw::SoundRequest* playing : sound->PlayingSounds())
            fresh += heard.insert(playing->serialId).second ? 1 : 0;
        return fresh;
    }

    BattleHarness h{1.f / 64.f};
    // Runs while the members are initialised, so the zombie sound group exists before the
    // constructor's body starts the battle. It uses h, which therefore has to stay declared above
    // it.
    fw::SoundComponent* sound = [this] {
        fw::SoundComponent* shipped = &h.UseShippedSounds();
        fw::SoundGroupConfig zombies;
        zombies.agentCount = 16;
        shipped->AddSoundGroup(SoundExtension::ZombieSoundGroup, zombies);
        return shipped;
    }();
    std::set<int> heard;
    TestMode* mode = nullptr;
    std::vector<std::string> tips;
};

// Defences are ignored so that the number given is the number lost, which the exact HP sums in the
// tests rely on.
std::shared_ptr<DamageInfo> Hit(int damage) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->IgnoreDefenses = true;
    return hit;
}

// A target without a buff manager counts as one without the buff.
bool HasBuff(const TargetableObject& target, int buffId) {
    const BattleBuffManager* buffs = target.GetBattleBuffManager();
    if (buffs == nullptr) return false;
    for (const auto& buff : buffs->Buffs())
        if (buff->BuffId() == buffId) return true;
    return false;
}

TEST(BossKindsTest, ASawManWithAChangeOfStateSkillKeepsFightingAtTenHpUntilTheChangeOfStateHasBeenShown) {
    Rig rig("Boss_EleSawMan", "40011,2105");
    auto* saw = rig.Add<Boss_EleSawMan>();
    ASSERT_TRUE(saw->HasChangeStateSkill());
    // Twice the HP left is lethal by a wide margin, yet the boss stops at 10 and not at 0.
    saw->ApplyDamage(Hit(2 * saw->CurHp()));
    EXPECT_EQ(saw->CurHp(), 10);
    EXPECT_FALSE(saw->IsDeaded());
    saw->ApplyDamage(Hit(500));
    EXPECT_EQ(saw->CurHp(), 10) << "every lethal hit is held until the change of state";
    // Same event, other type: the boss has to look at the type and not only at the event's
    // arrival.
    rig.Respond(BossExhibitEnum::ENTER);
    saw->ApplyDamage(Hit(500));
    EXPECT_EQ(saw->CurHp(), 10) << "an entry response changes nothing";
    // This lifts the guard, so the same 500 that was held twice above now kills from 10 HP.
    rig.Respond(BossExhibitEnum::CHANGESTATE);
    saw->ApplyDamage(Hit(500));
    EXPECT_TRUE(saw->IsDeaded());
}

TEST(BossKindsTest, ASawManIsGuardedByAnyOfItsThreeChangeOfStateSkillsAndDiesOfItsFirstLethalHitWithout) {
    const struct {
        const char* skills;
        // The last row carries a change of state skill alone, so the guard does not depend on a
        // second skill beside it.
        bool guarded;
    } cases[] = {{"40011", false}, {"40011,2005", true}, {"40011,2105", true}, {"2205", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skills);
        Rig rig("Boss_EleSawMan", c.skills);
        auto* saw = rig.Add<Boss_EleSawMan>();
        EXPECT_EQ(saw->HasChangeStateSkill(), c.guarded);
        saw->ApplyDamage(Hit(2000));
        EXPECT_EQ(saw->IsDeaded(), !c.guarded);
        if (c.guarded) {
            EXPECT_EQ(saw->CurHp(), 10);
        }
    }
}

TEST(BossKindsTest, OnlyTheFirstSawManSaysItsLowHpTipOnceBelowAFifthOfItsHp) {
    // The same class runs under both ids, so a difference in the tips can only come from the
    // monster id.
    for (int monster : {kSawMan, kMonster}) {
        Rig rig("Boss_EleSawMan");
        auto* saw = rig.Add<Boss_EleSawMan>(monster);
        const int max = saw->MaxHp();
        // With a maximum of 1000 this hit takes 800 and leaves 200, exactly a fifth. The next hit
        // leaves 199 and brings the tip.
        saw->ApplyDamage(Hit(max - max / 5));
        rig.h.Step(2);
        EXPECT_TRUE(rig.tips.empty()) << "exactly a fifth left is not below it";
        saw->ApplyDamage(Hit(1));
        rig.h.Step(2);
        // A second hit below the mark shows that the tip is not said again.
        saw->ApplyDamage(Hit(1));
        rig.h.Step(2);
        if (monster == kSawMan)
            EXPECT_EQ(rig.tips, std::vector<std::string>{"text_Tips_10001/" + std::to_string(6.f)});
        else
            EXPECT_TRUE(rig.tips.empty()) << "monster " << monster;
    }
}

TEST(BossKindsTest, ASawManInFireModeShowsTheFireEffectsAndSoundsOnTheOtherChannel) {
    struct Case {
        bool fire;
        int skill12;
        int skill3;
    };
    for (const Case c : {Case{false, 200103, 200105}, Case{true, 200106, 200108}}) {
        Rig rig("Boss_EleSawMan");
        auto* saw = rig.Add<Boss_EleSawMan>();
        // Buff 300 is what puts the saw man in fire mode; the frame after it comes before the mode
        // is checked.
        if (c.fire) saw->AddBuff(nullptr, 300, 0.f);
        rig.h.Step();
        ASSERT_EQ(saw->IsFireMode(), c.fire);
        // The first two events each spawn an effect whose id depends on the mode. The third
        // switches on the saw effect the boss carries itself, which is why it is read through
        // SawEffect and not counted.
        saw->PlayEffect_Event("Skill_1_2");
        saw->PlayEffect_Event("Skill_3");
        saw->PlayEffect_Event("Skill_2_2");
        rig.h.Step(2);
        EXPECT_EQ(rig.EffectsOf(c.skill12), 1) << "fire " << c.fire;
        EXPECT_EQ(rig.EffectsOf(c.skill3), 1) << "fire " << c.fire;
        // The other mode's effect must be missing, or showing both sets at once would pass.
        EXPECT_EQ(rig.EffectsOf(c.fire ? 200103 : 200106), 0);
        ASSERT_NE(saw->SawEffect(c.fire), nullptr);
        EXPECT_TRUE(saw->SawEffect(c.fire)->GetGameObject().ActiveSelf());
        EXPECT_TRUE(saw->SawEffect(c.fire)->IsPlaying());
        EXPECT_FALSE(saw->SawEffect(!c.fire)->GetGameObject().ActiveSelf());
        // This event ends what Skill_2_2 began: the effect stops playing.
        saw->PlayEffect_Event("Skill_2_3");
        EXPECT_FALSE(saw->SawEffect(c.fire)->IsPlaying());
    }
}

TEST(BossKindsTest, ASawManSoundsOnTheFirstChannelOutsideFireModeAndOnTheThirdInIt) {
    for (bool fire : {false, true}) {
        SCOPED_TRACE(fire ? "fire" : "normal");
        Rig rig("Boss_EleSawMan");
        auto* saw = rig.Add<Boss_EleSawMan>();
        if (fire) saw->AddBuff(nullptr, 300, 0.f);
        rig.h.Step();
        ASSERT_EQ(saw->IsFireMode(), fire);
        // Marks the sounds of the birth as heard, so the counts below hold only what the audio
        // events start.
        rig.NewSounds();
        // Both channels are asked for the same sound, so the mode alone decides which of them is
        // heard.
        saw->PlayAudio_Event_1(30301);
        EXPECT_EQ(rig.NewSounds(), fire ? 0 : 1) << "the first channel";
        saw->PlayAudio_Event_3(30301);
        EXPECT_EQ(rig.NewSounds(), fire ? 1 : 0) << "the third channel";
        saw->PlayAudio_Event_1(0);
        saw->PlayAudio_Event_3(0);
        EXPECT_EQ(rig.NewSounds(), 0) << "sound 0 is none";
    }
}

TEST(BossKindsTest, ASawManClearedAwayAndShownAgainListensToTheResponsesOnce) {
    Rig rig("Boss_EleSawMan", "40011,2105");
    // Other listeners may already be there, so the counts are compared with this one and not with
    // zero.
    const int before = rig.h.events->Count(BattleBossShowResponseEventArgs::EventId());
    ASSERT_NE(rig.Add<Boss_EleSawMan>(), nullptr);
    EXPECT_EQ(rig.h.events->Count(BattleBossShowResponseEventArgs::EventId()), before + 1);
    rig.mode->Enemies().ClearAllActiveEnemy();
    rig.h.Step(3);
    EXPECT_EQ(rig.h.events->Count(BattleBossShowResponseEventArgs::EventId()), before)
        << "a saw man cleared away lets go of the responses";
    // Had the first show kept its subscription, the count would now be two above the start instead
    // of one.
    auto* again = rig.Add<Boss_EleSawMan>();
    EXPECT_EQ(rig.h.events->Count(BattleBossShowResponseEventArgs::EventId()), before + 1);
    EXPECT_TRUE(again->IsCanChangeState()) << "a new show is guarded again";
    // The guard has to be lifted first, or the 5000 would leave the boss at 10 HP. Dying then
    // releases the subscription just as clearing away did.
    rig.Respond(BossExhibitEnum::CHANGESTATE);
    again->ApplyDamage(Hit(5000));
    ASSERT_TRUE(again->IsDeaded());
    rig.h.Step(3);
    EXPECT_EQ(rig.h.events->Count(BattleBossShowResponseEventArgs::EventId()), before);
}

// The first renderer among the bride's children: her main body.
engine::Renderer* MainRenderer(Boss_Bride& bride) {
    auto renderers = bride.GetGameObject().FindAllInChildren<engine::Renderer>(true);
    return renderers.empty() ? nullptr : renderers.front();
}

TEST(BossKindsTest, ABrideIsMirroredWhileAnyPhantomLivesAndLosesHerMirrorBuffWithTheLast) {
    Rig rig("Boss_Bride");
    auto* bride = rig.Add<Boss_Bride>();
    // The buff is given by hand because no real phantoms are spawned here; the calls below only
    // move their count.
    bride->AddBuff(nullptr, Boss_Bride::MirrorBuff, 0.f);
    rig.h.Step();
    ASSERT_TRUE(HasBuff(*bride, Boss_Bride::MirrorBuff));
    // Two phantoms are counted, so the first loss leaves one and the second loss leaves none.
    bride->UpdateMirrorCount(true);
    bride->UpdateMirrorCount(true);
    bride->SetMainRender(false);
    EXPECT_EQ(bride->fightStateEnum, FightStateEnum::NO_SELECTED_AND_NO_HURT);
    bride->UpdateMirrorCount(false);
    EXPECT_EQ(bride->GetMirrorCount(), 1);
    EXPECT_EQ(bride->fightStateEnum, FightStateEnum::NO_SELECTED_AND_NO_HURT);
    bride->SetMainRender(true);
    EXPECT_EQ(bride->fightStateEnum, FightStateEnum::NO_SELECTED_AND_NO_HURT)
        << "asked for the main body while a phantom lives, she stays mirrored";
    ASSERT_NE(MainRenderer(*bride), nullptr);
    EXPECT_FALSE(MainRenderer(*bride)->Enabled()) << "the main body is not shown";
    EXPECT_FALSE(bride->IsCanSelected);
    const int hp = bride->CurHp();
    bride->ApplyDamage(Hit(100));
    EXPECT_EQ(bride->CurHp(), hp) << "not hurt while mirrored";
    // Losing the last phantom brings the main body back by itself: SetMainRender is not called
    // again before the checks.
    bride->UpdateMirrorCount(false);
    EXPECT_EQ(bride->GetMirrorCount(), 0);
    EXPECT_EQ(bride->fightStateEnum, FightStateEnum::SELECTED_AND_HURT);
    EXPECT_TRUE(MainRenderer(*bride)->Enabled());
    // The buff is looked for one frame later, unlike the state and the renderer, which are checked
    // at once.
    rig.h.Step();
    EXPECT_FALSE(HasBuff(*bride, Boss_Bride::MirrorBuff));
}

TEST(BossKindsTest, OnlyARebornBrideSaysHerTip) {
    for (bool reborn : {false, true}) {
        Rig rig("Boss_Bride");
        auto* bride = rig.Add<Boss_Bride>(kMonster, 1000.f, reborn);
        rig.h.Step(2);
        // No phantom is counted at the start of either life, so rebirth changes the tip and not
        // the count.
        EXPECT_EQ(bride->GetMirrorCount(), 0);
        if (reborn)
            EXPECT_EQ(rig.tips, std::vector<std::string>{"text_Tips_10002/" + std::to_string(6.f)});
        else
            EXPECT_TRUE(rig.tips.empty());
    }
}

} // namespace bosskindstest
} // namespace game
