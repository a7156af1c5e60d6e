/*
 * Takes hold of the image's material at start and writes the scroll values into it each frame;
 * without an image there is no material and the frames do nothing.
 */
#include "game/ui/ScrollEdgeControl.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace game {

void ScrollEdgeControl::Load(const nlohmann::json& fields) {
    if (fields.is_object() && fields.contains("isScroll")) isScroll = fields["isScroll"].get<bool>();
}

void ScrollEdgeControl::OnStart() {
    if (auto* image = GetGameObject().GetComponent<engine::ui::Image>()) {
        if (!image->material) image->material = std::make_shared<engine::Material>();
        m_Material = image->material;
    }
}

void ScrollEdgeControl::OnFrameUpdate() {
    if (!m_Material) return;
    if (isScroll) {
        m_Material->SetFloat("_isScroll", 1.f);
        // The offset is absolute time, not a running sum, so switching isScroll back on jumps to
        // the present time instead of resuming.
        m_Material->SetFloat("_CurrOffsetVal", engine::Time::TimeSinceSceneLoad());
    } else {
        m_Material->SetFloat("_isScroll", 0.f);
    }
}

} // namespace game
