#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeTests.h"

namespace engine {

namespace {

// The physics of each live engine. The engine's frame driver owns it (through its physics-phase
// handler); this map only finds it.
std::map<const Engine*, std::weak_ptr<Physics>>& PhysicsByEngine() {
    static auto* map = new std::map<const Engine*, std::weak_ptr<Physics>>();
    return *map;
}

// A collider spanning more cells than this is kept in a list that every query looks at.
constexpr int kMaxCellsPerCollider = 256;
constexpr int kCellLimit = 1 << 20;
// With fewer colliders than this, queries look at every collider instead of the grid.
constexpr int kScanBelow = 64;

bool Finite(const Bounds& b) {
    return std::isfinite(b.center.x) && std::isfinite(b.center.y) && std::isfinite(b.center.z) &&
           std::isfinite(b.extents.x) && std::isfinite(b.extents.y) && std::isfinite(b.extents.z);
}

bool ContainsXZ(const Bounds& outer, const Bounds& inner) {
    Vector3 o0 = outer.Min(), o1 = outer.Max(), i0 = inner.Min(), i1 = inner.Max();
    return i0.x >= o0.x && i0.z >= o0.z && i1.x <= o1.x && i1.z <= o1.z;
}

enum EventKind { Enter = 0, Stay = 1, Exit = 2 };

} // namespace

Physics& Physics::Of(Engine& engine) {
    auto& map = PhysicsByEngine();
    auto it = map.find(&engine);
    if (it != map.end()) {
        if (auto physics = it->second.lock()) return *physics;
    }
    auto physics = std::make_shared<Physics>(engine);
    map[&engine] = physics;
    engine.Frames().AddPhaseHandler(Phase::Physics, "Physics.Step", [physics, &engine] {
        physics->Step(engine.Frames().Config().physicsStep);
    });
    return *physics;
}

Physics* Physics::Current() {
    Engine* engine = Engine::Current();
    return engine ? &Of(*engine) : nullptr;
}

Physics::Physics(Engine& engine) : m_Engine(engine) {}

Physics::~Physics() {
    for (Entry& e : m_Entries)
        if (e.collider) e.collider->m_Physics = nullptr;
    for (RigidBody* b : m_Bodies)
        b->m_Physics = nullptr;
    auto& map = PhysicsByEngine();
    auto it = map.find(&m_Engine);
    if (it != map.end() && it->second.expired()) map.erase(it);
}

// ---------------------------------------------------------------- registration

void Physics::Add(Collider& collider) {
    if (collider.m_Physics == this) return;
    if (collider.m_Physics) collider.m_Physics->Remove(collider);
    int slot;
    if (!m_FreeSlots.empty()) {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        slot = static_cast<int>(m_Entries.size());
        m_Entries.emplace_back();
    }
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    e = Entry{};
    e.collider = &collider;
    e.id = collider.InstanceId();
    collider.m_Physics = this;
    collider.m_Slot = slot;
    ++m_LiveCount;
    Bucket(slot, collider.WorldBounds());
}

void Physics::Remove(Collider& collider) {
    if (collider.m_Physics != this) return;
    int slot = collider.m_Slot;
    Unbucket(slot);
    m_Entries[static_cast<size_t>(slot)] = Entry{};
    m_FreeSlots.push_back(slot);
    collider.m_Physics = nullptr;
    collider.m_Slot = -1;
    --m_LiveCount;
}

void Physics::Refresh(Collider& collider) {
    if (collider.m_Physics != this) return;
    Bucket(collider.m_Slot, collider.WorldBounds());
}

void Physics::Add(RigidBody& body) {
    if (body.m_Physics == this) return;
    if (body.m_Physics) body.m_Physics->Remove(body);
    m_Bodies.push_back(&body);
    body.m_Physics = this;
}

void Physics::Remove(RigidBody& body) {
    if (body.m_Physics != this) return;
    std::erase(m_Bodies, &body);
    body.m_Physics = nullptr;
}

// ---------------------------------------------------------------- grid

uint64_t Physics::CellKey(int x, int z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

int Physics::CellOf(float v) const {
    float c = std::floor(v / m_CellSize);
    if (c < -kCellLimit) return -kCellLimit;
    if (c > kCellLimit) return kCellLimit;
    return static_cast<int>(c);
}

void Physics::Unbucket(int slot) {
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    if (!e.bucketed) return;
    if (e.oversize) {
        std::erase(m_Oversize, slot);
    } else {
        for (int x = e.x0; x <= e.x1; ++x)
            for (int z = e.z0; z <= e.z1; ++z) {
                auto it = m_Cells.find(CellKey(x, z));
                if (it == m_Cells.end()) continue;
                auto& list = it->second;
                auto pos = std::find(list.begin(), list.end(), slot);
                if (pos != list.end()) {
                    *pos = list.back();
                    list.pop_back();
                }
                if (list.empty()) m_Cells.erase(it);
            }
    }
    e.bucketed = false;
    e.oversize = false;
}

void Physics::Bucket(int slot, const Bounds& fresh) {
    Unbucket(slot);
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    e.stored = fresh;
    e.stored.extents += Vector3(m_Skin, m_Skin, m_Skin);
    e.bucketed = true;
    if (!Finite(e.stored)) {
        e.oversize = true;
        m_Oversize.push_back(slot);
        return;
    }
    Vector3 lo = e.stored.Min(), hi = e.stored.Max();
    e.x0 = CellOf(lo.x);
    e.x1 = CellOf(hi.x);
    e.z0 = CellOf(lo.z);
    e.z1 = CellOf(hi.z);
    int64_t cells = (static_cast<int64_t>(e.x1) - e.x0 + 1) * (static_cast<int64_t>(e.z1) - e.z0 + 1);
    if (cells > kMaxCellsPerCollider) {
        e.oversize = true;
        m_Oversize.push_back(slot);
        return;
    }
    for (int x = e.x0; x <= e.x1; ++x)
        for (int z = e.z0; z <= e.z1; ++z)
            m_Cells[CellKey(x, z)].push_back(slot);
}

void Physics::SyncTransforms() {
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        Entry& e = m_Entries[i];
        if (!e.collider) continue;
        Bounds fresh = e.collider->WorldBounds();
        if (!e.bucketed || !Finite(fresh) || !ContainsXZ(e.stored, fresh)) Bucket(static_cast<int>(i), fresh);
    }
    const FrameDriver& frames = m_Engine.Frames();
    m_SyncedOnce = true;
    m_SyncFrame = frames.FrameCount();
    m_SyncPhase = frames.CurrentPhase();
    m_SyncStep = static_cast<int>(m_StepCount);
}

void Physics::EnsureSynced() {
    const FrameDriver& frames = m_Engine.Frames();
    if (m_SyncedOnce && m_SyncFrame == frames.FrameCount() && m_SyncPhase == frames.CurrentPhase() &&
        m_SyncStep == static_cast<int>(m_StepCount))
        return;
    SyncTransforms();
}

void Physics::SetGridCellSize(float size) {
    if (!(size > 0.f) || !std::isfinite(size)) {
        Logger::Write(LogLevel::Error, "Physics.SetGridCellSize: a cell size must be above 0");
        return;
    }
    m_CellSize = size;
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].collider) Unbucket(static_cast<int>(i));
    m_Cells.clear();
    m_Oversize.clear();
    m_SyncedOnce = false;
}

void Physics::SetGridSkin(float skin) {
    m_Skin = skin > 0.f && std::isfinite(skin) ? skin : 0.f;
    m_SyncedOnce = false;
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].collider) Unbucket(static_cast<int>(i));
}

void Physics::Candidates(const Bounds& region, std::vector<int>& out) {
    out.clear();
    if (++m_Mark == 0) {
        for (Entry& e : m_Entries)
            e.mark = 0;
        m_Mark = 1;
    }
    auto all = [&] {
        for (size_t i = 0; i < m_Entries.size(); ++i)
            if (m_Entries[i].collider) out.push_back(static_cast<int>(i));
    };
    // A small scene is scanned whole: as fast as the grid at that size, and never behind a move.
    if (!m_UseGrid || m_LiveCount < kScanBelow || !Finite(region)) return all();
    Vector3 lo = region.Min(), hi = region.Max();
    int x0 = CellOf(lo.x), x1 = CellOf(hi.x), z0 = CellOf(lo.z), z1 = CellOf(hi.z);
    int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(z1) - z0 + 1);
    if (cells > static_cast<int64_t>(m_Entries.size()) + 16) return all();
    auto take = [&](int slot) {
        Entry& e = m_Entries[static_cast<size_t>(slot)];
        if (e.mark == m_Mark) return;
        e.mark = m_Mark;
        out.push_back(slot);
    };
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) {
            auto it = m_Cells.find(CellKey(x, z));
            if (it == m_Cells.end()) continue;
            for (int slot : it->second)
                take(slot);
        }
    for (int slot : m_Oversize)
        take(slot);
}

// ---------------------------------------------------------------- queries

bool Physics::Passes(const Collider& c, uint32_t layerMask, TriggerMode mode) const {
    if (!c.IsLive()) return false;
    if (mode == TriggerMode::Ignore && c.IsTrigger()) return false;
    return Layers::Contains(layerMask, c.GetGameObject().Layer());
}

void Physics::CollectOverlaps(const WorldShape& shape, uint32_t layerMask, TriggerMode mode) {
    EnsureSynced();
    Bounds region = shape.AxisBounds();
    Candidates(region, m_Scratch);
    m_Hits.clear();
    for (int slot : m_Scratch) {
        Collider* c = m_Entries[static_cast<size_t>(slot)].collider;
        if (!c || !Passes(*c, layerMask, mode)) continue;
        WorldShape other = c->Shape();
        if (!other.AxisBounds().Intersects(region)) continue;
        if (ShapeTests::Overlap(shape, other)) m_Hits.emplace_back(c->InstanceId(), c);
    }
    std::sort(m_Hits.begin(), m_Hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

namespace {
int CopyOut(const std::vector<std::pair<int, Collider*>>& hits, std::span<Collider*> out) {
    size_t n = std::min(hits.size(), out.size());
    for (size_t i = 0; i < n; ++i)
        out[i] = hits[i].second;
    return static_cast<int>(n);
}
} // namespace

int Physics::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> out, uint32_t layerMask,
                           TriggerMode mode) {
    CollectOverlaps(WorldShape::Sphere(center, radius > 0.f ? radius : 0.f), layerMask, mode);
    return CopyOut(m_Hits, out);
}

int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                        std::span<Collider*> out, uint32_t layerMask, TriggerMode mode) {
    Vector3 half(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    CollectOverlaps(WorldShape::Box(center, half, rotation), layerMask, mode);
    return CopyOut(m_Hits, out);
}

int Physics::OverlapCapsule(const Vector3& p0, const Vector3& p1, float radius, std::span<Collider*> out,
                            uint32_t layerMask, TriggerMode mode) {
    CollectOverlaps(WorldShape::Capsule(p0, p1, radius > 0.f ? radius : 0.f), layerMask, mode);
    return CopyOut(m_Hits, out);
}

std::vector<Collider*> Physics::OverlapAll(const WorldShape& shape, uint32_t layerMask, TriggerMode mode) {
    CollectOverlaps(shape, layerMask, mode);
    std::vector<Collider*> out;
    out.reserve(m_Hits.size());
    for (auto& h : m_Hits)
        out.push_back(h.second);
    return out;
}

std::vector<RayHit> Physics::RaycastHits(const Vector3& origin, const Vector3& direction, float maxDistance,
                                         uint32_t layerMask, TriggerMode mode) {
    std::vector<RayHit> hits;
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.f || !(maxDistance >= 0.f)) return hits;
    Ray ray(origin, dir);
    for (Entry& e : m_Entries) {
        Collider* c = e.collider;
        if (!c || !Passes(*c, layerMask, mode)) continue;
        WorldShape shape = c->Shape();
        Bounds box = shape.AxisBounds();
        float enter = 0.f;
        if (!box.Contains(origin) && (!box.IntersectRay(ray, enter) || enter > maxDistance)) continue;
        RayHit hit;
        if (!ShapeTests::Raycast(shape, origin, dir, maxDistance, hit.distance, hit.normal)) continue;
        hit.collider = c;
        hit.point = origin + dir * hit.distance;
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
    return hits;
}

std::vector<RayHit> Physics::RaycastHits(const Ray& ray, float maxDistance, uint32_t layerMask,
                                         TriggerMode mode) {
    return RaycastHits(ray.origin, ray.direction, maxDistance, layerMask, mode);
}

std::optional<RayHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       uint32_t layerMask, TriggerMode mode) {
    auto hits = RaycastHits(origin, direction, maxDistance, layerMask, mode);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                       TriggerMode mode) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, mode);
}

std::vector<RayHit> Physics::SphereCastHits(const Vector3& origin, float radius, const Vector3& direction,
                                            float maxDistance, uint32_t layerMask, TriggerMode mode) {
    std::vector<RayHit> hits;
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.f || !(maxDistance >= 0.f)) return hits;
    radius = radius > 0.f ? radius : 0.f;
    float length = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    WorldShape swept = WorldShape::Capsule(origin, origin + dir * length, radius);
    EnsureSynced();
    Candidates(swept.AxisBounds(), m_Scratch);
    for (int slot : m_Scratch) {
        Collider* c = m_Entries[static_cast<size_t>(slot)].collider;
        if (!c || !Passes(*c, layerMask, mode)) continue;
        WorldShape shape = c->Shape();
        if (!ShapeTests::Overlap(swept, shape)) continue;
        RayHit hit;
        if (!ShapeTests::SphereCast(shape, origin, radius, dir, length, hit.distance, hit.point, hit.normal))
            continue;
        hit.collider = c;
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
    return hits;
}

int Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                        std::span<RayHit> out, uint32_t layerMask, TriggerMode mode) {
    auto hits = SphereCastHits(origin, radius, direction, maxDistance, layerMask, mode);
    size_t n = std::min(hits.size(), out.size());
    for (size_t i = 0; i < n; ++i)
        out[i] = hits[i];
    return static_cast<int>(n);
}

std::vector<RayHit> Physics::ScreenRaycastHits(const Camera& camera, const Vector2& screenPoint,
                                               float maxDistance, uint32_t layerMask, TriggerMode mode) {
    return RaycastHits(camera.ScreenRay(screenPoint), maxDistance, layerMask, mode);
}

// ---------------------------------------------------------------- stepping

void Physics::Step(float dt) {
    ++m_StepCount;
    std::vector<Ref<RigidBody>> bodies(m_Bodies.begin(), m_Bodies.end());
    for (auto& ref : bodies) {
        RigidBody* b = ref.Get();
        if (b && b->m_Physics == this && b->IsActiveAndEnabled()) b->Integrate(dt, m_Gravity);
    }
    UpdateTriggers();
}

void Physics::UpdateTriggers() {
    EnsureSynced();
    const LayerTable& layers = m_Engine.Layers();
    std::vector<Pair> current;
    std::vector<int> candidates;
    for (size_t t = 0; t < m_Entries.size(); ++t) {
        Collider* trigger = m_Entries[t].collider;
        if (!trigger || !trigger->IsTrigger() || !trigger->IsLive()) continue;
        WorldShape shape = trigger->Shape();
        Candidates(shape.AxisBounds(), candidates);
        int tid = m_Entries[t].id;
        int tlayer = trigger->GetGameObject().Layer();
        for (int slot : candidates) {
            if (static_cast<size_t>(slot) == t) continue;
            Collider* other = m_Entries[static_cast<size_t>(slot)].collider;
            if (!other || !other->IsLive()) continue;
            int oid = m_Entries[static_cast<size_t>(slot)].id;
            if (other->IsTrigger() && oid < tid) continue; // found from the other trigger
            if (!layers.Collide(tlayer, other->GetGameObject().Layer())) continue;
            if (!ShapeTests::Overlap(shape, other->Shape())) continue;
            if (tid < oid)
                current.push_back({tid, oid, Ref<Collider>(trigger), Ref<Collider>(other)});
            else
                current.push_back({oid, tid, Ref<Collider>(other), Ref<Collider>(trigger)});
        }
    }
    auto less = [](const Pair& a, const Pair& b) { return a.idA != b.idA ? a.idA < b.idA : a.idB < b.idB; };
    std::sort(current.begin(), current.end(), less);

    struct Event {
        int kind;
        Ref<Collider> a, b;
    };
    std::vector<Event> events;
    auto live = [](const Ref<Collider>& r) { return r && r->IsLive(); };
    size_t i = 0, j = 0;
    while (i < m_Pairs.size() || j < current.size()) {
        if (j == current.size() || (i < m_Pairs.size() && less(m_Pairs[i], current[j]))) {
            const Pair& gone = m_Pairs[i++];
            if (live(gone.a) && live(gone.b)) events.push_back({Exit, gone.a, gone.b});
        } else if (i == m_Pairs.size() || less(current[j], m_Pairs[i])) {
            const Pair& now = current[j++];
            events.push_back({Enter, now.a, now.b});
        } else {
            const Pair& now = current[j++];
            ++i;
            events.push_back({Stay, now.a, now.b});
        }
    }
    m_Pairs = std::move(current);

    for (const Event& ev : events) {
        if (!live(ev.a) || !live(ev.b)) continue; // ended by an earlier callback: no more calls
        SendTrigger(ev.kind, *ev.a, *ev.b);
        if (!live(ev.a) || !live(ev.b)) continue;
        SendTrigger(ev.kind, *ev.b, *ev.a);
    }
}

void Physics::SendTrigger(int kind, Collider& self, Collider& other) {
    std::vector<Ref<Behaviour>> targets;
    auto collect = [&](GameObject& go) {
        for (auto& c : go.Components())
            if (c->IsBehaviour() && !c->IsDestroyed()) targets.emplace_back(static_cast<Behaviour*>(c.get()));
    };
    GameObject& own = self.GetGameObject();
    collect(own);
    if (RigidBody* body = self.Body())
        if (&body->GetGameObject() != &own) collect(body->GetGameObject());
    for (auto& ref : targets) {
        Behaviour* b = ref.Get();
        if (!b || !b->IsActiveAndEnabled()) continue;
        switch (kind) {
        case Enter:
            World::CallHook(*b, "OnTriggerEnter", [&] { b->OnTriggerEnter(other); });
            break;
        case Stay:
            World::CallHook(*b, "OnTriggerStay", [&] { b->OnTriggerStay(other); });
            break;
        default:
            World::CallHook(*b, "OnTriggerExit", [&] { b->OnTriggerExit(other); });
            break;
        }
    }
}

} // namespace engine
