#pragma once
// A scrolling edge: while isScroll is set, its material scrolls with the time since the scene loaded
// ("_isScroll" 1 and "_CurrOffsetVal"); otherwise "_isScroll" is 0. The material is the one of the
// object's canvas image (made when the image has none). Authored field: isScroll.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Material.h"

namespace game {

class ScrollEdgeControl : public engine::Behaviour {
public:
    bool isScroll = false;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;
    const std::shared_ptr<engine::Material>& RendererMaterial() const { return m_Material; }

private:
    std::shared_ptr<engine::Material> m_Material;
};

} // namespace game
