#pragma once
// Form 258, the battle tip: it stays open while the menu and the battles run and shows every
// BattleTipEventArgs on its tip bubble (the child "tip").
#include <any>

#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class BattleTipPanel;

class InfoTipForm : public UIFormBase {
public:
    InfoTipForm() = default;
    InfoTipForm(const InfoTipForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    BattleTipPanel* Tip() const { return m_Tip; }

private:
    void OnBattleTip(void* sender, const fw::GameEventArgs& e);

    BattleTipPanel* m_Tip = nullptr;
};

} // namespace game
