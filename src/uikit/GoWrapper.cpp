/*
 * Destroys the held scene object on replacement and with the wrapper; setting the object already
 * held returns early, so it survives.
 */
#include "uikit/GoWrapper.h"

#include "engine/Object.h"

namespace uikit {

GoWrapper::~GoWrapper() {
    DestroyTarget();
}

void GoWrapper::SetWrapTarget(engine::GameObject* target) {
    if (target == m_Target.Get()) return;
    DestroyTarget();
    m_Target = target;
}

void GoWrapper::DestroyTarget() {
    if (engine::GameObject* old = m_Target.Get()) engine::Object::Destroy(old);
    m_Target = nullptr;
}

} // namespace uikit
