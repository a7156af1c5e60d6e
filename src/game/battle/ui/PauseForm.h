#pragma once
// Form 203, the pause form of the mini-gun and runaway battles and the give-up confirmation of every
// battle. It opens and closes like the real form and shows nothing of its own yet; the callback it is
// opened with gives the battle up.
#include <functional>

#include "game/ui/UIFormBase.h"

namespace game {

struct PauseFormData {
    // The pause form (true) or the give-up confirmation (false).
    bool IsPause = false;
    std::function<void()> SkipCallBack;
};

class PauseForm : public UIFormBase {
public:
    PauseForm() = default;
    PauseForm(const PauseForm& other) : UIFormBase(other) {}

    void OnOpen(const std::any& userData) override {
        UIFormBase::OnOpen(userData);
        const auto* data = std::any_cast<PauseFormData>(&userData);
        m_FormData = data != nullptr ? *data : PauseFormData{};
    }

    const PauseFormData& FormData() const { return m_FormData; }
    // The player confirmed: the battle is given up.
    void GiveUp() const {
        if (m_FormData.SkipCallBack) m_FormData.SkipCallBack();
    }

private:
    PauseFormData m_FormData;
};

} // namespace game
