/*
 * Builds small object trees, changes transforms and compares world positions, rotations and scales
 * with values worked out by hand or by a plain formula. Hand-made numbers are compared within a
 * tolerance. Tests of shortcuts and remembered values compare float bits, so a result that is
 * merely close fails. World values depend on all ancestors, so a change to a parent has to reach
 * its descendants, which the pose stamp also reports. The remaining tests cover reparenting,
 * sibling order, activation hooks and the motion helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

using namespace engine;
using namespace enginetest;

namespace {
// The tolerance absorbs the rounding of rotations: a yaw of 90 degrees leaves tiny remainders
// where the hand-made values have exact zeros.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(TransformTree, WorldPoseComposesThroughParents) {
    EngineHarness h;
    Transform& p = h.world.CreateObject("P").GetTransform();
    Transform& c = h.world.CreateObject("C", &p).GetTransform();
    p.SetLocalPosition(Vector3(10, 0, 0));
    p.SetLocalEulerAngles(Vector3(0, 90, 0));
    p.SetLocalScale(Vector3(2, 2, 2));
    // A child point is scaled, then turned, then offset by the parent: (0,0,1) doubles to (0,0,2),
    // turns into (2,0,0) and lands at (12,0,0).
    c.SetLocalPosition(Vector3(0, 0, 1));

    // Yaw 90 turns +z into +x (left-handed, y up).
    ExpectNear(c.Position(), Vector3(12, 0, 0));
    ExpectNear(c.Forward(), Vector3(1, 0, 0));
    ExpectNear(c.LossyScale(), Vector3(2, 2, 2));
    ExpectNear(p.InverseTransformPoint(c.Position()), c.LocalPosition());
    ExpectNear(p.LocalToWorld().MultiplyPoint3x4(Vector3(0, 0, 1)), Vector3(12, 0, 0));
    // A direction takes the rotation alone. Were scale or position applied too, the result would
    // be (2,0,0) or (12,0,0).
    ExpectNear(p.TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));

    // Setting a world position solves for the local one: (10,4,0) less the parent's (10,0,0) is
    // (0,4,0), the yaw leaves y alone, and dividing by the scale of 2 gives (0,2,0).
    c.SetPosition(Vector3(10, 4, 0));
    ExpectNear(c.LocalPosition(), Vector3(0, 2, 0));
}

TEST(TransformTree, PointsThroughParentsThatOnlyOffsetComeOutAsTheFullFormulaGivesThem) {
    EngineHarness h;
    // Bits are compared because == calls 0 and -0 equal and calls NaN unequal to itself. The sign
    // matters here: -0 + 0 is +0, so a shortcut that skips adding a zero offset would return -0
    // where the formula gives +0.
    const auto bits = [](const Vector3& v) {
        return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                       std::bit_cast<uint32_t>(v.z)};
    };
    // The reference reads rotation, scale and position back from the transform, so both sides work
    // from the values it really holds.
    const auto full = [](const Transform& t, const Vector3& p) {
        return t.LocalRotation() * Vector3::Scale(t.LocalScale(), p) + t.LocalPosition();
    };
    // Offsets with zeros of both signs, points with zeros of both signs and an infinite one.
    const std::vector<Vector3> offsets{{0.f, 2.f, -3.f}, {-0.f, 0.f, 1.5f}, {0.f, -0.f, -0.f}};
    // The way back undoes the steps in reverse: subtract the offset, turn back, divide by the
    // scale.
    const auto fullInverse = [](const Transform& t, const Vector3& p) {
        const Vector3& s = t.LocalScale();
        return Vector3::Scale(Vector3(1.f / s.x, 1.f / s.y, 1.f / s.z),
                              Quaternion::Inverse(t.LocalRotation()) * (p - t.LocalPosition()));
    };
    // Points on an offset too, so that the way back gives zeros of both signs.
    const std::vector<Vector3> points{
        {1.f, 0.f, -0.f}, {-0.f, -0.f, -0.f}, {0.25f, -7.f, 1e-30f},
        {0.f, 2.f, -3.f}, {-0.f, 2.f, -3.f},  {std::numeric_limits<float>::infinity(), 0.f, 1.f}};
    // No turn, written with either sign of zero.
    const std::vector<Quaternion> turns{Quaternion::Identity(), Quaternion(-0.f, 0.f, -0.f, 1.f)};
    // Two turns, three offsets and six points give 36 combinations, each checked both ways. Every
    // transform here is a root, so no other parent takes part in the result.
    for (const Quaternion& turn : turns)
        for (const Vector3& offset : offsets) {
            Transform& t = h.world.CreateObject("Offset").GetTransform();
            t.SetLocalPosition(offset);
            t.SetLocalRotation(turn);
            for (const Vector3& p : points) {
                const std::string where = "offset (" + std::to_string(offset.x) + ", " +
                                          std::to_string(offset.y) + ", " + std::to_string(offset.z) +
                                          "), point (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                                          ", " + std::to_string(p.z) + "), turn x " + std::to_string(turn.x);
                EXPECT_EQ(bits(t.TransformPoint(p)), bits(full(t, p))) << where;
                EXPECT_EQ(bits(t.InverseTransformPoint(p)), bits(fullInverse(t, p))) << where;
            }
        }
}

// The parent starts as a bare offset, and most cases then give it a turn or a scale. A stale note
// that it only offsets would leave the child at the old kind of sum.
TEST(TransformTree, ChildPointsFollowEveryChangeOfAParentThatOnlyOffsetUntilThen) {
    const auto bits = [](const Vector3& v) {
        return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                       std::bit_cast<uint32_t>(v.z)};
    };
    // The full formula up the whole tree.
    const auto full = [](const Transform& t, Vector3 p) {
        // The point starts in the transform's own space and is carried through one ancestor at a
        // time up to the root. Starting from (0,0,0) therefore gives the transform's world
        // position.
        for (const Transform* x = &t; x != nullptr; x = x->Parent())
            p = x->LocalRotation() * Vector3::Scale(x->LocalScale(), p) + x->LocalPosition();
        return p;
    };
    struct Case {
        const char* change;
        // A plain function pointer suffices because the lambdas capture nothing. The world is
        // passed in for the case that has to create another object.
        void (*apply)(World&, Transform&);
    };
    const std::vector<Case> cases{
        {"SetLocalRotation", [](World&, Transform& t) { t.SetLocalRotation(Quaternion::Euler(0, 30, 0)); }},
        {"SetLocalEulerAngles",
         [](World&, Transform& t) {
             t.SetLocalEulerAngles({10, 0, 0});
         }},
        {"SetLocalScale",
         [](World&, Transform& t) {
             t.SetLocalScale({2, 1, 1});
         }},
        {"SetRotation", [](World&, Transform& t) { t.SetRotation(Quaternion::Euler(0, 0, 45)); }},
        {"Rotate by angles", [](World&, Transform& t) { t.Rotate(Vector3(0, 90, 0)); }},
        {"Rotate about an axis", [](World&, Transform& t) { t.Rotate(Vector3(0, 1, 0), 60.f); }},
        {"SetLocalPosition to a negative zero",
         [](World&, Transform& t) {
             // The parent still only offsets after this, but its x is now a negative zero, whose
             // sign a shortcut could lose.
             t.SetLocalPosition({-0.f, 1.f, 2.f});
         }},
        {"SetParent keeping the world pose under a scaled parent",
         [](World& w, Transform& t) {
             // Keeping the world position under a scale of 4 changes the local one from (1,2,3) to
             // (0.25,0.5,0.75). The child's point now has to pass through two levels, one of them
             // scaled.
             Transform& scaled = w.CreateObject("Scaled").GetTransform();
             scaled.SetLocalScale({4, 4, 4});
             t.SetParent(&scaled, true);
         }},
    };
    for (const Case& c : cases) {
        // A new world for each case, so the parent is a bare offset again before the next change.
        EngineHarness h;
        Transform& parent = h.world.CreateObject("Parent").GetTransform();
        parent.SetLocalPosition({1, 2, 3});
        Transform& child = h.world.CreateObject("Child", &parent).GetTransform();
        child.SetLocalPosition({0.5f, 0, -2});
        c.apply(h.world, parent);
        EXPECT_EQ(bits(child.Position()), bits(full(child, {0, 0, 0}))) << c.change;
        // A copy carries the changed pose along.
        Transform& copy = h.world.Instantiate(parent.GetGameObject()).GetTransform();
        EXPECT_EQ(bits(copy.Child(0)->Position()), bits(full(*copy.Child(0), {0, 0, 0}))) << c.change;
    }
}

// World values are remembered once read, so each case reads them all, makes one change and reads
// again. The results must equal a calculation from local values, and the leaf's stamp must tell
// whether the change concerned it.
TEST(TransformTree, RememberedWorldValuesFollowEveryChangeAboveAndNoneElsewhere) {
    const auto bits = [](const Vector3& v) {
        return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                       std::bit_cast<uint32_t>(v.z)};
    };
    const auto qbits = [](const Quaternion& q) {
        return std::array<uint32_t, 4>{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                                       std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(q.w)};
    };
    // The world values as computed afresh up the tree, with nothing remembered.
    const auto freshPosition = [](const Transform& t) {
        return t.Parent() ? t.Parent()->TransformPoint(t.LocalPosition()) : t.LocalPosition();
    };
    // Rotation and scale compose from the top down, as the parent's world value times the local one.
    const auto topDown = [](const Transform& t) {
        // The order of composing is part of the result. Float products round, so (a * b) * c and a
        // * (b * c) can differ in their last bits, and the comparison is exact.
        std::vector<const Transform*> chain;
        for (const Transform* x = &t; x != nullptr; x = x->Parent())
            chain.insert(chain.begin(), x);
        return chain;
    };
    const auto freshRotation = [&](const Transform& t) {
        Quaternion q = Quaternion::Identity();
        // The root's rotation is taken as it is, not multiplied into the identity, since even that
        // product can change bits such as the sign of a zero.
        for (size_t i = 0; const Transform* x : topDown(t))
            q = i++ == 0 ? x->LocalRotation() : q * x->LocalRotation();
        return q;
    };
    const auto freshScale = [&](const Transform& t) {
        // Left unset because the chain holds at least the transform itself, so the first round
        // assigns it.
        Vector3 s;
        for (size_t i = 0; const Transform* x : topDown(t))
            s = i++ == 0 ? x->LocalScale() : Vector3::Scale(s, x->LocalScale());
        return s;
    };
    // Top, Mid and Leaf form one chain, and Other is a separate root. The leaf is the one watched,
    // as every change above it has to travel down to it.
    struct Tree {
        Transform *top, *mid, *leaf, *other;
    };
    struct Case {
        const char* change;
        bool leafStampChanges; // a change of parent counts even where the world pose is kept
        void (*apply)(Tree&);
    };
    const std::vector<Case> cases{
        {"the top moves", true,
         [](Tree& t) {
             t.top->SetLocalPosition({3, -1, 2});
         }},
        {"the top turns", true,
         [](Tree& t) {
             t.top->SetLocalEulerAngles({0, 40, 0});
         }},
        {"the middle scales", true,
         [](Tree& t) {
             t.mid->SetLocalScale({2, 3, 0.5f});
         }},
        {"the middle is set a world position", true,
         [](Tree& t) {
             t.mid->SetPosition({9, 9, 9});
         }},
        {"the middle goes under the other root keeping its local values", true,
         [](Tree& t) { t.mid->SetParent(t.other, false); }},
        {"the top goes under the other root keeping its local values", true,
         [](Tree& t) { t.top->SetParent(t.other, false); }},
        {"the leaf becomes a root keeping its world pose", true, [](Tree& t) { t.leaf->SetParent(nullptr); }},
        {"the leaf turns itself", true, [](Tree& t) { t.leaf->Rotate(Vector3(0, 0, 30)); }},
        {"the top is set the rotation it has", false, [](Tree& t) { t.top->SetRotation(t.top->Rotation()); }},
        {"the middle is set the local position and rotation it has", false,
         [](Tree& t) {
             // Writing back the values already held has to leave the stamp alone, so code that
             // writes an unchanged pose each frame does not make the leaf look moved.
             t.mid->SetLocalPosition(t.mid->LocalPosition());
             t.mid->SetLocalRotation(t.mid->LocalRotation());
         }},
        {"the other root moves", false,
         [](Tree& t) {
             // Other is no ancestor of the leaf in this case, so the leaf's stamp has to stay. In
             // the reparenting cases it becomes one.
             t.other->SetLocalPosition({-5, 0, 0});
         }},
        {"the middle's new sibling moves", false,
         [](Tree& t) {
             // The sibling shares the top as parent but is not above the leaf. Neither creating it
             // nor moving it may touch the leaf's stamp. Its position is read first so that the
             // move has a remembered value to make stale.
             Transform& sibling = t.top->GetWorld()->CreateObject("Sibling", t.top).GetTransform();
             (void)sibling.Position();
             sibling.SetLocalPosition({0, 8, 0});
         }},
    };
    for (const Case& c : cases) {
        EngineHarness h;
        // Mid and Leaf start null because each needs its parent to exist before it can be created.
        Tree t{&h.world.CreateObject("Top").GetTransform(), nullptr, nullptr,
               &h.world.CreateObject("Other").GetTransform()};
        t.mid = &h.world.CreateObject("Mid", t.top).GetTransform();
        t.leaf = &h.world.CreateObject("Leaf", t.mid).GetTransform();
        // The poses combine offset, turn and scale, so a skipped level shows. The leaf's (1,0,0)
        // doubles to (2,0,0), moves to (2,0,4) under Mid, turns into (4,0,-2) and ends near
        // (5,2,1).
        t.top->SetLocalPosition({1, 2, 3});
        t.top->SetLocalEulerAngles({0, 90, 0});
        t.mid->SetLocalPosition({0, 0, 4});
        t.mid->SetLocalScale({2, 2, 2});
        t.leaf->SetLocalPosition({1, 0, 0});
        t.leaf->SetLocalEulerAngles({10, 0, 0});
        t.other->SetLocalEulerAngles({0, 0, 90});
        // Every world value read once, so each is remembered before the change.
        for (Transform* x : {t.top, t.mid, t.leaf, t.other}) {
            (void)x->Position();
            (void)x->Rotation();
            (void)x->LossyScale();
        }
        // Taken before the change and after the first reads, so that a difference later comes from
        // the change itself and not from filling in remembered values.
        const uint64_t stampBefore = t.leaf->WorldPoseStamp();
        const Vector3 leafBefore = t.leaf->Position();
        c.apply(t);
        // All four are checked, not just the leaf, because a change may also leave a stale value
        // in the node it was made on or in the other tree.
        for (Transform* x : {t.top, t.mid, t.leaf, t.other}) {
            EXPECT_EQ(bits(x->Position()), bits(freshPosition(*x))) << c.change << ": " << x->Path();
            EXPECT_EQ(qbits(x->Rotation()), qbits(freshRotation(*x))) << c.change << ": " << x->Path();
            EXPECT_EQ(bits(x->LossyScale()), bits(freshScale(*x))) << c.change << ": " << x->Path();
        }
        // The stamp changes with every change that can move the leaf, and only then.
        EXPECT_EQ(t.leaf->WorldPoseStamp() != stampBefore, c.leafStampChanges) << c.change;
        if (!c.leafStampChanges) {
            EXPECT_EQ(bits(t.leaf->Position()), bits(leafBefore)) << c.change;
        }
        // Two reads in a row agree, so asking for a stamp does not hand out a new one.
        EXPECT_EQ(t.leaf->WorldPoseStamp(), t.leaf->WorldPoseStamp()) << c.change;
    }
}

TEST(TransformTree, AStampIsNeverHandedOutTwiceAcrossObjectsAndChanges) {
    EngineHarness h;
    Transform& a = h.world.CreateObject("A").GetTransform();
    Transform& b = h.world.CreateObject("B", &a).GetTransform();
    std::vector<uint64_t> seen{a.WorldPoseStamp(), b.WorldPoseStamp()};
    // Counting from 1 gives each step a new position, since writing the position already held
    // would keep the old stamp. Moving A renews B's stamp as well, so eight different values are
    // collected in all.
    for (int i = 1; i <= 3; ++i) {
        a.SetLocalPosition({float(i), 0, 0});
        seen.push_back(a.WorldPoseStamp());
        seen.push_back(b.WorldPoseStamp());
    }
    // Sorting puts equal stamps side by side, where adjacent_find sees them. Finding none proves
    // that all are distinct.
    std::vector<uint64_t> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(TransformTree, SetParentKeepsWorldPoseOrLocalValues) {
    EngineHarness h;
    Transform& p = h.world.CreateObject("P").GetTransform();
    p.SetPosition(Vector3(5, 0, 0));
    p.SetEulerAngles(Vector3(0, 90, 0));
    Transform& a = h.world.CreateObject("A").GetTransform();
    a.SetPosition(Vector3(5, 0, 3));
    Transform& b = h.world.CreateObject("B").GetTransform();
    b.SetPosition(Vector3(1, 0, 0));

    // Keeping the world pose rewrites the local values: A stays at (5,0,3) facing as before,
    // although its new parent is turned by 90 degrees.
    a.SetParent(&p, true);
    ExpectNear(a.Position(), Vector3(5, 0, 3));
    ExpectNear(a.EulerAngles(), Vector3(0, 0, 0));
    // Keeping the local values moves the object instead. Yaw 90 turns +x into -z, so (1,0,0) under
    // a parent at (5,0,0) lands at (5,0,-1).
    b.SetParent(&p, false);
    ExpectNear(b.LocalPosition(), Vector3(1, 0, 0));
    ExpectNear(b.Position(), Vector3(5, 0, -1));

    EXPECT_EQ(p.ChildCount(), 2);
    EXPECT_EQ(p.Child(1), &b);
    // An index past the last child gives null, not an error.
    EXPECT_EQ(p.Child(2), nullptr);
    // Moving B to the front shifts A from 0 to 1.
    b.SetSiblingIndex(0);
    EXPECT_EQ(p.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1);

    p.SetParent(&a); // a cycle is refused
    EXPECT_EQ(p.Parent(), nullptr);
    a.SetParent(nullptr);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(a.GetGameObject().GetScene(), &h.world.ActiveScene());
    EXPECT_EQ(b.Path(), "P/B");
}

TEST(TransformTree, ReparentingUnderInactiveParentDisables) {
    EngineHarness h;
    Journal j;
    GameObject& hidden = h.world.CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& go = h.world.CreateObject("Go");
    go.AddComponent<Recorder>(&j, "Go");
    // Drops what adding the component recorded, so the journal holds just the hooks caused by
    // reparenting.
    j.clear();
    go.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(j, (Journal{"Go.OnDisable"}));
    // Go was not switched off itself, just hidden by its parent. Leaving that parent is therefore
    // enough to enable it again, with one hook for each switch.
    go.GetTransform().SetParent(nullptr);
    EXPECT_EQ(j, (Journal{"Go.OnDisable", "Go.OnEnable"}));
}

TEST(TransformMotion, RotateLookAtAndRotateAround) {
    EngineHarness h;
    Transform& t = h.world.CreateObject("T").GetTransform();
    t.Rotate(Vector3(0, 90, 0));
    ExpectNear(t.Forward(), Vector3(1, 0, 0));
    // Turning back by 90 degrees about the world's y axis cancels the first turn, so forward is +z
    // again.
    t.Rotate(Vector3(0, 1, 0), -90, Space::World);
    ExpectNear(t.Forward(), Vector3(0, 0, 1));

    t.LookAt(Vector3(0, 0, -5));
    ExpectNear(t.Forward(), Vector3(0, 0, -1));
    ExpectNear(t.Up(), Vector3(0, 1, 0));

    t.SetPosition(Vector3(1, 0, 0));
    // The position swings around the origin: yaw 90 carries (1,0,0) to (0,0,-1), the same turn
    // that takes +x into -z above.
    t.RotateAround(Vector3(0, 0, 0), Vector3(0, 1, 0), 90);
    ExpectNear(t.Position(), Vector3(0, 0, -1));

    t.SetPosition(Vector3(0, 0, 0));
    // The orbit and LookAt left a turn behind. Without it the object's own axes and the world's
    // coincide, so moving by (0,0,2) ends at (0,0,2) in either space.
    t.SetRotation(Quaternion::Identity());
    t.Translate(Vector3(0, 0, 2));
    ExpectNear(t.Position(), Vector3(0, 0, 2));
}
