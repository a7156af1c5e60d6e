/*
 * Exercises an event queue whose argument objects are borrowed from a shared pool. A test
 * subscribes handlers under an event id, then either queues an event with Fire for a later
 * DeliverQueued or delivers it on the spot with FireNow. After delivery the arguments go back to
 * the pool, so the pooled count shows whether one was lost. The pool is shared by the whole
 * process, so the fixture empties it around every test to make those counts exact.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkError.h"
#include "framework/ReferencePool.h"

namespace {

// Clear deliberately resets one of the two fields, which lets a test see what survives a trip
// through the pool.
struct PingEvent final : fw::GameEventArgs {
    static constexpr const char* EventName = "Test.PingEvent";
    int Id() const override { return fw::EventIdOf<PingEvent>(); }
    int value = 0;
    int stale = 0; // not reset by Clear
    // The object may be a used one, so value is set here each time. Whoever fires it gives it up:
    // the queue returns it to the pool after delivery, and an event that is never fired must be
    // released by hand.
    static PingEvent* Create(int v) {
        auto* e = fw::ReferencePool::Acquire<PingEvent>();
        e->value = v;
        return e;
    }
    void Clear() override { value = 0; }
};
const int kPing = fw::EventIdOf<PingEvent>();

struct Listener {
    std::vector<int> seen;
    // The downcast has no check of its own; it holds because this method is subscribed under kPing
    // alone.
    void OnPing(void*, const fw::GameEventArgs& e) { seen.push_back(static_cast<const PingEvent&>(e).value); }
    void OnOther(void*, const fw::GameEventArgs&) {}
};
struct DerivedListener : Listener {};

class EventPoolTest : public ::testing::Test {
protected:
    // With the Log policy an exception from a handler becomes an error line and does not leave the
    // delivery call, which the test of a throwing handler relies on.
    void SetUp() override {
        fw::ReferencePool::ClearAll();
        engine::SetExceptionPolicy(engine::ExceptionPolicy::Log);
    }
    void TearDown() override {
        // Shutdown comes first because it returns queued arguments to the pool; clearing the pool
        // before it would leave those for the next test.
        events.FrameworkShutdown();
        fw::ReferencePool::ClearAll();
    }
    fw::EventComponent events;
    Listener listener;
};

TEST_F(EventPoolTest, SameTargetAndMethodIsOneHandler) {
    Listener other;
    EXPECT_EQ(fw::EventHandler::Of(&listener, &Listener::OnPing),
              fw::EventHandler::Of(&listener, &Listener::OnPing));
    EXPECT_FALSE(fw::EventHandler::Of(&listener, &Listener::OnPing) ==
                 fw::EventHandler::Of(&other, &Listener::OnPing));
    EXPECT_FALSE(fw::EventHandler::Of(&listener, &Listener::OnPing) ==
                 fw::EventHandler::Of(&listener, &Listener::OnOther));
    // Both forms name the same object and method, so the type of the pointer passed in must not
    // make two handlers out of one.
    DerivedListener derived; // a form subscribing a method of its base class
    EXPECT_EQ(fw::EventHandler::Of(&derived, &Listener::OnPing),
              fw::EventHandler::Of(static_cast<Listener*>(&derived), &Listener::OnPing));
    // The two lambdas have different types and cannot be compared, so target and name decide. Two
    // different functions bound under one name to one target would count as duplicates.
    EXPECT_EQ(fw::EventHandler::Bind(&listener, "a", [](void*, const fw::GameEventArgs&) {}),
              fw::EventHandler::Bind(&listener, "a", [](void*, const fw::GameEventArgs&) {}));
}

TEST_F(EventPoolTest, DuplicateSubscriptionThrowsTheExactMessage) {
    events.Subscribe(kPing, fw::EventHandler::Of(&listener, &Listener::OnPing));
    // A plain EXPECT_THROW would not look at the message, so the exception is caught by hand; FAIL
    // covers the case that nothing is thrown.
    try {
        events.Subscribe(kPing, fw::EventHandler::Of(&listener, &Listener::OnPing));
        FAIL() << "no error";
    } catch (const fw::FrameworkError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Event '" + std::to_string(kPing) + "' not allow duplicate handler.");
    }
    // The refused call leaves the first subscription as it was.
    EXPECT_EQ(events.HandlerCount(kPing), 1);
}

TEST_F(EventPoolTest, UnsubscribingAnAbsentHandlerThrows) {
    auto handler = fw::EventHandler::Of(&listener, &Listener::OnPing);
    EXPECT_THROW(events.Unsubscribe(kPing, handler), fw::FrameworkError);
    events.Subscribe(kPing, handler);
    EXPECT_TRUE(events.IsSubscribed(kPing, handler));
    events.Unsubscribe(kPing, handler);
    EXPECT_FALSE(events.IsSubscribed(kPing, handler));
    // Removing the handler twice fails like removing one never added, so callers must keep their
    // subscriptions and removals paired.
    EXPECT_THROW(events.Unsubscribe(kPing, handler), fw::FrameworkError);
}

TEST_F(EventPoolTest, FireQueuesUntilTheNextDeliveryInOrderAndReturnsArgsToThePool) {
    events.Subscribe(kPing, fw::EventHandler::Of(&listener, &Listener::OnPing));
    events.Fire(this, PingEvent::Create(1));
    events.Fire(this, PingEvent::Create(2));
    // Fire has only queued the two events so far; no handler has run.
    EXPECT_TRUE(listener.seen.empty());
    EXPECT_EQ(events.QueuedCount(), 2u);

    events.DeliverQueued();
    EXPECT_EQ(listener.seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(events.QueuedCount(), 0u);
    EXPECT_EQ(fw::ReferencePool::PooledCount<PingEvent>(), 2u);
}

TEST_F(EventPoolTest, EventFiredDuringDeliveryWaitsForTheNextOne) {
    std::vector<int> seen;
    events.Subscribe(kPing, fw::EventHandler::Bind(this, "refire", [&](void*, const fw::GameEventArgs& e) {
                         int v = static_cast<const PingEvent&>(e).value;
                         seen.push_back(v);
                         // Delivery takes just the events queued when it began. A handler that
                         // fires again therefore cannot keep one DeliverQueued call running
                         // without end.
                         if (v == 1) events.Fire(nullptr, PingEvent::Create(2));
                     }));
    events.Fire(nullptr, PingEvent::Create(1));
    events.DeliverQueued();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    events.DeliverQueued();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(EventPoolTest, HandlersAddedOrRemovedDuringDeliveryCountFromTheNextEvent) {
    std::vector<std::string> calls;
    auto late = fw::EventHandler::Bind(this, "late",
                                       [&](void*, const fw::GameEventArgs&) { calls.push_back("late"); });
    auto second = fw::EventHandler::Bind(this, "second",
                                         [&](void*, const fw::GameEventArgs&) { calls.push_back("second"); });
    auto first = fw::EventHandler::Bind(this, "first", [&](void*, const fw::GameEventArgs&) {
        calls.push_back("first");
        // The check makes the change happen once, during the first event. Without it the second
        // event would subscribe late again and throw as a duplicate.
        if (!events.IsSubscribed(kPing, late)) {
            events.Subscribe(kPing, late);
            events.Unsubscribe(kPing, second);
        }
    });
    events.Subscribe(kPing, first);
    events.Subscribe(kPing, second);

    events.FireNow(nullptr, PingEvent::Create(1));
    // The set of handlers is fixed when an event starts: second still runs although first has just
    // removed it, and late has to wait for the next event.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    events.FireNow(nullptr, PingEvent::Create(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventPoolTest, ThrowingHandlerEndsOnlyItself) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    events.Subscribe(kPing, fw::EventHandler::Bind(this, "boom", [](void*, const fw::GameEventArgs&) {
                         throw std::runtime_error("handler failed");
                     }));
    events.Subscribe(kPing, fw::EventHandler::Of(&listener, &Listener::OnPing));
    events.Fire(nullptr, PingEvent::Create(5));
    events.Fire(nullptr, PingEvent::Create(6));
    events.DeliverQueued();
    EXPECT_EQ(listener.seen, (std::vector<int>{5, 6}));
    // One error for each of the two events: the failing handler stays subscribed and is called
    // again, and the listener after it still gets both values.
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 2u);
    // The line names the event by its class, not by its id.
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Event 'Test.PingEvent' handler: handler failed"));
    // The arguments must go back to the pool even when a handler throws.
    EXPECT_EQ(fw::ReferencePool::PooledCount<PingEvent>(), 2u);
}

TEST_F(EventPoolTest, FireNowDeliversAtOnceAndMayNest) {
    std::vector<int> order;
    events.Subscribe(kPing, fw::EventHandler::Bind(this, "nest", [&](void*, const fw::GameEventArgs& e) {
                         int v = static_cast<const PingEvent&>(e).value;
                         order.push_back(v);
                         if (v == 1) events.FireNow(nullptr, PingEvent::Create(2));
                         order.push_back(-v);
                     }));
    events.FireNow(nullptr, PingEvent::Create(1));
    // The inner event runs to its end inside the outer handler: 1 is noted, then 2 and -2, and
    // then the outer call finishes with -1.
    EXPECT_EQ(order, (std::vector<int>{1, 2, -2, -1}));
    // Both argument objects were in use at the same time, so the nested event could not reuse the
    // outer one and two end up in the pool.
    EXPECT_EQ(fw::ReferencePool::PooledCount<PingEvent>(), 2u);
}

TEST_F(EventPoolTest, ReusedArgsKeepFieldsThatClearDoesNotReset) {
    PingEvent* first = PingEvent::Create(1);
    first->stale = 9;
    // Hands first back to the pool. Since the pool was empty at the start, the next Create has to
    // return this same object.
    events.FireNow(nullptr, first);
    PingEvent* second = PingEvent::Create(2);
    EXPECT_EQ(second, first);
    // A field that Clear leaves alone carries its old value into the next event, so an event type
    // must reset in Clear whatever Create does not set.
    EXPECT_EQ(second->stale, 9);
    EXPECT_EQ(second->value, 2);
    // This event was never fired, so nothing else will return it.
    fw::ReferencePool::Release(second);
}

TEST_F(EventPoolTest, ShutdownDropsQueuedEventsAndSubscriptions) {
    events.Subscribe(kPing, fw::EventHandler::Of(&listener, &Listener::OnPing));
    events.Fire(nullptr, PingEvent::Create(1));
    events.FrameworkShutdown();
    EXPECT_EQ(events.QueuedCount(), 0u);
    EXPECT_EQ(events.HandlerCount(kPing), 0);
    // The undelivered event is dropped without a call to its handler, but its arguments are still
    // returned to the pool.
    EXPECT_EQ(fw::ReferencePool::PooledCount<PingEvent>(), 1u);
    events.DeliverQueued();
    EXPECT_TRUE(listener.seen.empty());
}

} // namespace
