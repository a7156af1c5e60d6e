#pragma once
// Form 260, the small dialog for a shortage of diamonds: it shows the diamonds held and offers the
// shop. Opened with the action to run on confirm (a std::function<void()>; any other data runs none).
#include <any>
#include <functional>

#include "game/ui/UIFormBase.h"

namespace uikit {
class TextField;
class Transition;
} // namespace uikit

namespace game {

class PropsTipsForm : public UIFormBase {
public:
    static constexpr int ConfirmSound = 60201;
    static constexpr int CancelSound = 60202;

    PropsTipsForm() = default;
    PropsTipsForm(const PropsTipsForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void OnConfirm();
    void OnCancel();

    uikit::TextField* OwnedNum() const { return m_OwnedNum; }

private:
    std::function<void()> m_CallBack;
    uikit::TextField* m_OwnedNum = nullptr;
    uikit::Transition* m_OpenAni = nullptr;
};

} // namespace game
