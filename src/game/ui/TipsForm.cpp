/*
 * Shows one toast at a time in the form's item and hides it when its transition ends. Text arrives
 * either as the user data of an open or through a UIFlyTextEventArgs while the form is open, and
 * both roads end in Play. The item's visibility is the only record of a toast being on screen, so
 * the event handler and IsToastShown both read it.
 */
#include "game/ui/TipsForm.h"

#include <string>

#include "framework/EventHandler.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

void TipsForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_Item = UI->Child("inexactEnunciation");
    if (uikit::GComponent* item = m_Item != nullptr ? m_Item->AsCom() : nullptr)
        m_Content = dynamic_cast<uikit::TextField*>(item->Child("content"));
    m_Effect = UI->GetTransition("effect");
}

void TipsForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    SubscribeGameEvent(UIFlyTextEventArgs::EventId(), fw::EventHandler::Of(this, &TipsForm::OnFlyText));
    if (m_Item != nullptr) m_Item->SetVisible(false);
    // Only user data holding exactly a std::string plays a toast; the pointer form of any_cast
    // gives null for a string literal or empty data instead of throwing.
    if (const auto* text = std::any_cast<std::string>(&userData)) Play(*text);
}

void TipsForm::OnClose(bool isShutdown, const std::any& userData) {
    UnsubscribeGameEvent(UIFlyTextEventArgs::EventId(), fw::EventHandler::Of(this, &TipsForm::OnFlyText));
    FGuiForm::OnClose(isShutdown, userData);
}

void TipsForm::OnFlyText(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto* args = dynamic_cast<const UIFlyTextEventArgs*>(&e);
    if (args == nullptr || m_Item == nullptr) return;
    if (!args->FlyActive) {
        m_Item->SetVisible(false);
        return;
    }
    if (m_Item->Visible()) return;
    if (!args->Content.empty()) Play(args->Content);
}

void TipsForm::Play(const std::string& content) {
    if (m_Item == nullptr) return;
    m_Item->SetVisible(true);
    if (m_Content != nullptr) m_Content->SetText(content);
    // Without the transition no callback hides the item: it stays until an event without FlyActive
    // arrives or the form opens again.
    if (m_Effect == nullptr) return;
    m_Effect->Stop(false, false);
    uikit::GObject* item = m_Item;
    m_Effect->Play([item] { item->SetVisible(false); });
}

bool TipsForm::IsToastShown() const {
    return m_Item != nullptr && m_Item->Visible();
}

std::string TipsForm::ToastText() const {
    return m_Content != nullptr ? m_Content->Text() : std::string();
}

} // namespace game
