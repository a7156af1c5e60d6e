// The behaviour trees' global variables: one set per engine, values of any kind by name.
#include <gtest/gtest.h>

#include "behavior/Globals.h"
#include "engine/Engine.h"

// Stores one name first as a float and then as an int, reads it back through typed and untyped
// lookups, then looks for it in a second engine. The first engine lives in an inner scope, so it
// is destroyed before the second is made.
TEST(TreeGlobalsTest, EachEngineHasItsOwnValuesAndAValueTakesAnyKind) {
    bt::Globals* first = nullptr;
    {
        engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
        bt::Globals& globals = bt::Globals::Current();
        first = &globals;
        EXPECT_EQ(&globals, &bt::Globals::Of(engine));
        EXPECT_FALSE(globals.Has("DistanceStartMove"));
        globals.Set("DistanceStartMove", 3.5f);
        EXPECT_EQ(globals.Get<float>("DistanceStartMove"), 3.5f);
        EXPECT_EQ(globals.Get<int>("DistanceStartMove"), std::nullopt) << "asked as another kind";
        globals.Set("DistanceStartMove", 2);
        EXPECT_EQ(globals.Get<int>("DistanceStartMove"), 2) << "a value may change its kind";
        EXPECT_EQ(globals.Get("Nothing"), nullptr);
        // A frame passes between the write and the next read, so values must outlast a frame.
        engine.Frames().Step();
        EXPECT_EQ(globals.Get<int>("DistanceStartMove"), 2);
    }
    engine::Engine next{engine::FrameConfig{}, engine::Services{}};
    EXPECT_FALSE(bt::Globals::Current().Has("DistanceStartMove")) << "a new engine starts empty";
    (void)first;
}
