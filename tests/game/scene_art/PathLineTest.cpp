// The stage path: its lines and their eased widths, the markers by stage, the progress fills and their
// end event, and the teardown that leaves no line behind.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ShaderGlobals.h"
#include "game/campaign/SceneChapterUpDateCompletEvent.h"
#include "game/scene_art/render/PathLine.h"
#include "support/CombatHarness.h"
#include "tween/TweenManager.h"

namespace game {
namespace {

struct PathRig {
    // Has to stay the first member: members are initialised in the order of declaration, and the
    // root below is created in this harness's world.
    combattest::CombatHarness h;
    tween::TweenManager tweens;
    engine::GameObject& root = h.engine.GetWorld().CreateObject("Path");
    PathLine* path = nullptr;
    std::vector<engine::GameObject*> points;
    int updates = 0;
    std::vector<std::array<engine::Vector3, 2>> arrows;

    explicit PathRig(int count) {
        tweens.Attach(h.engine);
        // The root stays inactive while the points and fields are filled in. PathLine then starts
        // with complete data once the root is activated at the end of the constructor.
        root.SetActive(false);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& p =
                h.engine.GetWorld().CreateObject("Stage" + std::to_string(i), &root.GetTransform());
            p.GetTransform().SetPosition({static_cast<float>(i) * 10.f, 0.f, static_cast<float>(i)});
            points.push_back(&p);
        }
        path = &root.AddComponent<PathLine>();
        path->pointTexture = {"Current", "Locked", "Unlocked"};
        path->lineWidth = {1.f, 0.5f};
        path->progressCol = {0.2f, 0.9f, 0.3f, 0.25f};
        for (engine::GameObject* p : points)
            path->pathPoints.emplace_back(&p->GetTransform());
        // The observer holds this rig's address, so the destructor removes it before the members
        // go away.
        h.events->SetObserver([this](const fw::GameEventArgs& e) {
            if (e.Id() == SceneChapterUpDateCompletEvent::EventId()) ++updates;
        });
        root.SetActive(true);
        h.Step();
    }
    ~PathRig() { h.events->SetObserver({}); }

    PathLine::Arrow Arrow() {
        return [this](const std::array<engine::Vector3, 2>& a) { arrows.push_back(a); };
    }
    // Reads the alpha in the path's material for the line, while Shown reads the one in the line's
    // property block. A value that is eased but never handed to the renderer differs between the
    // two.
    float Alpha(int line) const { return path->mate[static_cast<size_t>(line)].GetColor("_ProgressCol").a; }
    float Shown(int line) const {
        return path->lines[static_cast<size_t>(line)]->GetPropertyBlock().GetColor("_ProgressCol").a;
    }
    // The rig adds no PathPoint itself. The path puts one on each of its points, so this works
    // only once the path has started.
    std::string Marker(int i) const {
        return points[static_cast<size_t>(i)]->GetComponent<PathPoint>()->ShownTexture();
    }
    // Converts to frames at 60 per second. The added half rounds to the nearest frame, so 0.45 s
    // gives 27 even if the product comes out just below 27.
    void StepSeconds(float seconds) { h.Step(static_cast<int>(seconds * 60.f + 0.5f)); }
};

TEST(PathLineTest, FivePointsBuildFourLinesWhoseWidthsEaseAlongTheSmoothstep) {
    PathRig rig(5);
    ASSERT_EQ(rig.path->LineCount(), 4);
    ASSERT_EQ(rig.path->PointCount(), 5);
    // t = i / 4 and (i + 1) / 4 through s(t) = t^2 (3 - 2t), from width 1 to 0.5.
    const struct {
        // The i of the formula counts lines from 1. The first line starts at t = 1/4: s = 0.0625 *
        // 2.5 = 0.15625, and 1 - 0.5 * 0.15625 = 0.921875. The last line would end at t = 5/4,
        // which is held at 1 and leaves the width at 0.5. Each end equals the next start, so the
        // path has no step in its width.
        float start, end;
    } widths[] = {{0.921875f, 0.75f}, {0.75f, 0.578125f}, {0.578125f, 0.5f}, {0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const engine::LineRenderer& line = *rig.path->lines[static_cast<size_t>(i)];
        EXPECT_EQ(line.GetGameObject().Name(), "Path_" + std::to_string(i + 1));
        EXPECT_EQ(line.alignment, engine::LineAlignment::TransformZ);
        EXPECT_FLOAT_EQ(line.startWidth, widths[i].start);
        EXPECT_FLOAT_EQ(line.endWidth, widths[i].end);
        ASSERT_EQ(line.PointCount(), 2);
        EXPECT_EQ(line.GetPoint(0), rig.points[static_cast<size_t>(i)]->GetTransform().Position());
        EXPECT_EQ(line.GetPoint(1), rig.points[static_cast<size_t>(i + 1)]->GetTransform().Position());
    }
    // The rig created these objects as Stage0 to Stage4; the path renames them.
    EXPECT_EQ(rig.points[0]->Name(), "Point_0");
    EXPECT_EQ(rig.points[4]->Name(), "Point_4");
    EXPECT_EQ(rig.Marker(3), "Locked") << "every marker starts locked";
}

TEST(PathLineTest, TheCurrentStageMarksEarlierPointsUnlockedLaterOnesLockedAndPublishesItsPosition) {
    PathRig rig(5);
    // Stages count from 1 and points from 0, so stage 3 is points[2].
    rig.path->SetCurrentPoint(3);
    const char* want[] = {"Unlocked", "Unlocked", "Current", "Locked", "Locked"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rig.Marker(i), want[i]) << i;
    EXPECT_EQ(engine::ShaderGlobals::Current().GetVector("_CurrPoint"),
              engine::Vector4(rig.points[2]->GetTransform().Position(), 0.f));
}

TEST(PathLineTest, TheFillToTheFirstStageEndsAtOnceAtPointZeroWithScaleOne) {
    PathRig rig(5);
    // No line leads to the first stage, so the callback runs inside the call, while the event is
    // counted only after the next frame.
    rig.path->ProgressAni(1, rig.Arrow());
    ASSERT_EQ(rig.arrows.size(), 1u);
    EXPECT_EQ(rig.arrows[0][0], rig.points[0]->GetTransform().Position());
    EXPECT_EQ(rig.arrows[0][1], (engine::Vector3{1.f, 1.f, 1.f}));
    rig.h.Step();
    EXPECT_EQ(rig.updates, 1);
}

TEST(PathLineTest, TheFillToStageFourLightsLinesZeroToTwoInTurnWithinPointEightSeconds) {
    PathRig rig(5);
    // Shows all progress first, so that the fill has something to hide.
    rig.path->SetProgress(5);
    rig.path->ProgressAni(4, rig.Arrow());
    EXPECT_FLOAT_EQ(rig.Shown(3), 0.f) << "the fill hides all progress first";
    EXPECT_FLOAT_EQ(rig.Shown(2), 0.f);
    rig.StepSeconds(0.4f); // each line takes 0.8 / 3 s
    EXPECT_FLOAT_EQ(rig.Alpha(0), 1.f);
    EXPECT_GT(rig.Alpha(1), 0.25f);
    EXPECT_LT(rig.Alpha(1), 1.f);
    EXPECT_FLOAT_EQ(rig.Alpha(2), 0.f) << "line 2 waits for line 1";
    EXPECT_TRUE(rig.arrows.empty());
    EXPECT_EQ(rig.updates, 0);
    // Brings the total to 0.85 s, just past the 0.8 s of the whole fill, so the callback and the
    // event must each have come exactly once.
    rig.StepSeconds(0.45f);
    for (int line = 0; line < 3; ++line)
        EXPECT_FLOAT_EQ(rig.Shown(line), 1.f) << line;
    EXPECT_FLOAT_EQ(rig.Shown(3), 0.f);
    ASSERT_EQ(rig.arrows.size(), 1u);
    EXPECT_EQ(rig.arrows[0][0], rig.points[3]->GetTransform().Position());
    EXPECT_NEAR(rig.arrows[0][1].x, 1.42f, 1e-5f);
    EXPECT_NEAR(rig.arrows[0][1].z, 1.42f, 1e-5f);
    EXPECT_EQ(rig.updates, 1);
}

TEST(PathLineTest, MovingOnFromTheFirstStageDoesNothingAndFromALaterOneFillsItsLineInASecond) {
    PathRig rig(5);
    rig.path->MoveNextProgress(1, rig.Arrow());
    // Longer than the one second a fill takes, so a fill started by mistake would have ended and
    // been counted.
    rig.StepSeconds(1.5f);
    EXPECT_TRUE(rig.arrows.empty());
    EXPECT_EQ(rig.updates, 0);

    rig.path->MoveNextProgress(3, rig.Arrow());
    rig.StepSeconds(0.5f);
    EXPECT_LT(rig.Alpha(1), 1.f);
    EXPECT_EQ(rig.Marker(2), "Locked") << "the current stage moves when the line is full";
    rig.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(rig.Shown(1), 1.f);
    EXPECT_EQ(rig.Marker(2), "Current");
    ASSERT_EQ(rig.arrows.size(), 1u);
    EXPECT_EQ(rig.updates, 1);
}

TEST(PathLineTest, DisablingThePathDestroysItsLinesAndAPathWithoutPointsBuildsNothing) {
    PathRig rig(3);
    // A copy, because the path empties its own list on teardown. The copied references turn null
    // once their lines are destroyed.
    std::vector<engine::Ref<engine::LineRenderer>> built = rig.path->lines;
    rig.root.SetActive(false);
    for (const auto& line : built)
        EXPECT_EQ(line.Get(), nullptr);
    EXPECT_EQ(rig.path->LineCount(), 0);
    rig.root.SetActive(true);
    rig.h.Step();
    EXPECT_EQ(rig.path->LineCount(), 0) << "not built again";
    // No expectation follows these calls: they pass if a path whose lines are gone can take them
    // without crashing.
    rig.path->SetProgress(3);
    rig.path->ProgressAni(3);
    rig.StepSeconds(1.f);

    PathRig empty(0);
    EXPECT_EQ(empty.path->LineCount(), 0);
    EXPECT_EQ(empty.path->PointCount(), 0);
    // Called without a callback, which is optional; the event still has to arrive.
    empty.path->ProgressAni(2);
    empty.StepSeconds(1.f);
    EXPECT_EQ(empty.updates, 1) << "the fill of a path without lines still ends";
}

} // namespace
} // namespace game
