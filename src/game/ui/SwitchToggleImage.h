#pragma once
// Hides its background image while the toggle on its own object is on and shows it while it is off.
// Authored field: "bgImage", the slash path (from this object) of the object carrying the background
// image; without one there is no background to switch, and the component's own object is never touched.
#include <string>

#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

class SwitchToggleImage : public engine::Behaviour {
public:
    std::string bgImagePath;

    void Load(const nlohmann::json& fields) override;
    // Finds the toggle and the background, and listens to the toggle.
    void OnStart() override;
    void OnDestroy() override;
    void OnToggleChanged(bool on);
    engine::ui::Image* BgImage() const { return m_BgImage.Get(); }

private:
    engine::Ref<engine::ui::Image> m_BgImage;
    engine::Ref<engine::ui::Toggle> m_Toggle;
    engine::HandlerList<bool>::Id m_Listener = 0;
};

} // namespace game
