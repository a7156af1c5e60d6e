/*
 * Covers the helpers that attach handlers to the game's event component, singly and as a list. The
 * fixture publishes an EventComponent through GameEntry, the helpers look it up there, and a
 * Listener notes which of its methods were called and in what order. Handler counts on the
 * component show what is really attached, while IsSubscribed shows what the list believes, and the
 * tests hold the two together, also when no component is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/EventComponent.h"
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"

namespace {

using game::GameEntry;
using game::GameEventSubscriptions;

struct TickEvent final : fw::GameEventArgs {
    static constexpr const char* EventName = "Test.GameEventSubscriptions.Tick";
    int Id() const override { return fw::EventIdOf<TickEvent>(); }
    // The event carries no data, so there is nothing to reset when the pool takes it back.
    void Clear() override {}
};
struct TockEvent final : fw::GameEventArgs {
    static constexpr const char* EventName = "Test.GameEventSubscriptions.Tock";
    int Id() const override { return fw::EventIdOf<TockEvent>(); }
    void Clear() override {}
};
const int kTick = fw::EventIdOf<TickEvent>();
const int kTock = fw::EventIdOf<TockEvent>();

struct Listener {
    std::vector<std::string> heard;
    void OnFirst(void*, const fw::GameEventArgs&) { heard.push_back("first"); }
    void OnSecond(void*, const fw::GameEventArgs&) { heard.push_back("second"); }
    void OnTock(void*, const fw::GameEventArgs&) { heard.push_back("tock"); }

    // The tick id appears twice with tock between them, so the list must keep two handlers for one
    // id and their relative order. The handlers point to this listener, which must outlive their
    // subscriptions.
    GameEventSubscriptions::HandlerList Handlers() {
        return {
            {kTick, fw::EventHandler::Of(this, &Listener::OnFirst)},
            {kTock, fw::EventHandler::Of(this, &Listener::OnTock)},
            {kTick, fw::EventHandler::Of(this, &Listener::OnSecond)},
        };
    }
};

class GameEventSubscriptionsTest : public ::testing::Test {
protected:
    GameEventSubscriptionsTest()
        : events(eng.GetWorld().CreateObject("GameFramework").AddComponent<fw::EventComponent>()) {
        GameEntry::SetEvent(&events);
    }
    // The static entry would otherwise point to a component that goes away with the engine.
    ~GameEventSubscriptionsTest() override { GameEntry::SetEvent(nullptr); }

    // Must stay above the reference: members are initialised in declaration order, and the
    // component is created in this engine's world.
    engine::Engine eng{engine::FrameConfig{}, engine::Services{}};
    fw::EventComponent& events;
    Listener listener;
};

TEST_F(GameEventSubscriptionsTest, SubscribingTwiceKeepsOneHandlerAndUnsubscribingAnAbsentOneIsQuiet) {
    const fw::EventHandler handler = fw::EventHandler::Of(&listener, &Listener::OnFirst);
    game::UnsubscribeGameEvent(kTick, handler);
    game::SubscribeGameEvent(kTick, handler);
    game::SubscribeGameEvent(kTick, handler);
    // One and not two: the second subscription of an equal handler is ignored, so a single removal
    // is enough.
    EXPECT_EQ(events.HandlerCount(kTick), 1);
    game::UnsubscribeGameEvent(kTick, handler);
    game::UnsubscribeGameEvent(kTick, handler);
    EXPECT_EQ(events.HandlerCount(kTick), 0);
}

TEST_F(GameEventSubscriptionsTest, ListSubscribesInOrderOnceAndUnsubscribesEverything) {
    GameEventSubscriptions subscriptions(listener.Handlers());
    subscriptions.UnsubscribeAll(); // before any subscription: nothing to drop
    subscriptions.SubscribeAll();
    subscriptions.SubscribeAll();
    EXPECT_TRUE(subscriptions.IsSubscribed());
    EXPECT_EQ(events.HandlerCount(kTick), 2);
    EXPECT_EQ(events.HandlerCount(kTock), 1);

    // FireNow calls the handlers before it returns, so the result can be checked without stepping
    // a frame. Tock must not appear, as its id wasn't fired.
    events.FireNow(nullptr, fw::ReferencePool::Acquire<TickEvent>());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"first", "second"}));

    subscriptions.UnsubscribeAll();
    EXPECT_FALSE(subscriptions.IsSubscribed());
    EXPECT_EQ(events.HandlerCount(kTick), 0);
    EXPECT_EQ(events.HandlerCount(kTock), 0);
}

TEST_F(GameEventSubscriptionsTest, WithoutAnEventComponentNothingIsSubscribedUntilOneIsThere) {
    GameEntry::SetEvent(nullptr);
    const fw::EventHandler handler = fw::EventHandler::Of(&listener, &Listener::OnFirst);
    game::SubscribeGameEvent(kTick, handler);
    game::UnsubscribeGameEvent(kTick, handler);
    GameEventSubscriptions subscriptions(listener.Handlers());
    subscriptions.SubscribeAll();
    // The list must not count itself as subscribed here, or the later SubscribeAll would take the
    // work as done and attach nothing.
    EXPECT_FALSE(subscriptions.IsSubscribed());
    subscriptions.UnsubscribeAll();

    GameEntry::SetEvent(&events);
    // Attempts made without a component are dropped, not stored up for when one arrives.
    EXPECT_EQ(events.HandlerCount(kTick), 0);
    subscriptions.SubscribeAll();
    EXPECT_TRUE(subscriptions.IsSubscribed());
    EXPECT_EQ(events.HandlerCount(kTick), 2);
}

} // namespace
