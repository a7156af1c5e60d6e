// The animation-event handlers of the seven plain boss kinds, called by their event function names on a
// fixture model (named bones and points, a skill effect map of every clip name the kinds know): which
// effect each clip shows, where it hangs and how long it lives; the sounds; the size each kind takes
// at its show and the sandworm's quicksand.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/MessageArgs.h"
#include "engine/math/Quaternion.h"
#include "framework/SoundComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/data/DRGameEffect.h"
#include "game/data/DRGameSound.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/BossKinds.h"
#include "game/entity/GameEffect.h"
#include "game/entity/GameEffectData.h"
#include "support/BattleHarness.h"
#include "support/FixtureAssets.h"
#include "support/TestPaths.h"

namespace game {
namespace bosskindhandlerstest {

using battletest::BattleHarness;
using battletest::TestMode;

// Every rig adds its boss under this one row id. That works because each rig has its own harness
// and tables, so only the class name and shape factor in the row differ from rig to rig.
constexpr int kMonster = 94030;
// A skill that may be released at any time and runs 4.5 s.
constexpr int kSkill = 94031;
// Must equal the "SkillDuration" text in the rig's skill row. The cases whose effect lives as long
// as the running skill take their expected time from here.
constexpr float kSkillDuration = 4.5f;
// The size the show gives a boss of a kind that sets none.
constexpr float kShapeFactor = 1.2f;

// The fixture model's map: every clip name a kind's table lists, and one no kind lists ("Skill_9").
// "Skill_7" is not mapped.
struct Mapped {
    const char* clip;
    int effect;
};
// Each clip has an effect id of its own, so finding an effect by id also tells which clip showed
// it.
constexpr Mapped kMap[] = {
    {"Skill_1", 95001},   {"Skill_2", 95002},   {"Skill_2_1", 95003}, {"Skill_2_2", 95004},
    {"Skill_2_3", 95005}, {"Skill_3", 95006},   {"Skill_3_1", 95007}, {"Skill_3_2", 95008},
    {"Skill_4_1", 95009}, {"Skill_5_1", 95010}, {"Skill_5_3", 95011}, {"Skill_5_3_1", 95012},
    {"Skill_6", 95013},   {"Skill_6_1", 95014}, {"Skill_6_3", 95015}, {"Up", 95016},
    {"Down", 95017},      {"Skill_9", 95018},
};

// Returns 0 for a clip that is not mapped, such as "Skill_7". Effect ids must therefore never be
// 0, which the test reads as no effect to look for.
int EffectOf(const std::string& clip) {
    for (const Mapped& m : kMap)
        if (clip == m.clip) return m.effect;
    return 0;
}

// Builds the prefab as JSON text. The effect map is filled from kMap, the same table EffectOf
// searches, so the model and the expectations cannot drift apart.
std::string FixtureModel() {
    nlohmann::json effects = nlohmann::json::array();
    for (const Mapped& m : kMap)
        effects.push_back({{"name", m.clip}, {"id", m.effect}});
    // A bare child with a name and a place but no components. The names must match those in the
    // cases' child field, since the test compares them with the name of the effect's parent.
    auto point = [](const char* name, std::vector<float> pos) {
        return nlohmann::json{{"name", name}, {"layer", "Boss"}, {"pos", pos}};
    };
    // The JSON library turns a braced list into an object when every entry is a pair starting with
    // a string, and into an array otherwise. The brace depth therefore matters: {{"type",
    // "BehaviorTree"}} is one component object, and the list around such objects is the components
    // array. Dropping a level would change the shape of the prefab.
    const nlohmann::json model = {
        {"format", "prefab/1"},
        {"root",
         {{"name", "Fixture_Boss"},
          {"layer", "Boss"},
          {"components",
           {{{"type", "CapsuleCollider"},
             {"fields", {{"center", {0, 1.6, 0}}, {"radius", 1.0}, {"height", 3.2}}}},
            {{"type", "NavAgent"}, {"fields", {{"radius", 1.0}, {"height", 3.2}, {"speed", 2}}}},
            {{"type", "Animator"},
             {"fields", {{"controller", "Assets/GameMain/Animations/Controllers/Boss_01.controller"}}}},
            {{"type", "BehaviorTree"}},
            {{"type", "GameMain.SkillEffectControl"}, {"fields", {{"SkillEffects", effects}}}}}},
          {"children",
           {{{"name", "Model"}, {"layer", "Boss"}, {"components", {{{"type", "SkinnedMeshRenderer"}}}}},
            point("Bip001 Prop1", {-0.8f, 1.6f, 0.4f}),
            point("Bip001 Prop2", {0.8f, 1.6f, 0.4f}),
            point("RaySweepingPoint", {0.f, 2.f, 1.f}),
            point("RoarPoint", {0.f, 2.5f, 0.5f})}}}}};
    return model.dump();
}

// A battle with one boss of the given kind, already shown and born when the constructor returns.
// An event can be sent straight away, and effects that come with the show are already there to be
// found.
struct Rig {
    // The prefab and the table rows are put in place before the battle starts and the boss is
    // added. The boss stays null for an unknown kind. A constructor cannot use the fatal ASSERT
    // macros, so each test has to check the pointer itself before using it.
    explicit Rig(const char* className, const char* shapeFactor = "1") {
        assets.Write("Assets/GameMain/Prefabs/Enemy/Fixture_Boss.prefab", FixtureModel());
        // All mapped effects share one asset, as the tests tell them apart by row id and never by
        // how they look.
        for (const Mapped& m : kMap)
            h.tables.Add<DRGameEffect>(m.effect, {{"AssetName", "Placeholder/Burst"},
                                                  {"LowAssetName", "Placeholder/Burst_Low"},
                                                  {"IsRingBuff", "False"}});
        h.tables.Add<DRMonsterSkill>(kSkill, {{"SkillTrigger", "3"},
                                              {"TriggerValue", "1"},
                                              {"HpTriggerValue", "1"},
                                              {"SkillDuration", "4.5"}});
        h.AddMonster(kMonster, {{"ClassName", className},
                                {"AssetName", "Fixture_Boss"},
                                {"MonsterType", "4"},
                                {"IsShowTimeLine", "True"},
                                {"Hp", "1000"},
                                {"ShapeFactor", shapeFactor},
                                {"Skill", std::to_string(kSkill)}});
        mode = &h.StartBattle(std::make_unique<TestMode>(), {0.f, 0.f, 30.f});
        // The data names the row by id, and its attributes are set to the same 1000 hit points the
        // row gives.
        auto data = std::make_shared<EnemyData>(kMonster);
        data->Attributes().Init(combattest::Stats(1000.f));
        boss = Add(className, data);
        h.Step(2);
        if (boss == nullptr) return;
        boss->ShowRenderer(true);
        boss->EnemyToBeBorn();
        h.Step();
    }
    // The boss of the kind's class (the row names the same class).
    BossEnemy* Add(const std::string& kind, const std::shared_ptr<EnemyData>& data) {
        // AddEnemy takes the class as a template argument, so the name has to be matched to a type
        // by hand. A new kind needs its own line here as well as its cases.
        if (kind == "Boss_AlloyMecha") return h.AddEnemy<Boss_AlloyMecha>(*mode, data);
        if (kind == "Boss_Captain") return h.AddEnemy<Boss_Captain>(*mode, data);
        if (kind == "Boss_Doctor") return h.AddEnemy<Boss_Doctor>(*mode, data);
        if (kind == "Boss_Dysmorphism") return h.AddEnemy<Boss_Dysmorphism>(*mode, data);
        if (kind == "Boss_Samurai") return h.AddEnemy<Boss_Samurai>(*mode, data);
        if (kind == "Boss_Sandworm") return h.AddEnemy<Boss_Sandworm>(*mode, data);
        if (kind == "Boss_Scorpion") return h.AddEnemy<Boss_Scorpion>(*mode, data);
        // Marks the test as failed but lets it go on, so the null returned here reaches the
        // callers' own checks.
        ADD_FAILURE() << "no such kind " << kind;
        return nullptr;
    }
    // Turned aside somewhere off the origin, with the skill of known duration running.
    void Pose() {
        // Away from the origin and turned by a quarter, so an effect left at the origin or
        // unturned cannot pass for one placed from the boss's own pose.
        engine::Transform& self = boss->CachedTransform();
        self.SetPosition({2.f, 0.f, 1.f});
        self.SetRotation(engine::Quaternion::Euler(0.f, 90.f, 0.f));
        // Needed for the clips whose effect lives as long as the skill: with this skill running
        // they are expected to last 4.5 s.
        boss->UseSkill(kSkill, {}, "Attack");
    }
    // The animation event of that function with the text or the whole number.
    void Event(const char* function, const std::string& text, int number = 0) {
        // Number and text travel in the same message, so one helper serves both the clip handlers,
        // which go by the text, and the sound handler, which goes by the number.
        boss->ReceiveMessage(function, engine::MessageArgs::Of(0.f, number, text));
    }
    std::vector<GameEffect*> Effects(int id) { return h.EffectsOf(id); }

    // Must be declared before the assets: members are built in this order, and the assets are
    // constructed from the harness's engine and resources. They are destroyed in reverse, so the
    // assets go first.
    BattleHarness h{1.f / 64.f};
    fixtureassets::FixtureAssets assets{h.engine, *h.resources, test_paths::SourceContent()};
    TestMode* mode = nullptr;
    BossEnemy* boss = nullptr;
};

// Where an effect shows.
enum class At {
    Nothing,
    Turned,     // at the offset from the boss along its axes, turned as the boss is, on its own
    Unattached, // at the boss, on its own
    Attached,   // on the boss or on the named child, reset to the pose given
};

// The defaults mean that nothing shows, so an empty {} in a table is a full expectation. The
// tables fill the fields by position, so reordering them would silently change what the rows mean.
struct Expect {
    At at = At::Nothing;
    float lifeTime = 0.f;
    // Turned: along the boss's forward, right and up.
    engine::Vector3 offset = {};
    // Attached: the child (none: the boss) and the reset pose.
    const char* child = nullptr;
    engine::Vector3 resetPosition = {};
    engine::Vector3 resetEuler = {};
    // Checked for every effect that shows, so a row that leaves it out asserts that it is 0.
    float residualTime = 0.f;
};

struct Case {
    const char* kind;
    const char* function;
    // Empty for handlers that take no clip, but never null, because the test builds strings from
    // it.
    const char* clip; // the event's text: a clip name
    // Given outright for the sandworm's named handlers, whose effect ids are not in the fixture's
    // map.
    int effect;       // 0: the clip's mapped effect
    Expect expect;
};

// The first component is the distance along the boss's forward, not along the world's x axis.
constexpr engine::Vector3 kAhead15{1.5f, 0.f, 0.f};

// "Skill_9" is mapped but in no kind's table, so it separates the alloy mecha, which shows any
// mapped clip, from kinds that show only the clips they list. The captain's "Skill_3" is likewise
// mapped yet shows nothing.
const Case kCases[] = {
    // The alloy mecha shows any clip's effect 1.5 ahead for 3 s.
    {"Boss_AlloyMecha", "PlayEffect_Event", "Skill_1", 0, {At::Turned, 3.f, kAhead15}},
    {"Boss_AlloyMecha", "PlayEffect_Event", "Skill_9", 0, {At::Turned, 3.f, kAhead15}},
    {"Boss_AlloyMecha", "PlayEffect_Event", "Skill_7", 0, {}},
    // The captain.
    {"Boss_Captain", "PlayEffect_Event", "Skill_1", 0, {At::Turned, 3.f}},
    {"Boss_Captain",
     "PlayEffect_Event",
     "Skill_2",
     0,
     {At::Attached, 3.f, {}, "Bip001 Prop2", {0.f, 0.f, 1.42f}, {0.f, 90.f, 0.f}}},
    {"Boss_Captain", "PlayEffect_Event", "Skill_2_1", 0, {At::Turned, 8.f, {4.f, 0.f, 0.f}}},
    {"Boss_Captain",
     "PlayEffect_Event",
     "Skill_3_2",
     0,
     {At::Attached, 3.2f, {}, nullptr, {0.6f, 2.f, 3.3f}}},
    {"Boss_Captain",
     "PlayEffect_Event",
     "Skill_4_1",
     0,
     {At::Attached, 3.2f, {}, "Bip001 Prop1", {-1.24f, 0.f, 0.3f}, {0.f, -90.f, 0.f}}},
    {"Boss_Captain", "PlayEffect_Event", "Skill_6", 0, {At::Turned, 3.f, {4.05f, 0.3f, 2.39f}}},
    {"Boss_Captain", "PlayEffect_Event", "Skill_3", 0, {}},
    {"Boss_Captain", "PlayEffect_Event", "Skill_9", 0, {}},
    // The sandworm, by clip and by its own named handlers.
    {"Boss_Sandworm", "PlayEffect_Event", "Skill_1", 0, {At::Unattached, 5.f}},
    {"Boss_Sandworm", "PlayEffect_Event", "Up", 0, {At::Unattached, 5.f}},
    {"Boss_Sandworm", "PlayEffect_Event", "Down", 0, {At::Unattached, 5.f}},
    {"Boss_Sandworm", "PlayEffect_Event", "Skill_2_2", 0, {At::Turned, 5.f}},
    {"Boss_Sandworm",
     "PlayEffect_Event",
     "Skill_3_1",
     0,
     {At::Attached, kSkillDuration, {}, "RaySweepingPoint"}},
    {"Boss_Sandworm", "PlayEffect_Event", "Skill_9", 0, {}},
    {"Boss_Sandworm", "AddEffect_Skill_1", "", 200150, {At::Unattached, 5.f}},
    {"Boss_Sandworm", "AddEffect_Up", "", 200158, {At::Unattached, 5.f}},
    {"Boss_Sandworm", "AddEffect_Down", "", 200157, {At::Unattached, 5.f}},
    {"Boss_Sandworm",
     "AddEffect_Skill_3_1",
     "",
     200162,
     {At::Attached, kSkillDuration, {}, "RaySweepingPoint"}},
    // The doctor and the samurai are plain bosses: no clip shows anything.
    {"Boss_Doctor", "PlayEffect_Event", "Skill_1", 0, {}},
    {"Boss_Doctor", "PlayEffect_Event", "Skill_9", 0, {}},
    {"Boss_Samurai", "PlayEffect_Event", "Skill_1", 0, {}},
    {"Boss_Samurai", "PlayEffect_Event", "Skill_2_1", 0, {}},
};

// The dysmorphism and the scorpion share one table.
struct SharedClip {
    const char* clip;
    Expect expect;
};
// "Skill_4_1" is the one clip with a residual time, 2 s less than the skill: 4.5 - 2 = 2.5 s.
// "Skill_2_2" and "Skill_9" are mapped but must show nothing.
const SharedClip kDysmorphismClips[] = {
    {"Skill_1", {At::Attached, 5.f}},
    {"Skill_2_1", {At::Unattached, 3.f}},
    {"Skill_2_3", {At::Unattached, 6.f}},
    {"Skill_3", {At::Attached, 3.f}},
    {"Skill_4_1", {At::Attached, kSkillDuration, {}, nullptr, {}, {}, kSkillDuration - 2.f}},
    {"Skill_5_1", {At::Unattached, 5.f}},
    {"Skill_5_3", {At::Unattached, 5.f}},
    {"Skill_5_3_1", {At::Unattached, 5.f}},
    {"Skill_6_1", {At::Unattached, 5.f}},
    {"Skill_6_3", {At::Unattached, 5.f}},
    {"Skill_2_2", {}},
    {"Skill_9", {}},
};

// Runs the shared table once for each of its two kinds: 12 clips twice make 24 cases on top of the
// 25 listed singly, 49 in all.
std::vector<Case> AllCases() {
    std::vector<Case> all(std::begin(kCases), std::end(kCases));
    for (const char* kind : {"Boss_Dysmorphism", "Boss_Scorpion"})
        for (const SharedClip& c : kDysmorphismClips)
            all.push_back({kind, "PlayEffect_Event", c.clip, 0, c.expect});
    return all;
}

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Each case gets a fresh rig, so no effect of one case can be counted in another. The test counts
// the effects of the expected id, sends the event, and compares the new effect's data and parent
// with the case.
TEST(BossKindHandlersTest, EachKindShowsItsClipsEffectsWhereAndForAsLongAsItsTableSays) {
    for (const Case& c : AllCases()) {
        const std::string what = std::string(c.kind) + " " + c.function + "(" + c.clip + ")";
        Rig rig(c.kind);
        ASSERT_NE(rig.boss, nullptr) << what;
        rig.Pose();
        const int effect = c.effect != 0 ? c.effect : EffectOf(c.clip);
        // Effects of that id may already be showing before the event, so the test looks for a rise
        // of one and not for a total of one.
        const int before = effect != 0 ? static_cast<int>(rig.Effects(effect).size()) : 0;
        engine::Transform& self = rig.boss->CachedTransform();
        // The pose is copied before the event, so the expected place does not shift if the boss
        // moves during the frames that follow.
        const engine::Vector3 at = self.Position();
        const engine::Quaternion turned = self.Rotation();
        const engine::Vector3 forward = self.Forward().Normalized();
        const engine::Vector3 right = self.Right().Normalized();
        const engine::Vector3 up = self.Up().Normalized();
        rig.Event(c.function, c.clip);
        rig.h.Step(2);
        if (c.expect.at == At::Nothing) {
            // An unmapped clip has no id to count, so such a case only sends the event and runs
            // the frames.
            if (effect != 0) {
                EXPECT_EQ(static_cast<int>(rig.Effects(effect).size()), before) << what;
            }
            continue;
        }
        const std::vector<GameEffect*> shown = rig.Effects(effect);
        ASSERT_EQ(static_cast<int>(shown.size()), before + 1) << what;
        GameEffect* fx = shown.back();
        const GameEffectData& data = *fx->EffectData();
        EXPECT_FLOAT_EQ(data.LifeTime, c.expect.lifeTime) << what;
        EXPECT_FLOAT_EQ(data.ResidualTime, c.expect.residualTime) << what;
        switch (c.expect.at) {
        case At::Turned:
            // For the captain's "Skill_6" this is the boss's position plus 4.05 along its forward,
            // 0.3 along its right and 2.39 along its up.
            ExpectNear(data.Position,
                       at + forward * c.expect.offset.x + right * c.expect.offset.y + up * c.expect.offset.z,
                       what);
            EXPECT_LT(engine::Quaternion::Angle(data.Rotation, turned), 0.01f) << what;
            EXPECT_FALSE(data.ParentEntity.Get()) << what;
            break;
        case At::Unattached:
            // Only the place is compared here; the rotation is left open for these effects.
            ExpectNear(data.Position, at, what);
            EXPECT_FALSE(data.ParentEntity.Get()) << what;
            EXPECT_FALSE(data.IsResetPositionAndRotation) << what;
            break;
        // The braces are required: the case declares an initialized pointer, and C++ does not
        // allow the jump to the next label to pass over it in the same scope.
        case At::Attached: {
            // The parent entity is the boss even when the effect hangs on a named child. Which
            // transform really carries it shows only in the hierarchy, checked below.
            EXPECT_EQ(data.ParentEntity.Get(), rig.boss) << what;
            EXPECT_TRUE(data.IsResetPositionAndRotation) << what;
            ExpectNear(data.ResetPosition, c.expect.resetPosition, what);
            EXPECT_LT(
                engine::Quaternion::Angle(data.ResetRotation, engine::Quaternion::Euler(c.expect.resetEuler)),
                0.01f)
                << what;
            const engine::Transform* parent = fx->CachedTransform().Parent();
            ASSERT_NE(parent, nullptr) << what;
            if (c.expect.child != nullptr) {
                EXPECT_EQ(parent->GetGameObject().Name(), c.expect.child) << what;
            } else {
                EXPECT_EQ(parent, &rig.boss->CachedTransform()) << what;
            }
            break;
        }
        // Not reached, as these cases have already left the loop's body; it keeps every value of
        // the enum listed in the switch.
        case At::Nothing:
            break;
        }
    }
}

TEST(BossKindHandlersTest, EachKindTakesItsSizeAtItsShowAndTheDoctorAndTheSamuraiKeepTheirShapes) {
    const struct {
        const char* kind;
        // The row's factor is 1.2 for every kind and none sets that size itself, so 1.2 can only
        // come from the row. The captain, for one, must end at 1 and not at 1.2.
        float size;
    } cases[] = {{"Boss_AlloyMecha", 1.5f},     {"Boss_Captain", 1.f},   {"Boss_Dysmorphism", 1.5f},
                 {"Boss_Sandworm", 1.7f},       {"Boss_Scorpion", 1.5f}, {"Boss_Doctor", kShapeFactor},
                 {"Boss_Samurai", kShapeFactor}};
    for (const auto& c : cases) {
        // The text must stay equal to kShapeFactor, which is the size expected of the doctor and
        // the samurai.
        Rig rig(c.kind, "1.2");
        ASSERT_NE(rig.boss, nullptr) << c.kind;
        ExpectNear(rig.boss->CachedTransform().LocalScale(), {c.size, c.size, c.size}, c.kind);
    }
}

TEST(BossKindHandlersTest, TheSandwormCarriesItsQuicksandFromItsShowAndFindsItsRayPoint) {
    Rig rig("Boss_Sandworm");
    // The cast also gives null for a null boss, so the one check below covers both a missing boss
    // and a wrong class.
    auto* worm = dynamic_cast<Boss_Sandworm*>(rig.boss);
    ASSERT_NE(worm, nullptr);
    ASSERT_NE(worm->RaySweepingPoint(), nullptr);
    EXPECT_EQ(worm->RaySweepingPoint()->GetGameObject().Name(), "RaySweepingPoint");
    // No event is sent before this, so the single effect found must come from the show itself.
    const std::vector<GameEffect*> sand = rig.Effects(200161);
    ASSERT_EQ(sand.size(), 1u);
    EXPECT_FLOAT_EQ(sand[0]->EffectData()->LifeTime, 9999.f);
    EXPECT_TRUE(sand[0]->EffectData()->IsResetPositionAndRotation);
    EXPECT_EQ(sand[0]->CachedTransform().Parent(), &worm->CachedTransform());
    for (const char* kind : {"Boss_Captain", "Boss_Dysmorphism"}) {
        Rig other(kind);
        EXPECT_TRUE(other.Effects(200161).empty()) << kind;
    }
}

TEST(BossKindHandlersTest, ASoundEventPlaysItsSoundAtOnceAndNoneForZero) {
    for (const char* kind : {"Boss_AlloyMecha", "Boss_Captain", "Boss_Doctor", "Boss_Sandworm"}) {
        Rig rig(kind);
        ASSERT_NE(rig.boss, nullptr) << kind;
        // The sound rows must be loaded before the lookup of 30301 further down and before the
        // event that plays it.
        heroestest::LoadShipped<DRGameSound>(rig.h.tables, "GameSound");
        nlohmann::json groups = nlohmann::json::array();
        groups.push_back({{"name", "ZombieSound"}, {"agents", 8}});
        const nlohmann::json fields = {{"groups", groups}};
        // The world's object takes ownership of the component; the plain pointer kept here is only
        // for asking it questions.
        auto* sound = static_cast<fw::SoundComponent*>(&rig.h.engine.GetWorld().CreateObject("Sound").Attach(
            std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(sound);
        rig.h.sound = sound; // the harness lets go of it
        const std::string asset =
            AssetUtility::GetSoundAsset(DataTableUtility::GetDRGameSound(30301).AssetName());
        // Collects sounds still loading as well as those playing, because a request counts from
        // the moment it is made. No frame runs between the event and the check, which is what
        // shows that the sound is asked for at once.
        auto requested = [&] {
            std::vector<std::string> out;
            for (int serial : sound->GetAllLoadingSoundSerialIds())
                if (const fw::SoundRequest* request = sound->FindSound(serial))
                    out.push_back(request->assetPath);
            for (const fw::SoundRequest* playing : sound->PlayingSounds())
                out.push_back(playing->assetPath);
            return out;
        };
        // Zero goes first because the list gathers everything still loading or playing: after
        // 30301 it would no longer be empty. The exact match at the end also rules out a second
        // request.
        rig.Event("PlayAudio_Event_1", "", 0);
        EXPECT_TRUE(requested().empty()) << kind;
        rig.Event("PlayAudio_Event_1", "", 30301);
        EXPECT_EQ(requested(), std::vector<std::string>{asset}) << kind;
    }
}

} // namespace bosskindhandlerstest
} // namespace game
