/*
 * Keeps each object's local pose and works out its world values from the parent chain when they
 * are asked for. World position, rotation, scale and stamp are flagged in m_Known on first read
 * and reused until a local pose or a parent changes here or above. Setters of world values convert
 * them into the parent's space and store only the local result. A change of local values must end
 * in PoseChanged and a change of parent in ForgetWorld, or the subtree goes on answering with old
 * values.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// A scale of zero has no inverse; 0 stands in for it, so no infinity or NaN spreads into converted
// points.
float SafeInverse(float v) {
    return v == 0.f ? 0.f : 1.f / v;
}
// Works per axis: (2, 0, 4) gives (0.5, 0, 0.25), so converting into a flattened axis yields 0
// there.
Vector3 InverseScale(const Vector3& s) {
    return Vector3(SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z));
}
// The same bits: a value set again as it was changes nothing, so the world values remembered from it (and
// the world-pose stamp the physics keeps a collider's shape by) stay as they are. An agent that walks
// straight on sets the heading it already has every frame.
template <class T> bool SameBits(const T& a, const T& b) {
    // Comparing bytes, unlike ==, tells 0 from -0, which matters because OnlyOffsets() depends on
    // the sign of a zero. A NaN with the same bits counts as unchanged.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

Transform::~Transform() = default;

void Transform::SetLocalPosition(const Vector3& p) {
    if (SameBits(p, m_LocalPosition)) return;
    m_LocalPosition = p;
    PoseChanged();
}
namespace {
// A rotation of all zeros (what an unset quaternion holds) turns nothing: it is taken as the identity.
Quaternion AsRotation(const Quaternion& q) {
    // Dot(q, q) is the squared length, so 1e-12 means a length below one millionth. Longer
    // quaternions pass through as they are, without being normalised.
    return Quaternion::Dot(q, q) < 1e-12f ? Quaternion::Identity() : q;
}
} // namespace

void Transform::SetLocalRotation(const Quaternion& q) {
    const Quaternion r = AsRotation(q);
    // Compared after AsRotation, so setting all zeros on an unrotated object counts as no change.
    if (SameBits(r, m_LocalRotation)) return;
    m_LocalRotation = r;
    PoseChanged();
}
Vector3 Transform::LocalEulerAngles() const {
    return m_LocalRotation.EulerAngles();
}
void Transform::SetLocalEulerAngles(const Vector3& euler) {
    m_LocalRotation = Quaternion::Euler(euler);
    PoseChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    m_LocalScale = s;
    PoseChanged();
}

// Clears the remembered values here and then below. The watcher is called only if the stamp was
// read since the last change, and before the flags are cleared, so a world value read inside
// WorldPoseChanged can still be the remembered old one. The walk relies on m_KnownBelow being set
// on every ancestor of an object that remembers something; a clear flag ends it early.
void Transform::ForgetWorld() {
    if ((m_Known & kWorldStamp) && m_Watcher) m_Watcher->WorldPoseChanged(m_WatchTag);
    m_Known = 0;
    if (!m_KnownBelow) return;
    m_KnownBelow = false;
    for (Transform* child : m_Children)
        child->ForgetWorld();
}

uint64_t Transform::WorldPoseStamp() const {
    // One counter for every transform: a stamp handed out once is never handed out again.
    static uint64_t s_LastStamp = 0;
    // Reading the stamp also arms the watcher, since the flag set here is what ForgetWorld checks.
    // The first stamp is 1, so 0 can serve a caller as "no stamp yet". Roots need the flag too,
    // although their other world values are simply the local ones.
    if (!(m_Known & kWorldStamp)) {
        m_WorldStamp = ++s_LastStamp;
        Remember(kWorldStamp);
    }
    return m_WorldStamp;
}

Vector3 Transform::Position() const {
    if (!m_Parent) return m_LocalPosition;
    if (!(m_Known & kWorldPosition)) {
        m_WorldPosition = m_Parent->TransformPoint(m_LocalPosition);
        Remember(kWorldPosition);
    }
    return m_WorldPosition;
}

// Under a parent with a zero scale on some axis the local coordinate on that axis becomes 0, so
// the requested world position may not be reached.
void Transform::SetPosition(const Vector3& p) {
    const Vector3 local = m_Parent ? m_Parent->InverseTransformPoint(p) : p;
    if (SameBits(local, m_LocalPosition)) return;
    m_LocalPosition = local;
    PoseChanged();
}

Quaternion Transform::Rotation() const {
    if (!m_Parent) return m_LocalRotation;
    if (!(m_Known & kWorldRotation)) {
        // The recursion leaves the rotation remembered at each parented level on the way up, so
        // siblings read later need one multiplication each.
        m_WorldRotation = m_Parent->Rotation() * m_LocalRotation;
        Remember(kWorldRotation);
    }
    return m_WorldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    const Quaternion r = AsRotation(q);
    // World rotation is parent * local, so the local part is the parent's inverse times the wanted
    // rotation, in that order.
    const Quaternion local = m_Parent ? Quaternion::Inverse(m_Parent->Rotation()) * r : r;
    if (SameBits(local, m_LocalRotation)) return;
    m_LocalRotation = local;
    PoseChanged();
}

Vector3 Transform::EulerAngles() const {
    return Rotation().EulerAngles();
}
void Transform::SetEulerAngles(const Vector3& euler) {
    SetRotation(Quaternion::Euler(euler));
}

Vector3 Transform::LossyScale() const {
    if (!m_Parent) return m_LocalScale;
    if (!(m_Known & kWorldScale)) {
        // Multiplied per axis with rotations ignored: a parent of (2, 1, 1) and a local scale of
        // (3, 1, 1) give (6, 1, 1).
        m_WorldScale = Vector3::Scale(m_Parent->LossyScale(), m_LocalScale);
        Remember(kWorldScale);
    }
    return m_WorldScale;
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3(0.f, 0.f, 1.f);
}
Vector3 Transform::Right() const {
    return Rotation() * Vector3(1.f, 0.f, 0.f);
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3(0.f, 1.f, 0.f);
}

void Transform::SetForward(const Vector3& dir) {
    SetRotation(Quaternion::LookRotation(dir, Vector3(0.f, 1.f, 0.f)));
}

// ---------------------------------------------------------------- tree

void Transform::DetachFromParent() {
    GetGameObject().NoteTaggedTree();
    // A child is listed by its parent and a root by its scene, so just one of the two lists has to
    // let go of the object. The root branch leaves the remembered values alone; SetParent drops
    // them once the new parent is set.
    if (m_Parent) {
        std::erase(m_Parent->m_Children, this);
        m_Parent = nullptr;
        ForgetWorld();
        GetGameObject().RefreshActiveInTree();
    } else if (GetGameObject().m_Scene) {
        GetGameObject().m_Scene->RemoveRoot(&GetGameObject());
    }
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (IsDestroyed() || parent == m_Parent) return;
    // IsChildOf also answers true for the object itself, so parenting an object to itself is
    // refused too. A cycle would keep the loops that walk up m_Parent from ending.
    if (parent && parent->IsChildOf(*this)) {
        Logger::Write(LogLevel::Error,
                      "SetParent: '" + Path() + "' cannot become a child of its own descendant");
        return;
    }
    GameObject& go = GetGameObject();
    const bool was = go.ActiveInTree();
    Vector3 worldPos, worldScale;
    Quaternion worldRot;
    // The world values have to be read while the old parent is still linked; after the detach they
    // would come from the local values alone.
    if (keepWorld) {
        worldPos = Position();
        worldRot = Rotation();
        worldScale = LossyScale();
    }
    // Read before the detach for the case of a null parent: the object becomes a root of the scene
    // it was in, or of the active scene when it had none.
    Scene* scene = go.GetScene();
    DetachFromParent();
    if (parent) {
        m_Parent = parent;
        parent->m_Children.push_back(this);
        go.NoteTaggedTree();
        // For a former root this is the call that drops what its subtree remembered. It also
        // clears m_KnownBelow throughout the moved subtree, so no flag stays set beneath a new
        // parent whose own flag is clear.
        ForgetWorld();
        go.RefreshActiveInTree();
    } else if (World* world = GetWorld()) {
        (scene ? scene : &world->ActiveScene())->AddRoot(&go);
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes 3
        // locally. Where the parent's scale is 0 the local scale becomes 0. The field is written
        // directly, hence the PoseChanged that follows.
        m_LocalScale =
            m_Parent ? Vector3::Scale(worldScale, InverseScale(m_Parent->LossyScale())) : worldScale;
        PoseChanged();
    }
    const bool now = go.ActiveInTree();
    if (was != now) go.PropagateActive(now);
}

Transform* Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_Children[static_cast<size_t>(index)];
}

// Takes the first live child with a matching name at each step and does not backtrack: with two
// children "a" of which only the second holds "b", "a/b" gives null. Empty steps are skipped, so
// "/a//b" equals "a/b" and an empty path gives this transform.
Transform* Transform::FindPath(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : at->m_Children)
            if (!c->IsDestroyed() && c->GetGameObject().Name() == step) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

int Transform::SiblingIndex() const {
    if (m_Parent) {
        auto it = std::find(m_Parent->m_Children.begin(), m_Parent->m_Children.end(), this);
        return static_cast<int>(it - m_Parent->m_Children.begin());
    }
    Scene* scene = GetGameObject().m_Scene;
    if (!scene) return 0;
    auto& roots = scene->m_Roots;
    auto it = std::find(roots.begin(), roots.end(), &GetGameObject());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    GetGameObject().NoteTaggedTree();
    // The item is taken out before the index is applied, so the index counts places in the list
    // without it: moving A to 1 in A, B, C gives B, A, C. An index out of range is clamped to the
    // nearest end.
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        int i = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + i, item);
    };
    if (m_Parent)
        move(m_Parent->m_Children, this);
    else if (Scene* scene = GetGameObject().m_Scene)
        move(scene->m_Roots, &GetGameObject());
}

void Transform::SetAsLastSibling() {
    // Any index past the end is clamped to the end by SetSiblingIndex, so a huge one means last.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_Parent)
        t = t->m_Parent;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == &ancestor) return true;
    return false;
}

std::string Transform::Path() const {
    std::string path = GetGameObject().Name();
    for (const Transform* t = m_Parent; t; t = t->m_Parent)
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

// Only the local values are copied, so under a different parent the world pose differs. The
// parent, the children and the watcher stay as they were.
void Transform::CopyPoseFrom(const Transform& other) {
    m_LocalPosition = other.m_LocalPosition;
    m_LocalRotation = other.m_LocalRotation;
    m_LocalScale = other.m_LocalScale;
    PoseChanged();
}

// ---------------------------------------------------------------- motion

void Transform::Translate(const Vector3& delta, Space space) {
    // In Self space the delta is turned but not scaled, so the object moves by the given distance
    // whatever its scale.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the World branch multiplies
        // on the left to turn about the world's.
        m_LocalRotation = m_LocalRotation * q;
        PoseChanged();
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        m_LocalRotation = m_LocalRotation * Quaternion::AngleAxis(degrees, axis);
        PoseChanged();
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
    }
}

// Moves the object along the arc and turns it by the same angle: 180 degrees about the y axis
// through the origin takes (1, 0, 0) to (-1, 0, 0) and leaves the object facing the opposite way.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 dir = target - Position();
    // A target closer than about one millionth of a unit gives no usable direction, so the
    // rotation is kept.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::LookAt(const Transform& target, const Vector3& up) {
    LookAt(target.Position(), up);
}

// ---------------------------------------------------------------- conversions

namespace {
// The full formula multiplies by the zeros of an identity rotation, and infinity times zero is
// NaN. Merely adding the offset would keep the infinity, so such points take the full formula.
bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool IsNegativeZero(float v) {
    // The == test cannot tell -0 from 0, so the sign bit decides.
    return v == 0.f && std::signbit(v);
}
} // namespace

bool Transform::OnlyOffsets() const {
    // A rotation of no turn and a scale of one leave a finite point's coordinates exactly as they are;
    // added to an offset without negative zeros, the point comes out as the full formula gives it.
    const Quaternion& q = m_LocalRotation;
    const Vector3& s = m_LocalScale;
    const Vector3& o = m_LocalPosition;
    return q.x == 0.f && q.y == 0.f && q.z == 0.f && q.w == 1.f && s.x == 1.f && s.y == 1.f && s.z == 1.f &&
           !IsNegativeZero(o.x) && !IsNegativeZero(o.y) && !IsNegativeZero(o.z);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Most parents (entity groups, roots) only hold their children: those skip the rotation.
    // Each level from here to the root, in a loop that keeps the point in registers.
    Vector3 q = p;
    // Each level scales, then rotates, then offsets: with a scale of 2 and an offset of (1, 0, 0),
    // the point (3, 0, 0) becomes (7, 0, 0).
    for (const Transform* t = this; t != nullptr; t = t->m_Parent)
        q = t->m_OnlyOffsets && IsFinite(q)
                ? q + t->m_LocalPosition
                : t->m_LocalRotation * Vector3::Scale(t->m_LocalScale, q) + t->m_LocalPosition;
    return q;
}

// Undoes TransformPoint from the root down, at each level the offset first, then the rotation,
// then the scale: 7 less an offset of 1, divided by a scale of 2, is 3 again.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Vector3 q = m_Parent ? m_Parent->InverseTransformPoint(p) : p;
    const Vector3 offset = q - m_LocalPosition;
    // Undoing no turn and a scale of one leaves a finite point without negative zeros exactly as it is
    // (the turn only adds zeros to it), so parents that only offset skip the rotation here as well.
    if (m_OnlyOffsets && IsFinite(offset) && !IsNegativeZero(offset.x) && !IsNegativeZero(offset.y) &&
        !IsNegativeZero(offset.z))
        return offset;
    return Vector3::Scale(InverseScale(m_LocalScale), Quaternion::Inverse(m_LocalRotation) * offset);
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    return Rotation() * d;
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(Rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // Offsets are left out because a vector has no place. Scale and rotation are applied level by
    // level, which stays exact where a rotated parent has an uneven scale and LossyScale would
    // not.
    Vector3 q = m_LocalRotation * Vector3::Scale(m_LocalScale, v);
    return m_Parent ? m_Parent->TransformVector(q) : q;
}

Matrix4x4 Transform::LocalToWorld() const {
    Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // The parent's matrix stands on the left so that the local pose applies first. Nothing is
    // remembered here, so each call multiplies all the way up the tree.
    return m_Parent ? m_Parent->LocalToWorld() * local : local;
}

Matrix4x4 Transform::WorldToLocal() const {
    return LocalToWorld().Inverse();
}

} // namespace engine
