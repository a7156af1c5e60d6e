/*
 * Resolves the authored path to an image at start, then switches that image's object from the
 * toggle's change event until the component is destroyed.
 */
#include "game/ui/SwitchToggleImage.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void SwitchToggleImage::Load(const nlohmann::json& fields) {
    if (fields.is_object() && fields.contains("bgImage")) bgImagePath = fields["bgImage"].get<std::string>();
}

void SwitchToggleImage::OnStart() {
    if (!bgImagePath.empty())
        if (engine::Transform* at = GetTransform().FindPath(bgImagePath))
            m_BgImage = at->GetGameObject().GetComponent<engine::ui::Image>();
    engine::ui::Toggle* toggle = GetGameObject().GetComponent<engine::ui::Toggle>();
    if (toggle == nullptr) return;
    m_Toggle = toggle;
    // The listener holds a Ref instead of a bare pointer and checks it on each call, so an event
    // that arrives after this component is gone does nothing.
    engine::Ref<SwitchToggleImage> self(this);
    m_Listener = toggle->onValueChanged.Add([self](bool on) {
        if (SwitchToggleImage* alive = self.Get()) alive->OnToggleChanged(on);
    });
}

void SwitchToggleImage::OnDestroy() {
    // The toggle may be destroyed first, or never have been found; in both cases the Ref yields
    // null and there is no listener to remove.
    if (engine::ui::Toggle* toggle = m_Toggle.Get()) toggle->onValueChanged.Remove(m_Listener);
    engine::Behaviour::OnDestroy();
}

void SwitchToggleImage::OnToggleChanged(bool on) {
    if (engine::ui::Image* image = m_BgImage.Get()) image->GetGameObject().SetActive(!on);
}

} // namespace game
