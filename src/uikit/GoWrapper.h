#pragma once
// The holder that puts a scene object (an effect) into the UI: a graph shows what its wrapper wraps. The
// wrapper owns its wrapped object: wrapping another one, or the wrapper's end, destroys the one it held.
#include "engine/GameObject.h"
#include "engine/core/Ref.h"

namespace uikit {

class GoWrapper {
public:
    GoWrapper() = default;
    explicit GoWrapper(engine::GameObject* target) { SetWrapTarget(target); }
    ~GoWrapper();
    GoWrapper(const GoWrapper&) = delete;
    GoWrapper& operator=(const GoWrapper&) = delete;

    // The wrapped object, or null (none yet, or it was destroyed elsewhere).
    engine::GameObject* WrapTarget() const { return m_Target.Get(); }
    // Wraps the object (null wraps nothing); the object held before is destroyed unless it is the same.
    void SetWrapTarget(engine::GameObject* target);

private:
    void DestroyTarget();

    engine::Ref<engine::GameObject> m_Target;
};

} // namespace uikit
