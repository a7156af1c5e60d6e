#pragma once
// Form 9, the story plot of a plot group (PlotFormData). The dialogue itself comes with the plots; the
// form closes on the frame after it opened and then runs the data's callback.
#include <any>
#include <functional>
#include <vector>

#include "game/ui/UIFormBase.h"

namespace game {

struct PlotFormData {
    int GroupId = 0;
    std::vector<int> RoleIdList;
    std::function<void()> OnClose;
};

class PlotForm : public UIFormBase {
public:
    PlotForm() = default;
    PlotForm(const PlotForm& other) : UIFormBase(other) {}

    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    int GroupId() const { return m_Data.GroupId; }

private:
    PlotFormData m_Data;
    bool m_IsOpen = false;
};

} // namespace game
