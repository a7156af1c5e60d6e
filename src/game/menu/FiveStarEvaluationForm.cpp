/*
 * Drives the rating from a star click to the reward. A star click stores the rating, moves the
 * star controller and ungrays the evaluate button; one to three stars go straight to LaunchFinish,
 * while four or five wait for that button. Its handler then either finishes or asks the platform
 * for a review whose answer finishes. Both ways end in LaunchFinish, where m_Finished allows one
 * payout per opening.
 */
#include "game/menu/FiveStarEvaluationForm.h"

#include <string>

#include "framework/SettingComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;
using childviews::SetText;

void FiveStarEvaluationForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    SetText(UI, "Title0", LocalizedText("text_evaluate_btitle"));
    SetText(UI, "Title1", LocalizedText("text_evaluate_describe"));
    SetText(UI, "Title2", LocalizedText("text_evaluate_award"));
    m_EvaluateBtn = At<uikit::Button>(UI, "EvaluateBtn");
    if (m_EvaluateBtn != nullptr) {
        m_EvaluateBtn->SetTitle(LocalizedText("text_evaluate_Evaluationbutton"));
        m_EvaluateBtn->SetGrayed(true);
        m_EvaluateBtn->SetClick([this] { OnEvaluateBtn(); });
    }
    auto* stars = At<uikit::GComponent>(UI, "StarBtnCom");
    m_StarCtrl = childviews::ControllerOf(stars);
    for (int n = 1; n <= Stars; ++n)
        childviews::OnClick(stars, "StarBtn" + std::to_string(n), [this, n] { OnStarBtn(n); });
    childviews::OnClick(UI, "Close", [this] {
        PlayFormSound(CloseSound);
        Close();
    });
    m_Trans = UI->TransitionAt(0);
}

void FiveStarEvaluationForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    m_Finished = false;
    if (m_EvaluateBtn != nullptr) m_EvaluateBtn->SetGrayed(true);
    if (m_Trans != nullptr) m_Trans->Play();
}

void FiveStarEvaluationForm::OnClose(bool isShutdown, const std::any& userData) {
    UIFormBase::OnClose(isShutdown, userData);
    m_StarIndex = 0;
}

void FiveStarEvaluationForm::OnStarBtn(int star) {
    PlayFormSound(StarSound);
    m_StarIndex = star;
    if (m_StarCtrl != nullptr) m_StarCtrl->SetSelectedIndex(star - 1);
    if (m_EvaluateBtn != nullptr) m_EvaluateBtn->SetGrayed(false);
    if (star <= 3) LaunchFinish(true);
}

void FiveStarEvaluationForm::OnEvaluateBtn() {
    PlayFormSound(StarSound);
    // The grey look doubles as state: it stays on from OnOpen until a star is clicked, so a grayed
    // button here means no star was picked in this opening and the player gets a hint.
    if (m_EvaluateBtn == nullptr || m_EvaluateBtn->Grayed()) {
        CommonUtilityUI::FlyUIText(LocalizedText("text_evaluate_hint"));
        return;
    }
    // The page is star - 1, so four stars give page 3, below ReviewPage, and finish without a
    // review; five give page 4 and go on to the platform.
    if (m_StarCtrl == nullptr || m_StarCtrl->SelectedIndex() < ReviewPage) {
        LaunchFinish(true);
        return;
    }
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) return;
    // The platform answers once it has the request; without network it never does and the form stays.
    std::weak_ptr<bool> alive = m_Alive;
    sdk->LaunchReview([this, alive](bool isSuccess) {
        // m_Alive is destroyed with the form, so an expired pointer tells a late answer that this
        // no longer exists.
        if (!alive.expired()) LaunchFinish(isSuccess);
    });
}

void FiveStarEvaluationForm::LaunchFinish(bool isSuccess) {
    (void)isSuccess;
    if (m_Finished) return;
    m_Finished = true;
    const RewardUtility::Entries reward{
        {RewardUtility::ItemKind, static_cast<int>(ItemIdEnum::Diamond), RewardDiamonds}};
    // The star count goes into the reward's label, so this has to run before Close: OnClose sets
    // m_StarIndex back to 0.
    CommonUtilityUI::ShowGetReward(
        RewardUtility::ReceiveReward(reward, "5星好评-" + std::to_string(m_StarIndex)));
    if (fw::SettingComponent* setting = GameEntry::Setting()) {
        setting->SetBool(Constant::Setting::IsShowFiveStarEvaluation, true);
        setting->Save();
    }
    Close();
}

} // namespace game
