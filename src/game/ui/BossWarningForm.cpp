/*
 * Runs a banner that closes itself. OnInit binds the picture loader and the animations, OnOpen
 * plays the sound and picks the picture, and PlayAnimation starts the main animation, whose end
 * only sets m_CloseAtUpdate. OnUpdate does the closing, and an open without a picture or main
 * animation takes the same route through that flag.
 */
#include "game/ui/BossWarningForm.h"

#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/ui/CommonUtilityUI.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"

namespace game {

std::string BossWarningForm::ImageOf(int type) {
    switch (type) {
    case 0:
        return "battle_img_BOSS";
    case 1:
        return "battle_img_shichao";
    case 2:
        return "battle_img_shichaoNew";
    default:
        return {};
    }
}

void BossWarningForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    UI->SetTouchable(false);
    m_Warning = dynamic_cast<uikit::Loader*>(UI->Child("warning"));
    if (m_Warning != nullptr) m_Warning->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("battle_img_shichao"));
    m_BossWarningAnim = UI->GetTransition("t0");
    // The children are named from 1 while the array counts from 0: index 0 takes "anim1", index 3
    // takes "anim4". A missing child leaves its slot null, which PlayAnimation skips.
    for (size_t i = 0; i < m_ChildAnims.size(); ++i)
        if (uikit::GComponent* child = UI->ComponentByPath("anim" + std::to_string(i + 1)))
            m_ChildAnims[i] = child->GetTransition("t0");
}

void BossWarningForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    const auto* data = std::any_cast<BossWarningFormData>(&userData);
    // The pointer form of any_cast gives null for another type instead of throwing; the default
    // data then has Type 0, so the boss picture is chosen.
    m_Data = data != nullptr ? *data : BossWarningFormData{};
    // Clears a request left from an earlier opening, which would otherwise close this one at its
    // first update.
    m_CloseAtUpdate = false;
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, WarningSound);
    const std::string image = ImageOf(m_Data.Type);
    if (image.empty() || m_BossWarningAnim == nullptr) {
        // No picture and no animation to wait for: a banner that never closed would stay over the battle.
        fw::Log::Warning("BossWarningForm: no warning of type {0}; the form closes", m_Data.Type);
        m_CloseAtUpdate = true;
        return;
    }
    if (m_Warning != nullptr) m_Warning->SetUrl(CommonUtilityUI::GetLocalizationImgUrl(image));
    PlayAnimation();
}

void BossWarningForm::PlayAnimation() {
    m_BossWarningAnim->Play([this] { OnPlayCallBack(); });
    for (uikit::Transition* anim : m_ChildAnims)
        if (anim != nullptr) anim->Play();
}

void BossWarningForm::OnPlayCallBack() {
    // The transition that calls back belongs to the form's tree: the form closes at its next update.
    m_CloseAtUpdate = true;
}

void BossWarningForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (!m_CloseAtUpdate) return;
    m_CloseAtUpdate = false;
    Close();
}

} // namespace game
