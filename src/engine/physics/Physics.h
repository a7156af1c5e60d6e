#pragma once
// The physics of one engine: collider queries, trigger pairs and rigid bodies.
//
//     Collider* found[8];
//     int n = Physics::Of(engine).OverlapSphere(center, 3.f, found, Layers::Mask("Enemy"));
//
// Overlap queries list colliders by ascending collider id (creation order) and stop at the
// buffer's size; ray-all queries list hits by ascending distance, ties by id. Every test is exact
// on the shapes as their transforms stand at the time of the query. Each collider's world shape is
// kept with its transform's world-pose stamp and the count of its shape's edits, and made again
// only when either has changed, so an unmoved collider costs no transform math. The physics watches
// each collider's transform: a change of its world pose puts the collider on a list of moved ones,
// and bringing the grid up to date visits only those.
//
// Broad phase: a uniform grid over x and z. Each collider sits in the cells of its bounds enlarged
// by a skin (1 m by default). The grid is brought up to date at the first query of each frame
// phase and of each physics step (and by SyncTransforms), so a collider that moves less than the
// skin between two updates is still found; one moved further within the same phase is found once
// the grid is next brought up to date. Enabling a collider or changing its shape puts it in place
// at once. A scene with fewer than 64 colliders is scanned whole, so there nothing lags a move.
// Overlaps look at the cells of the shape's bounds; rays walk the cells their x-z track crosses,
// nearest first, and a nearest-hit ray stops at the first cell that lies beyond its best hit.
//
// The cells are one dense array laid over the area the colliders held when it was last laid out,
// with a margin. The cell count is capped (a few cells per collider, at most 2^18), so a sparse
// world gets coarser cells instead of more memory. A collider outside the area is filed in the
// edge cells it is nearest to (queries clamp the same way, so nothing is missed); once more than a
// quarter of the colliders lie outside, or their number has doubled, the next query lays the cells
// out afresh from the bounds already stored, which changes no query's result.
//
// Triggers: each physics step, a pair forms when one of two live colliders is a trigger, their
// layers collide in the layer matrix and their shapes overlap. OnTriggerEnter comes in the first
// step of a pair, OnTriggerStay in every later one, OnTriggerExit when the two move apart. A pair
// ends without an exit when either collider is disabled, deactivated or destroyed. Callbacks go
// to the enabled behaviours of both objects and of the objects of their rigid bodies, pairs in
// order of (lower id, higher id), the lower-id side first.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Engine;
class Camera;
class RigidBody;
class Transform;

struct RayHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;
};

class Physics final : public PoseWatcher {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    // The physics of the engine, made at first use; it lives as long as the engine's frame driver.
    static Physics& Of(Engine& engine);
    // The current engine's physics, or null when no engine is alive.
    static Physics* Current();

    explicit Physics(Engine& engine);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // ---- Queries ----
    // Colliders that overlap the sphere, into out; returns how many were written.
    int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> out,
                      uint32_t layerMask = AllLayers, TriggerMode mode = TriggerMode::Collide);
    // The same for an oriented box given by its half size.
    int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                   std::span<Collider*> out, uint32_t layerMask = AllLayers,
                   TriggerMode mode = TriggerMode::Collide);
    int OverlapCapsule(const Vector3& p0, const Vector3& p1, float radius, std::span<Collider*> out,
                       uint32_t layerMask = AllLayers, TriggerMode mode = TriggerMode::Collide);
    // Every collider that overlaps the shape, ascending id.
    std::vector<Collider*> OverlapAll(const WorldShape& shape, uint32_t layerMask = AllLayers,
                                      TriggerMode mode = TriggerMode::Collide);

    // The nearest hit of the ray (direction need not be unit) within maxDistance. A ray that starts
    // inside a collider does not hit that collider.
    std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction,
                                  float maxDistance = Mathf::Infinity, uint32_t layerMask = AllLayers,
                                  TriggerMode mode = TriggerMode::Collide);
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                  uint32_t layerMask = AllLayers, TriggerMode mode = TriggerMode::Collide);
    // Every hit, by ascending distance, ties by collider id.
    std::vector<RayHit> RaycastHits(const Vector3& origin, const Vector3& direction,
                                    float maxDistance = Mathf::Infinity, uint32_t layerMask = AllLayers,
                                    TriggerMode mode = TriggerMode::Collide);
    std::vector<RayHit> RaycastHits(const Ray& ray, float maxDistance = Mathf::Infinity,
                                    uint32_t layerMask = AllLayers, TriggerMode mode = TriggerMode::Collide);
    // Every collider a sphere of the radius meets when moved from origin along direction within
    // maxDistance, by ascending distance, ties by id. The hit point is on the collider, the normal
    // points back at the sphere. Colliders the sphere touches at its start are not reported.
    std::vector<RayHit> SphereCastHits(const Vector3& origin, float radius, const Vector3& direction,
                                       float maxDistance = Mathf::Infinity, uint32_t layerMask = AllLayers,
                                       TriggerMode mode = TriggerMode::Collide);
    // The same into out, cut at its size; returns how many were written.
    int SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                   std::span<RayHit> out, uint32_t layerMask = AllLayers,
                   TriggerMode mode = TriggerMode::Collide);
    // Every hit of the ray from the camera through a screen point (pixels, y up).
    std::vector<RayHit> ScreenRaycastHits(const Camera& camera, const Vector2& screenPoint,
                                          float maxDistance = Mathf::Infinity, uint32_t layerMask = AllLayers,
                                          TriggerMode mode = TriggerMode::Collide);

    // ---- Settings ----
    const Vector3& Gravity() const { return m_Gravity; }
    void SetGravity(const Vector3& g) { m_Gravity = g; }
    float GridCellSize() const { return m_CellSize; }
    // Rebuilds the grid; sizes at or below 0 are refused (logged).
    void SetGridCellSize(float size);
    float GridSkin() const { return m_Skin; }
    void SetGridSkin(float skin);
    // Off: every query scans all colliders (the same results, for comparison).
    bool UsesGrid() const { return m_UseGrid; }
    void SetUseGrid(bool on) { m_UseGrid = on; }
    // Brings the grid up to date with every collider's transform now (visiting those that moved).
    void SyncTransforms();
    // How many cells the grid holds now (0 before its first use).
    int GridCellCount() const { return m_Grid.valid ? m_Grid.nx * m_Grid.nz : 0; }

    // ---- State ----
    int ColliderCount() const { return m_LiveCount; }
    int TriggerPairCount() const { return static_cast<int>(m_Pairs.size()); }

    // One physics step: rigid bodies, then the trigger pairs. The engine's physics phase calls it
    // once per fixed step.
    void Step(float dt);

    // ---- Called by colliders and bodies ----
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refresh(Collider& collider);
    // The collider's authored shape is being read anew: its shape is made again at the next sync.
    void ShapeEdited(Collider& collider);
    // The collider became a trigger or stopped being one.
    void TriggerChanged(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    // Puts the colliders of the watched transform (tag: the first one's slot) on the moved list.
    void WorldPoseChanged(int tag) override;

private:
    enum class Filed : uint8_t { Nowhere, Cells, Oversize };
    // The members lie in an order that leaves no gaps between them.
    struct Entry {
        Collider* collider = nullptr;
        Transform* transform = nullptr; // the collider's own, for its world-pose stamp
        uint64_t shapeStamp = 0;        // the stamp the kept shape was made at; 0: none kept
        Bounds stored;                  // the bounds the cells are chosen by (with the skin)
        int id = 0;
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        uint32_t shapeEdits = 0;  // the collider's shape edits it was made at
        int nextOnTransform = -1; // the next slot whose collider has the same transform
        bool hasStored = false;   // false until the next sync stores them
        Filed filed = Filed::Nowhere;
        bool outside = false; // filed in cells, reaching beyond the grid's area
        bool moved = false;   // on the moved list
        bool watched = false; // its transform tells of its moves (else synced every time)
        bool trigger = false; // the collider's IsTrigger, kept here for the trigger pass
    };
    // A collider's world shape and its axis bounds, as made at the stamp of its entry.
    struct KeptShape {
        WorldShape shape;
        Bounds bounds;
    };
    // The dense cell array: nx by nz cells of one size from (minX, minZ), row by row along x.
    struct Grid {
        bool valid = false;
        float minX = 0.f, minZ = 0.f, maxX = 0.f, maxZ = 0.f;
        float cell = 4.f, inverse = 0.25f;
        float pad = 0.f; // a collider is filed in the cells its bounds reach within pad
        int nx = 1, nz = 1;
        int laidOutFor = 0; // live colliders when laid out
    };
    struct Pair {
        int idA, idB;
        Ref<Collider> a, b;
    };
    // What the trigger update reads of a registered collider, taken once per step: no callback
    // runs while the pairs are gathered, so none of it can change meanwhile.
    struct TriggerView {
        uint32_t stamp = 0; // the trigger pass that made it
        int id = 0;
        int layer = 0;
        bool live = false;
        bool trigger = false;
    };
    struct TriggerEvent {
        int kind;
        Ref<Collider> a, b;
    };

    int CellX(float x) const;
    int CellZ(float z) const;
    // Stores fresh bounds (with the skin) for the slot and files it, if the cells are laid out.
    void Store(int slot, const Bounds& fresh);
    void File(int slot);
    void Unfile(int slot);
    // Empties every cell and the oversize list; the stored bounds stay.
    void UnfileAll();
    // Also forgets every stored bounds, so the next sync stores them afresh and lays the cells out.
    void ForgetAll();
    // Puts the slot on the moved list (once).
    void MarkMoved(int slot);
    // The slot joins or leaves the colliders its transform's watch names.
    void Watch(int slot);
    void Unwatch(int slot);
    void EnsureSynced();
    // Lays the cells out afresh when they were never laid out or no longer fit the colliders.
    void EnsureLaidOut();
    void LayOut();
    // Whether a query looks at every collider rather than the grid.
    bool ScansAll() const;
    uint32_t NextMark();
    // Slots whose stored bounds may overlap the region (each once), unfiltered; with a ball, only those
    // filed in a cell its disc reaches.
    void Candidates(const Bounds& region, std::vector<int>& out, const WorldShape* ball = nullptr);
    // Live colliders passing the filters whose shapes overlap, ascending id, into m_Hits.
    void CollectOverlaps(const WorldShape& shape, uint32_t layerMask, TriggerMode mode);
    // Hits of the ray (unit direction) passing the filters, by ascending distance then id, into
    // m_RayHits; with nearestOnly, the first of them is the nearest hit and the rest may be partial.
    void CollectRayHits(const Vector3& origin, const Vector3& direction, float maxDistance,
                        uint32_t layerMask, TriggerMode mode, bool nearestOnly);
    bool Passes(const Collider& c, uint32_t layerMask, TriggerMode mode) const;
    // The slot's world shape as its transform stands now: the kept one while the collider's
    // world-pose stamp and shape edits are those it was made at, else made afresh and kept.
    const KeptShape& ShapeOf(int slot);
    void UpdateTriggers();
    void SendTrigger(int kind, Collider& self, Collider& other);

    Engine& m_Engine;
    Vector3 m_Gravity{0.f, -9.81f, 0.f};
    float m_CellSize = 4.f;
    float m_Skin = 1.f;
    bool m_UseGrid = true;

    std::vector<Entry> m_Entries;
    std::vector<int> m_FreeSlots;
    // Slots whose transform moved (or that no watch covers) since the last sync.
    std::vector<int> m_Moved;
    int m_LiveCount = 0;
    Grid m_Grid;
    std::vector<std::vector<int>> m_Cells; // nx * nz slot lists
    std::vector<int> m_Oversize;
    int m_OutsideCount = 0;
    uint32_t m_Mark = 0;
    bool m_SyncedOnce = false;
    int m_SyncFrame = -1, m_SyncPhase = -2, m_SyncStep = -1;
    uint64_t m_StepCount = 0;

    std::vector<RigidBody*> m_Bodies;
    std::vector<Pair> m_Pairs; // sorted by (idA, idB)

    // By slot: the mark of the last query that took the slot as a candidate (see NextMark), apart from
    // the entries so that the candidates' walk over the cells reads few lines.
    std::vector<uint32_t> m_Marks;
    // By slot: each registered collider's kept world shape (see Entry::shapeStamp).
    std::vector<KeptShape> m_Shapes;
    // The trigger update's working lists, kept between steps so that a step allocates nothing.
    std::vector<TriggerView> m_Views;
    uint32_t m_ViewStamp = 0;
    std::vector<int> m_TriggerSlots;
    std::vector<int> m_TriggerCandidates;
    std::vector<Pair> m_NextPairs;
    std::vector<TriggerEvent> m_Events;

    // Scratch, reused by every query.
    std::vector<int> m_Scratch;
    std::vector<const std::vector<int>*> m_CellsTaken; // the cells a query's candidates come from
    std::vector<std::pair<int, Collider*>> m_Hits;
    std::vector<RayHit> m_RayHits;
};

} // namespace engine
