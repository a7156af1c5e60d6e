/*
 * Fills the weapon star-up pop-up in two stages. OnInit runs once the view exists, sets the fixed
 * texts and effects and looks up the children that change; OnOpen then writes the data of one star
 * step into them. The opening data is copied into m_FormData, which HasUnlockAttr reads later. The
 * level count runs as a tween held in m_Tweens, which is emptied on opening and on closing.
 */
#include "game/ui/role/WeaponStarUpSuccessTipsForm.h"

#include <string>

#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "uikit/Controller.h"
#include "uikit/GGraph.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

void WeaponStarUpSuccessTipsForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    // Without a view the child pointers stay null, which is why OnOpen tests each one before use.
    if (UI == nullptr) return;
    rolepopup::ShowEffect(UI, "effect", rolepopup::EffectGlow);
    childviews::OnClick(UI, "close", [this] { Close(); });
    childviews::SetText(UI, "UnlockTitleText", LocalizedText("text_weaponstar_unlockproperty"));
    childviews::SetText(UI, "tips", LocalizedText("text_recruit_3_info_continue"));
    childviews::SetText(UI, "PropertyItem.title", LocalizedText("text_role_3_info_levellimt"));
    if (auto* banner = childviews::At<uikit::GComponent>(UI, "StarBanner")) {
        m_CtrlStarAni = banner->GetController("Ani");
        rolepopup::ShowEffect(banner, "effect", rolepopup::EffectStar);
    }
    m_CtrlShow = UI->ControllerAt(0);
    m_IconLoader = childviews::At<uikit::Loader>(UI, "icon");
    m_TextLvLimitNum1 = childviews::At<uikit::TextField>(UI, "PropertyItem.original");
    m_TextLvLimitNum2 = childviews::At<uikit::TextField>(UI, "PropertyItem.now");
    m_TextWeaponDesc = childviews::At<uikit::TextField>(UI, "WeaponDescriptionText");
}

void WeaponStarUpSuccessTipsForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    // A count left from an earlier opening would go on writing into the same text field.
    m_Tweens.KillAll();
    // The pointer form of any_cast gives null for empty or differently typed user data instead of
    // throwing.
    const auto* data = std::any_cast<WeaponStarUpSuccessTipsFormData>(&userData);
    if (data == nullptr) {
        m_FormData.reset();
        return;
    }
    m_FormData = *data;
    if (!m_FormData->WeaponInfo.has_value()) {
        fw::Log::Error("界面武器数据为空！");
        return;
    }
    // Refers into the form's own copy, so it holds until m_FormData is next assigned or reset.
    const VONewWeaponInfo& weapon = *m_FormData->WeaponInfo;
    if (m_TextLvLimitNum2 != nullptr) {
        m_TextLvLimitNum2->SetText("");
        tween::Tween count =
            UIExtension::TweenTextValue(*m_TextLvLimitNum2, 0, weapon.WeaponMaxLevel,
                                        rolepopup::BannerCountTime, rolepopup::BannerCountDelay, "", "");
        m_Tweens.Keep(count);
    }
    if (m_IconLoader != nullptr) m_IconLoader->SetUrl(weapon.WeaponIcon);
    if (m_TextLvLimitNum1 != nullptr) m_TextLvLimitNum1->SetText(std::to_string(m_FormData->BeforeLvLimit));
    if (m_TextWeaponDesc != nullptr) m_TextWeaponDesc->SetText(weapon.GetWeaponDesc(m_FormData->RoleId));
    if (m_CtrlShow != nullptr) m_CtrlShow->SetSelectedIndex(0);
    childviews::SetText(UI, "TipsTitle.TitleText", LocalizedText("text_role_3_info_startitle"));
    // The star is itself the page number: a weapon now at star 3 selects page 3.
    if (m_CtrlStarAni != nullptr) m_CtrlStarAni->SetSelectedIndex(weapon.WeaponStar);
    childviews::PlayTransition(UI, "OpenAni");
    childviews::PlayTransition(childviews::At<uikit::GComponent>(UI, "PropertyItem"), "OpenAni");
}

void WeaponStarUpSuccessTipsForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Tweens.KillAll();
    UIFormBase::OnClose(isShutdown, userData);
}

bool WeaponStarUpSuccessTipsForm::HasUnlockAttr() const {
    if (!m_FormData.has_value() || !m_FormData->WeaponInfo.has_value()) return false;
    const int star = m_FormData->WeaponInfo->WeaponStar;
    // Star 3 gives true and star 4 false; with no weapon data the answer is false as well.
    return star == 1 || star == 3 || star == 5;
}

} // namespace game
