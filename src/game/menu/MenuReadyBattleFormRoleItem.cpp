/*
 * Draws one hero cell and turns a click on it into an "ItemClick" callback. OnInitUI looks up the
 * widgets once and keeps plain pointers to them; SetInfo stores a complete new state and redraws
 * through UpdateUI, which pushes it into page controllers, loaders and texts. Widgets the layout
 * lacks stay null and are skipped while drawing, so OnInitUI has to run before SetInfo for
 * anything to show. OnClick reads the same stored state.
 */
#include "game/menu/MenuReadyBattleFormRoleItem.h"

#include "framework/text/Text.h"
#include "game/core/Constant.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/Package.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"

namespace game {

namespace {

// Takes a child lookup's result as it comes: a missing child, or one that is not a text field,
// fails the cast and is left alone.
void SetText(uikit::GObject* field, const std::string& text) {
    if (auto* t = dynamic_cast<uikit::TextField*>(field)) t->SetText(text);
}

std::string ItemUrl(const std::string& package, const std::string& item) {
    uikit::Stage* stage = uikit::Stage::Current();
    std::string url = stage != nullptr ? stage->Packages().ItemUrl(package, item) : std::string();
    return url.empty() ? "ui://" + package + "/" + item : url;
}

} // namespace

void MenuReadyBattleFormRoleItem::OnInitUI(uikit::GComponent* root) {
    SetText(root->ChildByPath("AddRole.SelectText"), LocalizedText("text_chapter_1_btn_select"));
    if (uikit::GComponent* show = root->ComponentByPath("ShowRole")) {
        SetText(show->Child("TopText"), LocalizedText("text_chapter_1_title_captain"));
        SetText(show->Child("RecommendText"), LocalizedText("text_chapter_1_title_recommend"));
        m_RoleNameText = dynamic_cast<uikit::TextField*>(show->Child("RoleNameText"));
        m_LevelText = dynamic_cast<uikit::TextField*>(show->Child("LevelText"));
        m_IconLoader = dynamic_cast<uikit::Loader*>(show->ChildByPath("RoleIcon.RoleIconLoader"));
        m_QualityLoader = dynamic_cast<uikit::Loader*>(show->Child("QualityLoader"));
        m_LocationLoader = dynamic_cast<uikit::Loader*>(show->Child("LocationLoader"));
        m_CallShowCtrl = show->GetController("CallShowCtrl");
        m_RecommendCtrl = show->GetController("RecommendCtrl");
        m_ShowDisableCtrl = show->GetController("ShowDisableCtrl");
        if (uikit::GComponent* stars = show->ComponentByPath("StarNode")) m_StarCtrl = stars->ControllerAt(0);
    }
    m_SlotText = dynamic_cast<uikit::TextField*>(root->FindChild("text"));
    m_RoleShowCtrl = root->GetController("RoleShowCtrl");
    root->SetClick([this] { OnClick(); });
}

void MenuReadyBattleFormRoleItem::SetInfo(int index, bool hasRole, bool isRecommend, int topMode,
                                          std::optional<VONewRoleInfo> role, bool isDisable,
                                          bool isCanSelect) {
    m_Index = index;
    m_HasRole = hasRole;
    m_IsRecommend = isRecommend;
    m_TopMode = topMode;
    m_VORoleInfo = std::move(role);
    m_IsDisable = isDisable;
    m_IsCanSelect = isCanSelect;
    UpdateUI();
}

void MenuReadyBattleFormRoleItem::UpdateUI() {
    if (m_RoleShowCtrl != nullptr) {
        // The lock is tested first, so a slot that cannot be selected gets page 2 even if it holds
        // a hero; otherwise a hero gets page 1 and an empty cell page 0.
        if (m_IsCanSelect) {
            m_RoleShowCtrl->SetSelectedIndex(m_HasRole ? 1 : 0);
        } else {
            m_RoleShowCtrl->SetSelectedIndex(2);
            if (m_SlotText != nullptr) {
                // The index counts from 0: slots 3 and 4 share one text, slot 2 has its own, and
                // any other index, such as 0 or 1, takes the last key.
                const char* key = m_Index == 3 || m_Index == 4 ? "text_battle_text45"
                                  : m_Index == 2               ? "text_battle_text3"
                                                               : "text_battle_text2";
                m_SlotText->SetText(LocalizedText(key));
            }
        }
    }
    // Page 0 is the marked look here, so the flag is inverted, unlike the disabled page below,
    // where 1 means disabled.
    if (m_RecommendCtrl != nullptr) m_RecommendCtrl->SetSelectedIndex(m_IsRecommend ? 0 : 1);
    if (m_CallShowCtrl != nullptr) m_CallShowCtrl->SetSelectedIndex(m_TopMode);
    // Both the flag and the data are needed, as either can be set without the other. Without a
    // hero the widgets below keep their previous contents.
    if (m_HasRole && m_VORoleInfo) {
        const VONewRoleInfo& role = *m_VORoleInfo;
        if (m_QualityLoader != nullptr)
            m_QualityLoader->SetUrl(ItemUrl(Constant::UIPackageName::Ui_MenuReadyBattleForm,
                                            fw::Text::Format("mrgf_img_{0}", role.RoleStar)));
        if (m_IconLoader != nullptr) m_IconLoader->SetUrl(role.RoleImage);
        if (m_LocationLoader != nullptr) m_LocationLoader->SetUrl(role.RoleProfessionImage);
        if (m_LevelText != nullptr) m_LevelText->SetText(std::to_string(role.RoleLevel));
        if (m_RoleNameText != nullptr) m_RoleNameText->SetText(role.RoleName);
        if (m_StarCtrl != nullptr) m_StarCtrl->SetSelectedIndex(role.RoleStar);
    }
    if (m_ShowDisableCtrl != nullptr) m_ShowDisableCtrl->SetSelectedIndex(m_IsDisable ? 1 : 0);
}

void MenuReadyBattleFormRoleItem::OnClick() {
    if (m_IsDisable) return;
    ExecuteCallbackWithInt("ItemClick", m_HasRole && m_VORoleInfo ? m_VORoleInfo->RoleId : 0);
}

} // namespace game
