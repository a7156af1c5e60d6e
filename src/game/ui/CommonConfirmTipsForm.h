#pragma once
// Forms 110 and 113, the shared yes/no dialog opened with a ConfirmTipsFormData: the window pops in by
// its "OpenAni" transitions, shows the data's layout page, title, body and button labels, and answers
// with exactly one of the two callbacks.
#include <any>

#include "game/ui/ConfirmTipsFormData.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class CommonConfirmTipsForm : public FGuiForm {
public:
    static constexpr const char* DefaultCancelKey = "text_recruit_2_btn_cancle";
    static constexpr const char* DefaultOkKey = "text_recruit_2_btn_ok";

    CommonConfirmTipsForm() = default;
    CommonConfirmTipsForm(const CommonConfirmTipsForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void OnCancelClick();
    void OnConfirmClick();

    std::string TitleText() const;
    std::string ContentText() const;
    std::string CancelLabel() const;
    std::string OkLabel() const;
    int LayoutPage() const;

private:
    static std::string Localized(const char* key);
    // The opening animation has ended (at once without one).
    void OnOpenAniComplete();

    uikit::GComponent* m_Window = nullptr;
    uikit::Controller* m_Layout = nullptr;
    uikit::TextField* m_Title = nullptr;
    uikit::TextField* m_Content = nullptr;
    uikit::Button* m_CancelBtn = nullptr;
    uikit::Button* m_ConfirmBtn = nullptr;
    uikit::Transition* m_WindowOpenAni = nullptr;
    uikit::Transition* m_FormOpenAni = nullptr;
    ConfirmTipsFormData m_Data;
};

} // namespace game
