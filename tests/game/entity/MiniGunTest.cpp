// The mini-gun turret: its states under held and released touches, the timing of its volleys, the
// bullets of a volley, the swing by the joystick, hits, the flash, its looks and its death.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/InstancedAnimationManager.h"
#include "engine/Renderer.h"
#include "engine/TouchJoystick.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/Fsm.h"
#include "game/battle/minigun/MiniGunBullets.h"
#include "game/core/InputManager.h"
#include "game/data/battle/DRMiniGun.h"
#include "game/entity/MiniGun.h"
#include "game/entity/MiniGunPhases.h"
#include "game/entry/TestComponent.h"
#include "game/skills/bullets/BulletBase.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"
#include "support/ZombieClips.h"

namespace game {
namespace {

using battletest::BattleHarness;
using battletest::TestMode;
using tabletest::Cells;

// Frames of an eighth of a second: every time below is exact in binary.
constexpr float kStep = 0.125f;
// Two frames long, as is the stop-fire time, so a few frames are enough to pass through every
// state.
constexpr float kPreFire = 0.25f;
constexpr float kStopFire = 0.25f;
constexpr float kFireInterval = 0.5f;
constexpr int kTurretId = 10007;

// A battle with one turret whose table row and settings are fixed here, plus a log of what the
// turret does. The settings are members and so are in place before the constructor's body creates
// the turret.
struct TurretRig {
    explicit TurretRig(int hp = 1000, int defense = 0) {
        // The row has to be in the table before the turret's data is created from its id further
        // down. The critical rate is zero, which keeps the damage of a bullet at the plain attack
        // value.
        h.tables.Add<DRMiniGun>(kTurretId, Cells{{"GunLevel", "7"},
                                                 {"Attack", "40"},
                                                 {"AttackSpeed", "0.5"},
                                                 {"Hp", std::to_string(hp)},
                                                 {"Defense", std::to_string(defense)},
                                                 {"CritRate", "0"},
                                                 {"CritBoost", "0"}});
        engine::GameObject& input = h.engine.GetWorld().CreateObject("InputManager");
        joystick = &input.AddComponent<engine::TouchJoystick>();
        input.AddComponent<InputManager>();
        mode = &h.StartBattle(std::make_unique<TestMode>(BattleModeEnum::MINIGUN));
        auto data = MiniGunData::Create(DataTableUtility::GetDRMiniGun(kTurretId));
        data->Position = {0.f, 0.f, 0.f};
        gun = h.Show<MiniGun>(data, EntityShow::ShowMiniGunEntity);
        // Touches are ignored until input is allowed. The pointer can be null when the turret was
        // not shown, which is why the tests assert it before use.
        if (gun != nullptr) gun->IsCanInput = true;
    }
    // The animation data is set on a shared instance and may point to clips local to a test. It is
    // reset here so that the pointer does not outlive them.
    ~TurretRig() { engine::InstancedAnimationManager::Instance().UseAnimData(nullptr); }

    // Holds or releases the finger, then runs the frames, noting each state the turret enters and the
    // seconds since it last entered Fire at which each volley left.
    void Run(bool down, int frames) {
        // Only a change of the finger is passed on. Two runs in a row with the finger down, say 5
        // and 13 frames, are therefore one touch of 18 frames.
        if (down != gun->IsTouchDown) down ? gun->OnInputTouchStart() : gun->OnInputTouchEnd();
        for (int i = 0; i < frames; ++i) {
            const int before = gun->Volleys();
            h.Step();
            // The count goes up before the state is looked at, and entering Fire sets it back to
            // zero. A volley four frames after that frame is thus noted at 4 x 0.125 = 0.5 s.
            ++sinceFire;
            const std::string state = gun->CurrentStateName();
            // A state is noted only when it differs from the last one noted, so staying in a state
            // adds nothing. The state is read once a frame, after the step.
            if (states.empty() || states.back() != state) {
                states.push_back(state);
                if (state == "Fire") sinceFire = 0;
            }
            // At most one entry is added per frame, however far the turret's own count has risen.
            if (gun->Volleys() > before) volleyTimes.push_back(static_cast<float>(sinceFire) * kStep);
            maxSpin = std::max(maxSpin, gun->CurRotateMuzzlePartSpeed);
        }
    }

    BattleHarness h{kStep};
    // Needs the harness's root, so it must stay declared after the harness. Members are destroyed
    // in reverse order, so it also goes before the harness does.
    test::ConfigFixture config{*h.root, [](nlohmann::json& doc) {
                                   doc["BATTLE_MINIGUN_PRE_FIRE_TIME"] = kPreFire;
                                   doc["BATTLE_MINIGUN_STOP_FIRE_TIME"] = kStopFire;
                                   doc["BATTLE_MINIGUN_MAX_ROTATE_MUZZLE_SPEED"] = 8.0;
                                   doc["BATTLE_MINIGUN_MUZZLE_ROTATE_ACCELERATION"] = 0.25;
                                   doc["BATTLE_MINIGUN_MAX_TURN_ANGLE"] = 60.0;
                                   doc["BATTLE_MINIGUN_GUN_TURN_SPEED"] = 1000.0;
                                   doc["BATTLE_MINIGUN_DAMAGED_STAGE_HP_PERCENT"] = 0.5;
                               }};
    engine::TouchJoystick* joystick = nullptr;
    TestMode* mode = nullptr;
    MiniGun* gun = nullptr;
    // Starts with the state the turret is expected to begin in, so the expected lists can name
    // Idle first even when the first frame already leaves it.
    std::vector<std::string> states{"Idle"};
    std::vector<float> volleyTimes;
    int sinceFire = 0;
    float maxSpin = 0.f;
};

TEST(MiniGunTurret, TouchTimingsDecideTheStatesAndTheVolleys) {
    struct Step {
        bool down;
        int frames;
    };
    struct Case {
        const char* what;
        // The parts run one after the other on the same turret, each with the finger down or up
        // for its number of frames.
        std::vector<Step> script;
        std::vector<std::string> states;
        std::vector<float> volleyTimes;
    };
    // Idle sees the touch in the first frame; PreFire's timer passes 0.25 s after its third update.
    const std::vector<Case> cases = {
        {"a tap shorter than the pre-fire time", {{true, 2}, {false, 8}}, {"Idle", "PreFire", "Idle"}, {}},
        {"a release after the pre-fire time, before the next update, waits for the next touch",
         {{true, 4}, {false, 6}, {true, 1}},
         {"Idle", "PreFire", "Fire"},
         {}},
        {"holding three intervals after the spin-up",
         {{true, 5}, {true, 13}},
         {"Idle", "PreFire", "Fire"},
         {0.5f, 1.5f}},
        {"a release in fire stops, and a touch before the stop-fire time fires again",
         {{true, 5}, {false, 1}, {true, 1}},
         {"Idle", "PreFire", "Fire", "StopFire", "Fire"},
         {}},
        {"a release in fire runs down to idle after the stop-fire time",
         {{true, 5}, {false, 4}},
         {"Idle", "PreFire", "Fire", "StopFire", "Idle"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own battle, so states, volley count and timers begin afresh.
        TurretRig rig;
        ASSERT_NE(rig.gun, nullptr);
        // Five held frames are the least that reach Fire: one to leave Idle, three for the
        // pre-fire timer and one more to act on it. Four leave the turret waiting in PreFire.
        for (const Step& step : c.script)
            rig.Run(step.down, step.frames);
        EXPECT_EQ(rig.states, c.states);
        // The times are whole multiples of an eighth of a second, so the lists can be compared for
        // exact equality.
        EXPECT_EQ(rig.volleyTimes, c.volleyTimes);
        // The log holds one entry per frame at most, so comparing it with the turret's own count
        // would reveal two volleys leaving in one frame.
        EXPECT_EQ(rig.gun->Volleys(), static_cast<int>(c.volleyTimes.size()));
    }
}

TEST(MiniGunTurret, ATapSpinsTheBarrelsUpAndDownWithoutFiring) {
    TurretRig rig;
    ASSERT_NE(rig.gun, nullptr);
    engine::Transform* barrels = rig.gun->MuzzlePart();
    ASSERT_NE(barrels, nullptr);
    // The first of the three frames only moves the turret from Idle to PreFire. The other two each
    // add 2 degrees, which gives the 4 checked below.
    rig.Run(true, 3);
    const float spunUp = rig.gun->CurRotateMuzzlePartSpeed;
    EXPECT_GT(spunUp, 0.f);
    // The barrels turn about their local y axis.
    EXPECT_NE(barrels->LocalEulerAngles().y, 0.f);
    // The release comes before the pre-fire time has passed, so the turret goes back to Idle
    // without entering Fire.
    rig.Run(false, 8);
    EXPECT_EQ(rig.gun->CurrentStateName(), "Idle");
    EXPECT_EQ(rig.gun->Volleys(), 0);
    // Spin grows by max x acceleration (2 degrees) per PreFire update and falls by as much.
    EXPECT_FLOAT_EQ(spunUp, 4.f);
    // Idle leaves the spin where the last run-down step put it.
    EXPECT_LT(rig.gun->CurRotateMuzzlePartSpeed, spunUp);
}

TEST(MiniGunTurret, AVolleyShowsThreeToFiveFannedBulletsSharingOneRecord) {
    TurretRig rig;
    ASSERT_NE(rig.gun, nullptr);
    // A volley's size varies from one to the next. The set gathers the sizes met, and all three
    // must turn up within the 30 volleys.
    std::set<int> counts;
    for (int volley = 0; volley < 30; ++volley) {
        // Called directly, past the states and their timers, so each round gives exactly one
        // volley. It still counts towards the turret's volleys.
        rig.gun->ShootBullet();
        // The bullets are gathered only after a frame has run, with their life timers at one frame
        // at most.
        rig.h.Step();
        std::vector<BulletEntity*> bullets;
        // The type id and the short life timer keep only this volley's bullets: other entities,
        // bullets without data and older bullets are passed over.
        for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
            if (auto* bullet = dynamic_cast<BulletEntity*>(entity->Logic());
                bullet != nullptr && bullet->m_BulletData &&
                bullet->m_BulletData->TypeId == MiniGun::BulletId && bullet->m_LifeTimer <= kStep)
                bullets.push_back(bullet);
        ASSERT_GE(bullets.size(), 3u);
        ASSERT_LE(bullets.size(), 5u);
        counts.insert(static_cast<int>(bullets.size()));
        const auto& first = bullets.front()->m_BulletData;
        const float yaw = rig.gun->FirePoint()->EulerAngles().y;
        for (BulletEntity* bullet : bullets) {
            const auto& data = bullet->m_BulletData;
            // This compares the pointers, so the bullets must share one damage record and not just
            // hold equal copies.
            EXPECT_EQ(data->Damage, first->Damage);
            EXPECT_EQ(data->Damage->DamageType, DamageType::MACHINEGUNBIG);
            // The attack value from the table row, unchanged because the critical rate is zero.
            EXPECT_EQ(data->Damage->Damage, 40);
            EXPECT_FLOAT_EQ(data->Speed, 1.8f);
            EXPECT_FLOAT_EQ(data->LifeTime, 1.f);
            EXPECT_EQ(data->HitEffectId, 20008);
            EXPECT_EQ(data->PenetrateNumber, 1);
            // The fan: (a - 4) x 0.8 degrees off the muzzle's yaw, a in 0..8.
            const float a = (data->Angle - yaw) / 0.8f + 4.f;
            // Turning the formula round must give a whole number. An angle 3.2 degrees off the
            // muzzle's yaw gives 3.2 / 0.8 + 4 = 8, the outermost step of the fan.
            EXPECT_NEAR(a, std::round(a), 1e-3f);
            EXPECT_GE(std::round(a), 0.f);
            EXPECT_LE(std::round(a), 8.f);
        }
        // The bullets would otherwise live for a second, several frames into the following rounds.
        for (BulletEntity* bullet : bullets)
            bullet->HideSelf();
        rig.h.Step();
    }
    EXPECT_EQ(rig.gun->Volleys(), 30);
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
}

TEST(MiniGunTurret, TheJoystickSwingsTheBodyWithinTheTurnAngleAndItsTouchesWorkTheGun) {
    TurretRig rig;
    ASSERT_NE(rig.gun, nullptr);
    engine::Transform* body = rig.gun->TurnPart();
    ASSERT_NE(body, nullptr);
    // The turn speed of 1000 reaches the target within one frame: x times 60 degrees about z.
    for (float x : {0.5f, -1.f, 0.f}) {
        SCOPED_TRACE(x);
        // The axis runs from -1 to 1, so the three values ask for 30, -60 and 0 degrees.
        rig.joystick->SetAxis(x, 0.f);
        rig.h.Step();
        const engine::Quaternion expected = engine::Quaternion::Euler(0.f, 0.f, x * 60.f);
        // A quaternion and its negative describe the same rotation, hence the absolute value. A
        // dot product of 1 means that the two rotations agree.
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(body->LocalRotation(), expected)), 1.f, 1e-4f);
    }
    // The joystick's own events are raised here, so this also proves that the turret is subscribed
    // to them. The flag changes at once, without a frame.
    rig.joystick->OnTouchStart.Invoke("test");
    EXPECT_TRUE(rig.gun->IsTouchDown);
    rig.joystick->OnTouchUp.Invoke("test");
    EXPECT_FALSE(rig.gun->IsTouchDown);
}

TEST(MiniGunTurret, EveryHitCostsAtLeastOneAndFlashesAndOnlyAPlainZombieHidesTheNumber) {
    struct Case {
        const char* what;
        int damage;
        DamageType type;
        bool byZombie;
        // The loss is checked against a range because the formula has a random part. Real damage
        // has none, so its two bounds are equal.
        int leastLost;
        int mostLost;
        int texts;
    };
    // The formula adds 0 to 5 to what the defence leaves.
    const std::vector<Case> cases = {
        {"a hit of nothing", 0, DamageType::NORMAL, false, 1, 1, 1},
        {"a real hit", 25, DamageType::REAL, false, 25, 25, 1},
        {"a plain zombie's hit", 25, DamageType::REAL, true, 25, 25, 0},
        {"a hit far below the defence", 1, DamageType::NORMAL, false, 1, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the rig and so destroyed after it. The rig's destructor lets go of the
        // clips while they still exist.
        enemytest::ZombieClips clips;
        engine::InstancedAnimationManager::Instance().UseAnimData(&clips);
        // The defence of 500 is far above every hit in the table, yet real damage still costs its
        // full 25.
        TurretRig rig(1000, 500);
        ASSERT_NE(rig.gun, nullptr);
        auto hit = std::make_shared<DamageInfo>();
        if (c.byZombie) {
            auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f, 10.f));
            data->Position = {0.f, 0.f, 30.f};
            data->AssetName = "Enemy/Normal_01";
            data->m_BronType = EnemyBronType::SPLITOUT;
            NormalEnemy* zombie = rig.h.AddEnemy(*rig.mode, data);
            ASSERT_NE(zombie, nullptr);
            // The record is replaced by one that names the zombie as its source. The other cases
            // keep a record without an attacker.
            hit = std::make_shared<DamageInfo>(zombie);
        }
        hit->Damage = c.damage;
        hit->DamageType = c.type;
        const int flashes = rig.gun->Flashes();
        rig.gun->ApplyDamage(hit);
        // A normal hit of 1 against 500 leaves the minimum of 1, and the random part can raise the
        // loss to 6. A hit of nothing costs exactly 1.
        EXPECT_GE(1000 - rig.gun->CurHp(), c.leastLost);
        EXPECT_LE(1000 - rig.gun->CurHp(), c.mostLost);
        EXPECT_EQ(rig.gun->Flashes(), flashes + 1);
        EXPECT_EQ(rig.gun->FlyTexts()->QueuedCount(), c.texts);
        EXPECT_TRUE(rig.gun->IsFlashing());
        // The record handed in is the attacker's: it keeps its number.
        EXPECT_EQ(hit->Damage, c.damage);
    }
}

TEST(MiniGunTurret, TheFlashRestartsOnEveryHitAndFadesTheTint) {
    TurretRig rig;
    ASSERT_NE(rig.gun, nullptr);
    // Reads the tint's strength: the alpha of the colour on the first material of the undamaged
    // body.
    auto tint = [&] {
        auto* body = rig.gun->GetGameObject().GetTransform().FindPath("Body_Base");
        return body->GetGameObject()
            .GetComponent<engine::SkinnedMeshRenderer>()
            ->MaterialAt(0)
            ->GetColor("_Color")
            .a;
    };
    auto hit = [&] {
        auto record = std::make_shared<DamageInfo>();
        record->Damage = 1;
        record->DamageType = DamageType::REAL;
        rig.gun->ApplyDamage(record);
    };
    hit();
    // The hit itself sets the tint, before any frame has run.
    EXPECT_NEAR(tint(), 0.61f, 1e-4f);
    rig.h.Step(2); // 0.25 s: two more steps of the fade
    EXPECT_NEAR(tint(), 0.27f, 1e-4f);
    hit();
    // The second hit arrives in the middle of the fade and brings the tint back to its first
    // value. It does not add to the 0.27 that was left.
    EXPECT_NEAR(tint(), 0.61f, 1e-4f);
    EXPECT_EQ(rig.gun->Flashes(), 2);
    // One second of frames, enough for the fade to run out completely.
    rig.h.Step(8);
    EXPECT_FALSE(rig.gun->IsFlashing());
    EXPECT_NEAR(tint(), 0.f, 1e-4f);
}

TEST(MiniGunTurret, ItsLookGoesDamagedBelowTheFractionAndDestroyedAtDeathWhichStopsItsFire) {
    TurretRig rig(100);
    ASSERT_NE(rig.gun, nullptr);
    MiniGunBodyCtrl* body = rig.gun->BodyCtrl();
    ASSERT_NE(body, nullptr);
    // Reads the part's own active flag, which shows whether that look is switched on.
    auto active = [&](const char* part) {
        return rig.gun->GetGameObject().GetTransform().FindPath(part)->GetGameObject().ActiveSelf();
    };
    EXPECT_EQ(body->CurrentStage(), MiniGunBodyCtrl::Stage::Base);
    EXPECT_TRUE(active("Body_Base"));
    auto hit = [&](int damage) {
        auto record = std::make_shared<DamageInfo>();
        record->Damage = damage;
        record->DamageType = DamageType::REAL;
        rig.gun->ApplyDamage(record);
    };
    // This leaves 40 of 100, below the damaged fraction of 0.5.
    hit(60);
    rig.h.Step();
    EXPECT_EQ(body->CurrentStage(), MiniGunBodyCtrl::Stage::Damaged);
    EXPECT_FALSE(active("Body_Base"));
    EXPECT_TRUE(active("Body_Damaged"));

    // Just long enough to enter Fire. The first volley would leave half a second later, so none
    // has been fired when the turret dies.
    rig.Run(true, 5);
    EXPECT_EQ(rig.gun->CurrentStateName(), "Fire");
    // Takes exactly the 40 points left. The destroyed look is checked without a frame in between,
    // so it must be set by the hit itself.
    hit(40);
    EXPECT_TRUE(rig.gun->IsDead());
    EXPECT_EQ(body->CurrentStage(), MiniGunBodyCtrl::Stage::Destroyed);
    EXPECT_TRUE(active("Body_Destroy"));
    // The collider is switched off at death.
    EXPECT_FALSE(rig.gun->GetGameObject().GetComponent<engine::CapsuleCollider>()->Enabled());
    // The finger stays down for 1.5 s, past the time at which a living turret would have fired.
    // Fire must not be entered a second time.
    rig.Run(true, 12);
    EXPECT_EQ(std::count(rig.states.begin(), rig.states.end(), "Fire"), 1);
    EXPECT_EQ(rig.gun->Volleys(), 0);
    // The battle goes on.
    EXPECT_FALSE(BattleManager::Instance().IsBattleFinish());
    // Further hits do nothing.
    hit(5);
    EXPECT_EQ(rig.gun->CurHp(), 0);
}

TEST(MiniGunTurret, TheInvincibilitySwitchHoldsOnlyWithTheTestDataOn) {
    for (bool testData : {false, true}) {
        SCOPED_TRACE(testData);
        TurretRig rig;
        ASSERT_NE(rig.gun, nullptr);
        engine::GameObject& switches = rig.h.engine.GetWorld().CreateObject("Test");
        auto& test = switches.AddComponent<TestComponent>();
        // This switch is on in both rounds. Only the test-data flag differs, so it alone decides
        // the result.
        test.IsRoleInvincible = true;
        test.IsTestData = testData;
        GameEntry::SetTest(&test);
        auto record = std::make_shared<DamageInfo>();
        record->Damage = 10;
        record->DamageType = DamageType::REAL;
        rig.gun->ApplyDamage(record);
        // The switches belong to this round's world, so they are unregistered before the rig is
        // destroyed.
        GameEntry::SetTest(nullptr);
        // Without protection the hit costs exactly 10, since real damage carries no random part.
        EXPECT_EQ(rig.gun->CurHp(), testData ? 1000 : 990);
    }
}

TEST(MiniGunTurret, TouchesCountOnlyOnceInputIsAllowed) {
    TurretRig rig;
    ASSERT_NE(rig.gun, nullptr);
    rig.gun->IsCanInput = false;
    rig.gun->OnInputTouchStart();
    EXPECT_FALSE(rig.gun->IsTouchDown);
    // One frame more than an accepted touch needs to reach Fire, so staying in Idle shows that the
    // touch was dropped.
    rig.h.Step(6);
    EXPECT_EQ(rig.gun->CurrentStateName(), "Idle");
    rig.gun->IsCanInput = true;
    // The refused touch left the flag down, so it takes a new touch, made once input is allowed,
    // to raise it.
    rig.gun->OnInputTouchStart();
    EXPECT_TRUE(rig.gun->IsTouchDown);
}

} // namespace
} // namespace game
