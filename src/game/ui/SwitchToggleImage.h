#pragma once
// Hides its background image while its toggle is on and shows it while it is off. The engine has no
// toggle widget yet: whatever drives the switch calls OnToggleChanged. Authored field: "bgImage", the
// slash path (from this object) of the object carrying the background image.
#include <string>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class SwitchToggleImage : public engine::Behaviour {
public:
    std::string bgImagePath;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnToggleChanged(bool on);
    engine::ui::Image* BgImage() const { return m_BgImage.Get(); }

private:
    engine::Ref<engine::ui::Image> m_BgImage;
};

} // namespace game
