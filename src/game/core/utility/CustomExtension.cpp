/*
 * Turns points and transforms, rounds numbers and searches or empties transform trees. The vector
 * helpers work on their arguments alone, while the tree helpers walk or change the live hierarchy.
 * The two turning routines run across frames: each step looks the transform up again, adds the
 * frame's time, sets a new rotation and waits for the end of the frame.
 */
#include "game/core/utility/CustomExtension.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "engine/core/Ref.h"
#include "game/core/utility/WaitHelper.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

Vector3 CustomExtension::Rotate(const Vector3& source, const Vector3& axis, float angle) {
    if (std::fabs(angle) < 0.1f) return source;
    return Quaternion::AngleAxis(angle, axis) * source;
}

Vector3 CustomExtension::RotateWithTarget(const Vector3& source, const Vector3& center, float angle) {
    float a = angle * engine::Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    float dx = source.x - center.x, dz = source.z - center.z;
    // A positive angle turns +x towards +z: at 90 degrees the offset (1, 0) from center becomes
    // (0, 1).
    return Vector3(center.x + dx * c - dz * s, source.y, center.z + dx * s + dz * c);
}

Vector3 CustomExtension::RotatePointAroundPivot(const Vector3& point, const Vector3& pivot,
                                                const Vector3& axis, float angle) {
    // The length of axis scales the turn: (0, 2, 0) with angle 45 gives 90 degrees about y.
    return Quaternion::Euler(axis * angle) * (point - pivot) + pivot;
}

float CustomExtension::GetRound(float source, int saveFreeDecimalPlace) {
    return engine::Num::FixedRound(source, saveFreeDecimalPlace);
}

double CustomExtension::GetRound(double source, int saveFreeDecimalPlace) {
    return engine::Num::FixedRound(source, saveFreeDecimalPlace);
}

engine::Transform* CustomExtension::FindChildByName(engine::Transform* transform,
                                                    std::string_view childName) {
    if (!transform) return nullptr;
    std::vector<engine::Transform*> stack{transform};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        if (t->GetGameObject().Name() == childName) return t;
        // Children are pushed last to first so that the first one is popped next, which keeps the
        // search in sibling order. An explicit stack replaces recursion, so deep trees don't use
        // up the call stack.
        const auto& kids = t->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(*it);
    }
    return nullptr;
}

void CustomExtension::ClearAllChildren(engine::Transform* transform) {
    if (!transform) return;
    // The engine will not move a destroyed object, so each child is taken off first and then
    // destroyed; the end state is the same (no children left, every one destroyed). A child of an
    // inactive parent is deactivated before it leaves, so that leaving does not wake it up.
    std::vector<engine::Transform*> kids = transform->Children();
    const bool parentActive = transform->GetGameObject().ActiveInTree();
    // The loop runs over a copy, because detaching a child changes the parent's own list.
    for (engine::Transform* child : kids) {
        engine::GameObject& go = child->GetGameObject();
        if (!parentActive) go.SetActive(false);
        child->SetParent(nullptr, true);
        engine::Object::Destroy(&go);
    }
}

engine::Routine CustomExtension::SmoothLookAtAroundY(engine::Transform& transform, Vector3 target,
                                                     float duration) {
    engine::Ref<engine::Transform> self(transform);
    // Levelling the target with the starting height keeps the turn from tilting up or down.
    target.y = transform.Position().y;
    float elapsed = 0.f;
    while (elapsed < duration) {
        // The transform may be destroyed between frames, so it is fetched anew after each wait.
        engine::Transform* t = self.Get();
        if (!t) co_return;
        elapsed += engine::Time::DeltaTime();
        Vector3 dir = target - t->Position();
        // A target at the transform's own position gives no direction to look in; the rotation
        // then stays for that frame.
        if (dir != Vector3::zero) {
            Quaternion look = Quaternion::LookRotation(dir, Vector3::up);
            t->SetRotation(Quaternion::Lerp(t->Rotation(), look, engine::Mathf::Clamp01(elapsed / duration)));
        }
        co_await WaitHelper::WaitForEndOfFrame;
    }
}

engine::Routine CustomExtension::SmoothRotate(engine::Transform& transform, Quaternion target,
                                              float duration) {
    engine::Ref<engine::Transform> self(transform);
    float elapsed = 0.f;
    // A duration of zero or less ends at once without turning.
    while (elapsed < duration) {
        engine::Transform* t = self.Get();
        if (!t) co_return;
        elapsed += engine::Time::DeltaTime();
        // The fraction applies to what is left of the turn: with a duration of 1 s and frames of
        // 0.1 s, the first step covers a tenth of it and the second a fifth of the rest. The clamp
        // makes the last step 1, which lands on target.
        t->SetRotation(Quaternion::Lerp(t->Rotation(), target, engine::Mathf::Clamp01(elapsed / duration)));
        co_await WaitHelper::WaitForEndOfFrame;
    }
}

} // namespace game
