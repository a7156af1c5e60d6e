/*
 * Shows the result of a hero's or weapon's star-up. OnInit looks up the children and wires the
 * list once; each OnOpen then takes the before and after records from the form data, turns them
 * into changed-value rows through PromoteRows, and finishes with the star animation. ShowRows
 * stores the rows that OnItemRenderer reads back by index. The banners' delayed steps live in
 * m_Tweens, which is cleared on reopening and on closing.
 */
#include "game/ui/role/UpgradeSuccessTipsForm.h"

#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRStarSkillLib.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/RoleFormula.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/role/RoleAttributeValues.h"
#include "game/ui/role/UpgradeSuccessTipsFormData.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {

// The children are looked up once and kept as pointers that may be null, so later code tests them
// before use. The list's renderer is set here, before any OnOpen can give it an item count.
void UpgradeSuccessTipsForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    rolepopup::ShowEffect(UI, "effect", rolepopup::EffectGlow);
    childviews::OnClick(UI, "close", [this] { Close(); });
    childviews::SetText(UI, "TipsTitle.TitleText", LocalizedText("text_role_3_info_startitle"));
    m_PropertyBannerList = childviews::At<uikit::ListView>(UI, "propertyBannerList");
    if (m_PropertyBannerList != nullptr)
        m_PropertyBannerList->SetItemRenderer(
            [this](int i, uikit::GObject* item) { OnItemRenderer(i, item); });
    childviews::SetText(UI, "tips", LocalizedText("text_battle_2_continue"));
    if (auto* banner = childviews::At<uikit::GComponent>(UI, "qualityStarBanner")) {
        m_CtrlStarAni = banner->GetController("Ani");
        rolepopup::ShowEffect(banner, "effect", rolepopup::EffectStar);
    }
    starDataTitle = childviews::At<uikit::TextField>(UI, "Unluck");
    starData = childviews::At<uikit::TextField>(UI, "StarData");
}

void UpgradeSuccessTipsForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload opens the form without showing a result, so the data is not looked at.
    if (IsPreLoadUI) return;
    // Stops banners of an earlier opening that are still waiting or counting, as they would write
    // into cells about to be filled again.
    m_Tweens.KillAll();
    m_KeyValuePairs.clear();
    // The cast gives null when the data is empty or of another type; the form then logs the error
    // and shows no rows.
    const auto* data = std::any_cast<UpgradeSuccessTipsFormData>(&userData);
    if (data == nullptr) {
        fw::Log::Error("UpgradeSuccessTipsForm: opened without its star-up data");
        return;
    }
    int newStar = 0;
    if (data->IsRole) {
        // Index 0 is the record before the star-up and index 1 the one after it. Both are read
        // without further checks in ShowRolePromote, so this test has to come first.
        if (data->VORoleInfos.size() < 2) {
            fw::Log::Error("UpgradeSuccessTipsForm: a hero star-up needs the hero before and after, got {0}",
                           data->VORoleInfos.size());
            return;
        }
        const VONewRoleInfo& after = data->VORoleInfos[1];
        newStar = after.RoleStar;
        ShowRolePromote(data->VORoleInfos);
        // Both texts are hidden first, because the form is reused and an earlier hero may have
        // left them visible. They come back when the new star's row names a skill.
        if (starDataTitle != nullptr) starDataTitle->SetVisible(false);
        if (starData != nullptr) starData->SetVisible(false);
        const DRNewRoleStar& star = DataTableUtility::GetDRRoleStarByRoleNew(after.RoleId, newStar, 0);
        if (star.StarSkillID() != 0) {
            const DRStarSkillLib* skill = DataTableUtility::GetStarSkillByID(star.StarSkillID());
            if (starDataTitle != nullptr) {
                starDataTitle->SetVisible(true);
                starDataTitle->SetText(LocalizedText("text_role_unlock_1") + "：");
            }
            if (starData != nullptr) {
                starData->SetVisible(true);
                // A skill id without a library row leaves the description empty under its title.
                starData->SetText(skill != nullptr ? LocalizedText(skill->EffectDesID()) : std::string());
            }
        }
    } else {
        if (data->VOWeaponInfos.size() < 2) {
            fw::Log::Error(
                "UpgradeSuccessTipsForm: a weapon star-up needs the weapon before and after, got {0}",
                data->VOWeaponInfos.size());
            return;
        }
        newStar = data->VOWeaponInfos[1].WeaponStar;
        ShowEquipPromote(data->VOWeaponInfos, data->RoleId);
    }
    // Comes last, after the rows are set; the early returns above skip the animation when the data
    // is unusable.
    PlayOpenAni(newStar);
}

void UpgradeSuccessTipsForm::OnClose(bool isShutdown, const std::any& userData) {
    // Done before the base class closes the form, so no delayed banner step touches a cell after
    // that.
    m_Tweens.KillAll();
    FGuiForm::OnClose(isShutdown, userData);
}

// Builds the rows in a fixed order: level cap, attack, attack speed, HP. A row is left out when
// its value did not change, and a drop would be listed as well. If the cap goes from 20 to 30 and
// attack from 100 to 120 with the rest equal, two rows result.
std::vector<rolepopup::PropertyRow> UpgradeSuccessTipsForm::PromoteRows(int capBefore, int capAfter,
                                                                        const VOAttributeInfo& was,
                                                                        const VOAttributeInfo& now) {
    std::vector<rolepopup::PropertyRow> rows;
    const auto add = [&rows](const char* key, float before, float after) {
        // The floats are compared exactly, so even a tiny difference yields a row.
        if (before != after) rows.push_back({LocalizedText(key), before, after});
    };
    const roleattr::Values from = roleattr::Values::Of(was);
    const roleattr::Values to = roleattr::Values::Of(now);
    add("text_role_3_info_levellimt", static_cast<float>(capBefore), static_cast<float>(capAfter));
    add("text_role_attribute_attack", from.attack, to.attack);
    add("text_role_attribute_attackspeed", from.attackSpeed, to.attackSpeed);
    add("text_role_attribute_hp", from.hp, to.hp);
    return rows;
}

void UpgradeSuccessTipsForm::ShowRows(std::vector<rolepopup::PropertyRow> rows) {
    // The rows are stored before the item count is set, because the count makes the list ask the
    // renderer for them.
    m_KeyValuePairs = std::move(rows);
    if (m_PropertyBannerList != nullptr)
        m_PropertyBannerList->SetItemCount(static_cast<int>(m_KeyValuePairs.size()));
}

// Compares the hero's total attributes as computed by RoleFormula for each record, along with the
// level cap stored in the record.
void UpgradeSuccessTipsForm::ShowRolePromote(const std::vector<VONewRoleInfo>& vORoleInfos) {
    const VONewRoleInfo& before = vORoleInfos[0];
    const VONewRoleInfo& after = vORoleInfos[1];
    ShowRows(PromoteRows(before.RoleMaxLevel, after.RoleMaxLevel,
                         RoleFormula::GetRoleTotalAttributeInfo(before),
                         RoleFormula::GetRoleTotalAttributeInfo(after)));
}

// Works like ShowRolePromote but uses the weapon's own attributes; the hero id is accepted and not
// used.
void UpgradeSuccessTipsForm::ShowEquipPromote(const std::vector<VONewWeaponInfo>& vOEquipInfos,
                                              int /*roleId*/) {
    const VONewWeaponInfo& before = vOEquipInfos[0];
    const VONewWeaponInfo& after = vOEquipInfos[1];
    ShowRows(PromoteRows(before.WeaponMaxLevel, after.WeaponMaxLevel,
                         RoleFormula::GetWeaponAttributeInfo(before),
                         RoleFormula::GetWeaponAttributeInfo(after)));
}

void UpgradeSuccessTipsForm::OnItemRenderer(int index, uikit::GObject* item) {
    if (index < 0 || static_cast<size_t>(index) >= m_KeyValuePairs.size() || item == nullptr) return;
    // The index also sets the delay, so the banners appear one after another from the top.
    rolepopup::RenderPropertyBanner(m_Tweens, index, item->AsCom(),
                                    m_KeyValuePairs[static_cast<size_t>(index)]);
}

void UpgradeSuccessTipsForm::PlayOpenAni(int starNum) {
    // The star count is used directly as the page index, so the controller needs a page for each
    // star number: a new star of 3 selects the page at index 3.
    if (m_CtrlStarAni != nullptr) m_CtrlStarAni->SetSelectedIndex(starNum);
    childviews::PlayTransition(UI, "OpenAni");
}

} // namespace game
