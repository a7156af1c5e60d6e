/*
 * Shows a dialog with the diamonds held and runs a caller's action when the player confirms.
 * OnInit binds the controls and fixed texts once; each real opening replaces the stored action and
 * rereads the diamond count. Confirming and cancelling both drop that action, so it runs at most
 * once per opening.
 */
#include "game/ui/PropsTipsForm.h"

#include <string>

#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

// Does nothing when the child is absent or is not a text field, so a changed layout loses a text
// instead of crashing.
void SetText(uikit::GObject* object, const std::string& text) {
    if (auto* field = dynamic_cast<uikit::TextField*>(object)) field->SetText(text);
}

} // namespace

void PropsTipsForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_OpenAni = UI->TransitionAt(0);
    m_OwnedNum = dynamic_cast<uikit::TextField*>(UI->ChildByPath("panel.ownedNum"));
    SetText(UI->ChildByPath("panel.content"), LocalizedText("text_hangup_insufficient"));
    SetText(UI->ChildByPath("panel.TipsTitle.TitleText"), LocalizedText("text_settings_title_prompt"));
    SetText(UI->ChildByPath("panel.ownedLabel"), LocalizedText("text_hangup_balance"));
    if (auto* cancel = dynamic_cast<uikit::Button*>(UI->ChildByPath("panel.CancelBtn"))) {
        cancel->SetTitle(LocalizedText("text_settings_prompt_cancel"));
        cancel->SetClick([this] { OnCancel(); });
    }
    if (auto* ok = dynamic_cast<uikit::Button*>(UI->ChildByPath("panel.OkBtn"))) {
        ok->SetTitle(LocalizedText("text_settings_prompt_OK"));
        ok->SetClick([this] { OnConfirm(); });
    }
    if (auto* bg = dynamic_cast<uikit::Button*>(UI->Child("bg"))) bg->SetClick([this] { OnCancel(); });
}

void PropsTipsForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload stops here: no animation plays, and the action and count stay untouched.
    if (IsPreLoadUI) return;
    const auto* action = std::any_cast<std::function<void()>>(&userData);
    // The cast needs exactly std::function<void()>; a bare lambda inside the any does not match. A
    // mismatch stores null, which also clears an action left from an earlier opening.
    m_CallBack = action != nullptr ? *action : nullptr;
    if (m_OpenAni != nullptr) m_OpenAni->Play();
    if (m_OwnedNum != nullptr)
        m_OwnedNum->SetText(std::to_string(ItemManager::Instance().GetItemNum(ItemIdEnum::Diamond)));
}

void PropsTipsForm::OnConfirm() {
    PlayFormSound(ConfirmSound);
    // Kept before the close, which may open this form again with another action.
    std::function<void()> callBack = std::move(m_CallBack);
    // A moved-from std::function has an unspecified value, so the member is emptied explicitly.
    m_CallBack = nullptr;
    if (callBack) callBack();
    Close();
}

void PropsTipsForm::OnCancel() {
    PlayFormSound(CancelSound);
    m_CallBack = nullptr;
    Close();
}

} // namespace game
