// Where the enemy manager's enemies stand: the scene's birth points, and the points it builds around the
// camera's view (corners, rectangle ring, ellipse ring).
#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleMotionController.h"

namespace game {

namespace {

// Null when the component is missing. Callers then use a distance of 0 or pick a point without
// regard to distance.
const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config ? config->GameConfigInfo() : nullptr;
}

PlayerSystem* Squad() {
    return BattleManager::Instance().GetMainRole();
}

// The list must not be empty, and the random index must stay below the upper bound passed in;
// callers test for emptiness first. The result refers into the list and lasts no longer than it.
template <class T> const T& Pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(list.size())))];
}

std::optional<engine::Vector3> Sample(const engine::Vector3& pos, float dis, int tries) {
    return CommonUtility::NavMeshSamplePosition(pos, dis, tries);
}

// An empty reference gives the origin, which looks like a real place. Code that collects spawn
// places therefore tests Get() before calling this.
engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& point) {
    const engine::Transform* t = point.Get();
    return t != nullptr ? t->Position() : engine::Vector3();
}

bool IsGroundName(const std::string& name) {
    return name == "Ground" || name == "Ground (1)" || name == "Ground (2)";
}

// In front of the main camera, not beyond its far plane, and within the viewport.
bool IsInCameraView(const engine::Camera* camera, const engine::Vector3& point) {
    // Without a camera every point counts as out of view.
    if (camera == nullptr) return false;
    const engine::Vector3 v = camera->WorldToViewport(point);
    // The depth test is needed besides the x and y ranges, because a point behind the camera can
    // still project to values between 0 and 1.
    return v.z > 0.f && v.z <= camera->Far() && v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f;
}

engine::Transform& MakePoint(const std::string& name, const engine::Vector3& at, engine::Transform& parent) {
    engine::GameObject& object = engine::Engine::Current()->GetWorld().CreateObject(name);
    // The place is set while the object has no parent. Hung under the camera afterwards, the point
    // moves along with the view.
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetParent(&parent, true);
    return object.GetTransform();
}

// Moves a and b towards each other by k each.
void Shrink(engine::Vector3& a, engine::Vector3& b, float k) {
    // The direction is taken once, before either end moves, so the length falls by 2k: ends 20
    // apart with k = 1 end up 18 apart.
    const engine::Vector3 n = (b - a).Normalized();
    a = a + n * k;
    b = b - n * k;
}

} // namespace

// ---------------------------------------------------------------- birth points

const std::vector<engine::Vector3>& BattleEnemyManagerBase::GetEnemyBornPointUsableList() {
    // A filled list is reused as it stands, so a change of m_BornPointNameList or of the scene's
    // points shows only after m_UsableList has been emptied. An empty result is not kept: the next
    // call searches again.
    if (!m_UsableList.empty()) return m_UsableList;
    for (const auto& [name, points] : m_AllEnemyCreatePoint) {
        // Only groups whose name is in m_BornPointNameList are usable; the searches that walk
        // m_AllEnemyCreatePoint directly ignore that list.
        if (std::find(m_BornPointNameList.begin(), m_BornPointNameList.end(), name) ==
            m_BornPointNameList.end())
            continue;
        for (const auto& point : points)
            if (point.Get() != nullptr) m_UsableList.push_back(PositionOf(point));
    }
    return m_UsableList;
}

// Gives the nearest points beyond the long distance, all the requested number or none. With a long
// distance of 20 and points at 15, 22, 30 and 45, asking for 2 gives 22 and 30, while asking for 4
// gives an empty list. The result is the shared m_TempBornList, which the next call overwrites, so
// a caller that waits must copy it.
const std::vector<engine::Vector3>& BattleEnemyManagerBase::GetAutoEnemyBornPointList(int bornPointNum) {
    m_TempBornList.clear();
    if (bornPointNum <= 0) return m_TempBornList;
    const std::vector<engine::Vector3>& usable = GetEnemyBornPointUsableList();
    if (usable.empty()) {
        fw::Log::Info("找不到怪物生成点！");
        return m_TempBornList;
    }
    PlayerSystem* squad = Squad();
    if (squad == nullptr) return m_TempBornList;
    const engine::Vector3 center = squad->CachedTransform().Position();
    const GameConfigInfo* config = Config();
    // Without a config the distance is 0, and every point that is not exactly at the squad's place
    // qualifies.
    const float longDis = config ? static_cast<float>(config->BATTLE_AUTO_CREATE_DISTANCE_LONG) : 0.f;
    std::vector<std::pair<float, engine::Vector3>> far;
    for (const engine::Vector3& p : usable) {
        const float d = (p - center).SqrMagnitude();
        // Squares are compared to spare the root: 22 units give 484 against 400.
        if (d > longDis * longDis) far.emplace_back(d, p);
    }
    if (static_cast<int>(far.size()) < bornPointNum) return m_TempBornList;
    // Points at equal distances keep the order of the usable list, so a tie is always settled the
    // same way.
    std::stable_sort(far.begin(), far.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < bornPointNum; ++i)
        m_TempBornList.push_back(far[static_cast<size_t>(i)].second);
    return m_TempBornList;
}

// Looks for birth points in the margin around the screen: outside the camera's view but inside the
// four corner points, which ViewSizePointInit has pushed outwards. It needs those corners; without
// them, or with no point in the margin, the result is the origin.
engine::Vector3 BattleEnemyManagerBase::GetViewRoundRandomPoint() {
    const engine::Camera* camera = engine::Camera::Main();
    const std::vector<engine::Vector3> corners = SizePointPositions();
    std::vector<engine::Vector3> candidates;
    for (const auto& [name, points] : m_AllEnemyCreatePoint)
        for (const auto& point : points) {
            if (point.Get() == nullptr) continue;
            const engine::Vector3 p = PositionOf(point);
            if (!IsInCameraView(camera, p) && IsPointInPolygon(p, corners)) candidates.push_back(p);
        }
    return candidates.empty() ? engine::Vector3() : Pick(candidates);
}

engine::Vector3 BattleEnemyManagerBase::GetAutoCreatePoint(const EnemyData& enemyData) {
    // Without a squad the last known place stays in m_BeforePos, and the distances below are
    // measured from there.
    if (PlayerSystem* squad = Squad()) m_BeforePos = squad->CachedTransform().Position();
    const std::vector<engine::Vector3>& usable = GetEnemyBornPointUsableList();
    if (usable.empty()) {
        fw::Log::Info("找不到怪物生成点！");
        return {};
    }
    // This mode overrides the enemy type: elites and normal enemies share the same out-of-sight
    // distances.
    if (IsNeedCreateInOutSight()) return FindCreatePointGreaterDistance(m_BeforePos, usable);
    const GameConfigInfo* config = Config();
    if (config == nullptr) return Pick(usable);
    // SPECIAL enemies use the elite distances and percentage too.
    const bool elite =
        enemyData.m_EnemyType == EnemyType::SPECIAL || enemyData.m_EnemyType == EnemyType::ELITE;
    return elite ? GetEnemyBornPoint(usable, config->BATTLE_AUTO_CREATE_DISTANCE_SHORT_ELITE,
                                     config->BATTLE_AUTO_CREATE_DISTANCE_LONG_ELITE,
                                     config->BATTLE_AUTO_CREATE_PERCENT_BETWEEN_DISTANCE_ELITE)
                 : GetEnemyBornPoint(usable, config->BATTLE_AUTO_CREATE_DISTANCE_SHORT,
                                     config->BATTLE_AUTO_CREATE_DISTANCE_LONG,
                                     config->BATTLE_AUTO_CREATE_PERCENT_BETWEEN_DISTANCE);
}

// The roll decides between the distance band and the whole list, and the whole list includes the
// band. If the roll succeeds 70 times in 100 and 4 of 10 points lie in the band, a band point
// comes up in 0.7 + 0.3 * 0.4 = 82 percent of cases. Distances are measured from m_BeforePos, so
// GetAutoCreatePoint sets it first.
engine::Vector3 BattleEnemyManagerBase::GetEnemyBornPoint(const std::vector<engine::Vector3>& usableList,
                                                          int minDis, int maxDis, int createPercent) {
    if (usableList.empty()) return {};
    const std::vector<engine::Vector3> band = FindCreatePointBetweenDistance(
        m_BeforePos, usableList, static_cast<float>(minDis), static_cast<float>(maxDis));
    const bool inBand = CommonUtility::IsPercentTrigger(static_cast<float>(createPercent));
    if (inBand && !band.empty()) return Pick(band);
    return Pick(usableList);
}

// Both limits belong to the band, and height counts in the distance. With 10 and 20 the squares
// run from 100 to 400: a point 20 away stays, one 21 away (441) goes. A minimum above the maximum
// matches nothing.
std::vector<engine::Vector3>
BattleEnemyManagerBase::FindCreatePointBetweenDistance(const engine::Vector3& mainRolePos,
                                                       const std::vector<engine::Vector3>& usableList,
                                                       float minDis, float maxDis) const {
    std::vector<engine::Vector3> band;
    for (const engine::Vector3& p : usableList) {
        const float d = (p - mainRolePos).SqrMagnitude();
        if (d >= minDis * minDis && d <= maxDis * maxDis) band.push_back(p);
    }
    return band;
}

// Chooses within a band, not merely beyond a distance: the first two numbers of the config list
// are its inner and outer limits. With fewer than two numbers, or no point in the band, any usable
// point is taken, so the enemy still gets a place.
engine::Vector3
BattleEnemyManagerBase::FindCreatePointGreaterDistance(const engine::Vector3& mainRolePos,
                                                       const std::vector<engine::Vector3>& usableList) {
    if (usableList.empty()) return {};
    const GameConfigInfo* config = Config();
    const std::vector<int> band =
        config ? config->BATTLE_AUTO_CREATE_OUT_SIGHT_DISTANCE_LIST : std::vector<int>{};
    if (band.size() < 2) return Pick(usableList);
    const std::vector<engine::Vector3> within = FindCreatePointBetweenDistance(
        mainRolePos, usableList, static_cast<float>(band[0]), static_cast<float>(band[1]));
    return within.empty() ? Pick(usableList) : Pick(within);
}

// Returns one walkable point at most, although the type is a list; an empty list means the search
// failed.
std::vector<engine::Vector3> BattleEnemyManagerBase::GetRoleRoundPoints(float dis) {
    PlayerSystem* squad = Squad();
    if (squad == nullptr) return {};
    const engine::Vector3 center = squad->CachedTransform().Position();
    // A bounded search: far from any walkable area an endless draw would hold the frame for good. After
    // 30 draws the squad's own place is sampled more widely; failing that the caller keeps its own.
    constexpr int kDraws = 30;
    for (int draw = 0; draw < kDraws; ++draw) {
        // The disc's y becomes the world's z and the squad's height is kept. With dis = 10, a draw
        // of (0.3, -0.5) shifts the place by 3 in x and -5 in z.
        const engine::Vector2 disc = engine::Random::PointInUnitDisc() * dis;
        if (auto hit = Sample({center.x + disc.x, center.y, center.z + disc.y}, 2.f, 5)) return {*hit};
    }
    if (auto hit = Sample(center, 5.f, 5)) return {*hit};
    return {};
}

// Joins nearby birth points with random walkable places around the squad. The birth points are
// taken as they stand, without sampling, and the same place may occur more than once, which makes
// it likelier in a random pick. The list can still be empty if no sample succeeds.
std::vector<engine::Vector3> BattleEnemyManagerBase::InPlayerRangPosList() {
    std::vector<engine::Vector3> list;
    PlayerSystem* squad = Squad();
    if (squad == nullptr) return list;
    const engine::Vector3 center = squad->CachedTransform().Position();
    for (const auto& [name, points] : m_AllEnemyCreatePoint)
        for (const auto& point : points)
            if (point.Get() != nullptr && (PositionOf(point) - center).SqrMagnitude() < 15.f * 15.f)
                list.push_back(PositionOf(point));
    // Offsets are drawn for each axis, so the places fill a square rather than a circle: 14 and 14
    // lie about 19.8 units away, beyond the 15 that limits the birth points. Failed samples are
    // dropped, so this adds 20 places at most.
    for (int i = 0; i < 20; ++i) {
        const float x = static_cast<float>(CommonUtility::GetMathRandom(-15, 15));
        const float z = static_cast<float>(CommonUtility::GetMathRandom(-15, 15));
        if (auto hit = Sample({center.x + x, center.y, center.z + z}, 2.f, 5)) list.push_back(*hit);
    }
    // Only when both sources gave nothing is the squad's own place sampled, with a wider radius of
    // 5 instead of 2.
    if (list.empty())
        for (int i = 0; i < 15; ++i)
            if (auto hit = Sample(center, 5.f, 5)) list.push_back(*hit);
    return list;
}

// ---------------------------------------------------------------- the view's points

std::vector<engine::Vector3> BattleEnemyManagerBase::SizePointPositions() const {
    // Keeps one entry per corner even when a reference is empty, so index i still means corner i
    // for the code that builds the rings.
    std::vector<engine::Vector3> out;
    for (const auto& point : m_SizePoints)
        out.push_back(PositionOf(point));
    return out;
}

// Prepares the points around the view in a fixed order: first the four corners, then the two rings
// that are computed from them. Corners are looked up by name under the camera before new ones are
// made, so a repeated call does not add more. Without a squad or a camera the corner list stays
// empty and no ring is built.
void BattleEnemyManagerBase::ViewSizePointInit() {
    m_SizePoints.clear();
    PlayerSystem* squad = Squad();
    if (squad == nullptr) return;
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        fw::Log::Error("摄像机没准备好");
        return;
    }
    engine::Transform& cameraTransform = camera->GetTransform();
    const engine::Vector3 squadPos = squad->CachedTransform().Position();
    // The squad's depth in the view places each corner as far from the camera plane as the squad.
    // That place is kept when the ray below meets no ground.
    const float depth = camera->WorldToViewport(squadPos).z;
    // The order runs around the screen: bottom left, top left, top right, bottom right. The
    // polygon test and both rings join neighbouring entries, so another order would cross the
    // edges.
    static constexpr float kCorners[4][2] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
    bool made = false;
    engine::Physics* physics = engine::Physics::Current();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Point_" + std::to_string(i);
        // A corner found here already carries its earlier outward push. If all four are found,
        // `made` stays false and they are not pushed again, which would widen the view with every
        // call.
        if (engine::Transform* found = CustomExtension::FindChildByName(&cameraTransform, name)) {
            m_SizePoints.emplace_back(found);
            continue;
        }
        engine::Vector3 at = camera->ViewportToWorld({kCorners[i][0], kCorners[i][1], depth});
        if (physics != nullptr) {
            // The ray runs from the camera through the corner for 100 units. Other colliders in
            // its way are ignored, so a corner does not settle on an object standing on the
            // ground.
            const engine::Vector3 origin = cameraTransform.Position();
            // Hits come nearest first; of several ground hits the farthest wins.
            for (const engine::RayHit& hit : physics->RaycastHits(origin, at - origin, 100.f))
                if (hit.collider != nullptr && IsGroundName(hit.collider->GetGameObject().Name()))
                    at = hit.point;
        }
        m_SizePoints.emplace_back(&MakePoint(name, at, cameraTransform));
        made = true;
    }
    const GameConfigInfo* config = Config();
    const float d = config ? config->BATTLE_OUT_VIEW_UPDATE_DIS : 0.f;
    if (made) {
        engine::Transform* p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = m_SizePoints[static_cast<size_t>(i)].Get();
        // Each push lengthens its edge by twice `by`: an edge of 30 with by = 2 becomes 34. The
        // pushes work on the moved transforms, so the left and right edges start from corners that
        // the top and bottom pushes have already shifted.
        const auto push = [](engine::Transform* a, engine::Transform* b, float by) {
            // n runs from b's side to a's: a moves out along n, b the other way.
            const engine::Vector3 n = (a->Position() - b->Position()).Normalized();
            a->SetPosition(a->Position() + n * by);
            b->SetPosition(b->Position() - n * by);
        };
        push(p[1], p[2], d);       // top edge: n from P2 to P1
        push(p[0], p[3], 2.f * d); // bottom edge: n from P3 to P0
        push(p[0], p[1], d);       // left edge: n from P1 to P0
        push(p[3], p[2], d);       // right edge: n from P2 to P3
    }
    // The rectangle ring is built only while its list is empty and then travels with the camera;
    // the ellipse ring is placed anew around the squad on each call.
    if (m_RT_EDBPs.empty()) BuildRectangleRing(d);
    BuildEllipseRing();
}

// Lays points every 3 units along a rectangle somewhat smaller than the one between the corner
// points. The corners must have been pushed out first.
void BattleEnemyManagerBase::BuildRectangleRing(float d) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    // These are copied positions, so the shrinking below leaves the corner transforms where they
    // are. The resize guarantees four entries for the fixed indexes.
    std::vector<engine::Vector3> v = SizePointPositions();
    v.resize(4);
    // With d = 4, k is 2: the top edge, which its own push lengthened by 8, is shortened by 4
    // here, so the ring runs inside the pushed-out corners.
    const float k = 0.5f * d;
    Shrink(v[1], v[2], k); // top
    Shrink(v[0], v[3], k); // bottom
    Shrink(v[0], v[1], k); // left
    Shrink(v[3], v[2], k); // right
    m_4vertexs.clear();
    for (int e = 0; e < 4; ++e) {
        const engine::Vector3 from = v[static_cast<size_t>(e)];
        const engine::Vector3 to = v[static_cast<size_t>((e + 1) % 4)];
        const engine::Vector3 dir = (to - from).Normalized();
        // The division is cut to a whole number. An edge of 20 gives 6 points, at 0, 3, 6, 9, 12
        // and 15; its far corner is the first point of the next edge and so is not made twice. An
        // edge shorter than 3 gets no point.
        const int count = static_cast<int>((to - from).Magnitude() / 3.f);
        for (int j = 0; j < count; ++j) {
            // Two numbers in the name keep these points apart from the ellipse ring's, which carry
            // one, so the lookup by name there cannot take a point of this ring.
            engine::Transform& point =
                MakePoint("BronPoint_" + std::to_string(e) + "_" + std::to_string(j),
                          from + dir * (3.f * static_cast<float>(j)), camera->GetTransform());
            m_RT_EDBPs.emplace_back(&point);
            // The first point of an edge stands on the rectangle's corner, so m_4vertexs collects
            // the corners in ring order.
            if (j == 0) m_4vertexs.emplace_back(&point);
        }
    }
}

void BattleEnemyManagerBase::BuildEllipseRing() {
    engine::Camera* camera = engine::Camera::Main();
    PlayerSystem* squad = Squad();
    // Only the first two corners are needed, for the direction of the left edge.
    if (camera == nullptr || squad == nullptr || m_SizePoints.size() < 2) return;
    const std::vector<engine::Vector3> corners = SizePointPositions();
    // f points up the screen along the left edge, and r is at right angles to it and level. For f
    // = (0, 0, 1) the cross product with the up axis gives r = (1, 0, 0).
    const engine::Vector3 f = (corners[1] - corners[0]).Normalized();
    const engine::Vector3 r = engine::Vector3::Cross(engine::Vector3(0.f, 1.f, 0.f), f).Normalized();
    const engine::Vector3 center = squad->CachedTransform().Position();
    engine::Transform& cameraTransform = camera->GetTransform();
    // A later measure of the view in the same scene takes the ring it built before, found by name,
    // instead of adding 36 more points each time.
    m_RD_EDBPs.clear();
    for (int i = 0; i < 36; ++i) {
        const float a = static_cast<float>(i) * 10.f * engine::Mathf::Deg2Rad;
        // The half-axes are 14 across and 18 along f. Point 0 lies 14 units along r from the squad
        // and point 9, at 90 degrees, 18 units along f.
        const engine::Vector3 at = center + r * (14.f * std::cos(a)) + f * (18.f * std::sin(a));
        const std::string name = "BronPoint_" + std::to_string(i);
        engine::Transform* point = nullptr;
        for (engine::Transform* child : cameraTransform.Children())
            if (child->GetGameObject().Name() == name) point = child;
        if (point != nullptr)
            point->SetPosition(at);
        else
            point = &MakePoint(name, at, cameraTransform);
        m_RD_EDBPs.emplace_back(point);
    }
}

// Returns walkable places near the rectangle ring that lie within `angle` degrees to either side
// of the squad's movement. If none passes, the direction is given up and the whole ring is
// sampled, so the list is empty only when no ring point has walkable ground near it.
std::vector<engine::Vector3> BattleEnemyManagerBase::GetRoleForWardPoints(float angle) {
    std::vector<engine::Vector3> points;
    PlayerSystem* squad = Squad();
    if (squad == nullptr) return points;
    const engine::Vector3 center = squad->CachedTransform().Position();
    const RoleMotionController* motion = squad->MotionController();
    const engine::Vector3 heading = motion ? motion->GetMoveDirection().Normalized() : engine::Vector3();
    // A squad at rest has no direction: each dot product would be 0, that is 90 degrees, and a
    // limit of 60 would reject the whole ring. The flag lets every point through instead.
    const bool still = heading == engine::Vector3();
    const auto sampleInto = [&](const engine::Ref<engine::Transform>& point) {
        if (point.Get() == nullptr) return;
        // The walkable place found is stored, not the ring point itself; a point with no such
        // place within the search is dropped.
        if (auto hit = Sample(PositionOf(point), 2.f, 4)) points.push_back(*hit);
    };
    for (const auto& point : m_RT_EDBPs) {
        if (point.Get() == nullptr) continue;
        if (!still) {
            const engine::Vector3 to = (PositionOf(point) - center).Normalized();
            // Rounding can lift the dot product of two unit vectors slightly above 1, where acos
            // gives no number.
            const float dot = std::min(1.f, engine::Vector3::Dot(to, heading));
            // The factor turns radians into degrees: a dot of 0.707 is about 45 degrees and passes
            // a limit of 60, while 0.34 is about 70 and fails. Negative values are rejected first,
            // so a limit above 90 admits nothing more.
            if (dot < 0.f || std::acos(dot) * 57.29578f > angle) continue;
        }
        sampleInto(point);
    }
    if (points.empty())
        for (const auto& point : m_RT_EDBPs)
            sampleInto(point);
    return points;
}

engine::Vector3 BattleEnemyManagerBase::GetActivePos(int batchShowPosType) {
    (void)batchShowPosType;
    // 90 degrees to either side covers the whole half of the ring ahead of the squad. With no
    // place found the result is the origin.
    const std::vector<engine::Vector3> points = GetRoleForWardPoints(90.f);
    return points.empty() ? engine::Vector3() : Pick(points);
}

// Brings normal enemies that have fallen outside the corner points back to the ring ahead of the
// squad, at intervals counted in calls.
void BattleEnemyManagerBase::UpdateEnemyOutCameraPos() {
    // Below 20 active enemies the pull rests while more are still to come: they come to the squad. Once the
    // battle's last enemies are out it goes on to the end, or an enemy that never comes for the squad (one
    // a corpse has lured, and a lure lasts) would stay out of its reach and the battle would never end.
    if (!HasActiveEnemies(20) && !IsLastEnemiesOut()) return;
    const GameConfigInfo* config = Config();
    const int every = config ? config->BATTLE_OUT_VIEW_UPDATE_POS : 0;
    // With a setting of 10, eleven calls only count and the twelfth does the work; with 0 it is
    // every second call.
    if (m_UpdateFrame <= every) {
        ++m_UpdateFrame;
        return;
    }
    // Reset before the targets are looked for, so a search that finds none also waits a full
    // interval before the next try.
    m_UpdateFrame = 0;
    const std::vector<engine::Vector3> targets = GetRoleForWardPoints(60.f);
    if (targets.empty()) return;
    const std::vector<engine::Vector3> corners = SizePointPositions();
    for (Enemy* enemy : ActiveEnemies()) {
        // Only normal enemies with data that are neither NPCs nor part of a cluster are moved; the
        // rest stay where they are, however far out.
        const std::shared_ptr<EnemyData>& data = enemy->GetEnemyData();
        if (enemy->GetEnemyType() != EnemyType::NORMAL || !data ||
            data->m_BeCreateType == EnemyBeCreateType::NPC || data->ClusterType != ClusterType::NONE)
            continue;
        // The test uses the pushed-out corners, so an enemy just beyond the screen's edge is left
        // to walk in by itself.
        if (IsPointInPolygon(enemy->CachedTransform().Position(), corners)) continue;
        if (data->ShowPosType == 3) fw::Log::Error(enemy->GetGameObject().Name() + "被拉扯了");
        // Each enemy draws its own target, so several may be given the same place.
        enemy->UpdateOutSpecifyRangePos(Pick(targets));
        ActiveListChanged();
    }
}

// Counts the polygon's edges that a line from p towards +x crosses; an odd count means inside.
// Only x and z matter, height is ignored. In a square from 0 to 10, p = (4, 5) crosses the right
// edge but not the left: one crossing, inside. From (12, 5) there is none. Fewer than three
// vertices never enclose a point.
bool BattleEnemyManagerBase::IsPointInPolygon(const engine::Vector3& p,
                                              const std::vector<engine::Vector3>& vertexs) {
    bool inside = false;
    const size_t n = vertexs.size();
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector3& a = vertexs[i];
        const engine::Vector3& b = vertexs[(i + 1) % n];
        // Sorting the ends by z makes the result the same whichever way round the vertices run.
        const engine::Vector3& low = a.z <= b.z ? a : b;
        const engine::Vector3& high = a.z <= b.z ? b : a;
        // The lower end belongs to an edge and the upper does not, so a line through a vertex
        // shared by a rising pair of edges is counted once, not twice. It also ensures high.z >
        // low.z, so the division below never meets zero.
        if (!(low.z <= p.z && high.z > p.z)) continue; // level edges and edges beside p never count
        // The x at which the edge reaches p's z: for an edge from (0, 0) to (10, 20) and p.z = 5,
        // x = 0 + 5 * 10 / 20 = 2.5.
        const float x = low.x + (p.z - low.z) * (high.x - low.x) / (high.z - low.z);
        if (p.x < x) inside = !inside;
    }
    return inside;
}

} // namespace game
