/*
 * Finds what a skill reaches and deals its damage. A query asks the physics for colliders
 * overlapping a sphere or box, climbs from each collider to its target, then narrows the result by
 * shape, type, angle or distance. The damage methods draw the debug shape, injure scene objects,
 * pick the targets and apply the hit to those the skill's apply types allow. Buffers and several
 * result lists are shared statics, so a returned reference holds its content only until the next
 * query that fills the same list, and calls must not run on several threads at once.
 */
#include "game/enemy/hit/SkillUtility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Mesh.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/PhysicsUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/RoleBase.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {

using ShapeBuffer = std::array<engine::Collider*, SkillUtility::ShapeBufferSize>;

// The static state: made once, shared by every caller.
ShapeBuffer m_RectangleCols{};
// The shapes and the most-hit searches have buffers of their own, so one kind of query does not
// overwrite the colliders another is still reading.
ShapeBuffer m_UmbrellaCols{};
ShapeBuffer m_HitCols1{};
ShapeBuffer m_HitCols2{};
std::array<engine::Collider*, SkillUtility::TargetBufferSize> m_TargetCols{};
// Room for the four layer names GetApplyLayerMask can add, so the list does not grow during play.
// It holds views, so the names put in it must outlive their use.
std::vector<std::string_view> m_Apples = [] {
    std::vector<std::string_view> names;
    names.reserve(4);
    return names;
}();
// Sized by the battle's enemy limit; made again only when the configuration's limit changes.
std::vector<engine::Collider*> objByRect;
// Filled by GetSphereObj and GetRectObj and handed out by reference; the next call to either
// replaces the content.
std::vector<TargetableObject*> obj;
// Filled by both KeepCommonEnemies and GetSphereEnemy, so a result from one does not survive a
// call to the other. Copy it to keep it.
std::vector<Enemy*> enemys;
// Apart from enemys because the angle query reads that list while filling this one.
std::vector<Enemy*> enemiesByAngle;
// One debug object serves both the sector and the rectangle, so drawing either replaces the shape
// drawn before.
engine::Ref<engine::GameObject> go;

// Used when no game configuration is loaded (tools, bare tests).
constexpr int DefaultEnemyLimit = 100;
constexpr const char* DebugShader = "Unlit/Color";

// Null when the component or its configuration is absent; callers then fall back to a default.
const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config != nullptr ? config->GameConfigInfo() : nullptr;
}

std::span<engine::Collider*> EnemyLimitBuffer() {
    const GameConfigInfo* config = Config();
    // A limit of 0 or less counts as not configured and gives 100 slots, so the buffer is never
    // empty.
    const int limit = config != nullptr && config->BATTLE_ENEMY_MAX_LIMIT > 0 ? config->BATTLE_ENEMY_MAX_LIMIT
                                                                              : DefaultEnemyLimit;
    // A changed limit may move the storage, so a span taken earlier must not be used after another
    // call here.
    if (objByRect.size() != static_cast<size_t>(limit)) objByRect.assign(static_cast<size_t>(limit), nullptr);
    return objByRect;
}

// Clears the buffer, then fills it with the overlap of a sphere; the number of colliders found.
int OverlapSphere(std::span<engine::Collider*> buffer, const engine::Vector3& center, float radius,
                  int mask) {
    // The clearing matters to readers that are given no count: ValidEnemyNum and ColArrayToList
    // stop at the first null, and leftovers of a larger earlier query would otherwise be counted
    // as hits.
    std::fill(buffer.begin(), buffer.end(), nullptr);
    engine::Physics* physics = engine::Physics::Current();
    // Without a physics world the query simply finds nothing.
    if (physics == nullptr) return 0;
    return physics->OverlapSphere(center, radius, buffer, static_cast<uint32_t>(mask));
}

int OverlapBox(std::span<engine::Collider*> buffer, const engine::Vector3& center,
               const engine::Vector3& half, const engine::Quaternion& rotation, int mask) {
    // Same contract as the sphere: cleared first, filled from the front. The size is given as half
    // extents, so callers halve a full size.
    std::fill(buffer.begin(), buffer.end(), nullptr);
    engine::Physics* physics = engine::Physics::Current();
    if (physics == nullptr) return 0;
    return physics->OverlapBox(center, half, rotation, buffer, static_cast<uint32_t>(mask));
}

// What an object of the class of *from is as a T. A dynamic_cast gives the same answer for every object of
// one class, so it is asked once per class and kept as the T's place within the whole object (or as none):
// a hit test among many enemies casts per class rather than per object.
template <class T, class From> T* AsByClass(From* from) {
    if (from == nullptr) return nullptr;
    // Marks a class that is not a T. Zero cannot serve, since it is the true offset when the T
    // lies at the start of the object.
    constexpr std::ptrdiff_t NotOne = PTRDIFF_MIN;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    // One list for each pair of T and From, growing by one entry for each new class met and
    // scanned in order, which stays cheap while classes are few.
    static std::vector<Known> known;
    const std::type_info* type = &typeid(*from);
    // A dynamic_cast to void pointer gives the start of the complete object, the one point from
    // which the offset is the same for all objects of a class.
    char* whole = static_cast<char*>(dynamic_cast<void*>(from));
    for (const Known& k : known)
        if (k.type == type) return k.offset == NotOne ? nullptr : reinterpret_cast<T*>(whole + k.offset);
    T* cast = dynamic_cast<T*>(from);
    // Failures are remembered as well, so a class that is not a T is also cast just once. A T
    // found 16 bytes into the object is stored as 16, and the next object of that class is
    // answered by adding 16 to its start.
    known.push_back({type, cast != nullptr ? reinterpret_cast<char*>(cast) - whole : NotOne});
    return cast;
}

// The first target on the object or its parents, as GameObject::FindInParents finds it (active objects,
// live components, in order), each component cast by its class.
TargetableObject* TargetOf(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr;) {
        // An inactive or destroyed object is passed over, but the climb goes on to its parents.
        if (!at->IsDestroyed() && at->ActiveInTree())
            for (const auto& component : at->Components())
                if (!component->IsDestroyed())
                    if (auto* target = AsByClass<TargetableObject>(component.get())) return target;
        engine::Transform* parent = at->GetTransform().Parent();
        at = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

// The targets of the first count colliders, once each, in collider order.
void CollectTargets(std::span<engine::Collider*> buffer, int count, std::vector<TargetableObject*>& out) {
    out.clear();
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = buffer[static_cast<size_t>(i)];
        // Found colliders fill the buffer from the front, so a null ends the list.
        if (collider == nullptr) break;
        TargetableObject* target = TargetOf(collider->GetGameObject());
        // Several colliders of one body lead to the same target. Without this check an enemy with
        // three colliders would be returned three times.
        if (target != nullptr && std::find(out.begin(), out.end(), target) == out.end())
            out.push_back(target);
    }
}

// Normal and special enemies of the shared target list into the shared enemy list.
std::vector<Enemy*>& KeepCommonEnemies() {
    // Reads whatever the shared target list holds now, so it must directly follow the query that
    // filled it.
    enemys.clear();
    for (TargetableObject* target : obj) {
        auto* enemy = AsByClass<Enemy>(target);
        // Targets that are not enemies drop out here; elites and bosses drop out at the type check
        // below.
        if (enemy == nullptr) continue;
        const EnemyType type = enemy->GetEnemyType();
        if (type == EnemyType::NORMAL || type == EnemyType::SPECIAL) enemys.push_back(enemy);
    }
    return enemys;
}

bool Holds(const std::vector<int>& list, int code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

bool IsEliteOrBoss(const Enemy& enemy) {
    const EnemyType type = enemy.GetEnemyType();
    return type == EnemyType::ELITE || type == EnemyType::BOSS;
}

float AngleDegrees(const engine::Vector3& a, const engine::Vector3& b, bool clampToFront) {
    float c = engine::Vector3::Dot(a.Normalized(), b.Normalized());
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, so
    // it is clamped. With clampToFront all directions behind count as 90 degrees: a cosine of -0.5
    // gives 90 instead of 120.
    c = clampToFront ? std::clamp(c, 0.f, 1.f) : std::clamp(c, -1.f, 1.f);
    return std::acos(c) * engine::Mathf::Rad2Deg;
}

// The scene objects of the colliders overlapping a sphere of the reach at the research position whose
// offset from it the shape takes, in the order the overlap reported them.
template <class Inside>
std::vector<engine::GameObject*> ObjectsInShape(ShapeBuffer& buffer, const engine::Vector3& researchPos,
                                                float reach, int layerMask, Inside inside) {
    std::vector<engine::GameObject*> objects;
    const int count = OverlapSphere(buffer, researchPos, reach, layerMask);
    objects.reserve(static_cast<size_t>(count));
    // Each candidate's pose lies in its transform, apart from the object the overlap already read: asked
    // for two candidates ahead of the test.
    auto transformAt = [&](int i) -> const engine::Transform* {
        // Indexes past the end give null, so the look-ahead needs no special case for the last two
        // candidates.
        engine::Collider* collider = i < count ? buffer[static_cast<size_t>(i)] : nullptr;
        return collider != nullptr ? &collider->GetGameObject().GetTransform() : nullptr;
    };
    // Asks for candidates 0 and 1 up front; the loop then asks for number 2 while testing number
    // 0, and so on, which keeps the request two steps ahead.
    for (int i = 0; i < 2; ++i)
        if (const engine::Transform* ahead = transformAt(i)) ahead->PrefetchPosition();
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = buffer[static_cast<size_t>(i)];
        if (collider == nullptr) break;
        if (const engine::Transform* ahead = transformAt(i + 2)) ahead->PrefetchPosition();
        engine::GameObject& object = collider->GetGameObject();
        // The object's own position decides, not its collider's surface: a large body that reaches
        // into the sphere is left out when its position lies outside the shape.
        if (inside(object.GetTransform().Position() - researchPos)) objects.push_back(&object);
    }
    return objects;
}

// Between the minimum and the maximum distance from the centre. Written as "below the maximum or above the
// minimum" this let nearly every candidate through; a candidate must satisfy both.
bool WithinDistance(const engine::Vector3& position, const engine::Vector3& center, float maxDistance,
                    float minDistance) {
    // Squared lengths spare the square root. Both bounds are exclusive: with a minimum of 2 and a
    // maximum of 10, a candidate exactly 2 away fails and one 5 away passes. With a minimum of 0,
    // a candidate right at the centre fails.
    const float sqr = (position - center).SqrMagnitude();
    return sqr < maxDistance * maxDistance && sqr > minDistance * minDistance;
}

// The shared damage loop of the sector and the rectangle: the hit's damage, four times to normal
// enemies for the skills configured so.
// The number of targets damaged.
int DamageObjects(const std::vector<engine::GameObject*>& objects, const engine::Transform& attacker,
                  const std::shared_ptr<DamageInfo>& damageInfo, const std::vector<int>* applyTypes,
                  int skillId) {
    if (!damageInfo) return 0;
    int damaged = 0;
    // Kept aside because the loop writes into the shared hit info. Reading it back for each target
    // would multiply an already multiplied value: with 10 damage, two normal enemies must get 40
    // and 40, not 40 and 160.
    const int hitDamage = damageInfo->Damage;
    // Depends on the skill alone, so the configuration is searched once rather than per target.
    const bool special = SkillUtility::IsChangeDamageValue(skillId);
    for (engine::GameObject* object : objects) {
        TargetableObject* target = TargetOf(*object);
        if (target == nullptr) continue;
        // The attacker is known only by its transform, so the same transform address means the
        // skill found its own user.
        const bool isSelf = &target->CachedTransform() == &attacker;
        if (!SkillUtility::IsCanApplyDamage(target, applyTypes, isSelf)) continue;
        damageInfo->Damage =
            special && dynamic_cast<NormalEnemy*>(target) != nullptr ? hitDamage * 4 : hitDamage;
        target->ApplyDamage(damageInfo);
        ++damaged;
    }
    return damaged;
}

void InjureEach(const std::vector<engine::GameObject*>& objects, float value) {
    // Objects without an injurable component are passed over without a message.
    for (engine::GameObject* object : objects)
        if (auto* injurable = object->GetComponent<IBeInjure>()) injurable->BeInjure(value);
}

bool DebugDrawingOn() {
    const LaunchSettings::TestSwitches* switches = GameEntry::TestSwitches();
    // Missing switches count as off.
    return switches != nullptr && switches->IsShowDebugSkillRange;
}

engine::GameObject& DebugObjectNamed(const char* name, const engine::Vector3& position) {
    return SkillUtility::DebugMeshObject(go, name, position);
}

engine::Mesh* MeshOf(engine::GameObject& target) {
    // Adds the filter and the mesh where they are missing, so the drawing methods can be given a
    // bare object.
    auto* filter = target.GetComponent<engine::MeshFilter>();
    if (filter == nullptr) filter = &target.AddComponent<engine::MeshFilter>();
    if (!filter->mesh) filter->mesh = std::make_shared<engine::Mesh>();
    return filter->mesh.get();
}

// Triangles (0, k + 1, k + 2) over the vertices after the first.
std::vector<int> Fan(size_t vertexCount) {
    std::vector<int> triangles;
    // The count is compared as a signed number and the 2 added on the left, so fewer than three
    // vertices give no triangles instead of wrapping round. Four vertices give (0, 1, 2) and (0,
    // 2, 3), which covers the outline if it is convex and listed in order round its edge.
    for (int k = 0; k + 2 < static_cast<int>(vertexCount); ++k) {
        triangles.push_back(0);
        triangles.push_back(k + 1);
        triangles.push_back(k + 2);
    }
    return triangles;
}

} // namespace

// ---------------------------------------------------------------- shared-list queries

std::vector<TargetableObject*>& SkillUtility::GetSphereObj(const engine::Transform& user,
                                                           const engine::Vector3& offset, float range,
                                                           int layerMask) {
    std::span<engine::Collider*> buffer = EnemyLimitBuffer();
    // The offset is added along the world axes; it does not turn with the user. The overlap runs
    // before CollectTargets reads the buffer, because its result is an argument of that call.
    CollectTargets(buffer, OverlapSphere(buffer, user.Position() + offset, range, layerMask), obj);
    return obj;
}

std::vector<TargetableObject*>& SkillUtility::GetRectObj(const engine::Transform& user, int layerMask,
                                                         const engine::Vector3& offset,
                                                         const engine::Quaternion& rotation,
                                                         const engine::Vector3& size) {
    std::span<engine::Collider*> buffer = EnemyLimitBuffer();
    // The size is the full extent, halved for the physics: (4, 2, 6) becomes (2, 1, 3). The box
    // turns by the given rotation, not by the user's.
    CollectTargets(buffer, OverlapBox(buffer, user.Position() + offset, size * 0.5f, rotation, layerMask),
                   obj);
    return obj;
}

std::vector<Enemy*>& SkillUtility::GetSphereByEnemy(const engine::Transform& user,
                                                    const engine::Vector3& offset, float range) {
    // Called for its effect on the shared target list, which KeepCommonEnemies then filters.
    GetSphereObj(user, offset, range, Constant::Layer::MonsterLayerMask());
    return KeepCommonEnemies();
}

std::vector<Enemy*>& SkillUtility::GetRectObjByEnemy(const engine::Transform& user,
                                                     const engine::Vector3& offset,
                                                     const engine::Quaternion& rotation,
                                                     const engine::Vector3& size) {
    GetRectObj(user, Constant::Layer::MonsterLayerMask(), offset, rotation, size);
    return KeepCommonEnemies();
}

std::vector<Enemy*>& SkillUtility::GetSphereEnemy(const engine::Vector3& center, float range,
                                                  bool byDistance) {
    std::span<engine::Collider*> buffer = EnemyLimitBuffer();
    // Fills the enemy list straight from the colliders, leaving the shared target list untouched.
    // Unlike the queries that end in KeepCommonEnemies, elites and bosses stay in.
    const int count = OverlapSphere(buffer, center, range, Constant::Layer::MonsterLayerMask());
    enemys.clear();
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = buffer[static_cast<size_t>(i)];
        if (collider == nullptr) break;
        // TargetOf may return null, which AsByClass passes on as null.
        auto* enemy = AsByClass<Enemy>(TargetOf(collider->GetGameObject()));
        if (enemy != nullptr && std::find(enemys.begin(), enemys.end(), enemy) == enemys.end())
            enemys.push_back(enemy);
    }
    if (enemys.size() > 1) {
        // Bosses before elites before special before normal enemies; by distance, the nearer first within
        // one type.
        std::stable_sort(enemys.begin(), enemys.end(), [&](Enemy* a, Enemy* b) {
            const int ta = static_cast<int>(a->GetEnemyType());
            const int tb = static_cast<int>(b->GetEnemyType());
            // Relies on the numeric values of EnemyType rising with rank; reordering that enum
            // changes which enemies come first here.
            if (ta != tb) return ta > tb;
            // Reports the two as equal, and the stable sort then leaves them in the order the
            // overlap gave.
            if (!byDistance) return false;
            return (a->CachedTransform().Position() - center).SqrMagnitude() <
                   (b->CachedTransform().Position() - center).SqrMagnitude();
        });
    }
    return enemys;
}

std::vector<Enemy*>& SkillUtility::GetSphereEnemy(const engine::Transform& user,
                                                  const engine::Vector3& offset, float range,
                                                  bool byDistance) {
    return GetSphereEnemy(user.Position() + offset, range, byDistance);
}

std::vector<Enemy*>& SkillUtility::GetSphereEnemy(const engine::Transform& user, float range, float angle,
                                                  bool byDistance) {
    const engine::Vector3 position = user.Position();
    const engine::Vector3 forward = user.Forward();
    enemiesByAngle.clear();
    // The angle is the whole cone: 90 keeps enemies up to 45 degrees either side of the facing. It
    // is measured in space, so a difference in height widens it. Filtering keeps the order of the
    // sorted list.
    for (Enemy* enemy : GetSphereEnemy(position, range, byDistance))
        if (AngleDegrees(forward, enemy->CachedTransform().Position() - position, false) <= angle * 0.5f)
            enemiesByAngle.push_back(enemy);
    return enemiesByAngle;
}

// ---------------------------------------------------------------- shapes

std::vector<engine::GameObject*> SkillUtility::WithinRectangle(const engine::Transform& attacker,
                                                               const engine::Vector3& researchPos,
                                                               float length, float halfWidth, int layerMask) {
    const engine::Vector3 forward = attacker.Forward();
    const engine::Vector3 right = attacker.Right();
    // The candidates come from the sphere that holds the whole rectangle: one of its length alone left
    // the far corners out.
    const float reach = std::sqrt(length * length + halfWidth * halfWidth);
    return ObjectsInShape(m_RectangleCols, researchPos, reach, layerMask, [&](const engine::Vector3& v) {
        const float d = engine::Vector3::Dot(forward, v);
        // The rectangle starts at the research position and runs forward, so a point level with
        // the start is out and one exactly at the length is in. The side limit is exclusive: with
        // a half width of 3, an offset of 2.9 passes and 3 fails. Distance along the up axis is
        // not tested here.
        return d > 0.f && d <= length && std::fabs(engine::Vector3::Dot(right, v)) < halfWidth;
    });
}

std::vector<engine::GameObject*> SkillUtility::GetUmbrellaObjects(const engine::Transform& attacker,
                                                                  const engine::Vector3& researchPos,
                                                                  float radius, float angle, int layerMask) {
    // Within the radius and at most half the angle off the facing, the angle taken between the two
    // directions as AngleDegrees takes it (clamped to the front). Its arc cosine is asked only where the
    // cosine lies too near the half angle's to tell (or the half angle is beyond 0 to 180 degrees): an
    // angle of 0 to 180 degrees is within the half angle exactly when its cosine is at least the half
    // angle's.
    const engine::Vector3 facing = attacker.Forward().Normalized();
    const float half = angle * 0.5f;
    // Outside this range the cosine no longer orders the angles, so the arc cosine decides: a
    // negative half angle takes nothing, and one above 180 takes all within the radius.
    const bool byCosine = half >= 0.f && half <= 180.f;
    const float cosHalf = byCosine ? std::cos(half * engine::Mathf::Deg2Rad) : 0.f;
    // The margin on either side of the half angle's cosine that is left to the exact test. For an
    // angle of 90 the cosine is about 0.7071, so at a length of 10 a scaled value of 7.081 or more
    // is taken at once, 7.061 or less is refused at once, and what lies between goes on.
    constexpr float Unsure = 1e-3f;
    return ObjectsInShape(m_UmbrellaCols, researchPos, radius, layerMask, [&](const engine::Vector3& v) {
        const float length = v.Magnitude();
        // Written as a negation so that a length that is not a number is refused too.
        if (!(length <= radius)) return false;
        if (byCosine && length > 1e-5f) {
            // The cosine before its division by the length, compared with the bounds scaled alike.
            const float scaled = engine::Vector3::Dot(v, facing);
            if (cosHalf + Unsure <= 1.f && scaled >= (cosHalf + Unsure) * length) return true;
            // The quick refusal is used only while its bound is not negative. The exact test
            // raises negative cosines to 0, so a negative bound would refuse objects which that
            // test accepts.
            if (cosHalf - Unsure >= 0.f && scaled <= (cosHalf - Unsure) * length) return false;
        }
        // An object practically at the research position has no direction. The zero vector gives
        // it a cosine of 0, thus 90 degrees: an angle of 120 leaves it out and one of 360 takes
        // it.
        const engine::Vector3 direction = length > 1e-5f ? v / length : engine::Vector3{};
        const float c = std::clamp(engine::Vector3::Dot(direction, facing), 0.f, 1.f);
        return std::acos(c) * engine::Mathf::Rad2Deg <= half;
    });
}

// ---------------------------------------------------------------- nearest and most-hit

TargetableObject* SkillUtility::GetNearlyTarget(const engine::Transform& user, const engine::Vector3& offset,
                                                float range, int layerMask) {
    // Nearness is measured from the user itself, while the search sphere sits at the offset, so
    // the winner need not be the one closest to the sphere's centre.
    const engine::Vector3 position = user.Position();
    TargetableObject* nearest = nullptr;
    float best = 0.f;
    for (TargetableObject* target : GetSphereObj(user, offset, range, layerMask)) {
        const float sqr = (target->CachedTransform().Position() - position).SqrMagnitude();
        // The null test lets the first target in whatever its distance; on a tie the earlier one
        // stays.
        if (nearest == nullptr || sqr < best) {
            nearest = target;
            best = sqr;
        }
    }
    return nearest;
}

std::optional<std::vector<Enemy*>> SkillUtility::FindEnemyListSortByDistance(const engine::Vector3& position,
                                                                             float radius, bool includeBoss,
                                                                             bool includeFrozen) {
    IBattleEnemyManager* manager = EnemyBattleContext::Current().BattleEnemyManager();
    // No manager, or nobody in sight, gives nullopt. Enemies seen but all filtered out give an
    // empty list instead, so callers have to check for both.
    if (manager == nullptr) return std::nullopt;
    std::vector<Enemy*> seen = manager->GetEnemyBySight(position, radius);
    if (seen.empty()) return std::nullopt;
    std::vector<Enemy*> kept;
    for (Enemy* enemy : seen) {
        // Passes over those that cannot be targeted at present: dead, inactive, unselectable,
        // airborne or invincible.
        if (enemy == nullptr || enemy->IsDead() || !enemy->IsActive() || !enemy->IsCanSelected ||
            enemy->IsInAir || enemy->IsInvincible())
            continue;
        // Despite its name, includeBoss governs elites as well.
        if (!includeBoss && IsEliteOrBoss(*enemy)) continue;
        if (!includeFrozen && enemy->IsFreezing()) continue;
        kept.push_back(enemy);
    }
    // Enemies at equal distance stay in the order the manager gave them.
    std::stable_sort(kept.begin(), kept.end(), [&](Enemy* a, Enemy* b) {
        return (a->CachedTransform().Position() - position).SqrMagnitude() <
               (b->CachedTransform().Position() - position).SqrMagnitude();
    });
    return kept;
}

engine::Transform* SkillUtility::FindNearlyTarget(const engine::Vector3& position, float radius,
                                                  bool includeBoss, bool includeFrozen) {
    Enemy* enemy = FindNearlyTargetEnemy(position, radius, includeBoss, includeFrozen);
    return enemy != nullptr ? &enemy->CachedTransform() : nullptr;
}

Enemy* SkillUtility::FindNearlyTargetEnemy(const engine::Vector3& position, float radius, bool includeBoss,
                                           bool includeFrozen) {
    std::optional<std::vector<Enemy*>> list =
        FindEnemyListSortByDistance(position, radius, includeBoss, includeFrozen);
    // The list is sorted nearest first, so its front is the answer; an absent list and an empty
    // one both become null.
    return list && !list->empty() ? list->front() : nullptr;
}

engine::Transform* SkillUtility::FindBossTarget(const engine::Vector3& position, float radius) {
    // Both flags are on: without the first no elite or boss would be left to find, and the second
    // lets frozen ones count.
    std::optional<std::vector<Enemy*>> list = FindEnemyListSortByDistance(position, radius, true, true);
    if (!list) return nullptr;
    // The list runs from near to far, so the first match is the nearest elite or boss.
    for (Enemy* enemy : *list)
        if (IsEliteOrBoss(*enemy)) return &enemy->CachedTransform();
    return nullptr;
}

engine::Transform* SkillUtility::FindMaxHitTarget(const std::vector<engine::GameObject*>* candidates,
                                                  const engine::Vector3& center, float radius,
                                                  float maxDistance, float minDistance) {
    // Declared outside the branch because candidates may point at it for the rest of the method.
    std::vector<engine::GameObject*> collected;
    if (candidates == nullptr) {
        OverlapSphere(m_TargetCols, center, radius, Constant::Layer::MonsterLayerMask());
        // Copied out into a list of scene objects before the counting starts; the counting below
        // uses another buffer.
        collected = ColArrayToList(m_TargetCols);
        candidates = &collected;
    }
    if (candidates->empty()) return nullptr;
    // The first candidate is the fallback: when none lies in the distance band or scores above
    // zero, it is returned even if it is outside the band. Null comes back only for an empty list.
    engine::GameObject* best = candidates->front();
    int bestCount = 0;
    for (engine::GameObject* candidate : *candidates) {
        const engine::Vector3 position = candidate->GetTransform().Position();
        if (!WithinDistance(position, center, maxDistance, minDistance)) continue;
        // Counts around the candidate with half the search radius: a radius of 6 counts what lies
        // within 3 of it.
        OverlapSphere(m_HitCols1, position, radius * 0.5f, Constant::Layer::MonsterLayerMask());
        const int count = ValidEnemyNum(m_HitCols1);
        // Strictly greater, so of two equal counts the earlier candidate wins.
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return &best->GetTransform();
}

Enemy* SkillUtility::FindMaxHitEnemy(const std::vector<Enemy*>* candidates, const engine::Vector3& center,
                                     float radius, float maxDistance, float minDistance, bool includeBoss,
                                     bool includeFrozen) {
    // Kept outside the branch for the same reason as the collected list above: candidates may
    // point into it.
    std::optional<std::vector<Enemy*>> found;
    if (candidates == nullptr) {
        found = FindEnemyListSortByDistance(center, radius, includeBoss, includeFrozen);
        if (!found) return nullptr;
        candidates = &*found;
    }
    if (candidates->empty()) return nullptr;
    // The same fallback as for scene objects: the front of the list is returned when no candidate
    // scores.
    Enemy* best = candidates->front();
    int bestCount = 0;
    for (Enemy* candidate : *candidates) {
        const engine::Vector3 position = candidate->CachedTransform().Position();
        // Checked here because a list handed in by the caller has not been through the filters of
        // FindEnemyListSortByDistance.
        if (!WithinDistance(position, center, maxDistance, minDistance) || candidate->IsInAir) continue;
        if (!includeBoss && IsEliteOrBoss(*candidate)) continue;
        // Uses the full radius around the candidate, where FindMaxHitTarget uses half.
        OverlapSphere(m_HitCols2, position, radius, Constant::Layer::MonsterLayerMask());
        const int count = ValidEnemyNum(m_HitCols2);
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

int SkillUtility::ValidEnemyNum(std::span<engine::Collider* const> colliders) {
    int count = 0;
    for (engine::Collider* collider : colliders) {
        // Takes no count, so the buffer must have been cleared before it was filled, as
        // OverlapSphere does.
        if (collider == nullptr) break;
        TargetableObject* target = TargetOf(collider->GetGameObject());
        if (target != nullptr && target->IsActive()) ++count;
    }
    return count;
}

std::vector<engine::GameObject*> SkillUtility::ColArrayToList(std::span<engine::Collider* const> colliders) {
    std::vector<engine::GameObject*> objects;
    for (engine::Collider* collider : colliders) {
        if (collider == nullptr) break;
        TargetableObject* target = TargetOf(collider->GetGameObject());
        // Returns the object that carries the collider, which may be a child of the one that
        // carries the target.
        if (target != nullptr && target->IsActive()) objects.push_back(&collider->GetGameObject());
    }
    return objects;
}

// ---------------------------------------------------------------- damage

int SkillUtility::UmbrellaDamage(const engine::Transform& attacker, const engine::Vector3& researchPos,
                                 float radius, float angle, int targetLayerMask,
                                 const std::shared_ptr<DamageInfo>& damageInfo,
                                 const std::vector<int>* applyTypes, int skillId) {
    // Mind the order: the drawing takes the angle before the radius, while the injuring and the
    // query take the radius first. All are plain floats, so the compiler will not notice a swap.
    ToDrawSectorSolid(attacker, researchPos, angle, radius);
    // Scene objects are injured only for a real skill id, with the hit's separate ObsDamageValue,
    // and they do not add to the returned count.
    if (skillId != 0 && damageInfo)
        InjureSceneObject(attacker, researchPos, radius, angle, damageInfo->ObsDamageValue,
                          SkillDamageCountType::SECTOR);
    // When apply types are given they decide the layers here, and DamageObjects checks them again
    // for each target, because a layer alone cannot separate all types.
    return DamageObjects(GetUmbrellaObjects(attacker, researchPos, radius, angle,
                                            GetApplyLayerMask(targetLayerMask, applyTypes)),
                         attacker, damageInfo, applyTypes, skillId);
}

int SkillUtility::RectangleDamage(const engine::Transform& attacker, const engine::Vector3& researchPos,
                                  float length, float halfWidth, int targetLayerMask,
                                  const std::shared_ptr<DamageInfo>& damageInfo,
                                  const std::vector<int>* applyTypes, int skillId) {
    // The width handed over is the half width, which is also what the drawing expects.
    ToDrawRectangleSolid(attacker, researchPos, length, halfWidth);
    if (skillId != 0 && damageInfo)
        InjureSceneObject(attacker, researchPos, length, halfWidth, damageInfo->ObsDamageValue,
                          SkillDamageCountType::RECTANGLE);
    // Returns the number of targets that took the hit, as the sector does; a null hit gives 0.
    return DamageObjects(WithinRectangle(attacker, researchPos, length, halfWidth,
                                         GetApplyLayerMask(targetLayerMask, applyTypes)),
                         attacker, damageInfo, applyTypes, skillId);
}

void SkillUtility::PointDamage(const engine::Vector3& attackPos, engine::Transform& target, float minRange,
                               float maxRange, const std::shared_ptr<DamageInfo>& damageInfo) {
    const float distance = (target.Position() - attackPos).Magnitude();
    // Both limits are inclusive: with a range of 1 to 3, a target at exactly 3 is hit and one at
    // 3.1 is not.
    if (distance < minRange || distance > maxRange || !damageInfo) return;
    engine::GameObject& object = target.GetGameObject();
    TargetableObject* hit = object.FindInParents<TargetableObject>();
    // The children are searched only when neither the object nor its parents have a target.
    if (hit == nullptr) hit = object.FindInChildren<TargetableObject>();
    if (hit == nullptr) {
        fw::Log::Warning("Point damage: {0} has no targetable object on it, its parents or children.",
                         object.Name());
        return;
    }
    hit->ApplyDamage(damageInfo);
}

void SkillUtility::InjureSceneObject(float value, const engine::Vector3& center, float radius) {
    // A value of zero would change nothing, so the physics search is spared.
    if (value == 0.f) return;
    InjureEach(PhysicsUtility::FindNearestGameObjectList(
                   center, 0.f, radius, 0.f, static_cast<uint32_t>(Constant::Layer::BeInjureLayerMask())),
               value);
}

void SkillUtility::InjureSceneObject(const engine::Transform& attacker, const engine::Vector3& researchPos,
                                     float firstSize, float secondSize, float value,
                                     SkillDamageCountType shape) {
    if (value == 0.f) return;
    // The two sizes depend on the shape: radius and full angle for a sector, length and half width
    // for a rectangle. Any other shape injures nothing.
    const int mask = Constant::Layer::BeInjureLayerMask();
    if (shape == SkillDamageCountType::SECTOR)
        InjureEach(GetUmbrellaObjects(attacker, researchPos, firstSize, secondSize, mask), value);
    else if (shape == SkillDamageCountType::RECTANGLE)
        InjureEach(WithinRectangle(attacker, researchPos, firstSize, secondSize, mask), value);
}

int SkillUtility::GetApplyLayerMask(int layerMask, const std::vector<int>* applyTypes) {
    // Without apply types the caller's mask stands; with them it is dropped entirely and the mask
    // is built from the types alone.
    if (applyTypes == nullptr) return layerMask;
    m_Apples.clear();
    const std::vector<int>& types = *applyTypes;
    if (Holds(types, ApplyType::Heroes)) m_Apples.push_back(Constant::Layer::Player);
    // Normal and special enemies share one layer, so asking for either finds both;
    // IsCanApplyDamage then sorts them out by type.
    if (Holds(types, ApplyType::NormalEnemy) || Holds(types, ApplyType::SpecialEnemy))
        m_Apples.push_back(Constant::Layer::Enemy);
    if (Holds(types, ApplyType::Elite)) m_Apples.push_back(Constant::Layer::Elite);
    if (Holds(types, ApplyType::Boss)) m_Apples.push_back(Constant::Layer::Boss);
    // Starts empty, so a list naming none of the types above gives mask 0.
    uint32_t mask = 0;
    for (std::string_view name : m_Apples)
        mask |= engine::Layers::Mask(name);
    return static_cast<int>(mask);
}

bool SkillUtility::IsCanApplyDamage(TargetableObject* target, const std::vector<int>* applyTypes,
                                    bool isSelf) {
    // No list means no restriction, not even for the attacker itself.
    if (applyTypes == nullptr) return true;
    const std::vector<int>& types = *applyTypes;
    // Another hero is hit as soon as Heroes is listed; the attacker needs Self listed as well.
    // With Heroes not listed, the enemy checks below decide.
    if (dynamic_cast<RoleBase*>(target) != nullptr && Holds(types, ApplyType::Heroes))
        return !isSelf || Holds(types, ApplyType::Self);
    auto* enemy = dynamic_cast<Enemy*>(target);
    const bool anyEnemyType = Holds(types, ApplyType::NormalEnemy) || Holds(types, ApplyType::SpecialEnemy) ||
                              Holds(types, ApplyType::Elite) || Holds(types, ApplyType::Boss);
    if (enemy == nullptr || !anyEnemyType) return false;
    // For an enemy hitting itself, Self is enough once some enemy type is listed: a list of
    // NormalEnemy and Self lets an elite hit itself.
    if (isSelf) return Holds(types, ApplyType::Self);
    // The cast works only while the numbers of EnemyType and ApplyType agree for each enemy type;
    // change them together.
    return Holds(types, static_cast<int>(enemy->GetEnemyType()));
}

bool SkillUtility::IsChangeDamageValue(int skillId) {
    const GameConfigInfo* config = Config();
    // Without a configuration no skill is special, and the damage stays as it is.
    return config != nullptr && Holds(config->SpecialDealSkillIds, skillId);
}

// ---------------------------------------------------------------- display and helpers

void SkillUtility::ShowSkillRange(SkillDamageCountType rangeType, float showTime,
                                  const engine::Vector3& showPoint, float range1, float range2,
                                  const engine::Vector3& direction) {
    auto data = std::make_shared<ShowSkillRangeData>();
    // Any shape other than the rectangle is shown with the sector's asset.
    data->AssetName = rangeType == SkillDamageCountType::RECTANGLE ? "Skill/Notice/SkillNoticeByRectangle"
                                                                   : "Skill/Notice/SkillNoticeBySector";
    // A zero direction cannot be looked along, so the area is then left unturned.
    data->Rotation = direction.SqrMagnitude() > 0.f
                         ? engine::Quaternion::LookAlong(direction, engine::Vector3::up)
                         : engine::Quaternion::identity;
    // Raised by 0.18 here, so callers pass the point itself without a lift.
    data->Position = showPoint + engine::Vector3(0.f, 0.18f, 0.f);
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    data->RangeType = rangeType;
    data->RangeNumber_1 = range1;
    data->RangeNumber_2 = range2;
    // The show time is passed on as the time the warning takes to complete.
    data->CompleteTime = showTime;
    // The warning-area entity class is looked up by name: until it is registered the show fails through
    // the framework's show-failure event, like a missing asset.
    EntityExtension::ShowByClassName(EntityShow::ShowSkillRange, "ShowSkillRange", std::move(data));
}

void SkillUtility::PlayEffect(const engine::Vector3& position) {
    EffectManager::Instance().AddGameEffect(HitEffectId, 6.f, position, 1.f);
}

std::vector<engine::Vector3> SkillUtility::GetBezierCurve(const engine::Vector3& start,
                                                          const engine::Vector3& target, float height,
                                                          int number) {
    std::vector<engine::Vector3> points;
    if (number <= 0) return points;
    // The curve does not pass through the control point: halfway along it is raised by half the
    // height, so a height of 4 lifts the middle by 2 above the straight line.
    const engine::Vector3 control = (start + target) * 0.5f + engine::Vector3(0.f, height, 0.f);
    points.reserve(static_cast<size_t>(number));
    for (int i = 0; i < number; ++i) {
        // Divided by the number, not by one less, so the end is not reached: 4 points lie at 0,
        // 0.25, 0.5 and 0.75. A caller that needs the target itself must add it.
        const float t = static_cast<float>(i) / static_cast<float>(number);
        points.push_back(engine::Vector3::Lerp(engine::Vector3::Lerp(start, control, t),
                                               engine::Vector3::Lerp(control, target, t), t));
    }
    return points;
}

float SkillUtility::GetAnimatorLength(const engine::Animator& animator, std::string_view clipName) {
    // The name must match exactly, and the first match counts. An unknown clip gives 0, which
    // callers must not mistake for a real length.
    for (const engine::AnimationClipInfo& clip : animator.Clips())
        if (clip.name == clipName) return clip.length;
    return 0.f;
}

engine::Vector3 SkillUtility::FindRadomPositonInSphere(float outerRadius, float innerRadius, float height) {
    const engine::Vector2 p = engine::Random::InsideUnitCircle() * outerRadius;
    const float length = p.Magnitude();
    // A draw exactly at the centre has no direction; the zero vector avoids a division by zero and
    // puts the point at the centre itself.
    const engine::Vector2 direction = length > 0.f ? p * (1.f / length) : engine::Vector2(0.f, 0.f);
    // The inner radius is added to the drawn length, so distances run from the inner radius to the
    // sum of both: with an outer radius of 5 and an inner one of 2, a draw of length 3 lands at 5,
    // and none lies beyond 7.
    const engine::Vector2 placed = direction * (length + innerRadius);
    // The plane's second axis becomes z, and the height is used as given.
    return engine::Vector3(placed.x, height, placed.y);
}

void SkillUtility::ToDrawSectorSolid(const engine::Transform& attacker, const engine::Vector3& center,
                                     float angle, float radius) {
    // Checked before anything else, so no debug object is created while drawing is off.
    if (!DebugDrawingOn()) return;
    engine::GameObject& object = DebugObjectNamed("mesh", engine::Vector3(0.f, 0.1f, 0.5f));
    CreateMeshSectorSolid(object, attacker.Forward(), center, angle, radius);
}

void SkillUtility::ToDrawRectangleSolid(const engine::Transform& attacker,
                                        const engine::Vector3& bottomMiddle, float length, float width) {
    if (!DebugDrawingOn()) return;
    engine::GameObject& object = DebugObjectNamed("Rectang", engine::Vector3(0.f, 0.1f, 0.f));
    CreateMeshRectangle(object, bottomMiddle, attacker.Forward(), attacker.Right(), length, width);
}

void SkillUtility::CreateMeshSectorSolid(engine::GameObject& target, const engine::Vector3& forward,
                                         const engine::Vector3& center, float angle, float radius) {
    std::vector<engine::Vector3> vertices;
    vertices.reserve(SectorPoints + 1);
    vertices.push_back(center);
    // The points on the arc include both ends, so there is one gap fewer than points, and
    // SectorPoints must be at least 2.
    const float step = angle / static_cast<float>(SectorPoints - 1);
    // Starts one step too low because the loop adds a step before using the value: with an angle
    // of 90 the first point is at -45 and the last at 45.
    float current = -angle * 0.5f - step;
    for (int i = 0; i < SectorPoints; ++i) {
        current += step;
        vertices.push_back(center + engine::Quaternion::Euler(0.f, current, 0.f) * forward * radius);
    }
    engine::Mesh* mesh = MeshOf(target);
    // Taken before the vertices are moved into the mesh, after which the vector's size can no
    // longer be relied on.
    const size_t count = vertices.size();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(Fan(count));
}

void SkillUtility::CreateMeshRectangle(engine::GameObject& target, const engine::Vector3& bottomMiddle,
                                       const engine::Vector3& forward, const engine::Vector3& right,
                                       float length, float width) {
    // The width is applied to each side, so the drawn rectangle is twice as wide as the number
    // given, matching the half width of WithinRectangle.
    const engine::Vector3 left = bottomMiddle - right * width;
    const engine::Vector3 rightCorner = bottomMiddle + right * width;
    // The corners go round the outline: near left, near right, far right, far left. Fan needs this
    // order; with two swapped, the triangles would overlap and leave a gap.
    std::vector<engine::Vector3> vertices{left, rightCorner, rightCorner + forward * length,
                                          left + forward * length};
    engine::Mesh* mesh = MeshOf(target);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(Fan(4));
}

bool SkillUtility::IsDebugDrawing() {
    return DebugDrawingOn();
}

engine::GameObject& SkillUtility::DebugMeshObject(engine::Ref<engine::GameObject>& kept, const char* name,
                                                  const engine::Vector3& position) {
    // The object is made on first use and held in the caller's reference, so later calls only
    // rename and move it.
    if (!kept) {
        engine::GameObject& made = engine::GameObject::Create(name);
        made.AddComponent<engine::MeshFilter>().mesh = std::make_shared<engine::Mesh>();
        auto material = std::make_shared<engine::Material>(DebugShader);
        material->SetColor("_Color", engine::Color::red);
        made.AddComponent<engine::MeshRenderer>().sharedMaterial = std::move(material);
        kept = made;
    }
    // Done on every call, since the same object may have served another shape, with another name
    // and position, the time before.
    kept->SetName(name);
    kept->GetTransform().SetPosition(position);
    return *kept;
}

engine::GameObject* SkillUtility::DebugObject() {
    // Null until a shape has been drawn for the first time.
    return go.Get();
}

} // namespace game
