/*
 * Looks up its widgets once in OnInit, then on each OnOpen that is not a preload copies the
 * opener's data into m_ShowType and m_RoleInfos and fills the page from them. The show type
 * selects a page of the main panel's first controller. The hero pair goes through UpdateAttr to
 * ChangedRows, and the resulting rows stay in m_AttrDict, which the list's item renderer reads by
 * index. So the rows must be stored before the item count is set. The row animations share
 * m_Tweens, which is killed both on opening and on closing.
 */
#include "game/ui/role/RoleLevelUpSuccessTipsForm.h"

#include <cmath>

#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/UIEffectComponent.h"
#include "game/heroes/RoleFormula.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/role/RoleAttributeValues.h"
#include "game/ui/role/RoleLevelUpSuccessTipsFormData.h"
#include "game/ui/role/RoleLevelUpTipsForm.h"
#include "uikit/Controller.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {

namespace {

constexpr int EffectSkill = 10011;
constexpr int EffectGlow = 10017;

// Does nothing when the path gives no graph or the effect component is absent, so a layout without
// the anchor still opens.
void ShowEffect(uikit::GComponent* parent, const char* path, int effectId) {
    auto* graph = childviews::At<uikit::GGraph>(parent, path);
    if (graph == nullptr) return;
    if (UIEffectComponent* effects = GameEntry::UIEffect()) effects->ShowUIEffect(effectId, *graph, nullptr);
}

// The position of the object in the coordinates of the root of its tree.
engine::Vector2 InRoot(const uikit::GObject& obj, const uikit::GComponent* root) {
    engine::Vector2 at{obj.X(), obj.Y()};
    // Adds up the offsets of the parents below root; root's own position is left out because the
    // result is relative to it. An object at (10, 20) in a panel at (100, 50) directly under root
    // gives (110, 70). Only positions are summed, not scale or rotation.
    for (const uikit::GComponent* p = obj.Parent(); p != nullptr && p != root; p = p->Parent())
        at = engine::Vector2{at.x + p->X(), at.y + p->Y()};
    return at;
}

} // namespace

void RoleLevelUpSuccessTipsSkillPanel::OnInitUI(uikit::GComponent* root) {
    m_SkillTipsText = childviews::At<uikit::TextField>(root, "SkillTipsText");
    for (const char* path : {"SkillItem", "SkillUpgrade.Item1", "SkillUpgrade.Item2"})
        if (auto* item = childviews::At<uikit::GComponent>(root, path))
            AddPanel<RoleLevelUpSuccessTipsSkillItem>(item);
}

void RoleLevelUpSuccessTipsForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_MainPanel = childviews::At<uikit::GComponent>(UI, "mainPanel");
    auto* unLockSkill = childviews::At<uikit::GComponent>(UI, "unLockSkill");
    ShowEffect(unLockSkill, "effect", EffectSkill);
    ShowEffect(m_MainPanel, "effect", EffectGlow);
    childviews::SetText(m_MainPanel, "TipsTitle.TitleText", LocalizedText("text_role_4_info_skilltitle"));
    if (m_MainPanel != nullptr) {
        m_Ctrl = m_MainPanel->ControllerAt(0);
        m_PropertyList = childviews::At<uikit::ListView>(m_MainPanel, "PropertyList");
        if (unLockSkill != nullptr)
            if (uikit::GObject* skillItem = m_MainPanel->FindByPath("SkillItem")) {
                // The skill item is nested in the main panel while unLockSkill is looked up
                // directly under UI, so the position has to be converted before the two can
                // overlap.
                const engine::Vector2 at = InRoot(*skillItem, UI);
                unLockSkill->SetXY(at.x, at.y);
            }
        AddPanel<RoleLevelUpSuccessTipsSkillPanel>(m_MainPanel);
    }
    InitBase();
}

void RoleLevelUpSuccessTipsForm::InitBase() {
    childviews::SetText(m_MainPanel, "TipsText", LocalizedText("text_recruit_3_info_continue"));
    childviews::OnClick(m_MainPanel, "close", [this] { OnMaskCloseClick(); });
    // The renderer is set once here, during OnInit, so it is in place before any OnOpen sets an
    // item count.
    if (m_PropertyList != nullptr)
        m_PropertyList->SetItemRenderer([this](int i, uikit::GObject* item) { OnAttrItemRender(i, item); });
}

void RoleLevelUpSuccessTipsForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload stops here, before the user data is read, so no missing-hero error is logged for
    // it.
    if (IsPreLoadUI) return;
    // Stops count-ups left from an earlier opening before the rows are filled again.
    m_Tweens.KillAll();
    if (m_MainPanel != nullptr) m_MainPanel->SetVisible(true);
    PlayOpenAni();
    // The pointer form of any_cast gives null instead of throwing when the data has another type;
    // the form then opens on page 0 with an empty hero list, which UpdateAttr logs.
    const auto* data = std::any_cast<RoleLevelUpSuccessTipsFormData>(&userData);
    m_ShowType = data != nullptr ? data->ShowType : 0;
    m_RoleInfos = data != nullptr ? data->VORoleInfoList : std::vector<VONewRoleInfo>{};
    UpdateUI();
    CheckGuide();
}

void RoleLevelUpSuccessTipsForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Tweens.KillAll();
    UIFormBase::OnClose(isShutdown, userData);
}

void RoleLevelUpSuccessTipsForm::PlayOpenAni() {
    childviews::PlayTransition(m_MainPanel, "OpenAni");
    childviews::PlayTransition(childviews::At<uikit::GComponent>(m_MainPanel, "SkillUpgrade"), "OpenAni");
}

void RoleLevelUpSuccessTipsForm::UpdateUI() {
    if (m_Ctrl != nullptr) m_Ctrl->SetSelectedIndex(m_ShowType);
    UpdateAttr(m_RoleInfos);
}

// Builds rows in the fixed order level cap, attack, attack speed, HP, leaving out values that
// count as unchanged. It touches no form state, so it can be called without a form.
std::vector<rolepopup::PropertyRow> RoleLevelUpSuccessTipsForm::ChangedRows(int capBefore, int capAfter,
                                                                            const VOAttributeInfo& was,
                                                                            const VOAttributeInfo& now) {
    std::vector<rolepopup::PropertyRow> rows;
    const auto add = [&rows](const char* key, float old, float value) {
        rows.push_back({LocalizedText(key), old, value});
    };
    const roleattr::Values from = roleattr::Values::Of(was);
    const roleattr::Values to = roleattr::Values::Of(now);
    // The limit is strict: a cap going from 20 to 21 adds no row, from 20 to 30 adds one.
    if (std::abs(capAfter - capBefore) > 1)
        add("text_role_3_info_levellimt", static_cast<float>(capBefore), static_cast<float>(capAfter));
    // Attack has no such margin: 100 to 100.5 adds a row here, while the same step in HP adds
    // none.
    if (to.attack != from.attack) add("text_role_attribute_attack", from.attack, to.attack);
    if (std::abs(to.attackSpeed - from.attackSpeed) > 1.f)
        add("text_role_attribute_attackspeed", from.attackSpeed, to.attackSpeed);
    if (std::abs(to.hp - from.hp) > 1.f) add("text_role_attribute_hp", from.hp, to.hp);
    return rows;
}

void RoleLevelUpSuccessTipsForm::UpdateAttr(const std::vector<VONewRoleInfo>& vORoleInfos) {
    // Cleared before the check, so a bad hero list leaves an empty list on screen and not the rows
    // of the previous hero.
    m_AttrDict.clear();
    if (vORoleInfos.size() < 2) {
        fw::Log::Error(
            "RoleLevelUpSuccessTipsForm: the breakthrough result needs the hero before and after, got {0}",
            vORoleInfos.size());
    } else {
        // The order matters: entry 0 is the old state and entry 1 the new one. Swapped entries
        // would show the gains as losses; entries after the second are ignored.
        const VONewRoleInfo& before = vORoleInfos[0];
        const VONewRoleInfo& after = vORoleInfos[1];
        m_AttrDict = ChangedRows(before.RoleMaxLevel, after.RoleMaxLevel,
                                 RoleFormula::GetRoleTotalAttributeInfo(before),
                                 RoleFormula::GetRoleTotalAttributeInfo(after));
    }
    // Runs on the error path too, where it sets the count to 0.
    if (m_PropertyList != nullptr) m_PropertyList->SetItemCount(static_cast<int>(m_AttrDict.size()));
}

void RoleLevelUpSuccessTipsForm::OnAttrItemRender(int index, uikit::GObject* item) {
    // The negative test comes first because the cast to size_t would turn -1 into a huge value.
    if (index < 0 || static_cast<size_t>(index) >= m_AttrDict.size() || item == nullptr) return;
    rolepopup::RenderPropertyBanner(m_Tweens, index, item->AsCom(), m_AttrDict[static_cast<size_t>(index)]);
}

void RoleLevelUpSuccessTipsForm::OnMaskCloseClick() {
    Close();
}

} // namespace game
