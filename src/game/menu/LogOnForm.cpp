/*
 * Looks up the object's UI panel on creation; without one, both pointers end up null.
 */
#include "game/menu/LogOnForm.h"

#include "engine/GameObject.h"
#include "uikit/UIPanel.h"

namespace game {

void LogOnForm::OnCreate() {
    m_UIPanel = GetGameObject().GetComponent<uikit::UIPanel>();
    m_UI = m_UIPanel != nullptr ? m_UIPanel->Root() : nullptr;
}

} // namespace game
