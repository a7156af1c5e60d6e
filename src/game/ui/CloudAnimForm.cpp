/*
 * Turns a cloud event into one of two transitions. The subscription pair connects OnCloudAnim to
 * UICloudAnimEventArgs; the handler covers or uncovers and hands the event's callback to the
 * transition, or runs it at once when that transition is missing.
 */
#include "game/ui/CloudAnimForm.h"

#include "framework/EventHandler.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/UICloudAnimEventArgs.h"
#include "uikit/GComponent.h"
#include "uikit/Transition.h"

namespace game {

void CloudAnimForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    UI->SetTouchable(false);
    m_Root = UI->FindChildAt(0);
    if (uikit::GComponent* root = m_Root != nullptr ? m_Root->AsCom() : nullptr) {
        // Taken by index, so the order in the authored component matters: 0 covers, 1 uncovers.
        m_CoverAni = root->TransitionAt(0);
        m_UncoverAni = root->TransitionAt(1);
    }
}

void CloudAnimForm::SubscribeEvents() {
    SubscribeGameEvent(UICloudAnimEventArgs::EventId(),
                       fw::EventHandler::Of(this, &CloudAnimForm::OnCloudAnim));
}

void CloudAnimForm::UnsubscribeEvents() {
    UnsubscribeGameEvent(UICloudAnimEventArgs::EventId(),
                         fw::EventHandler::Of(this, &CloudAnimForm::OnCloudAnim));
}

void CloudAnimForm::OnCloudAnim(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto* args = dynamic_cast<const UICloudAnimEventArgs*>(&e);
    if (args == nullptr || m_Root == nullptr) return;
    // Copied because the transition's completion function can run after this handler has returned.
    std::function<void()> callback = args->Callback;
    // Only the value 1 covers; every other value goes on to the uncovering below.
    if (args->CloudAni == 1) {
        m_Root->SetVisible(true);
        if (m_CoverAni != nullptr)
            m_CoverAni->Play(callback);
        else if (callback)
            callback();
        return;
    }
    uikit::GObject* root = m_Root;
    // The callback runs while the root is still visible; hiding it comes last.
    auto done = [root, callback] {
        if (callback) callback();
        root->SetVisible(false);
    };
    if (m_UncoverAni != nullptr)
        m_UncoverAni->Play(done);
    else
        done();
}

bool CloudAnimForm::IsCloudShown() const {
    return m_Root != nullptr && m_Root->Visible();
}

} // namespace game
