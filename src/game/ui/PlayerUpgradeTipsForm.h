#pragma once
// Form 222: a placeholder of the player level-up tips. It keeps the tips it was opened with (a
// VOPlayerUpgradeTipData) and runs their close callback when it closes, so whoever opened it learns
// that the tips are gone. Still missing: the levels, rewards and unlock animations it shows.
#include <any>
#include <memory>

#include "game/heroes/VOPlayerUpgradeTipData.h"
#include "game/ui/UIFormBase.h"

namespace game {

class PlayerUpgradeTipsForm : public UIFormBase {
public:
    PlayerUpgradeTipsForm() = default;
    PlayerUpgradeTipsForm(const PlayerUpgradeTipsForm& other) : UIFormBase(other) {}

    void OnOpen(const std::any& userData) override {
        UIFormBase::OnOpen(userData);
        if (IsPreLoadUI) return;
        const auto* data = std::any_cast<std::shared_ptr<VOPlayerUpgradeTipData>>(&userData);
        m_Data = data != nullptr ? *data : nullptr;
    }
    void OnClose(bool isShutdown, const std::any& userData) override {
        std::shared_ptr<VOPlayerUpgradeTipData> data = std::move(m_Data);
        m_Data.reset();
        UIFormBase::OnClose(isShutdown, userData);
        if (!isShutdown && data != nullptr && data->CloseCallback) data->CloseCallback();
    }
    const std::shared_ptr<VOPlayerUpgradeTipData>& Data() const { return m_Data; }

private:
    std::shared_ptr<VOPlayerUpgradeTipData> m_Data;
};

} // namespace game
