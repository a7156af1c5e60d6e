/*
 * Checks property and path tweens on UI objects, the conversion of points between object spaces,
 * and the lifetime of a wrapped game object. The tween tests share a fixture whose harness
 * attaches a tween manager to the engine; they start tweens, step whole frames and compare values
 * part-way and at the end. The space tests need no engine, since they only set positions, pivots,
 * scales and rotations and convert points. The wrapper test steps a frame before it looks at
 * whether an object is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UIKitTestSupport.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Ref.h"
#include "tween/Tweens.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/GoWrapper.h"
#include "uikit/Image.h"
#include "uikit/UITween.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct UITweenFixture : ::testing::Test {
    uikittest::StageHarness h;
    // Frames of a sixtieth of a second.
    void Frame(float seconds) { h.engine.Frames().StepFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
};

void ExpectNear(const Vector2& a, const Vector2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// Several tweens run on one object at the same time, each on its own property. Halfway through, x
// from 10 to 30 reads 20, the scale from 1 to 3 reads 2, and the height from 224 to 0 reads 112
// while the width keeps its 50.
TEST_F(UITweenFixture, PropertyTweensRunFromTheCurrentValueToTheEnd) {
    uikit::GObject obj;
    uikit::Image image;
    obj.SetXY(10, 20);
    uikit::UITween::Move(obj, Vector2(30, 40), 1.f).Ease(engine::Ease::Linear);
    uikit::UITween::Alpha(obj, 0.f, 1.f).Ease(engine::Ease::Linear);
    uikit::UITween::Rotate(obj, 90.f, 1.f).Ease(engine::Ease::Linear);
    uikit::UITween::Scale(obj, Vector2(3, 3), 1.f).Ease(engine::Ease::Linear);
    // The size is set before the height tween is made, so the tween starts from 224.
    obj.SetSize(50, 224);
    uikit::UITween::Height(obj, 0.f, 1.f).Ease(engine::Ease::Linear);
    image.SetFillAmount(0.f);
    uikit::UITween::Fill(image, 1.f, 1.f).Ease(engine::Ease::Linear);
    Frame(0.5f);
    EXPECT_NEAR(obj.X(), 20, 1e-3f);
    EXPECT_NEAR(obj.Y(), 30, 1e-3f);
    EXPECT_NEAR(obj.Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(obj.Rotation(), 45.f, 1e-3f);
    EXPECT_NEAR(obj.ScaleX(), 2.f, 1e-3f);
    EXPECT_NEAR(obj.Height(), 112.f, 1e-3f);
    EXPECT_NEAR(obj.Width(), 50.f, 1e-3f);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 1e-3f);
    EXPECT_TRUE(uikit::UITween::IsTweening(obj));
    Frame(0.5f);
    EXPECT_NEAR(obj.X(), 30, 1e-3f);
    EXPECT_NEAR(image.FillAmount(), 1.f, 1e-3f);
    EXPECT_FALSE(uikit::UITween::IsTweening(obj));
}

TEST_F(UITweenFixture, APathKeepsEachLegsDuration) {
    uikit::GObject obj;
    int completions = 0;
    // The first leg takes one second and the second takes three. After 2.5 seconds the object is
    // 1.5 seconds into the second leg, halfway, so y is 15 and z is 2.5; the path ends at four
    // seconds with a single completion.
    uikit::UITween::Path(obj, {Vector3(10, 0, 0), Vector3(10, 30, 5)}, {1.f, 3.f}).OnComplete([&] {
        ++completions;
    });
    Frame(0.5f);
    EXPECT_NEAR(obj.X(), 5, 1e-3f);
    EXPECT_NEAR(obj.Y(), 0, 1e-3f);
    Frame(0.5f);
    EXPECT_NEAR(obj.X(), 10, 1e-3f);
    Frame(1.5f);
    EXPECT_NEAR(obj.Y(), 15, 1e-3f);
    EXPECT_NEAR(obj.Z(), 2.5f, 1e-3f);
    Frame(1.5f);
    EXPECT_NEAR(obj.Y(), 30, 1e-3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(UITweenFixture, APathWithMismatchedListsMakesNoTween) {
    uikit::GObject obj;
    // One point with no duration gives a tween that tests false, and nothing is left running on
    // the object.
    tween::Tween t = uikit::UITween::Path(obj, {Vector3(1, 1, 0)}, {});
    EXPECT_FALSE(t);
    EXPECT_FALSE(uikit::UITween::IsTweening(obj));
}

TEST_F(UITweenFixture, DestroyingTheObjectEndsItsTweensWithoutCallbacks) {
    int completions = 0;
    {
        uikit::GObject obj;
        uikit::UITween::MoveX(obj, 100, 1.f).OnComplete([&] { ++completions; });
    }
    // Two seconds go beyond the one-second tween, so a tween that outlived obj would have
    // completed by now.
    Frame(2.f);
    EXPECT_EQ(completions, 0);
}

// A point in the leaf takes the leaf's offset first, then the panel's scale and offset: x is 100 +
// 10 * 2 = 120 and y is 50 + 5 * 2 = 60.
TEST(UISpaces, PointsPassThroughParentsWithTheirOffsetsScalesAndRotations) {
    uikit::GComponent root;
    auto panel = std::make_shared<uikit::GComponent>();
    panel->SetXY(100, 50);
    panel->SetSize(200, 100);
    panel->SetScale(2, 2);
    auto& child = root.Add(panel);
    auto item = std::make_shared<uikit::GObject>();
    item->SetXY(10, 5);
    auto& leaf = static_cast<uikit::GComponent&>(child).Add(item);
    // The panel scales around its top-left corner (pivot 0, 0).
    ExpectNear(leaf.ToGlobal(Vector2(0, 0)), Vector2(120, 60));
    ExpectNear(leaf.ToLocal(Vector2(120, 60)), Vector2(0, 0));

    // Turned by 90 degrees around its centre, kept in place.
    panel->SetScale(1, 1);
    // The pivot is a fraction of the size, so here it is (100, 50) in the panel and (200, 100) in
    // its parent. The point 100 to the right of it turns to 100 below it, at (200, 200).
    panel->SetPivot(0.5f, 0.5f);
    panel->SetRotation(90);
    ExpectNear(panel->ToParent(Vector2(100, 50)), Vector2(200, 100));
    ExpectNear(panel->ToParent(Vector2(200, 50)), Vector2(200, 200));
    ExpectNear(panel->FromParent(Vector2(200, 200)), Vector2(200, 50));

    // Into the space of a sibling.
    auto other = std::make_shared<uikit::GObject>();
    other->SetXY(300, 300);
    auto& sibling = root.Add(other);
    panel->SetRotation(0);
    // The leaf's origin is at (110, 55) in the root, and taking away the sibling's (300, 300)
    // leaves (-190, -245).
    ExpectNear(leaf.ToSpaceOf(Vector2(0, 0), &sibling), Vector2(-190, -245));
}

TEST(UISpaces, ThePivotAsAnchorPlacesTheObjectByItsPivot) {
    uikit::GObject obj;
    obj.SetSize(40, 20);
    // With the third argument true, XY places the pivot instead of the top-left corner. Half of 40
    // by 20 puts that corner at (80, 90), and the display position has its y negated.
    obj.SetPivot(0.5f, 0.5f, true);
    obj.SetXY(100, 100);
    ExpectNear(obj.ToParent(Vector2(20, 10)), Vector2(100, 100));
    ExpectNear(obj.DisplayLocalPosition(), Vector2(80, -90));
}

TEST(GoWrapper, TheWrapperOwnsWhatItWraps) {
    uikittest::StageHarness h;
    // Both refs are declared outside the inner block, so they can still be tested after the
    // wrapper and the graph have gone.
    engine::Ref<engine::GameObject> first(&h.engine.GetWorld().CreateObject("first"));
    engine::Ref<engine::GameObject> second(&h.engine.GetWorld().CreateObject("second"));
    {
        auto wrapper = std::make_shared<uikit::GoWrapper>(first.Get());
        uikit::GGraph graph;
        graph.SetNativeObject(wrapper);
        EXPECT_EQ(graph.NativeObject()->WrapTarget(), first.Get());
        wrapper->SetWrapTarget(second.Get());
        h.engine.Frames().StepFrames(1);
        EXPECT_FALSE(first) << "replaced, so destroyed";
        EXPECT_TRUE(second);
    }
    h.engine.Frames().StepFrames(1);
    EXPECT_FALSE(second) << "the graph held the last wrapper";
}

} // namespace
