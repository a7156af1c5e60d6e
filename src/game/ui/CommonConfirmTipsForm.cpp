/*
 * Fills a reusable dialog from its open data and reports the answer. OnInit binds the window's
 * children and the click handlers once; each OnOpen replaces m_Data and rewrites page, texts and
 * labels from it. The click handlers read their callbacks from m_Data, so they answer for the
 * latest opening.
 */
#include "game/ui/CommonConfirmTipsForm.h"

#include <utility>

#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

std::string CommonConfirmTipsForm::Localized(const char* key) {
    return LocalizedText(key);
}

void CommonConfirmTipsForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_Window = UI->ComponentByPath("window");
    m_FormOpenAni = UI->GetTransition("OpenAni");
    // Without the window the members below stay null, and OnOpen and the text getters check each
    // one before use.
    if (m_Window == nullptr) return;
    m_Layout = m_Window->ControllerAt(0);
    m_Title = dynamic_cast<uikit::TextField*>(m_Window->ChildByPath("TipsTitle.TitleText"));
    m_Content = dynamic_cast<uikit::TextField*>(m_Window->Child("content"));
    m_CancelBtn = dynamic_cast<uikit::Button*>(m_Window->Child("btnCancel"));
    m_ConfirmBtn = dynamic_cast<uikit::Button*>(m_Window->Child("btnConfirm"));
    // The form and its window each have a transition of this name. OnOpen plays both, but only the
    // form's one reports completion.
    m_WindowOpenAni = m_Window->GetTransition("OpenAni");
    if (m_CancelBtn != nullptr) {
        m_CancelBtn->SetTitle(Localized(DefaultCancelKey));
        m_CancelBtn->SetClick([this] { OnCancelClick(); });
    }
    if (m_ConfirmBtn != nullptr) {
        m_ConfirmBtn->SetTitle(Localized(DefaultOkKey));
        m_ConfirmBtn->SetClick([this] { OnConfirmClick(); });
    }
}

void CommonConfirmTipsForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    const auto* data = std::any_cast<ConfirmTipsFormData>(&userData);
    // Open data of another type gives a blank dialog: page 0, empty title and body, default labels
    // and no callbacks.
    m_Data = data != nullptr ? *data : ConfirmTipsFormData{};
    if (m_WindowOpenAni != nullptr) m_WindowOpenAni->Play();
    if (m_FormOpenAni != nullptr)
        m_FormOpenAni->Play([this] { OnOpenAniComplete(); });
    else
        OnOpenAniComplete();
    if (m_Layout != nullptr) m_Layout->SetSelectedIndex(m_Data.PanelStatus);
    if (m_Title != nullptr) m_Title->SetText(m_Data.Title);
    if (m_Content != nullptr) m_Content->SetText(m_Data.Content);
    // Written at every opening, because an earlier one may have left its own label. An empty
    // CancelText gives the localized default, while "Later" is shown as it is.
    if (m_CancelBtn != nullptr)
        m_CancelBtn->SetTitle(m_Data.CancelText.empty() ? Localized(DefaultCancelKey) : m_Data.CancelText);
    if (m_ConfirmBtn != nullptr)
        m_ConfirmBtn->SetTitle(m_Data.OkText.empty() ? Localized(DefaultOkKey) : m_Data.OkText);
}

void CommonConfirmTipsForm::OnOpenAniComplete() {
    if (m_Data.OpenCompleteCallback) m_Data.OpenCompleteCallback();
}

void CommonConfirmTipsForm::OnCancelClick() {
    // Taken first: the callback may reopen the dialog with new data.
    std::function<void()> cancel = m_Data.CancelCallback;
    if (cancel) cancel();
    Close();
}

void CommonConfirmTipsForm::OnConfirmClick() {
    // Held in a local, since reopening the dialog from inside the callback assigns m_Data and
    // would otherwise replace the function while it runs.
    std::function<void()> confirm = std::move(m_Data.ConfirmCallBack);
    Close();
    if (confirm) confirm();
}

std::string CommonConfirmTipsForm::TitleText() const {
    return m_Title != nullptr ? m_Title->Text() : std::string();
}
std::string CommonConfirmTipsForm::ContentText() const {
    return m_Content != nullptr ? m_Content->Text() : std::string();
}
std::string CommonConfirmTipsForm::CancelLabel() const {
    return m_CancelBtn != nullptr ? m_CancelBtn->Title() : std::string();
}
std::string CommonConfirmTipsForm::OkLabel() const {
    return m_ConfirmBtn != nullptr ? m_ConfirmBtn->Title() : std::string();
}
int CommonConfirmTipsForm::LayoutPage() const {
    // Pages count from 0, so -1 can't be mistaken for a real page.
    return m_Layout != nullptr ? m_Layout->SelectedIndex() : -1;
}

} // namespace game
