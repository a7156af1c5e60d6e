/*
 * Checks the conversions between a 1080x1920 design screen and a window of another shape: the
 * scale and the borders first, then points that go from the camera's screen and from the stage
 * into the window and back. Each test builds its own ScreenFit and works in window pixels, whose y
 * grows downward.
 */
#include "render/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

using render::Point;
using render::ScreenFit;

TEST(ScreenFit, TheScreenFitsTheWindowWholeAndCentred) {
    struct Case {
        int windowW, windowH;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {540, 960, 0.5f, 0.f, 0.f},    // the same shape, half size
        {1080, 1920, 1.f, 0.f, 0.f},   // the design size
        {1000, 960, 0.5f, 230.f, 0.f}, // wider: borders left and right
        {540, 1200, 0.5f, 0.f, 120.f}, // taller: borders above and below
    };
    for (const Case& c : cases) {
        // The smaller of the two ratios is the scale: for 1000x960 that is 960/1920 = 0.5, not
        // 1000/1080, and the 540 px wide screen leaves (1000 - 540) / 2 = 230 px on the left.
        const ScreenFit fit(c.windowW, c.windowH, 1080, 1920);
        EXPECT_FLOAT_EQ(fit.Scale(), c.scale) << c.windowW << "x" << c.windowH;
        EXPECT_FLOAT_EQ(fit.OffsetX(), c.offsetX) << c.windowW << "x" << c.windowH;
        EXPECT_FLOAT_EQ(fit.OffsetY(), c.offsetY) << c.windowW << "x" << c.windowH;
    }
}

TEST(ScreenFit, CameraScreenPointsGrowUpwardAndStagePointsDownward) {
    const ScreenFit fit(1000, 960, 1080, 1920);
    const Point bottomLeft = fit.FromScreen(0.f, 0.f);
    EXPECT_FLOAT_EQ(bottomLeft.x, 230.f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 960.f);
    const Point stageTopLeft = fit.FromStage(0.f, 0.f, 1.f);
    EXPECT_FLOAT_EQ(stageTopLeft.x, 230.f);
    EXPECT_FLOAT_EQ(stageTopLeft.y, 0.f);
    // A stage scaled by the content scaler covers the same window with fewer stage units.
    const Point halfStage = fit.FromStage(540.f, 960.f, 2.f);
    EXPECT_FLOAT_EQ(halfStage.x, 230.f + 540.f);
    EXPECT_FLOAT_EQ(halfStage.y, 960.f);
}

TEST(ScreenFit, WindowPointsGoBackToWhereTheyCameFrom) {
    // 900/1920 = 0.46875 is the smaller ratio here, so the screen is 506.25 px wide and starts at
    // x 96.875 with no vertical offset; the point (5, 5) tested at the end lies to the left of it.
    const ScreenFit fit(700, 900, 1080, 1920);
    for (Point p : {Point{0.f, 0.f}, Point{123.f, 456.f}, Point{1079.f, 1919.f}}) {
        const Point screen = fit.ToScreen(fit.FromScreen(p.x, p.y).x, fit.FromScreen(p.x, p.y).y);
        EXPECT_NEAR(screen.x, p.x, 1e-3f);
        EXPECT_NEAR(screen.y, p.y, 1e-3f);
        const Point w = fit.FromStage(p.x, p.y, 1.25f);
        const Point stage = fit.ToStage(w.x, w.y, 1.25f);
        EXPECT_NEAR(stage.x, p.x, 1e-3f);
        EXPECT_NEAR(stage.y, p.y, 1e-3f);
    }
    EXPECT_FALSE(fit.OnScreen(5.f, 5.f)); // the border above the screen
    EXPECT_TRUE(fit.OnScreen(350.f, 450.f));
}

} // namespace
