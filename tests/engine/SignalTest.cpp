/*
 * Connects handlers to a signal, emits, and compares the recorded calls with the expected order.
 * Handlers run in connection order, and the value Connect returns is what Disconnect takes to
 * remove one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Signal.h"

using namespace engine;

TEST(Signal, CallsEveryHandlerInConnectionOrderAndNothingWithoutOne) {
    Signal<std::string, float> loaded;
    loaded.Emit("nobody listens", 0.f);
    std::vector<std::string> calls;
    loaded.Connect(
        [&](std::string name, float at) { calls.push_back("a:" + name + std::to_string(int(at))); });
    SignalConnection b = loaded.Connect([&](std::string name, float) { calls.push_back("b:" + name); });
    loaded.Emit("v", 1.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:v1", "b:v"}));
    EXPECT_TRUE(loaded.Disconnect(b));
    EXPECT_FALSE(loaded.Disconnect(b)) << "a connection goes once";
    loaded.Emit("w", 2.f);
    EXPECT_EQ(calls.back(), "a:w2");
    EXPECT_EQ(loaded.HandlerCount(), 1u);
}

TEST(Signal, AChangeDuringAnEmissionCountsFromTheNextOne) {
    Signal<int> s;
    std::vector<int> calls;
    // Declared ahead of the first handler, which captures it by reference and reads the value
    // assigned further down.
    SignalConnection second = 0;
    s.Connect([&](int v) {
        calls.push_back(v);
        s.Disconnect(second);                                // skipped in this emission already
        s.Connect([&](int w) { calls.push_back(100 + w); }); // heard from the next one
    });
    second = s.Connect([&](int v) { calls.push_back(-v); });
    s.Emit(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // The handler added during Emit(1) answers 102. This emission adds another one, which stays
    // silent until a third.
    s.Emit(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
}
