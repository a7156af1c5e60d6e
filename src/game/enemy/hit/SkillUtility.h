#pragma once
// The geometric hit tests shared by hero skills, hero bullets, enemy skills and a few enemies: targets
// inside a sphere, an oriented box, a forward rectangle or a sector; damage to every allowed target
// inside a rectangle or a sector and to destructible scene objects; nearest-enemy queries; a few
// geometric helpers and a debug drawing of hit areas.
//
// Every query fills a static collider buffer made once, so no query allocates a collider array. The
// lists GetSphereObj, GetRectObj, GetSphereByEnemy, GetRectObjByEnemy and GetSphereEnemy return are
// shared too: read one before the next query of its family. Main thread only, never re-entrant.
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/entity/IBeInjure.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class Enemy;
class TargetableObject;
struct DamageInfo;
enum class SkillDamageCountType;

// The codes of an apply-type list: which targets a hit may damage. A missing list (null) lets every
// target be hit.
namespace ApplyType {
inline constexpr int NormalEnemy = 1;
inline constexpr int SpecialEnemy = 2;
inline constexpr int Elite = 3;
inline constexpr int Boss = 4;
inline constexpr int Heroes = 5;
inline constexpr int Self = 6;
} // namespace ApplyType

class SkillUtility {
public:
    // The overlap buffers of the shape queries and of the most-hit searches.
    static constexpr int ShapeBufferSize = 50;
    // The buffer of the active-target collection of FindMaxHitTarget.
    static constexpr int TargetBufferSize = 100;
    // The effect PlayEffect shows.
    static constexpr int HitEffectId = 30001;
    // The points on the arc of a drawn sector.
    static constexpr int SectorPoints = 101;

    // ---- Shared-list queries ----
    // The targetable objects of the colliders overlapping a sphere at the user's position plus the offset
    // (once each, in collider order).
    static std::vector<TargetableObject*>&
    GetSphereObj(const engine::Transform& user, const engine::Vector3& offset, float range, int layerMask);
    // The targetable objects overlapping a box centred at the user's position plus the offset, with half
    // extents size x 0.5, turned by the rotation.
    static std::vector<TargetableObject*>& GetRectObj(const engine::Transform& user, int layerMask,
                                                      const engine::Vector3& offset,
                                                      const engine::Quaternion& rotation,
                                                      const engine::Vector3& size);
    // GetSphereObj on the monster layers, normal and special enemies only.
    static std::vector<Enemy*>& GetSphereByEnemy(const engine::Transform& user, const engine::Vector3& offset,
                                                 float range);
    // GetRectObj on the monster layers, normal and special enemies only.
    static std::vector<Enemy*>& GetRectObjByEnemy(const engine::Transform& user,
                                                  const engine::Vector3& offset,
                                                  const engine::Quaternion& rotation,
                                                  const engine::Vector3& size);
    // Every enemy overlapping the sphere on the monster layers: higher enemy types first and, by
    // distance, the nearer first among one type.
    static std::vector<Enemy*>& GetSphereEnemy(const engine::Vector3& center, float range, bool byDistance);
    static std::vector<Enemy*>& GetSphereEnemy(const engine::Transform& user, const engine::Vector3& offset,
                                               float range, bool byDistance);
    // The previous around the user's position, keeping those within half the angle (degrees) of the
    // user's forward.
    static std::vector<Enemy*>& GetSphereEnemy(const engine::Transform& user, float range, float angle,
                                               bool byDistance);

    // ---- Shapes (new lists) ----
    // The scene objects inside the rectangle that starts at the research position and runs length along
    // the attacker's forward, half width to each side: 0 < d <= length along, |side| < half width, the
    // corners included.
    static std::vector<engine::GameObject*> WithinRectangle(const engine::Transform& attacker,
                                                            const engine::Vector3& researchPos, float length,
                                                            float halfWidth, int layerMask);
    // The scene objects within the radius of the research position and within half the angle of the
    // attacker's forward. The cosine is clamped to [0, 1], so anything to the side or behind counts as
    // 90 degrees: a sector of 180 degrees or more is a full circle (enemy skills rely on it).
    static std::vector<engine::GameObject*> GetUmbrellaObjects(const engine::Transform& attacker,
                                                               const engine::Vector3& researchPos,
                                                               float radius, float angle, int layerMask);

    // ---- Nearest and most-hit ----
    static TargetableObject* GetNearlyTarget(const engine::Transform& user, const engine::Vector3& offset,
                                             float range, int layerMask);
    // The selectable enemies in sight within the radius, nearest first; none when nothing is in sight.
    static std::optional<std::vector<Enemy*>> FindEnemyListSortByDistance(const engine::Vector3& position,
                                                                          float radius, bool includeBoss,
                                                                          bool includeFrozen);
    static engine::Transform* FindNearlyTarget(const engine::Vector3& position, float radius,
                                               bool includeBoss, bool includeFrozen);
    static Enemy* FindNearlyTargetEnemy(const engine::Vector3& position, float radius, bool includeBoss,
                                        bool includeFrozen);
    static engine::Transform* FindBossTarget(const engine::Vector3& position, float radius);
    // The candidate with the most active targets around it. Only candidates whose distance from the
    // centre lies between the minimum and the maximum are counted.
    static engine::Transform* FindMaxHitTarget(const std::vector<engine::GameObject*>* candidates,
                                               const engine::Vector3& center, float radius, float maxDistance,
                                               float minDistance);
    static Enemy* FindMaxHitEnemy(const std::vector<Enemy*>* candidates, const engine::Vector3& center,
                                  float radius, float maxDistance, float minDistance, bool includeBoss,
                                  bool includeFrozen);
    // The number of active targets in a buffer (up to its first empty slot).
    static int ValidEnemyNum(std::span<engine::Collider* const> colliders);
    static std::vector<engine::GameObject*> ColArrayToList(std::span<engine::Collider* const> colliders);

    // ---- Damage ----
    // Both answer the number of targets damaged.
    static int UmbrellaDamage(const engine::Transform& attacker, const engine::Vector3& researchPos,
                              float radius, float angle, int targetLayerMask,
                              const std::shared_ptr<DamageInfo>& damageInfo,
                              const std::vector<int>* applyTypes, int skillId);
    static int RectangleDamage(const engine::Transform& attacker, const engine::Vector3& researchPos,
                               float length, float halfWidth, int targetLayerMask,
                               const std::shared_ptr<DamageInfo>& damageInfo,
                               const std::vector<int>* applyTypes, int skillId);
    // Damages the target's targetable object (on it, a parent or a child) when its distance from the
    // attack position lies in [minRange, maxRange].
    static void PointDamage(const engine::Vector3& attackPos, engine::Transform& target, float minRange,
                            float maxRange, const std::shared_ptr<DamageInfo>& damageInfo);
    // A fixed injury to every destructible scene object within the radius; nothing for 0.
    static void InjureSceneObject(float value, const engine::Vector3& center, float radius);
    // The same in a sector (first size the radius, second the angle) or a rectangle (length, half width).
    static void InjureSceneObject(const engine::Transform& attacker, const engine::Vector3& researchPos,
                                  float firstSize, float secondSize, float value, SkillDamageCountType shape);
    // The layers an apply-type list reaches; the given mask without a list.
    static int GetApplyLayerMask(int layerMask, const std::vector<int>* applyTypes);
    static bool IsCanApplyDamage(TargetableObject* target, const std::vector<int>* applyTypes, bool isSelf);
    // Whether the skill is one of the configuration's SpecialDealSkillIds (four times to normal enemies).
    static bool IsChangeDamageValue(int skillId);

    // ---- Display and helpers ----
    // The ground warning area before a skill lands.
    static void ShowSkillRange(SkillDamageCountType rangeType, float showTime,
                               const engine::Vector3& showPoint, float range1, float range2,
                               const engine::Vector3& direction);
    static void PlayEffect(const engine::Vector3& position);
    // number points of the arc from start towards target (the target itself not among them).
    static std::vector<engine::Vector3>
    GetBezierCurve(const engine::Vector3& start, const engine::Vector3& target, float height, int number);
    static float GetAnimatorLength(const engine::Animator& animator, std::string_view clipName);
    static engine::Vector3 FindRadomPositonInSphere(float outerRadius, float innerRadius, float height);

    // ---- Debug drawing (under the test switch IsShowDebugSkillRange) ----
    static void ToDrawSectorSolid(const engine::Transform& attacker, const engine::Vector3& center,
                                  float angle, float radius);
    static void ToDrawRectangleSolid(const engine::Transform& attacker, const engine::Vector3& bottomMiddle,
                                     float length, float width);
    // The fan from the centre through SectorPoints points at the radius around forward, and its triangles.
    static void CreateMeshSectorSolid(engine::GameObject& target, const engine::Vector3& forward,
                                      const engine::Vector3& center, float angle, float radius);
    static void CreateMeshRectangle(engine::GameObject& target, const engine::Vector3& bottomMiddle,
                                    const engine::Vector3& forward, const engine::Vector3& right,
                                    float length, float width);
    // Whether the debug switch of skill ranges is on.
    static bool IsDebugDrawing();
    // The debug object kept in `kept` (made on first use, with a red unlit mesh), named and placed.
    static engine::GameObject& DebugMeshObject(engine::Ref<engine::GameObject>& kept, const char* name,
                                               const engine::Vector3& position);
    // The reused debug object, or null before the first drawing (or after its scene went).
    static engine::GameObject* DebugObject();
};

} // namespace game
