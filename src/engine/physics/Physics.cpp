#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <map>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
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
// The cell array holds at most this many cells per live collider, within these bounds, so a sparse
// world gets coarser cells rather than more memory.
constexpr int kCellsPerCollider = 4;
constexpr int kMinCells = 4096;
constexpr int kMaxCells = 1 << 18;
// With fewer colliders than this, queries look at every collider instead of the grid.
constexpr int kScanBelow = 64;

// How far a ray walk goes past a distance it must reach, for the rounding of cell crossings.
// Asks for the memory of an object ahead of its use.
void PrefetchWhole(const void* at, size_t size) {
    const char* bytes = static_cast<const char*>(at);
    for (size_t k = 0; k < size; k += 64)
        __builtin_prefetch(bytes + k);
}

float Slack(float distance) {
    return 1e-4f * (1.f + std::fabs(distance));
}

bool Finite(const Bounds& b) {
    return std::isfinite(b.center.x) && std::isfinite(b.center.y) && std::isfinite(b.center.z) &&
           std::isfinite(b.extents.x) && std::isfinite(b.extents.y) && std::isfinite(b.extents.z);
}

bool ContainsXZ(const Bounds& outer, const Bounds& inner) {
    Vector3 o0 = outer.Min(), o1 = outer.Max(), i0 = inner.Min(), i1 = inner.Max();
    return i0.x >= o0.x && i0.z >= o0.z && i1.x <= o1.x && i1.z <= o1.z;
}

enum EventKind { Enter = 0, Stay = 1, Exit = 2 };

#ifndef NDEBUG
// Bit for bit, so that a kept shape with a NaN in it still matches a fresh one.
bool SameShape(const WorldShape& a, const WorldShape& b) {
    auto same = [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); };
    auto same3 = [&](const Vector3& x, const Vector3& y) {
        return same(x.x, y.x) && same(x.y, y.y) && same(x.z, y.z);
    };
    return a.kind == b.kind && same3(a.center, b.center) && same(a.radius, b.radius) &&
           same3(a.halfExtents, b.halfExtents) && same(a.rotation.x, b.rotation.x) &&
           same(a.rotation.y, b.rotation.y) && same(a.rotation.z, b.rotation.z) &&
           same(a.rotation.w, b.rotation.w) && same3(a.p0, b.p0) && same3(a.p1, b.p1);
}
#endif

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
        if (e.collider) {
            e.collider->m_Physics = nullptr;
            if (e.watched) e.transform->SetPoseWatcher(nullptr, -1);
        }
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
        m_Shapes.emplace_back();
        m_Marks.emplace_back(0u);
    }
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    e = Entry{};
    e.collider = &collider;
    e.id = collider.InstanceId();
    e.transform = &collider.GetTransform();
    e.trigger = collider.m_IsTrigger;
    collider.m_Physics = this;
    collider.m_Slot = slot;
    ++m_LiveCount;
    Watch(slot);
    Store(slot, ShapeOf(slot).bounds);
}

void Physics::Remove(Collider& collider) {
    if (collider.m_Physics != this) return;
    int slot = collider.m_Slot;
    Unwatch(slot);
    Unfile(slot);
    m_Entries[static_cast<size_t>(slot)] = Entry{};
    m_FreeSlots.push_back(slot);
    collider.m_Physics = nullptr;
    collider.m_Slot = -1;
    --m_LiveCount;
}

void Physics::Refresh(Collider& collider) {
    if (collider.m_Physics != this) return;
    m_Entries[static_cast<size_t>(collider.m_Slot)].shapeStamp = 0; // made again below
    Store(collider.m_Slot, ShapeOf(collider.m_Slot).bounds);
}

void Physics::TriggerChanged(Collider& collider) {
    if (collider.m_Physics == this)
        m_Entries[static_cast<size_t>(collider.m_Slot)].trigger = collider.m_IsTrigger;
}

void Physics::ShapeEdited(Collider& collider) {
    if (collider.m_Physics == this) MarkMoved(collider.m_Slot);
}

void Physics::WorldPoseChanged(int tag) {
    for (int slot = tag; slot >= 0; slot = m_Entries[static_cast<size_t>(slot)].nextOnTransform)
        MarkMoved(slot);
}

void Physics::MarkMoved(int slot) {
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    if (e.moved) return;
    e.moved = true;
    m_Moved.push_back(slot);
}

void Physics::Watch(int slot) {
    // A transform has one watcher, which lists every slot of its colliders: the tag is the first slot,
    // each entry names the next. A transform watched by another physics is synced every time instead.
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    Transform& t = *e.transform;
    if (t.Watcher() != nullptr && t.Watcher() != this) {
        MarkMoved(slot);
        return;
    }
    e.nextOnTransform = t.Watcher() == this ? t.WatchTag() : -1;
    e.watched = true;
    t.SetPoseWatcher(this, slot);
}

void Physics::Unwatch(int slot) {
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    if (!e.watched) return;
    Transform& t = *e.transform;
    if (t.WatchTag() == slot) {
        if (e.nextOnTransform < 0)
            t.SetPoseWatcher(nullptr, -1);
        else
            t.SetPoseWatcher(this, e.nextOnTransform);
    } else {
        int before = t.WatchTag();
        while (m_Entries[static_cast<size_t>(before)].nextOnTransform != slot)
            before = m_Entries[static_cast<size_t>(before)].nextOnTransform;
        m_Entries[static_cast<size_t>(before)].nextOnTransform = e.nextOnTransform;
    }
    e.watched = false;
    e.nextOnTransform = -1;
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

int Physics::CellX(float x) const {
    float c = std::floor((x - m_Grid.minX) * m_Grid.inverse);
    if (!(c > 0.f)) return 0; // below the area, or not a number
    return c < static_cast<float>(m_Grid.nx - 1) ? static_cast<int>(c) : m_Grid.nx - 1;
}

int Physics::CellZ(float z) const {
    float c = std::floor((z - m_Grid.minZ) * m_Grid.inverse);
    if (!(c > 0.f)) return 0;
    return c < static_cast<float>(m_Grid.nz - 1) ? static_cast<int>(c) : m_Grid.nz - 1;
}

void Physics::Unfile(int slot) {
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    if (e.filed == Filed::Oversize) {
        std::erase(m_Oversize, slot);
    } else if (e.filed == Filed::Cells) {
        for (int z = e.z0; z <= e.z1; ++z)
            for (int x = e.x0; x <= e.x1; ++x) {
                auto& list =
                    m_Cells[static_cast<size_t>(z) * static_cast<size_t>(m_Grid.nx) + static_cast<size_t>(x)];
                auto pos = std::find(list.begin(), list.end(), slot);
                if (pos != list.end()) {
                    *pos = list.back();
                    list.pop_back();
                }
            }
        if (e.outside) --m_OutsideCount;
    }
    e.filed = Filed::Nowhere;
    e.outside = false;
}

void Physics::UnfileAll() {
    for (Entry& e : m_Entries) {
        e.filed = Filed::Nowhere;
        e.outside = false;
    }
    for (auto& list : m_Cells)
        list.clear();
    m_Oversize.clear();
    m_OutsideCount = 0;
}

void Physics::ForgetAll() {
    UnfileAll();
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        m_Entries[i].hasStored = false;
        if (m_Entries[i].collider) MarkMoved(static_cast<int>(i));
    }
    m_Grid.valid = false;
}

void Physics::File(int slot) {
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    if (!Finite(e.stored)) {
        e.filed = Filed::Oversize;
        m_Oversize.push_back(slot);
        return;
    }
    Vector3 lo = e.stored.Min(), hi = e.stored.Max();
    float pad = m_Grid.pad;
    e.x0 = CellX(lo.x - pad);
    e.x1 = CellX(hi.x + pad);
    e.z0 = CellZ(lo.z - pad);
    e.z1 = CellZ(hi.z + pad);
    int64_t cells = (static_cast<int64_t>(e.x1) - e.x0 + 1) * (static_cast<int64_t>(e.z1) - e.z0 + 1);
    if (cells > kMaxCellsPerCollider) {
        e.filed = Filed::Oversize;
        m_Oversize.push_back(slot);
        return;
    }
    for (int z = e.z0; z <= e.z1; ++z)
        for (int x = e.x0; x <= e.x1; ++x)
            m_Cells[static_cast<size_t>(z) * static_cast<size_t>(m_Grid.nx) + static_cast<size_t>(x)]
                .push_back(slot);
    e.filed = Filed::Cells;
    e.outside = lo.x < m_Grid.minX || hi.x > m_Grid.maxX || lo.z < m_Grid.minZ || hi.z > m_Grid.maxZ;
    if (e.outside) ++m_OutsideCount;
}

void Physics::Store(int slot, const Bounds& fresh) {
    Unfile(slot);
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    e.stored = fresh;
    e.stored.extents += Vector3(m_Skin, m_Skin, m_Skin);
    e.hasStored = true;
    if (m_Grid.valid) File(slot);
}

void Physics::EnsureLaidOut() {
    if (m_Grid.valid && m_OutsideCount <= m_LiveCount / 4 + 16 && m_LiveCount <= 2 * m_Grid.laidOutFor + 64)
        return;
    LayOut();
}

void Physics::LayOut() {
    UnfileAll();

    // The area: the x-z bounds of every stored collider, with a margin for those that move out.
    double lo[2] = {0.0, 0.0}, hi[2] = {0.0, 0.0};
    bool any = false;
    for (const Entry& e : m_Entries) {
        if (!e.collider || !e.hasStored || !Finite(e.stored)) continue;
        Vector3 a = e.stored.Min(), b = e.stored.Max();
        if (!any) {
            lo[0] = a.x, lo[1] = a.z, hi[0] = b.x, hi[1] = b.z;
            any = true;
            continue;
        }
        lo[0] = std::min(lo[0], static_cast<double>(a.x));
        lo[1] = std::min(lo[1], static_cast<double>(a.z));
        hi[0] = std::max(hi[0], static_cast<double>(b.x));
        hi[1] = std::max(hi[1], static_cast<double>(b.z));
    }
    double margin = std::max(hi[0] - lo[0], hi[1] - lo[1]) * 0.125 + m_CellSize;
    double cap = std::clamp(static_cast<double>(m_LiveCount) * kCellsPerCollider,
                            static_cast<double>(kMinCells), static_cast<double>(kMaxCells));
    // Cells start on multiples of their size, so cell borders lie at whole multiples of it.
    double cell = m_CellSize, minX = 0, minZ = 0, nx = 1, nz = 1;
    for (;;) {
        minX = std::floor((lo[0] - margin) / cell) * cell;
        minZ = std::floor((lo[1] - margin) / cell) * cell;
        nx = std::max(1.0, std::ceil((hi[0] + margin - minX) / cell));
        nz = std::max(1.0, std::ceil((hi[1] + margin - minZ) / cell));
        if (nx * nz <= cap) break;
        cell *= std::max(1.01, std::sqrt(nx * nz / cap));
    }
    Grid& g = m_Grid;
    g.cell = static_cast<float>(cell);
    g.minX = static_cast<float>(minX);
    g.minZ = static_cast<float>(minZ);
    g.nx = static_cast<int>(nx);
    g.nz = static_cast<int>(nz);
    if (!std::isfinite(g.cell) || !std::isfinite(g.minX) || !std::isfinite(g.minZ)) {
        // Bounds beyond what a float cell can step over: one cell that holds everything.
        g.cell = m_CellSize, g.minX = 0.f, g.minZ = 0.f, g.nx = 1, g.nz = 1;
    }
    g.inverse = 1.f / g.cell;
    g.maxX = g.minX + g.cell * static_cast<float>(g.nx);
    g.maxZ = g.minZ + g.cell * static_cast<float>(g.nz);
    // Enough to cover the rounding of a cell crossing, far out as well as near the origin.
    float reach = std::max({std::fabs(g.minX), std::fabs(g.maxX), std::fabs(g.minZ), std::fabs(g.maxZ)});
    g.pad = 1e-3f * g.cell + 1e-5f * reach;
    g.laidOutFor = m_LiveCount;
    g.valid = true;

    size_t count = static_cast<size_t>(g.nx) * static_cast<size_t>(g.nz);
    m_Cells.resize(count);
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].collider && m_Entries[i].hasStored) File(static_cast<int>(i));
}

const Physics::KeptShape& Physics::ShapeOf(int slot) {
    Entry& e = m_Entries[static_cast<size_t>(slot)];
    KeptShape& kept = m_Shapes[static_cast<size_t>(slot)];
    if (e.watched && !e.moved && e.shapeStamp != 0) {
        // Its transform has told of no move since the shape was made, and an edit of the shape makes it
        // again at once (Refresh) or puts the collider on the moved list (ShapeEdited).
        assert(SameShape(kept.shape, e.collider->Shape()) &&
               "a kept world shape no longer matches its transform");
        return kept;
    }
    const uint64_t stamp = e.transform->WorldPoseStamp();
    if (stamp != e.shapeStamp || e.collider->m_ShapeEdits != e.shapeEdits) {
        kept.shape = e.collider->Shape();
        kept.bounds = kept.shape.AxisBounds();
        e.shapeStamp = stamp;
        e.shapeEdits = e.collider->m_ShapeEdits;
    } else {
        assert(SameShape(kept.shape, e.collider->Shape()) &&
               "a kept world shape no longer matches its transform");
    }
    return kept;
}

void Physics::SyncTransforms() {
    // Only a collider on the moved list can have left its stored bounds: every other one's kept shape was
    // made at the world-pose stamp its transform still has. A slot freed and taken again may stand twice
    // in the list; its first visit takes it off. Those no watch covers stay on the list.
    size_t kept = 0;
    for (size_t k = 0; k < m_Moved.size(); ++k) {
        const int slot = m_Moved[k];
        Entry& e = m_Entries[static_cast<size_t>(slot)];
        if (!e.collider || !e.moved) continue;
        const Bounds& fresh = ShapeOf(slot).bounds; // made again while the slot is still marked moved
        e.moved = false;
        if (!e.hasStored || !Finite(fresh) || !ContainsXZ(e.stored, fresh)) Store(slot, fresh);
        if (!e.watched) m_Moved[kept++] = slot;
    }
    m_Moved.resize(kept);
    for (int slot : m_Moved)
        m_Entries[static_cast<size_t>(slot)].moved = true;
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
    ForgetAll();
    m_SyncedOnce = false;
}

void Physics::SetGridSkin(float skin) {
    m_Skin = skin > 0.f && std::isfinite(skin) ? skin : 0.f;
    ForgetAll();
    m_SyncedOnce = false;
}

bool Physics::ScansAll() const {
    // A small scene is scanned whole: as fast as the grid at that size, and never behind a move.
    return !m_UseGrid || m_LiveCount < kScanBelow;
}

uint32_t Physics::NextMark() {
    if (++m_Mark == 0) {
        std::fill(m_Marks.begin(), m_Marks.end(), 0u);
        m_Mark = 1;
    }
    return m_Mark;
}

void Physics::Candidates(const Bounds& region, std::vector<int>& out, const WorldShape* ball) {
    out.clear();
    auto all = [&] {
        for (size_t i = 0; i < m_Entries.size(); ++i)
            if (m_Entries[i].collider) out.push_back(static_cast<int>(i));
    };
    if (ScansAll() || !Finite(region)) return all();
    EnsureLaidOut();
    Vector3 lo = region.Min(), hi = region.Max();
    int x0 = CellX(lo.x), x1 = CellX(hi.x), z0 = CellZ(lo.z), z1 = CellZ(hi.z);
    int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(z1) - z0 + 1);
    if (cells > static_cast<int64_t>(m_Entries.size()) + 16) return all();
    // Each list's slots are written out whole and the count moves past those not yet marked, so that the
    // walk takes no branch on a slot seen before (a collider stands in every cell its bounds reach).
    const uint32_t mark = NextMark();
    uint32_t* marks = m_Marks.data();
    size_t taken = 0;
    auto room = [&](size_t more) {
        if (taken + more > out.size()) out.resize(std::max(2 * out.size(), taken + more));
        return out.data();
    };
    auto take = [&](int* into, int slot) {
        uint32_t& seen = marks[static_cast<size_t>(slot)];
        into[taken] = slot;
        taken += seen != mark ? 1u : 0u;
        seen = mark;
    };
    // A collider that overlaps a ball shares a point with it, and that point lies in a cell the collider
    // is filed in: a cell whose ground square the ball's disc misses (by more than a rounding's slack)
    // holds no collider the ball could meet that another cell of the region does not hold too. The edge
    // cells reach on beyond the area.
    const bool round = ball != nullptr && ball->kind == ShapeKind::Sphere;
    const Grid& g = m_Grid;
    const float reach = round ? ball->radius + g.pad + 1e-3f * g.cell + Slack(ball->radius) : 0.f;
    const float sqrReach = reach * reach;
    auto gap = [&](int cell, int count, float start, float at) {
        const float lo = start + static_cast<float>(cell) * g.cell, hi = lo + g.cell;
        if (cell > 0 && at < lo) return lo - at;
        if (cell < count - 1 && at > hi) return at - hi;
        return 0.f;
    };
    // The region's cells, each list asked for ahead of the walk (every list lies on its own).
    m_CellsTaken.clear();
    for (int z = z0; z <= z1; ++z) {
        const float dz = round ? gap(z, g.nz, g.minZ, ball->center.z) : 0.f;
        for (int x = x0; x <= x1; ++x) {
            if (round) {
                const float dx = gap(x, g.nx, g.minX, ball->center.x);
                if (dx * dx + dz * dz > sqrReach) continue;
            }
            const auto& list =
                m_Cells[static_cast<size_t>(z) * static_cast<size_t>(g.nx) + static_cast<size_t>(x)];
            if (list.empty()) continue;
            __builtin_prefetch(list.data());
            m_CellsTaken.push_back(&list);
        }
    }
    for (const std::vector<int>* list : m_CellsTaken) {
        int* into = room(list->size());
        for (const int slot : *list)
            take(into, slot);
    }
    int* into = room(m_Oversize.size());
    for (const int slot : m_Oversize)
        take(into, slot);
    out.resize(taken);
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
    Candidates(region, m_Scratch, &shape);
    m_Hits.clear();
    auto test = [&](int slot) {
        Collider* c = m_Entries[static_cast<size_t>(slot)].collider;
        if (!c || !Passes(*c, layerMask, mode)) return;
        const KeptShape& other = ShapeOf(slot);
        if (!other.bounds.Intersects(region)) return;
        if (ShapeTests::Overlap(shape, other.shape)) m_Hits.emplace_back(c->InstanceId(), c);
    };
    if (ScansAll()) {
        // A scan walks the slots in order, where the reads run ahead on their own.
        for (const int slot : m_Scratch)
            test(slot);
    } else {
        // The filters read each candidate's collider and then its object, which lie apart: the grid's
        // candidates, scattered over the slots, are asked for a few candidates ahead (the collider first,
        // its object once the collider has come).
        const size_t count = m_Scratch.size();
        auto colliderAt = [&](size_t k) { return m_Entries[static_cast<size_t>(m_Scratch[k])].collider; };
        for (size_t k = 0; k < count; ++k) {
            if (k + 4 < count)
                if (const Collider* ahead = colliderAt(k + 4)) {
                    PrefetchWhole(ahead, sizeof(Collider));
                    PrefetchWhole(&m_Shapes[static_cast<size_t>(m_Scratch[k + 4])], sizeof(KeptShape));
                }
            if (k + 2 < count)
                if (const Collider* ahead = colliderAt(k + 2))
                    PrefetchWhole(&ahead->GetGameObject(), sizeof(GameObject));
            test(m_Scratch[k]);
        }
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

namespace {
bool ByDistanceThenId(const RayHit& a, const RayHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->InstanceId() < b.collider->InstanceId();
}
} // namespace

void Physics::CollectRayHits(const Vector3& origin, const Vector3& dir, float maxDistance, uint32_t layerMask,
                             TriggerMode mode, bool nearestOnly) {
    m_RayHits.clear();
    EnsureSynced();
    Ray ray(origin, dir);
    float best = Mathf::Infinity;
    auto test = [&](int slot) {
        Collider* c = m_Entries[static_cast<size_t>(slot)].collider;
        if (!c || !Passes(*c, layerMask, mode)) return;
        const KeptShape& kept = ShapeOf(slot);
        const WorldShape& shape = kept.shape;
        const Bounds& box = kept.bounds;
        float enter = 0.f;
        if (!box.Contains(origin) && (!box.IntersectRay(ray, enter) || enter > maxDistance)) return;
        RayHit hit;
        if (!ShapeTests::Raycast(shape, origin, dir, maxDistance, hit.distance, hit.normal)) return;
        hit.collider = c;
        hit.point = origin + dir * hit.distance;
        m_RayHits.push_back(hit);
        best = std::min(best, hit.distance);
    };

    bool finite =
        std::isfinite(origin.x) && std::isfinite(origin.z) && std::isfinite(dir.x) && std::isfinite(dir.z);
    if (ScansAll() || !finite) {
        for (size_t i = 0; i < m_Entries.size(); ++i)
            test(static_cast<int>(i));
    } else {
        EnsureLaidOut();
        uint32_t mark = NextMark();
        auto take = [&](int slot) {
            uint32_t& seen = m_Marks[static_cast<size_t>(slot)];
            if (seen == mark) return;
            seen = mark;
            test(slot);
        };
        for (size_t i = 0, n = m_Oversize.size(); i < n; ++i)
            take(m_Oversize[i]);

        // The cells the ray's x-z track crosses, in order of the distance at which it enters them.
        // Only borders between cells count: beyond the area's edge the edge cells go on.
        const Grid& g = m_Grid;
        int cx = CellX(origin.x), cz = CellZ(origin.z);
        int sx = dir.x > 0.f ? 1 : (dir.x < 0.f ? -1 : 0);
        int sz = dir.z > 0.f ? 1 : (dir.z < 0.f ? -1 : 0);
        auto crossing = [](int cell, int step, int count, float start, float size, float from, float d) {
            if (step == 0) return Mathf::Infinity;
            int border = step > 0 ? cell + 1 : cell; // the border between cells border-1 and border
            if (border <= 0 || border >= count) return Mathf::Infinity;
            float t = (start + static_cast<float>(border) * size - from) / d;
            return t > 0.f ? t : 0.f;
        };
        float tx = crossing(cx, sx, g.nx, g.minX, g.cell, origin.x, dir.x);
        float tz = crossing(cz, sz, g.nz, g.minZ, g.cell, origin.z, dir.z);
        float end = maxDistance + Slack(maxDistance);
        float enterCell = 0.f;
        for (;;) {
            if (nearestOnly && enterCell > best + Slack(best)) break;
            const auto& list =
                m_Cells[static_cast<size_t>(cz) * static_cast<size_t>(g.nx) + static_cast<size_t>(cx)];
            for (size_t i = 0, n = list.size(); i < n; ++i)
                take(list[i]);
            float exitCell = std::min(tx, tz);
            if (exitCell == Mathf::Infinity || exitCell > end) break; // no border left, or past the end
            if (tx <= tz) {
                cx += sx;
                tx = crossing(cx, sx, g.nx, g.minX, g.cell, origin.x, dir.x);
            } else {
                cz += sz;
                tz = crossing(cz, sz, g.nz, g.minZ, g.cell, origin.z, dir.z);
            }
            enterCell = exitCell;
        }
    }
    std::sort(m_RayHits.begin(), m_RayHits.end(), ByDistanceThenId);
}

std::vector<RayHit> Physics::RaycastHits(const Vector3& origin, const Vector3& direction, float maxDistance,
                                         uint32_t layerMask, TriggerMode mode) {
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.f || !(maxDistance >= 0.f)) return {};
    CollectRayHits(origin, dir, maxDistance, layerMask, mode, false);
    return m_RayHits;
}

std::vector<RayHit> Physics::RaycastHits(const Ray& ray, float maxDistance, uint32_t layerMask,
                                         TriggerMode mode) {
    return RaycastHits(ray.origin, ray.direction, maxDistance, layerMask, mode);
}

std::optional<RayHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       uint32_t layerMask, TriggerMode mode) {
    Vector3 dir = direction.Normalized();
    if (dir.SqrMagnitude() == 0.f || !(maxDistance >= 0.f)) return std::nullopt;
    CollectRayHits(origin, dir, maxDistance, layerMask, mode, true);
    if (m_RayHits.empty()) return std::nullopt;
    return m_RayHits.front();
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
        const WorldShape& shape = ShapeOf(slot).shape;
        if (!ShapeTests::Overlap(swept, shape)) continue;
        RayHit hit;
        if (!ShapeTests::SphereCast(shape, origin, radius, dir, length, hit.distance, hit.point, hit.normal))
            continue;
        hit.collider = c;
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), ByDistanceThenId);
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
    // A step begins a new sync period: this is the sync its first query would make, and it brings
    // every collider's kept shape up to date for the pairs below.
    SyncTransforms();
    const LayerTable& layers = m_Engine.Layers();
    const size_t slots = m_Entries.size();
    // Only the triggers and the candidates found round them are read: a view is made on its first ask
    // in this step (nothing runs between the asks that could change what it shows), so the colliders
    // that no trigger reaches are not visited at all.
    m_Views.resize(slots);
    if (++m_ViewStamp == 0) {
        for (TriggerView& v : m_Views)
            v.stamp = 0;
        m_ViewStamp = 1;
    }
    auto view = [&](size_t i) -> const TriggerView& {
        TriggerView& v = m_Views[i];
        if (v.stamp == m_ViewStamp) return v;
        v.stamp = m_ViewStamp;
        const Entry& e = m_Entries[i];
        v.live = e.collider && e.collider->IsLive();
        if (!v.live) return v;
        v.id = e.id;
        v.layer = e.collider->GetGameObject().Layer();
        v.trigger = e.collider->IsTrigger();
        return v;
    };
    m_TriggerSlots.clear();
    for (size_t i = 0; i < slots; ++i) {
        const Entry& e = m_Entries[i];
        if (e.collider && e.trigger && view(i).live) m_TriggerSlots.push_back(static_cast<int>(i));
    }

    std::vector<Pair>& current = m_NextPairs;
    current.clear();
    std::vector<int>& candidates = m_TriggerCandidates;
    for (int t : m_TriggerSlots) {
        const TriggerView& tv = m_Views[static_cast<size_t>(t)];
        const WorldShape& shape = m_Shapes[static_cast<size_t>(t)].shape;
        Candidates(m_Shapes[static_cast<size_t>(t)].bounds, candidates);
        for (int slot : candidates) {
            if (slot == t) continue;
            const TriggerView& ov = view(static_cast<size_t>(slot));
            if (!ov.live) continue;
            if (ov.trigger && ov.id < tv.id) continue; // found from the other trigger
            if (!layers.Collide(tv.layer, ov.layer)) continue;
            if (!ShapeTests::Overlap(shape, m_Shapes[static_cast<size_t>(slot)].shape)) continue;
            Collider* trigger = m_Entries[static_cast<size_t>(t)].collider;
            Collider* other = m_Entries[static_cast<size_t>(slot)].collider;
            if (tv.id < ov.id)
                current.push_back({tv.id, ov.id, Ref<Collider>(trigger), Ref<Collider>(other)});
            else
                current.push_back({ov.id, tv.id, Ref<Collider>(other), Ref<Collider>(trigger)});
        }
    }
    auto less = [](const Pair& a, const Pair& b) { return a.idA != b.idA ? a.idA < b.idA : a.idB < b.idB; };
    std::sort(current.begin(), current.end(), less);

    std::vector<TriggerEvent>& events = m_Events;
    events.clear();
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
    std::swap(m_Pairs, current);

    // The callbacks may add, move or remove colliders and run queries: they send from a list of
    // their own, whose room goes back to the member afterwards.
    std::vector<TriggerEvent> sending;
    sending.swap(events);
    for (const TriggerEvent& ev : sending) {
        if (!live(ev.a) || !live(ev.b)) continue; // ended by an earlier callback: no more calls
        SendTrigger(ev.kind, *ev.a, *ev.b);
        if (!live(ev.a) || !live(ev.b)) continue;
        SendTrigger(ev.kind, *ev.b, *ev.a);
    }
    sending.clear();
    if (m_Events.capacity() < sending.capacity()) m_Events.swap(sending);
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
