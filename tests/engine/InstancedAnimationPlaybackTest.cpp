// Instanced animation in the animation phase: the frame moves on by the frame time x the clip's frame
// rate x the speed; looping, ping-pong and played-out clips; baked events sent to the object's
// behaviours as their frames pass; pause.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTestSupport.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/animation/InstancedAnimation.h"
#include "engine/core/Ref.h"

using namespace engine;

namespace {

// All clips run at 30 frames a second while the harness ticks at 60, so at speed 1 one tick moves
// an animation by half a frame.
AnimationInfo Clip(const std::string& name, int frames, AnimationWrapMode wrap,
                   std::vector<AnimationEvent> events = {}) {
    AnimationInfo clip;
    clip.animName = name;
    clip.animNameHash = AnimationNameHash(name);
    clip.totalFrame = frames;
    clip.fps = 30;
    clip.wrapMode = wrap;
    clip.eventList = std::move(events);
    return clip;
}

AnimationEvent At(float seconds, const std::string& function) {
    AnimationEvent event;
    event.time = seconds;
    event.function = function;
    return event;
}

// The records of one model "ZB" for the instances.
class OneModel : public IInstancedAnimData {
public:
    OneModel() {
        auto model = std::make_shared<ModelAnimationInfo>();
        // At 30 frames a second FootR falls on frame 12, Hit on frame 15 and Swish on frame 3.
        // AtkEnd at 1 s would be frame 30, past the clip's last frame 29, so it fires only because
        // reaching the last frame counts as playing the clip out.
        model->animations = {Clip("Run", 24, AnimationWrapMode::Loop, {At(0.f, "FootL"), At(0.4f, "FootR")}),
                             Clip("Atk", 30, AnimationWrapMode::Once, {At(0.5f, "Hit"), At(1.f, "AtkEnd")}),
                             Clip("Swing", 11, AnimationWrapMode::PingPong, {At(0.1f, "Swish")}),
                             Clip("Still", 1, AnimationWrapMode::PingPong)};
        // The records are put in ascending order of name hash, not left as written above. From
        // here on the model is shared as const, so the order has to be right before it is handed
        // out.
        std::sort(
            model->animations.begin(), model->animations.end(),
            [](const AnimationInfo& a, const AnimationInfo& b) { return a.animNameHash < b.animNameHash; });
        m_Model = model;
    }
    std::shared_ptr<const ModelAnimationInfo> GetAnimData(std::string_view prefabName) override {
        return prefabName == "ZB" ? m_Model : nullptr;
    }
    int FindAnimationTextureIndex(std::string_view) const override { return -1; }

private:
    std::shared_ptr<const ModelAnimationInfo> m_Model;
};

// One animated object named "enemy" in a world of its own. The model is given to the manager
// before the animation gets its prefab name, and a recorder on the same object writes the events
// it receives into the journal.
struct Instanced {
    Instanced() {
        InstancedAnimationManager::Instance().UseAnimData(&model);
        GameObject& go = h.world.CreateObject("enemy");
        go.AddComponent<enginetest::Recorder>(&journal, "enemy");
        body = &go.AddComponent<InstancedAnimation>();
        body->SetPrefabName("ZB");
    }
    // The manager is shared by the whole process, while the model dies with this object, so its
    // pointer has to be taken back before the members are destroyed.
    ~Instanced() { InstancedAnimationManager::Instance().ForgetAnimData(&model); }
    // Returns the event names received since the last call. Other journal lines are dropped, the
    // ten characters of "enemy.msg:" are cut off, and the journal is emptied, so calling it also
    // discards what came before.
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const std::string& line : journal)
            if (line.rfind("enemy.msg:", 0) == 0) out.push_back(line.substr(10));
        journal.clear();
        return out;
    }
    using Names = std::vector<std::string>;

    enginetest::EngineHarness h; // 60 frames a second
    OneModel model;
    enginetest::Journal journal;
    InstancedAnimation* body = nullptr;
};

} // namespace

TEST(InstancedAnimationPlayback, ALoopingClipAdvancesByItsFrameRateAndFiresItsEventsOnEveryLoop) {
    Instanced a;
    a.body->Play("Run");
    a.h.frames.StepFrames(30); // half a second: 15 of 24 frames
    EXPECT_NEAR(a.body->CurrentFrame(), 15.f, 1e-3f);
    // FootL sits at 0 s, where the clip starts, and is not sent for the first start; it comes only
    // when the loop wraps round.
    EXPECT_EQ(a.Messages(), Instanced::Names{"FootR"});
    a.h.frames.StepFrames(30); // past the loop's end: frame 6 of the second loop
    // 15 frames plus 15 more make 30, and 30 less the clip's 24 is 6.
    EXPECT_NEAR(a.body->CurrentFrame(), 6.f, 1e-3f);
    EXPECT_EQ(a.Messages(), Instanced::Names{"FootL"});
    a.body->SetSpeed(2.f);
    a.h.frames.StepFrames(30); // 30 frames on: the second loop's last 18, then 12 of the third
    EXPECT_NEAR(a.body->CurrentFrame(), 12.f, 1e-3f);
    // From frame 6 the clip passes 12, wraps at 24 and ends exactly on 12 again. The last FootR
    // shows that an event on the frame just reached counts as passed.
    EXPECT_EQ(a.Messages(), (Instanced::Names{"FootR", "FootL", "FootR"}));
}

TEST(InstancedAnimationPlayback, AClipPlayedOnceStopsOnItsLastFrameAndFiresItsEventsOnce) {
    Instanced a;
    a.body->Play("Atk");
    // 31 ticks are 15.5 frames, just beyond Hit on frame 15.
    a.h.frames.StepFrames(31);
    EXPECT_EQ(a.Messages(), Instanced::Names{"Hit"});
    a.h.frames.StepFrames(60);
    EXPECT_FLOAT_EQ(a.body->CurrentFrame(), 29.f);
    EXPECT_EQ(a.Messages(), Instanced::Names{"AtkEnd"}) << "reaching the last frame plays the clip out";
    a.h.frames.StepFrames(60);
    EXPECT_TRUE(a.Messages().empty());
    // A played-out clip stays on its last frame until Play is called; the same name then starts it
    // over and its events fire again.
    a.body->Play("Atk"); // played again from its first frame
    a.h.frames.StepFrames(60);
    EXPECT_EQ(a.Messages(), (Instanced::Names{"Hit", "AtkEnd"}));
}

TEST(InstancedAnimationPlayback, APingPongClipRunsBackFromItsLastFrameAndPassesItsEventBothWays) {
    Instanced a;
    a.body->Play("Swing");     // frames 0..10, the event at frame 3
    a.h.frames.StepFrames(24); // 12 frames: to the last and 2 back
    EXPECT_NEAR(a.body->CurrentFrame(), 8.f, 1e-3f);
    EXPECT_EQ(a.Messages(), Instanced::Names{"Swish"});
    // Going from 8 down to 2 crosses frame 3 in the other direction, so the event is sent a second
    // time.
    a.h.frames.StepFrames(12); // 6 frames back: frame 2
    EXPECT_NEAR(a.body->CurrentFrame(), 2.f, 1e-3f);
    EXPECT_EQ(a.Messages(), Instanced::Names{"Swish"});
    // With a single frame there is no distance to swing over, so the turning point must not move
    // the frame away from 0.
    a.body->Play("Still"); // one frame only: stands
    a.h.frames.StepFrames(10);
    EXPECT_FLOAT_EQ(a.body->CurrentFrame(), 0.f);
}

TEST(InstancedAnimationPlayback, PausedDisabledOrStoppedAnimationHoldsItsFrame) {
    Instanced a;
    a.body->Play("Run");
    a.h.frames.StepFrames(10);
    // Ten ticks leave the clip on frame 5. Each way of holding it is tried alone, with the one
    // before undone and no tick in between, so the same value must hold throughout.
    const float frame = a.body->CurrentFrame();
    a.body->Pause();
    a.h.frames.StepFrames(30);
    EXPECT_FLOAT_EQ(a.body->CurrentFrame(), frame);
    a.body->Resume();
    a.body->SetEnabled(false);
    a.h.frames.StepFrames(30);
    EXPECT_FLOAT_EQ(a.body->CurrentFrame(), frame);
    a.body->SetEnabled(true);
    a.body->SetSpeed(0.f);
    a.h.frames.StepFrames(30);
    EXPECT_FLOAT_EQ(a.body->CurrentFrame(), frame);
    a.body->Stop();
    // The speed is back to normal, so only Stop can be what keeps the clip standing, now on frame
    // 0.
    a.body->SetSpeed(1.f);
    a.h.frames.StepFrames(30);
    EXPECT_FLOAT_EQ(a.body->CurrentFrame(), 0.f);
    // Called only to empty the journal, so that the check below covers just the last 30 ticks.
    a.Messages();
    a.h.frames.StepFrames(30);
    EXPECT_TRUE(a.Messages().empty());
}

namespace {
// On every "FootR" it makes eight more running instances (the list they join grows during the pass)
// and destroys the instance it was told to.
class Breeder : public Behaviour {
public:
    bool ReceiveMessage(std::string_view name, const MessageArgs&) override {
        if (name != "FootR") return false;
        for (int i = 0; i < 8; ++i) {
            GameObject& go = GetGameObject().GetWorld()->CreateObject("child");
            auto& body = go.AddComponent<InstancedAnimation>();
            body.SetPrefabName("ZB");
            body.Play("Run");
            made.push_back(&body);
        }
        // The victim is destroyed immediately, while the animation pass that sent this event is
        // still running.
        if (victim) Object::DestroyNow(&victim->GetGameObject());
        // FootR comes again on every loop, so the pointer is cleared to keep the next one from
        // destroying the same object twice.
        victim = nullptr;
        return true;
    }
    std::vector<InstancedAnimation*> made;
    // Not owned: it must be null or point to a living instance when the next FootR arrives.
    InstancedAnimation* victim = nullptr;
};
} // namespace

TEST(InstancedAnimationPlayback, InstancesMadeByAnEventStartOnTheNextFrameAndOnesItDestroysStopAtOnce) {
    Instanced a;
    auto& breeder = a.body->GetGameObject().AddComponent<Breeder>();
    GameObject& later = a.h.world.CreateObject("later");
    auto& laterBody = later.AddComponent<InstancedAnimation>();
    laterBody.SetPrefabName("ZB");
    breeder.victim = &laterBody;
    // A plain pointer could not tell that its instance is gone; the Ref turns false once it is
    // destroyed.
    const Ref<InstancedAnimation> laterRef(&laterBody);
    a.body->Play("Run");
    laterBody.Play("Run");
    // Stepping one tick at a time and stopping on the one that made the children keeps any later
    // pass from moving them. FootR on frame 12 is due around tick 24, within the bound of 30.
    for (int frame = 0; frame < 30 && breeder.made.empty(); ++frame) // "FootR" passes at 0.4 s
        a.h.frames.StepFrames(1);
    ASSERT_EQ(breeder.made.size(), 8u);
    EXPECT_FALSE(laterRef) << "destroyed by the event, in the pass";
    for (InstancedAnimation* made : breeder.made)
        EXPECT_FLOAT_EQ(made->CurrentFrame(), 0.f) << "made in the pass, it waits for the next one";
    // One pass at 30 frames a second and 60 ticks a second gives each child its first half frame.
    a.h.frames.StepFrames(1);
    for (InstancedAnimation* made : breeder.made)
        EXPECT_NEAR(made->CurrentFrame(), 0.5f, 1e-4f);
}
