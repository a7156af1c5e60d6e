#pragma once
// What several skill bullets share beyond the base: the contact rule (a collider on the monster layers
// that carries an Enemy), the parts some bullet assets must have (a line renderer, the marker of a
// beam's end), the row columns a bullet reads from the level or the evolution row, the sound and effect
// calls a bullet makes when shown, the bounce off the view's edges, and its turns and steps. A bullet
// whose asset lacks a part logs an error naming the asset and its class and hides; the lookups then
// answer null.
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class LineRenderer;
class Transform;
} // namespace engine

namespace game {

class DRNewMaxSkillPPF;
class DRNewSkillPPF;
class Enemy;
class SkillBulletBase;
class TargetableObject;

namespace bulletparts {

// The enemy of a collider that entered a bullet, or null when the collider lies outside the monster
// layers or carries no Enemy.
Enemy* QualifyingEnemy(engine::Collider& other);

// The first line renderer among the bullet's children (the root included); missing: error and hide.
engine::LineRenderer* RequireLine(SkillBulletBase& bullet, std::string_view className);
// The first child of the bullet's first child, which marks where a beam ends; missing: error and hide.
engine::Transform* RequireEndMarker(SkillBulletBase& bullet, std::string_view className);

// The fight sound (not bound, not in the zombie group) and the game sound, when the game has sound.
void PlayFightSound(int soundId);
// The fight sound bound to the object (it follows it).
void PlayFightSound(int soundId, engine::GameObject& binding);
void PlayGameSound(int soundId);
// An effect of the battle's effect system at a pose for a time; nothing outside a battle.
void AddEffect(int effectId, const engine::Vector3& position, const engine::Quaternion& rotation,
               float lifeTime);
void AddEffect(int effectId, const engine::Vector3& position, const engine::Quaternion& rotation,
               const engine::Vector3& scale, float lifeTime);
// An effect that follows the transform for a time.
void AddEffect(int effectId, engine::Transform* follow, float lifeTime);

// The bullet's level and evolution rows; a missing row reads as a row of zeros and empty lists.
const DRNewSkillPPF& LevelRow(const SkillBulletBase& bullet);
const DRNewMaxSkillPPF& EvolutionRow(const SkillBulletBase& bullet);
// BulletSpeed of the evolution row when isMax, else of the level row.
float BulletSpeed(const SkillBulletBase& bullet, bool isMax);

// The bouncing bullets keep to the view inside this margin (a fraction of its width and height); one
// that passed it is put back this far in, at this height.
constexpr float ViewMargin = 0.1f;
constexpr float ViewBackIn = 0.11f;
constexpr float BounceHeight = 1.f;
// Turns the bullet off the first edge of the camera's view it has passed (left or right before bottom
// or top) by a random 130 to 230 degrees less the angle between its heading and that edge, and puts it
// back inside at the bounce height (where it stands in the view when it passed none). Answers whether
// it turned.
bool BounceOffView(const engine::Camera& camera, engine::Transform& bullet);

// Turns the bullet about the world's up axis by the degrees (added to its yaw).
void RaiseYaw(engine::Transform& bullet, float degrees);
// Moves the bullet the distance along its heading.
void MoveForward(engine::Transform& bullet, float distance);

// Copies a shared query list, so that what the hits set off cannot change the list being walked.
template <class T> void CopyTargets(const std::vector<T*>& from, std::vector<T*>& into) {
    into.assign(from.begin(), from.end());
}

} // namespace bulletparts
} // namespace game
