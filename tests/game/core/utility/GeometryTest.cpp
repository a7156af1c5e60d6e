// Angles, Bezier paths, rotations, remapping, rounding and enum parsing.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "engine/core/EnumTraits.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/ComponentExtensions.h"
#include "game/core/utility/CustomExtension.h"

namespace game::test {
// Snow has the value 5 but stands at position 2, so a name lookup that returned the position
// instead of the value would fail the test at the end.
enum class Weather { Sunny = 0, Rain = 1, Snow = 5 };
}
// Stands at global scope and names the type in full, so it has to come after the namespace that
// declares Weather is closed.
ENGINE_ENUM_TRAITS(game::test::Weather, Sunny, Rain, Snow)

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Compares each component with an absolute tolerance; what names the case in the failure text,
// since many calls share this helper.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST(Geometry, AnglesInDegreesAndRadians) {
    // a and b are the two directions and n is the axis that gives the angle its sign. From x to
    // x+z is -45 degrees about +y, so the last row, with n at -y, expects +45. The row with z
    // 0.0001 stops just short of a half turn, where the sign would be ambiguous.
    struct Case {
        Vector3 a, b, n;
        float expected;
    };
    // Left-handed, y up: turning from x to z about y is -90 degrees.
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, -90.f},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90.f},
        {{1, 0, 0}, {-1, 0, 0.0001f}, {0, 1, 0}, -179.99427f},
        {{1, 0, 0}, {2, 0, 0}, {0, 1, 0}, 0.f},
        {{1, 0, 0}, {1, 0, 1}, {0, -1, 0}, 45.f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CommonUtility::AngleSigned(c.a, c.b, c.n), c.expected, 1e-3f);
    // The arguments are x first and y second, and the flag selects degrees: (0, 1) gives 90, and
    // (1, -1) gives -45. Without the flag the result is in radians, so (-1, 0) gives pi.
    EXPECT_NEAR(CommonUtility::Axis2Angle(0.f, 1.f, true), 90.f, 1e-4f);
    EXPECT_NEAR(CommonUtility::Axis2Angle(-1.f, 0.f, false), 3.14159274f, 1e-6f);
    EXPECT_NEAR(CommonUtility::Axis2Angle(1.f, -1.f, true), -45.f, 1e-4f);
}

TEST(Geometry, BezierPathsLeaveOutTheStartAndEndAtTheEnd) {
    const Vector3 start{0, 0, 0}, control{2, 4, 0}, end{4, 0, 0};
    ExpectNear(CommonUtility::Bezier2(start, control, end, 0.f), start, "t 0");
    // At t 0.5 the quadratic weights are 1/4, 1/2 and 1/4, so x is 2 * 0.5 + 4 * 0.25 = 2 and y is
    // 4 * 0.5 = 2.
    ExpectNear(CommonUtility::Bezier2(start, control, end, 0.5f), {2, 2, 0}, "t 0.5");
    ExpectNear(CommonUtility::Bezier2(start, control, end, 1.f), end, "t 1");

    // The size of the array sets the number of samples: four points give steps of 0.25, with the
    // last one exactly on the end.
    std::array<Vector3, 4> path{};
    auto filled = CommonUtility::GetBezier2Path(path, start, control, end);
    // The result is a view of the caller's array, not a copy, so it is valid only as long as path
    // is.
    EXPECT_EQ(filled.data(), path.data());
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.f};
    for (size_t i = 0; i < path.size(); ++i)
        ExpectNear(path[i], CommonUtility::Bezier2(start, control, end, ts[i]), "quadratic point");
    ExpectNear(path[0], {1.f, 1.5f, 0.f}, "first point is at t 0.25, not the start");

    const Vector3 c1{0, 3, 0}, c2{3, 3, 0}, end3{3, 0, 0};
    // The cubic weights at t 0.5 are 1/8, 3/8, 3/8 and 1/8, so y is (3 + 3) * 3/8 = 2.25.
    ExpectNear(CommonUtility::Bezier3(start, c1, c2, end3, 0.5f), {1.5f, 2.25f, 0.f}, "cubic middle");
    std::array<Vector3, 2> two{};
    CommonUtility::GetBezier3Path(two, start, c1, c2, end3);
    ExpectNear(two[0], {1.5f, 2.25f, 0.f}, "cubic at t 0.5");
    ExpectNear(two[1], end3, "cubic ends at the end");
    // Room for no points is valid input and gives an empty result.
    std::array<Vector3, 0> none{};
    EXPECT_TRUE(CommonUtility::GetBezier2Path(none, start, control, end).empty());
}

TEST(Geometry, RotationsAndTheSmallAngleCutOff) {
    struct Case {
        const char* what;
        Vector3 source, axis;
        float angle;
        Vector3 expected;
    };
    // The cut-off goes by the size of the angle, whatever its sign, and 0.1 itself already turns.
    // For so small a turn x changes by only about 0.0000015, below the tolerance of 1e-5, so it is
    // z, at -0.00174533, that shows the turn took place.
    const Case cases[] = {
        {"0.05 degrees is left alone", {1, 0, 0}, {0, 1, 0}, 0.05f, {1, 0, 0}},
        {"-0.09 degrees is left alone", {1, 0, 0}, {0, 1, 0}, -0.09f, {1, 0, 0}},
        {"0.1 degrees turns", {1, 0, 0}, {0, 1, 0}, 0.1f, {0.99999848f, 0.f, -0.00174533f}},
        {"a quarter turn about y", {1, 0, 0}, {0, 1, 0}, 90.f, {0, 0, -1}},
        {"a half turn about z", {1, 2, 0}, {0, 0, 1}, 180.f, {-1, -2, 0}},
    };
    for (const auto& c : cases)
        ExpectNear(CustomExtension::Rotate(c.source, c.axis, c.angle), c.expected, c.what, 1e-5f);

    // The offset from the centre is (2, 7, 0) and becomes (0, 7, 2): height is kept and +x goes to
    // +z. That is the opposite sense to Rotate about +y, which takes +x to -z in the table above.
    ExpectNear(CustomExtension::RotateWithTarget({3, 7, 1}, {1, 0, 1}, 90.f), {1, 7, 3},
               "horizontal turn about a centre");
    ExpectNear(CustomExtension::RotatePointAroundPivot({2, 0, 1}, {1, 0, 1}, {0, 1, 0}, 90.f), {1, 0, 0},
               "Euler turn about a pivot");
    // Axis times angle gives the Euler angles, so (0, 2, 0) with 45 turns by 90 degrees: the
    // offset (1, 0, 0) becomes (0, 0, -1), which lands on (1, 5, 0).
    ExpectNear(CustomExtension::RotatePointAroundPivot({2, 5, 1}, {1, 5, 1}, {0, 2, 0}, 45.f), {1, 5, 0},
               "the axis scales the angle");
}

TEST(Geometry, RemapMapsLinearlyBetweenRanges) {
    struct Case {
        float value, a, b, c, d, expected;
    };
    // Values outside the source range are not clamped (15 in 0..10 gives 1.5), a target range may
    // run backwards (2 gives 8), and a source range of no width gives the start of the target
    // range, here 1.
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50}, {0, 0, 10, 20, 30, 20}, {10, 0, 10, 20, 30, 30}, {15, 0, 10, 0, 1, 1.5f},
        {2, 0, 10, 10, 0, 8},   {-1, -2, 0, 0, 4, 2},   {7, 3, 3, 1, 9, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ComponentExtensions::Remap(c.value, c.a, c.b, c.c, c.d), c.expected) << c.value;
    EXPECT_EQ(ComponentExtensions::rectTransform(nullptr), nullptr);
}

TEST(Geometry, RoundingByFixedDecimalsAndEnumNames) {
    struct Case {
        float value;
        int places;
        float expected;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; rounding halves to even would
    // give 2 and -2.
    const Case cases[] = {
        {1.23456f, 2, 1.23f}, {2.5f, 0, 3.f}, {-2.5f, 0, -3.f}, {0.125f, 2, 0.13f}, {7.f, 3, 7.f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CustomExtension::GetRound(c.value, c.places), c.expected) << c.value;
    EXPECT_DOUBLE_EQ(CustomExtension::GetRound(3.14159, 3), 3.142);

    // The text may be an enumerator's name or its number. A name that is not listed throws instead
    // of falling back to a default value.
    EXPECT_EQ(CustomExtension::ToEnum<test::Weather>("Snow"), test::Weather::Snow);
    EXPECT_EQ(CustomExtension::ToEnum<test::Weather>("1"), test::Weather::Rain);
    EXPECT_THROW(CustomExtension::ToEnum<test::Weather>("Hail"), std::invalid_argument);
}

} // namespace
} // namespace game
