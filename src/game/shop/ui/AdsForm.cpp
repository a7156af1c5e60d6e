/*
 * Shows the way back from the advertisement box and reports the offer to the SDK. OnInit finds the
 * controls and wires their clicks, OnOpen puts the state controller on page 0, and the return
 * button moves it to page 1 and sends an event; this code does not call Close itself.
 */
#include "game/shop/ui/AdsForm.h"

#include <vector>

#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Loader.h"

namespace game {

namespace {

constexpr int OfferStep = 3;
constexpr const char* BoxPosition = "广告宝箱";

} // namespace

void AdsForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_State = UI->GetController("state");
    if (auto* back = formchildren::At<uikit::Button>(UI, "btnReturn"))
        back->SetClick([this] { OnBtnReturn(); });
    if (auto* play = formchildren::At<uikit::Button>(UI, "btnPlay")) {
        play->SetClick([this] { OnBtnPlay(); });
        if (auto* image = formchildren::At<uikit::Loader>(play, "getImage"))
            image->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("freeGet"));
    }
}

void AdsForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload stops here, so no offer is reported for a form that is only being prepared.
    if (IsPreLoadUI) return;
    if (m_State != nullptr) m_State->SetSelectedIndex(0);
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk != nullptr && sdk->HasRewardedVideo()) {
        sdk->Adshow(OfferStep, BoxPosition, true);
        sdk->CustomEvent("AdsBoxBtnShow", {{"AdsBoxBtnShow", "广告宝箱按钮展示"}, {"埋点位置", BoxPosition}},
                         false);
    }
}

void AdsForm::OnClose(bool isShutdown, const std::any& userData) {
    m_IsClick = false;
    FGuiForm::OnClose(isShutdown, userData);
}

void AdsForm::OnBtnReturn() {
    // Page 1 stays selected until the next open that is not a preload returns it to 0.
    if (m_State != nullptr) m_State->SetSelectedIndex(1);
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::AdsBoxCameraLensZoom, {std::any(false)}));
}

} // namespace game
