// The trigger volumes of a battle scene and the executers hung under them, over a test scene with one of
// every trigger and executer: what each trigger passes on, what each executer does at start, on enter,
// while inside and on exit, the spawn and clear requests they send, and what happens without the event
// pool or with a reference missing.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/ContentError.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TimelinePlayer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/SoundComponent.h"
#include "framework/sound/SoundAgent.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/DRGameSound.h"
#include "game/data/sceneconfig/BattleEnemyClearByDirectionRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyTriggerStackCreateRequestEventArgs.h"
#include "game/data/sceneconfig/UIRoleMoveDirArgs.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/triggers/IOverturnTarget.h"
#include "game/scene_art/triggers/ITriggerTeamMember.h"
#include "game/scene_art/triggers/SceneTriggerClasses.h"
#include "game/scene_art/triggers/SceneTriggerTally.h"
#include "support/BattleHarness.h"
#include "support/TestPaths.h"

namespace game {
namespace {

using battletest::BattleHarness;

// A power of two, so the step is exact in binary and the times used below come to whole steps:
// 0.25 s is 16 steps, 0.5 s is 32, 9.5 s is 608.
constexpr float kStep = 1.f / 64.f;

// A hero of the squad as the team trigger reads it.
class TeamMember : public engine::Behaviour, public ITriggerTeamMember {
public:
    // The id is fixed at construction. The team trigger keeps the ids it has seen in a set, so two
    // heroes need different ids to be told apart.
    explicit TeamMember(int typeId = 0) : m_TypeId(typeId) {}
    int TriggerTeamTypeId() const override { return m_TypeId; }

private:
    int m_TypeId;
};

// The requests the executers sent, copied out of the events.
struct Requests {
    // One recorded spawn request of either kind; `stack` tells which of the two events it came
    // from.
    struct Spawn {
        bool stack = false;
        std::string point;
        // Kept as the handle the event carried, not as a copy of the entries, so a comparison can
        // show that the executer sent its own list.
        MonsterBornRelatedInfoList list;
    };
    // Both kinds share one vector in order of arrival, so an index also checks which request came
    // first.
    std::vector<Spawn> spawns;
    // The start point, then the pair of clear direction and clear type, in that order.
    std::vector<std::pair<engine::Vector3, std::pair<int, int>>> clears;
    // Plain pointers, compared by address only. The recorder does not own the objects.
    std::vector<engine::GameObject*> guides;

    // The cast is unchecked and relies on the subscription: each handler may be registered only
    // under the event id of the type it casts to.
    void OnSpawn(void*, const fw::GameEventArgs& e) {
        const auto& r = static_cast<const BattleEnemyTriggerCreateRequestEventArgs&>(e);
        spawns.push_back({false, r.TriggerPoint, r.BornInfoList});
    }
    void OnStack(void*, const fw::GameEventArgs& e) {
        const auto& r = static_cast<const BattleEnemyTriggerStackCreateRequestEventArgs&>(e);
        spawns.push_back({true, r.TriggerPoint, r.BornInfoList});
    }
    void OnClear(void*, const fw::GameEventArgs& e) {
        const auto& r = static_cast<const BattleEnemyClearByDirectionRequestEventArgs&>(e);
        clears.push_back({r.StartPoint, {r.ClearDirection, r.ClearType}});
    }
    void OnGuide(void*, const fw::GameEventArgs& e) {
        // The reference is resolved while the event is being handled, so the list holds the object
        // it named at that moment.
        guides.push_back(static_cast<const UIRoleMoveDirArgs&>(e).DirObject.Get());
    }
};

// A file that can't be opened raises nothing here: the text comes back empty, and the trouble
// shows only when the scene is parsed.
std::string SceneText() {
    std::ifstream in(std::string(test_paths::TestData()) + "/scene-triggers/Triggers.scene");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The test scene loaded into a running battle harness, its components started.
struct TriggerScene {
    // Declared first, so the world, the event pool and the log exist before the constructor body
    // subscribes and loads.
    BattleHarness h{kStep};
    Requests requests;

    TriggerScene() {
        // The tally is static and outlives a test. It is cleared before the scene loads, so the
        // absolute counts the tests expect begin at zero.
        SceneTriggerTally::Reset();
        // Subscribed before the scene is loaded and stepped, so a request sent during start would
        // be recorded too. The handlers hold the address of `requests`, so this object must stay
        // where it was built.
        h.events->Subscribe(BattleEnemyTriggerCreateRequestEventArgs::EventId(),
                            fw::EventHandler::Of(&requests, &Requests::OnSpawn));
        h.events->Subscribe(BattleEnemyTriggerStackCreateRequestEventArgs::EventId(),
                            fw::EventHandler::Of(&requests, &Requests::OnStack));
        h.events->Subscribe(BattleEnemyClearByDirectionRequestEventArgs::EventId(),
                            fw::EventHandler::Of(&requests, &Requests::OnClear));
        h.events->Subscribe(UIRoleMoveDirArgs::EventId(),
                            fw::EventHandler::Of(&requests, &Requests::OnGuide));
        // The name given here is only a label for the text, which errors quote; At() looks the
        // scene up by the scene's own name, "Triggers".
        auto scene = h.engine.Assets().ParseScene(SceneText(), "Triggers.scene");
        // Objects a test adds belong to the scene, as its own objects do.
        h.engine.GetWorld().SetActiveScene(h.engine.GetWorld().LoadScene(*scene));
        // This first step starts the scene's own components. Whatever a test adds afterwards has
        // not started yet, which is why the tests step once more before moving a body.
        h.Step();
    }
    // Leaves no counts behind for a later test that reads the tally without building this scene.
    ~TriggerScene() { SceneTriggerTally::Reset(); }

    // The scene object at the path from a root, inactive ones too.
    engine::GameObject& At(const char* path) {
        const std::string_view p(path);
        // Splits the root's name from the rest: "Props/Door" looks for root "Props" and then the
        // path "Door" below it. Without a slash, substr takes the whole string and the root itself
        // is the answer.
        const size_t slash = p.find('/');
        engine::Scene* scene = h.engine.GetWorld().FindScene("Triggers");
        if (scene != nullptr)
            for (engine::GameObject* root : scene->RootList()) {
                if (root->Name() != p.substr(0, slash)) continue;
                if (slash == std::string_view::npos) return *root;
                // When the path is not found under this root the loop goes on, so another root
                // with the same name still gets its turn.
                if (engine::Transform* t = root->GetTransform().FindPath(p.substr(slash + 1)))
                    return t->GetGameObject();
            }
        // Records a failure without ending the test. The harness root is returned only so that the
        // reference refers to a real object.
        ADD_FAILURE() << "no object " << path;
        return *h.root;
    }
    bool Shown(const char* path) { return At(path).ActiveSelf(); }
    // The component has to be on the object: the pointer is dereferenced without a check.
    template <class T> T& Get(const char* path) { return *At(path).GetComponent<T>(); }

    // A collider with the tag, at the position (a hero's body when given a team member).
    engine::GameObject& Body(const char* tag, const engine::Vector3& at, int heroTypeId = -1) {
        // Bodies with the same tag get the same name, so tests tell them apart by the returned
        // reference and not by a lookup.
        engine::GameObject& go = h.engine.GetWorld().CreateObject(std::string(tag) + "Body");
        go.SetTag(tag);
        // Placed before the next step, so the body is first simulated where the caller wants it
        // and not at the origin, inside the Range trigger.
        go.GetTransform().SetPosition(at);
        go.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        // Any id from zero up makes the body a team member. The default of -1 leaves it a bare
        // tagged collider, which the team trigger must not take for a hero.
        if (heroTypeId >= 0) go.AddComponent<TeamMember>(heroTypeId);
        return go;
    }
    // A sound component with the environment group, over the shipped game sounds.
    fw::SoundComponent& UseSounds() {
        // The sound table is loaded before the component is made. Call this before a hero walks
        // in, since the sound executer acts on enter.
        heroestest::LoadShipped<DRGameSound>(h.tables, "GameSound");
        nlohmann::json groups = nlohmann::json::array();
        groups.push_back({{"name", SoundExtension::EnvSoundGroup}, {"agents", 4}});
        const nlohmann::json fields = {{"groups", groups}};
        // The world takes ownership of the component, while the harness and GameEntry below keep
        // plain pointers to it. `fields` is passed by address and has to live through the call.
        h.sound = static_cast<fw::SoundComponent*>(&h.engine.GetWorld().CreateObject("Sound").Attach(
            std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(h.sound);
        return *h.sound;
    }
    // Only the transform jumps, so no volume between the two places is crossed. Triggers notice
    // the new position in the next step, so a check made before a step still sees the old state.
    static void Move(engine::GameObject& body, const engine::Vector3& to) {
        body.GetTransform().SetPosition(to);
    }
    // Adding a half before the cut to int rounds to the nearest step, so a quotient slightly under
    // a whole number does not lose one: 0.5 s gives 32 steps.
    void Seconds(float s) { h.Step(static_cast<int>(s / kStep + 0.5f)); }

    // Looks a trigger up by the name of its object. One that has never sent anything has no entry,
    // and the shared empty record then reads as zero; being static, it can be returned by
    // reference.
    const SceneTriggerTally::Trigger& Tally(const char* trigger) const {
        static const SceneTriggerTally::Trigger none;
        auto it = SceneTriggerTally::Triggers().find(trigger);
        return it != SceneTriggerTally::Triggers().end() ? it->second : none;
    }
};

// Where bodies wait and where they go to leave, far behind the volumes the tests use, which lie
// between z 0 and z 70.
const engine::Vector3 kAway{0.f, 0.f, -100.f};

TEST(SceneTriggersTest, ATriggerGathersItsExecutersInHierarchyOrderAndEachSetsItsStartState) {
    TriggerScene s;
    std::vector<std::string> names;
    for (const auto& executer : s.Get<RangeTrigger>("触发器/Range").Executers())
        names.push_back(executer->GetGameObject().Name());
    // The whole order is compared because it matters: executers run in it, so where several act on
    // one object the last one decides its state.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Doors", "Bridge", "Show", "ObjectShow", "Active", "GroupActive",
                                        "Mono", "MonoGroup", "Bodies", "Boom", "Glass", "CG", "Animator",
                                        "Sound", "Style", "Guide", "Role", "GuideMark"}));
    EXPECT_TRUE(s.Get<engine::BoxCollider>("触发器/Range").IsTrigger());

    struct Case {
        const char* path;
        bool shown;
    };
    // No body has entered anything yet. These states come from the executers' own start, one step
    // after loading, and the pairs, such as Wall and WallBroken, begin with the intact half shown.
    for (const Case& c :
         {Case{"Props/DoorWay", false}, Case{"Props/Bridge", false}, Case{"Props/Wall", true},
          Case{"Props/WallBroken", false}, Case{"Props/Lamp", false}, Case{"Props/Fence1", true},
          Case{"Props/Fence2", true}, Case{"Props/Barrel", true}, Case{"Props/BarrelWreck", false},
          Case{"Props/Glass", true}, Case{"Props/GlassBroken", false}})
        EXPECT_EQ(s.Shown(c.path), c.shown) << c.path;
    EXPECT_FALSE(s.Get<engine::ParticleSystem>("Props/Fan").Enabled()) << "switched on by the trigger";
    EXPECT_TRUE(s.Get<engine::ParticleSystem>("Props/Smoke").Enabled()) << "switched off by the trigger";
    EXPECT_TRUE(s.Get<engine::RigidBody>("Props/Crate").Kinematic());
    EXPECT_TRUE(
        s.Get<RangeTrigger>("触发器/Monsters").GetGameObject().GetComponent<engine::RigidBody>()->Kinematic())
        << "a range for enemies gets a kinematic body";
    EXPECT_EQ(s.h.log.Count(engine::LogLevel::Error), 0u);
}

TEST(SceneTriggersTest, AHeroWalkingInRunsEveryExecuterAndWalkingOutUndoesTheSwitchingOnes) {
    TriggerScene s;
    // The sound system has to be in place before the hero enters, as the serial id checked further
    // down comes from a sound started on enter.
    s.UseSounds();
    engine::GameObject& hero = s.Body("Player", kAway);
    // One step with the hero still outside, so the move that follows is a real entry from outside.
    s.h.Step();
    s.Move(hero, {0.f, 0.f, 0.f});
    s.h.Step();
    EXPECT_EQ(s.Tally("Range").enter, 1);
    EXPECT_TRUE(s.h.log.Contains(engine::LogLevel::Info, "触发了Doors"));
    EXPECT_TRUE(s.Shown("Props/Bridge"));
    EXPECT_TRUE(s.Shown("Props/Sparks"));
    EXPECT_EQ(s.Get<engine::Animator>("Props/Door").CurrentState(), "Open")
        << "the animator executer came last";
    EXPECT_FALSE(s.Shown("Props/Wall"));
    EXPECT_TRUE(s.Shown("Props/WallBroken"));
    EXPECT_FALSE(s.Shown("Props/Fence1"));
    // Fan and Smoke are opposite halves of one switch: the enter swaps their start states and the
    // exit swaps them back.
    EXPECT_TRUE(s.Get<engine::ParticleSystem>("Props/Fan").Enabled());
    EXPECT_FALSE(s.Get<engine::ParticleSystem>("Props/Smoke").Enabled());
    EXPECT_FALSE(s.Get<engine::RigidBody>("Props/Crate").Kinematic()) << "physics takes the crate over";
    const GameObjectBoomExecuter& boom = s.Get<GameObjectBoomExecuter>("触发器/Range/Boom");
    // An assertion that ends the test, because the next lines dereference the instance.
    ASSERT_NE(boom.BoomInstance(), nullptr);
    EXPECT_TRUE(boom.BoomInstance()->ActiveSelf());
    // Compares by distance, with a small tolerance for float rounding, rather than asking for
    // exactly equal coordinates.
    EXPECT_NEAR(
        (boom.BoomInstance()->GetTransform().Position() - engine::Vector3{5.f, 0.f, -25.f}).Magnitude(), 0.f,
        1e-4f);
    EXPECT_TRUE(boom.BoomInstance()->GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_FALSE(s.Shown("Props/Barrel"));
    EXPECT_TRUE(s.Shown("Props/BarrelWreck"));
    EXPECT_FALSE(s.Shown("Props/Glass"));
    EXPECT_TRUE(s.Shown("Props/GlassBroken"));
    EXPECT_EQ(s.Get<engine::TimelinePlayer>("TimeLine/Cut").State(),
              engine::TimelinePlayer::PlayState::Playing);
    const StyleScenesSetting& style = s.Get<StyleScenesSetting>("SceneStyle");
    EXPECT_EQ(style.sceneStyle, SceneStyle::Night);
    EXPECT_TRUE(style.weatherStart);
    EXPECT_EQ(style.weatherLevel, static_cast<int>(WEATHERLEVEL::中雨)) << "weather style Level2 is level 2";
    const PlaySoundExecuter& player = s.Get<PlaySoundExecuter>("触发器/Range/Sound");
    // Zero is what the id would be had no sound been started.
    EXPECT_NE(player.SerialId(), 0);
    // These two are found disabled after the enter that ran them.
    EXPECT_FALSE(s.Get<RoleActiveExecuter>("触发器/Range/Role").isEnabled);
    EXPECT_FALSE(s.Get<GuideExecuter>("触发器/Range/GuideMark").isEnabled);
    // The guide request travels as an event, so it gets one more frame to reach OnGuide. Comparing
    // the whole list also proves it was sent exactly once.
    s.h.Step();
    EXPECT_EQ(s.requests.guides, std::vector<engine::GameObject*>{&s.At("Props/GuidePoint")});

    EXPECT_FALSE(s.Shown("Props/DoorWay")) << "the door opens after its delay";
    EXPECT_FALSE(s.Shown("Props/Lamp")) << "the lamp switches after its delay";
    // With the step above, 33 steps or about 0.516 s have passed since the enter: the door's delay
    // is over, the lamp's is not. Another 32 steps bring it to about 1.016 s, so the lamp's delay
    // lies between the two.
    s.Seconds(0.5f);
    EXPECT_TRUE(s.Shown("Props/DoorWay"));
    EXPECT_TRUE(s.Shown("Props/DoorDust"));
    EXPECT_FALSE(s.Shown("Props/Lamp"));
    s.Seconds(0.5f);
    EXPECT_TRUE(s.Shown("Props/Lamp"));

    // The exit acts without a delay: one step after leaving, the lamp is already off again.
    s.Move(hero, kAway);
    s.h.Step();
    EXPECT_EQ(s.Tally("Range").exit, 1);
    EXPECT_FALSE(s.Shown("Props/Lamp"));
    EXPECT_TRUE(s.Shown("Props/Fence1"));
    EXPECT_FALSE(s.Get<engine::ParticleSystem>("Props/Fan").Enabled());
    EXPECT_TRUE(s.Get<engine::ParticleSystem>("Props/Smoke").Enabled());
    EXPECT_TRUE(s.Shown("Props/WallBroken")) << "the object switch has no exit";
    EXPECT_FALSE(s.Get<engine::RigidBody>("Props/Crate").Kinematic()) << "nor has the rigid-body switch";
    EXPECT_EQ(s.h.log.Count(engine::LogLevel::Error), 0u);
}

TEST(SceneTriggersTest, ASecondEnterRepeatsOnlyTheExecutersThatAreNotOnce) {
    TriggerScene s;
    engine::GameObject& hero = s.Body("Player", kAway);
    s.h.Step();
    s.Move(hero, {});
    s.Seconds(1.f);
    s.Move(hero, kAway);
    s.h.Step();
    // Puts the targets back by hand to the state they had before the first enter. An executer that
    // runs again changes them once more, one that is spent leaves them as set here.
    for (const char* path : {"Props/DoorWay", "Props/Bridge", "Props/Sparks", "Props/WallBroken"})
        s.At(path).SetActive(false);
    // The glass goes the other way, since its executer hides it.
    s.At("Props/Glass").SetActive(true);
    // Kept to compare addresses: a second explosion would be another object.
    engine::GameObject* firstBoom = s.Get<GameObjectBoomExecuter>("触发器/Range/Boom").BoomInstance();
    // Stopped by hand, as a timeline still playing from the first enter could not be told from one
    // started again.
    s.Get<engine::TimelinePlayer>("TimeLine/Cut").Stop();
    // Emptied so that the door message found below can only come from the second enter.
    s.h.log.Clear();

    s.Move(hero, {});
    s.h.Step();
    EXPECT_TRUE(s.h.log.Contains(engine::LogLevel::Info, "触发了Doors")) << "every enter is logged";
    EXPECT_FALSE(s.Shown("Props/Bridge")) << "once";
    EXPECT_FALSE(s.Shown("Props/Sparks")) << "once";
    EXPECT_TRUE(s.Shown("Props/Glass")) << "once";
    EXPECT_TRUE(s.Shown("Props/WallBroken")) << "every time";
    EXPECT_EQ(s.Get<GameObjectBoomExecuter>("触发器/Range/Boom").BoomInstance(), firstBoom)
        << "one explosion while it lasts";
    EXPECT_NE(s.Get<engine::TimelinePlayer>("TimeLine/Cut").State(),
              engine::TimelinePlayer::PlayState::Playing)
        << "the timeline plays on the first enter only";
    // Still closed right after the enter, so the delay runs anew and the opening is not immediate.
    EXPECT_FALSE(s.Shown("Props/DoorWay"));
    s.Seconds(0.5f);
    EXPECT_TRUE(s.Shown("Props/DoorWay")) << "the doors open again after the delay";
    s.h.Step();
    EXPECT_EQ(s.requests.guides.size(), 2u) << "the guide point is sent on every enter";

    // Disabled, the door executer still logs each enter and opens nothing.
    auto& doors = s.Get<OpenDoorExecuter>("触发器/Range/Doors");
    // Switched off directly between two visits. The hero then has to leave and come back, since
    // standing inside is no new enter.
    doors.isEnabled = false;
    s.At("Props/DoorWay").SetActive(false);
    s.h.log.Clear();
    s.Move(hero, kAway);
    s.h.Step();
    s.Move(hero, {});
    // Twice the wait that was enough for the doors above, so a late opening would be caught as
    // well.
    s.Seconds(1.f);
    EXPECT_TRUE(s.h.log.Contains(engine::LogLevel::Info, "触发了Doors"));
    EXPECT_FALSE(s.Shown("Props/DoorWay"));
}

TEST(SceneTriggersTest, AnExitDuringTheDelayCancelsThePendingSwitch) {
    TriggerScene s;
    engine::GameObject& hero = s.Body("Player", kAway);
    s.h.Step();
    s.Move(hero, {});
    // Long enough for the lamp's switch to be pending and too short for it to happen.
    s.Seconds(0.5f);
    s.Move(hero, kAway);
    s.h.Step();
    // Together with the time inside this makes 97 steps, about 1.5 s, well past the moment the
    // lamp would have come on.
    s.Seconds(1.f);
    EXPECT_FALSE(s.Shown("Props/Lamp")) << "the target ends in its start state";
}

TEST(SceneTriggersTest, ARangeSendsExitForEachTaggedLeaverUnlessItFiresOnce) {
    TriggerScene s;
    engine::GameObject& a = s.Body("Player", kAway);
    engine::GameObject& b = s.Body("Player", kAway);
    engine::GameObject& enemy = s.Body("Monster", kAway);
    s.h.Step();
    // The same walk through two volumes: Range at x 0, then Once at x 20. The second hero stands
    // one unit beside the first, so both are inside together.
    for (const engine::Vector3& at : {engine::Vector3{0.f, 0.f, 0.f}, engine::Vector3{20.f, 0.f, 0.f}}) {
        s.Move(a, at);
        s.Move(b, at + engine::Vector3{1.f, 0.f, 0.f});
        s.Move(enemy, at);
        // Three steps inside, so a trigger that counted steps in place of entries would give a
        // higher number.
        s.h.Step(3);
        // The first hero leaves alone, a step ahead of the other. A trigger that sent exit only
        // when it became empty would count one here, not two.
        s.Move(a, kAway);
        s.h.Step();
        s.Move(b, kAway);
        s.Move(enemy, kAway);
        s.h.Step();
    }
    EXPECT_EQ(s.Tally("Range").enter, 2) << "one per hero; the enemy's tag is not the trigger's";
    EXPECT_EQ(s.Tally("Range").exit, 2) << "one per leaving hero, the first while the other stays";
    EXPECT_EQ(s.Tally("Once").enter, 2);
    EXPECT_EQ(s.Tally("Once").exit, 0) << "a once trigger never sends exit";

    // The counterpart to the enemy ignored above: the same kind of body does set off the range
    // that asks for its tag, so the tag made the difference.
    engine::GameObject& zombie = s.Body("Monster", kAway);
    s.h.Step();
    s.Move(zombie, {80.f, 0.f, 0.f});
    s.h.Step();
    EXPECT_EQ(s.Tally("Monsters").enter, 1);
}

TEST(SceneTriggersTest, ARangeSendsUpdateForEveryStepATaggedColliderStaysInside) {
    TriggerScene s;
    // Counts the calls it gets. Exit is not counted, as the hero stays inside to the end.
    struct Stays : SceneObjectExecuter {
        int enters = 0;
        int updates = 0;
        void OnTriggerEnterExecute() override { ++enters; }
        void OnTriggerUpdateExecute() override { ++updates; }
    };
    engine::GameObject& area = s.h.engine.GetWorld().CreateObject("Area");
    area.GetTransform().SetPosition({0.f, 0.f, 70.f});
    area.AddComponent<engine::BoxCollider>().SetSize({4.f, 2.f, 4.f});
    // A once trigger on purpose: the flag holds back the exit, yet the updates are still expected.
    area.AddComponent<RangeTrigger>().isOnceTrigger = true;
    // Hung under the trigger's object before the next step, so it is there when the trigger starts
    // and gathers its executers.
    engine::GameObject& counter = s.h.engine.GetWorld().CreateObject("AreaCounter", &area.GetTransform());
    Stays& inside = counter.AddComponent<Stays>();
    engine::GameObject& hero = s.Body("Player", kAway);
    s.h.Step();
    s.Move(hero, {0.f, 0.f, 70.f});
    s.h.Step(5);
    EXPECT_EQ(inside.enters, 1);
    EXPECT_EQ(inside.updates, 4) << "enter in the first step, update in each later one";
}

TEST(SceneTriggersTest, AHitTriggerFiresOnceOnTheBulletAfterItsCount) {
    struct Case {
        int beHitTimes;
        int firesOn;
        bool logs;
    };
    // A count of n lets n bullets pass and fires on the next: 3 fires on the fourth, 1 on the
    // second. Zero is reported as an error and still fires, on the first.
    for (const Case& c : {Case{3, 4, false}, Case{0, 1, true}, Case{1, 2, false}}) {
        // Built anew for each case, so tally, log and colliders start fresh.
        TriggerScene s;
        auto& trigger = s.Get<BeHitTrigger>("触发器/Hit");
        // The count of 3 belongs to the scene's own trigger. The other cases need a new one,
        // because the count must be set before the component starts.
        if (c.beHitTimes != 3) {
            // A fresh trigger with its own count, started in the next frame.
            engine::GameObject& area = s.h.engine.GetWorld().CreateObject("Target");
            area.GetTransform().SetPosition({60.f, 0.f, 30.f});
            area.AddComponent<engine::BoxCollider>().SetSize({4.f, 2.f, 4.f});
            area.AddComponent<BeHitTrigger>().beHitTimes = c.beHitTimes;
            s.h.Step();
        }
        const char* name = c.beHitTimes != 3 ? "Target" : "Hit";
        const engine::Vector3 at =
            c.beHitTimes != 3 ? engine::Vector3{60.f, 0.f, 30.f} : engine::Vector3{60.f, 0.f, 0.f};
        // Read before any body is near, so the message comes from the start of the trigger and not
        // from a hit.
        EXPECT_EQ(s.h.log.Contains(engine::LogLevel::Error,
                                   std::string("受击触发器") + name + "=> 受击次数必须大于0！"),
                  c.logs)
            << c.beHitTimes;
        engine::GameObject& hero = s.Body("Player", kAway);
        s.h.Step();
        // The hero stays in the volume during all the shots, so the loop also shows that his
        // presence adds nothing to the count.
        s.Move(hero, at);
        s.h.Step();
        EXPECT_EQ(s.Tally(name).enter, 0) << "only bullets count";
        // Goes on past the firing bullet; with a count of 3, bullets five and six must leave the
        // tally at one.
        for (int bullet = 1; bullet <= 6; ++bullet) {
            engine::GameObject& shot = s.Body("Bullet", at);
            s.h.Step();
            EXPECT_EQ(s.Tally(name).enter, bullet >= c.firesOn ? 1 : 0)
                << c.beHitTimes << " bullet " << bullet;
            // Removed at once, so each round has a single bullet in the volume and the next one is
            // a new entry.
            s.h.engine.GetWorld().DestroyNow(&shot);
        }
        if (c.beHitTimes == 3) {
            EXPECT_FALSE(trigger.TriggerCollider()->Enabled()) << "its collider is off after it fired";
            // Four after six bullets: with the collider off, the last two were not counted.
            EXPECT_EQ(trigger.CurBeHitTimes(), 4);
            EXPECT_FALSE(s.Shown("Props/Window"));
            EXPECT_TRUE(s.Shown("Props/WindowBroken"));
        }
    }
}

TEST(SceneTriggersTest, ATeamTriggerFiresForEveryHeroEnteringTheSameOneAgainToo) {
    TriggerScene s;
    const engine::Vector3 team{40.f, 0.f, 0.f};
    engine::GameObject& first = s.Body("Player", kAway, 101);
    engine::GameObject& second = s.Body("Player", kAway, 102);
    engine::GameObject& stranger = s.Body("Player", kAway);
    s.h.Step();
    // One body at a time goes in and out, so every visit is an enter and an exit of its own. The
    // first hero comes twice, the stranger has no team id.
    for (engine::GameObject* body : {&first, &second, &stranger, &first}) {
        s.Move(*body, team);
        s.h.Step();
        s.Move(*body, kAway);
        s.h.Step();
    }
    const auto& trigger = s.Get<AllTeamTrigger>("触发器/Team");
    EXPECT_EQ(s.Tally("Team").enter, 3)
        << "each hero, the first again; a body without a hero role is no hero";
    EXPECT_EQ(s.Tally("Team").exit, 4) << "every Player collider leaving";
    // A set, so the second visit of 101 leaves no second entry, although it did fire the trigger.
    EXPECT_EQ(trigger.RolePassList(), (std::set<int>{101, 102}));
}

TEST(SceneTriggersTest, TheSpawnExecutersSendTheirOwnEntryListsNamedAfterTheirObjectOnce) {
    TriggerScene s;
    auto& spawn = s.Get<AddMonsterExecuter>("触发器/Once/Spawn");
    // Armed after the single step of the fixture. The delay field itself has been rewritten to
    // zero, as the next check shows.
    EXPECT_TRUE(spawn.IsArmed()) << "a delay of 12 is taken as none";
    EXPECT_FLOAT_EQ(spawn.m_DelayTime, 0.f);
    engine::GameObject& hero = s.Body("Player", kAway);
    s.h.Step();
    for (int enter = 0; enter < 2; ++enter) {
        s.Move(hero, {20.f, 0.f, 0.f});
        // Two steps per stay: one for the enter, one more for the requests to arrive.
        s.h.Step(2);
        s.Move(hero, kAway);
        s.h.Step(2);
    }
    // Ends the test on a wrong count, since both elements are indexed below.
    ASSERT_EQ(s.requests.spawns.size(), 2u) << "one of each kind, the second enter sends nothing";
    const Requests::Spawn& plain = s.requests.spawns[0];
    EXPECT_FALSE(plain.stack);
    EXPECT_EQ(plain.point, "Spawn");
    // Compares the handles and not the entries, so an equal but separate list would fail.
    EXPECT_EQ(plain.list, spawn.BornRelatedInfo()) << "the executer's own list, not a copy";
    ASSERT_EQ(EntriesOf(plain.list).size(), 2u);
    const MonsterBornRelatedInfo& a = (*plain.list)[0];
    EXPECT_EQ(a.bornGroupName, "Group1");
    EXPECT_EQ(a.bornType, EnemyBronType::CLIMBOUT);
    EXPECT_EQ(a.rallyPointName, "Rally");
    EXPECT_EQ(a.rallyType, EnemyRallyType::RUN);
    EXPECT_EQ(a.clusterType, ClusterType::NONE) << "the plain request carries no cluster";
    const MonsterBornRelatedInfo& b = (*plain.list)[1];
    EXPECT_EQ(b.bornGroupName, "Group2");
    EXPECT_EQ(b.bornType, EnemyBronType::STANDOUT);
    EXPECT_EQ(b.rallyPointName, "");

    const Requests::Spawn& stack = s.requests.spawns[1];
    EXPECT_TRUE(stack.stack);
    EXPECT_EQ(stack.point, "Stack");
    EXPECT_EQ(stack.list, s.Get<AddMonsterStackExecuter>("触发器/Once/Stack").RelatedBornInfoList());
    ASSERT_EQ(EntriesOf(stack.list).size(), 2u);
    const MonsterBornRelatedInfo& gnaw = (*stack.list)[0];
    EXPECT_EQ(gnaw.bornGroupName, "Group2");
    EXPECT_EQ(gnaw.clusterType, ClusterType::GNAW);
    EXPECT_EQ(gnaw.clusterPoint, (engine::Vector3{8.f, 0.f, 12.f}));
    EXPECT_FLOAT_EQ(gnaw.SeekDistance, 6.5f);
    EXPECT_EQ(gnaw.GnawCorpsePoint, (engine::Vector3{3.f, 0.f, 4.f}));
    const MonsterBornRelatedInfo& wander = (*stack.list)[1];
    EXPECT_EQ(wander.clusterType, ClusterType::WANDOR);
    EXPECT_EQ(wander.clusterPoint, (engine::Vector3{-8.f, 0.f, 12.f}));
    EXPECT_EQ(wander.GnawCorpsePoint, engine::Vector3{}) << "no gnaw point: zero";

    ASSERT_EQ(s.requests.clears.size(), 1u) << "once";
    EXPECT_EQ(s.requests.clears[0].first, (engine::Vector3{0.f, 0.f, -23.f}));
    EXPECT_EQ(s.requests.clears[0].second, std::make_pair(1, 2)) << "direction 1, the enemies killed";
    // Executers are counted by class name, triggers by object name. Two enters and a count of one
    // show that only runs that did something are tallied.
    EXPECT_EQ(SceneTriggerTally::Executers().at("AddMonsterExecuter"), 1);
}

TEST(SceneTriggersTest, ASpawnDelayBelowTenIgnoresEntersUntilItHasPassed) {
    TriggerScene s;
    engine::GameObject& area = s.h.engine.GetWorld().CreateObject("Late");
    area.GetTransform().SetPosition({0.f, 0.f, 50.f});
    area.AddComponent<engine::BoxCollider>().SetSize({4.f, 2.f, 4.f});
    area.AddComponent<RangeTrigger>();
    auto& spawn = area.AddComponent<AddMonsterExecuter>();
    // Just under the limit of ten, so this delay is kept, where the 12 above is dropped. It is set
    // before the step that starts the component.
    spawn.m_DelayTime = 9.5f;
    // A single default entry, so the request has something to carry and the empty group name can
    // be checked.
    spawn.m_born_Info.push_back({});
    engine::GameObject& hero = s.Body("Player", kAway);
    s.h.Step();
    // One visit: a step for the enter, then two outside for the exit and for a sent request to
    // arrive.
    auto enter = [&] {
        s.Move(hero, {0.f, 0.f, 50.f});
        s.h.Step();
        s.Move(hero, kAway);
        s.h.Step(2);
    };
    // The first visit comes after 577 steps, about 9.02 s and short of the 608 that make 9.5 s.
    // The visit takes three steps and the next wait 32, which makes 612, so the second visit finds
    // the executer armed.
    s.Seconds(9.f);
    enter();
    // The early enter must not use the executer up, otherwise the second visit could send nothing.
    EXPECT_FALSE(spawn.IsLoad()) << "not armed yet";
    s.Seconds(0.5f);
    EXPECT_TRUE(spawn.IsArmed());
    enter();
    EXPECT_TRUE(spawn.IsLoad());
    ASSERT_EQ(s.requests.spawns.size(), 1u);
    EXPECT_EQ(s.requests.spawns[0].point, "Late");
    EXPECT_EQ(EntriesOf(s.requests.spawns[0].list)[0].bornGroupName, "") << "no group object: no name";
}

TEST(SceneTriggersTest, WithoutTheEventPoolTheSpawnExecutersSendNothingAndStillCountAsDone) {
    TriggerScene s;
    engine::GameObject& hero = s.Body("Player", kAway);
    s.h.Step();
    // Taken away only after everything has started, so just the enter runs without a pool.
    GameEntry::SetEvent(nullptr);
    s.Move(hero, {20.f, 0.f, 0.f});
    s.h.Step();
    // Put back before the next step, which would deliver any request that had been queued after
    // all.
    GameEntry::SetEvent(s.h.events);
    s.h.Step();
    EXPECT_TRUE(s.requests.spawns.empty());
    EXPECT_TRUE(s.Get<AddMonsterExecuter>("触发器/Once/Spawn").IsLoad());
    EXPECT_TRUE(s.Get<AddMonsterStackExecuter>("触发器/Once/Stack").IsExecuted());
}

TEST(SceneTriggersTest, AMissingRequiredReferenceIsLoggedAndTheRestOfTheSceneGoesOn) {
    TriggerScene s;
    engine::GameObject& area = s.h.engine.GetWorld().CreateObject("Broken");
    area.GetTransform().SetPosition({0.f, 0.f, 60.f});
    area.AddComponent<engine::BoxCollider>().SetSize({4.f, 2.f, 4.f});
    area.AddComponent<RangeTrigger>();
    auto& active = area.AddComponent<GameObjectActiveExecuter>();
    // No object has this path, whereas the style executer below names an existing object that
    // lacks the wanted component. Both must end in the same kind of error.
    active.targetPath = "Props/Nothing";
    auto& style = area.AddComponent<ChangeStyleExecuter>();
    style.settingPath = "Props/Door";
    auto& bridge = area.AddComponent<OpenBridgeExecuter>();
    // The missing entry stands first, so the bridge appears only if the list is walked on past it.
    bridge.BridgeObjArrayPaths = {"Props/Nothing", "Props/Bridge"};
    // The door carries an animator only: no game script for a script switch to take.
    area.AddComponent<MonoActiveExecuter>().targetRef.path = "Props/Door";
    engine::GameObject& hero = s.Body("Player", kAway);
    // The paths are resolved when the components start, so the errors are in the log before anyone
    // enters.
    s.h.Step();
    EXPECT_TRUE(
        s.h.log.Contains(engine::LogLevel::Error, "场景执行器Broken的GameObjectActiveExecuter缺少target"));
    EXPECT_TRUE(
        s.h.log.Contains(engine::LogLevel::Error, "场景执行器Broken的ChangeStyleExecuter缺少setting"));
    EXPECT_TRUE(s.h.log.Contains(engine::LogLevel::Error, "场景执行器Broken的MonoActiveExecuter缺少target"));
    EXPECT_TRUE(active.IsBroken());
    s.Move(hero, {0.f, 0.f, 60.f});
    s.h.Step();
    s.Move(hero, kAway);
    s.h.Step();
    EXPECT_TRUE(s.Shown("Props/Bridge")) << "an optional list skips the missing entry";
    // The broken style executer changed nothing. The hero never came near Range, whose own style
    // executer would have set Night.
    EXPECT_EQ(s.Get<StyleScenesSetting>("SceneStyle").sceneStyle, SceneStyle::Daytime);
}

TEST(SceneTriggersTest, ASoundStopsWithAHalfSecondFadeOnExitUnlessItPlaysOnce) {
    for (const bool once : {false, true}) {
        TriggerScene s;
        s.UseSounds();
        auto& player = s.Get<PlaySoundExecuter>("触发器/Range/Sound");
        // Changed after the executer has started but before the enter that plays the sound.
        player.isOnce = once;
        engine::GameObject& hero = s.Body("Player", kAway);
        s.h.Step();
        s.Move(hero, {});
        s.h.Step(2);
        s.Move(hero, kAway);
        // 16 steps, half of the half-second fade, so the factor should be near 0.5. One step moves
        // it by about 0.03, and the tolerance of 0.05 allows for being one step off.
        s.Seconds(0.25f);
        const fw::SoundAgent* agent = s.h.sound->FindAgent(player.SerialId());
        // The agent has to be found for either value of the flag: a sound that is still fading
        // keeps its serial id.
        ASSERT_NE(agent, nullptr) << once;
        if (once)
            EXPECT_FLOAT_EQ(agent->FadeFactor(), 1.f) << "no longer enabled, so the exit leaves it playing";
        else
            EXPECT_NEAR(agent->FadeFactor(), 0.5f, 0.05f) << "half way through the fade";
    }
}

TEST(SceneTriggersTest, AnEnemyWalkingIntoAClimbingAreaIsMarkedToClimb) {
    TriggerScene s;
    // Stands in for an enemy by implementing the interface alone, which shows that the executer
    // needs no particular enemy class.
    struct Climber : engine::Behaviour, IOverturnTarget {
        bool overturn = false;
        void SetOverturn(bool value) override { overturn = value; }
    };
    engine::GameObject& enemy = s.Body("Monster", kAway);
    Climber& climber = enemy.AddComponent<Climber>();
    engine::GameObject& hero = s.Body("Player", kAway);
    s.h.Step();
    s.Move(hero, {100.f, 0.f, 0.f});
    s.h.Step();
    // Uses count() because there is no entry until the executer has run, and at() would throw.
    EXPECT_EQ(SceneTriggerTally::Executers().count("OverTurnExecuter"), 0u) << "a hero is no enemy";
    // The hero is still in the area, so the enemy's entry must register while another body is
    // inside.
    s.Move(enemy, {100.f, 0.f, 0.f});
    s.h.Step();
    EXPECT_TRUE(climber.overturn);
    EXPECT_EQ(SceneTriggerTally::Executers().at("OverTurnExecuter"), 1);
}

TEST(SceneTriggersTest, ABadTriggerFieldFailsTheSceneNamingFileAndMember) {
    struct Case {
        const char* component;
        const char* member;
    };
    // Three ways to be wrong: an unknown enum name, a number in place of a list, and a wrong
    // element nested inside a list of structs, where the inner member is the one to be named.
    for (const Case& c :
         {Case{R"({"type":"GameMain.RangeTrigger","fields":{"triggerType":"Hero"}})", "triggerType"},
          Case{R"({"type":"GameMain.AddMonsterExecuter","fields":{"m_born_Info":3}})", "m_born_Info"},
          Case{R"({"type":"GameMain.OpenDoorExecuter","fields":{"doorInfos":[{"effectList":[1]}]}})",
               "effectList"}}) {
        // Only the bare harness, as each case brings its own one-object scene.
        BattleHarness h(kStep);
        const std::string text =
            std::string(R"({"format":"scene/1","name":"Bad","roots":[{"name":"T","components":[)") +
            c.component + "]}]}";
        // Parsing and loading are both inside the try, so the error may come from either. An
        // exception of another type is not caught here and fails the test.
        try {
            auto scene = h.engine.Assets().ParseScene(text, "Bad.scene");
            h.engine.GetWorld().LoadScene(*scene);
            // Reached only when the bad field was accepted.
            ADD_FAILURE() << c.member << " loaded";
        } catch (const engine::ContentError& e) {
            // The file name is the label passed to ParseScene, so the error must carry it along
            // with the member.
            EXPECT_NE(std::string(e.what()).find("Bad.scene"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace game
