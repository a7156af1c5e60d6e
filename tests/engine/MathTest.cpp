/*
 * Pins down the conventions of the math types: rounding, angle wrapping, rotation order, matrix
 * behaviour, the edges of shapes and colour conversion. The tests do not depend on each other and
 * share two helpers, one comparing vectors within a tolerance and one comparing rotations by what
 * they do to vectors. Results that pass through trigonometry are mostly compared with a tolerance,
 * simple arithmetic mostly with plain equality.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

using namespace engine;

namespace {
// The tolerance is absolute and applies to each axis on its own, unlike the vector's own equality,
// whose threshold is fixed.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
// The same rotation: both turn the basis vectors alike.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float tol = 1e-4f) {
    // q and -q are the same rotation with opposite components, so comparing the components would
    // refuse equal rotations.
    for (const Vector3& v : {Vector3::right, Vector3::up, Vector3::forward})
        ExpectNear(a * v, b * v, tol);
}
} // namespace

TEST(Mathf, ScalarRulesTheGameReliesOn) {
    // Zero counts as positive, negative zero included; the result is never 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Deg2Rad, 0.0174532924f);
    EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and both 0.5 and -0.5 give 0.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::Round(0.5f), 0.0f);
    // Floor goes down and not toward zero; a plain cast to int would give -1 here.
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    // The clamped form holds the factor at 1 and stops at 10, while the unclamped one runs on to
    // 20.
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    // An empty range would divide by zero; the answer is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 4.0f, 1.0f), 0.25f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // Negative input wraps upward, -1 + 3 = 2, where fmod would keep the sign. PingPong climbs to
    // 3 and comes back by 1, which is also 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    // The difference takes the short way round: 10 - 350 = -340, and adding 360 gives 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Half of the 20 degrees is added to 350, and the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
    float v = 0.0f, x = 0.0f;
    // v carries the speed from one call to the next, so it must outlive the loop body. 600 steps
    // of 1/60 make 10 seconds, far more than the smoothing time of 0.3.
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Vector3, NormalizeAngleAndEquality) {
    EXPECT_EQ(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f));
    Vector3 tiny{5e-6f, 0, 0};
    EXPECT_EQ(tiny.Normalized().SqrMagnitude(), 0.0f) << "shorter than 1e-5 normalises to zero";
    // Equality allows a small gap: about 1e-6 on one axis passes, 1e-4 does not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    // Nearly parallel vectors whose cosine rounds above 1 still give an angle, not NaN.
    Vector3 a{0.1f, 0.2f, 0.3f};
    float same = Vector3::Angle(a, a * 3.0f);
    EXPECT_FALSE(std::isnan(same));
    EXPECT_NEAR(same, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of dividing by its
    // length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // The sign comes from the axis: seen about up, going from forward to right is positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
}

TEST(Vector3, ProjectionsAndMovement) {
    Vector3 v{1, 2, 3};
    // The normal has length 2, so the projection must divide by its squared length: dot 4 over 4,
    // times (0, 2, 0), is the part along up.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up * 2.0f), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3::Project(v, Vector3::up * 2.0f), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 4), Vector3(4, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 4), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(3, 6, 9));
    // The turn covers 45 of the 90 degrees, and the length moves from 2 toward 1 by at most 0.5,
    // which leaves 1.5.
    Vector3 turned = Vector3::RotateTowards(Vector3::forward * 2.0f, Vector3::right, Mathf::PI / 4, 0.5f);
    ExpectNear(turned, Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 1.5f);
    // Opposite vectors leave the plane of the turn open, so only the angle turned is checked.
    EXPECT_NEAR(
        Vector3::Angle(Vector3::forward, Vector3::RotateTowards(Vector3::forward, Vector3::back, 0.1f, 0)),
        0.1f * Mathf::Rad2Deg, 1e-3f);
}

TEST(Quaternion, EulerRoundTripsIntoTheZeroTo360Range) {
    const Vector3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {80, 200, 350}, {0, 0, 0},
                             {45, 0, 0},   {0, 270, 0},     {300, 45, 90},  {0, 0, 180}};
    // Different angles can describe one rotation, so the angles read back are checked for range
    // and then by the rotation they rebuild, not against the input.
    for (const Vector3& e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
    ExpectNear(Quaternion::Euler(-10, -20, -30).EulerAngles(), {350, 340, 330}, 1e-3f);
    // Straight down: the z angle is folded into y.
    Quaternion down = Quaternion::Euler(90, 30, 20);
    ExpectSameRotation(Quaternion::Euler(down.EulerAngles()), down);
    EXPECT_NEAR(down.EulerAngles().x, 90.0f, 1e-3f);
}

TEST(Quaternion, EulerOrderIsZThenXThenY) {
    Quaternion q = Quaternion::Euler(30, 60, 45);
    // The rightmost factor acts first, so this product turns about z, then x, then y.
    Quaternion composed = Quaternion::AngleAxis(60, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                          Quaternion::AngleAxis(45, Vector3::forward);
    ExpectSameRotation(q, composed);
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
}

TEST(Quaternion, LookRotationAndFromTo) {
    // A zero direction gives the identity, not NaN from normalising it.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookAlong(Vector3::zero, Vector3::up), Quaternion::identity);
    Vector3 dir = Vector3(1, 2, -3).Normalized();
    Quaternion look = Quaternion::LookRotation(dir);
    ExpectNear(look * Vector3::forward, dir);
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right, Vector3::up), 0.0f, 1e-5f)
        << "no roll: right stays level";
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up); // parallel to up
    ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right, Vector3::up);
    // Opposite vectors have a zero cross product, so an axis must be picked another way; the check
    // looks at where the vector lands, not at the axis.
    ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right, Vector3::left);
}

TEST(Quaternion, AnglesInterpolationAndInverse) {
    Quaternion a = Quaternion::Euler(0, 0, 0);
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(b, b), 0.0f) << "the dot of a rotation with itself must not give NaN";
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 22.5f, 1e-3f);
    // The factor 2 is clamped to 1, so the result is b, 90 degrees from a.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, b, 2.0f)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
    // A step larger than the remaining 90 degrees lands on the target instead of passing it.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 400), b);
    Quaternion q = Quaternion::Euler(12, 34, 56);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
    // Slerp takes the short way even when the second rotation has the opposite sign.
    Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    // Half of the short way is 45 degrees; blending toward nb without flipping its sign would end
    // at 135.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, nb, 0.5f)), 45.0f, 1e-3f);
}

TEST(Matrix4x4, TrsInverseAndProjection) {
    Vector3 pos{1, 2, 3};
    Quaternion rot = Quaternion::Euler(10, 45, 0);
    Vector3 scale{2, 2, 2};
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    Vector3 p{0.5f, -1, 2};
    // Scale acts first, then rotation, then translation.
    ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p));
    // MultiplyPoint divides by w, which is 1 for a matrix built from translation, rotation and
    // scale, so both forms agree.
    ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    // A direction ignores the translation but keeps the scale, hence the factor 2.
    ExpectNear(m.MultiplyVector(Vector3::forward), rot * Vector3::forward * 2.0f);
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    Matrix4x4 mt = m.Transpose();
    EXPECT_EQ(mt(0, 3), m(3, 0));
    EXPECT_EQ(mt(3, 0), m(0, 3));
    // A matrix with no inverse gives the zero matrix, so a caller can test for it.
    EXPECT_EQ(Matrix4x4::Zero().Inverse(), Matrix4x4::Zero());
    ExpectNear(m.GetPosition(), pos);
    ExpectNear(m.LossyScale(), scale);
    ExpectSameRotation(m.Rotation(), rot);

    // A point on the near plane's centre maps to depth -1, on the far plane to +1.
    Matrix4x4 proj = Matrix4x4::Perspective(60, 16.0f / 9, 0.3f, 100);
    // The view looks along -z, so points in front of it have negative z.
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-4f);
    // Half of the 60 degree field of view is 30, so one unit ahead the top edge is at tan 30,
    // about 0.577, and must map to y = 1.
    float topAtOne = std::tan(30 * Mathf::Deg2Rad);
    EXPECT_NEAR(proj.MultiplyPoint({0, topAtOne, -1}).y, 1.0f, 1e-4f);
    Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    ExpectNear(ortho.MultiplyPoint({2, 1, -10}), {1, 1, 1});
}

TEST(Shapes, RectBoundsRayAndPlane) {
    Rect r{0, 0, 10, 5};
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2})) << "the maximum edge is outside";
    EXPECT_EQ(r.Center(), Vector2(5, 2.5f));
    EXPECT_TRUE(r.Overlaps({9, 4, 5, 5}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5})) << "touching edges do not overlap";

    // Bounds takes a centre and a full size, so this box runs from -1 to 1 on each axis; Rect
    // above takes a corner and a size.
    Bounds b{{0, 0, 0}, {2, 2, 2}};
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds{{2, 0, 0}, {2, 2, 2}})) << "touching boxes intersect";
    // Each axis is clamped by itself: 5 to 1, 0.5 stays, -3 to -1.
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 0, 0}), 9.0f);
    EXPECT_EQ(b.SqrDistance({0.5f, 0, 0}), 0.0f);
    // The box grows only as far as needed: its maximum x moves to 3 and its minimum stays, so the
    // centre shifts.
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    float hit = 0;
    EXPECT_TRUE(b.IntersectRay(Ray({-5, 0, 0}, {2, 0, 0}), hit));
    // The given direction has length 2 but is normalised, so the hit is a distance: from x = -5 to
    // the face at -1.
    EXPECT_FLOAT_EQ(hit, 4.0f);
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 5, 0}, {1, 0, 0}), hit));

    Ray ray({0, 5, 0}, {0, -10, 0});
    EXPECT_EQ(ray.direction, Vector3::down) << "the direction is normalised";
    EXPECT_EQ(ray.GetPoint(2), Vector3(0, 3, 0));
    // The plane lies at height 1, so the ray from height 5 meets it after 4 units.
    Plane ground(Vector3::up, Vector3{0, 1, 0});
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({7, 4, 7}), 3.0f);
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(ray, enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter)) << "parallel";
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter)) << "the plane is behind";
}

TEST(Color, ConversionsAndLerp) {
    Color32 c32{255, 128, 0, 51};
    Color c = c32;
    EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_EQ(Color32::FromColor(c), c32);
    // Channels are clamped to 0..1 before scaling, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color32::FromColor({2.0f, -1.0f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::clear.a, 0.0f);
    // Unlike the conversion above, blending bytes drops the fraction: 127.5 becomes 127.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), (Color32{127, 127, 127, 127}));
}
