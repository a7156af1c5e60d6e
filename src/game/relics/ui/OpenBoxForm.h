#pragma once
// Form 217, the chest reveal after a recruit draw. Opened with an OpenBoxFormData, it keeps the drawn
// records' best quality and closes on the next frame, running the data's callback once when it closes
// (never at shutdown), so that the hero reveal and the reward list follow the draw. Still missing: the
// 3D reveal scene it swaps in for the menu's scene. Opened without data it stays until it is closed.
#include <any>
#include <functional>

#include "game/relics/ui/OpenBoxFormData.h"
#include "game/ui/FGuiForm.h"

namespace game {

class OpenBoxForm : public FGuiForm {
public:
    OpenBoxForm() = default;
    OpenBoxForm(const OpenBoxForm& other) : FGuiForm(other) {}

    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The highest quality among the drawn records (0 without records).
    int Quality() const { return m_Quality; }

private:
    std::function<void()> m_CallBack;
    int m_Quality = 0;
    bool m_Open = false;
};

} // namespace game
