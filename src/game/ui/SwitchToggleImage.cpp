#include "game/ui/SwitchToggleImage.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace game {

void SwitchToggleImage::Load(const nlohmann::json& fields) {
    if (fields.is_object() && fields.contains("bgImage")) bgImagePath = fields["bgImage"].get<std::string>();
}

void SwitchToggleImage::OnStart() {
    engine::Transform* at = bgImagePath.empty() ? &GetTransform() : GetTransform().FindPath(bgImagePath);
    if (at != nullptr) m_BgImage = at->GetGameObject().GetComponent<engine::ui::Image>();
}

void SwitchToggleImage::OnToggleChanged(bool on) {
    if (engine::ui::Image* image = m_BgImage.Get()) image->GetGameObject().SetActive(!on);
}

} // namespace game
