/*
 * Fills the smaller panels of the hero cultivation screen and turns their taps into calls back to
 * the form. Init comes first, as the later calls work on the views it stored. The banner keeps the
 * last hero record it showed and counts up from it, so that record is replaced after old and new
 * values have been compared. In the paging list, a tap and an arrow step both change the current
 * hero id and then go through RereshItem, which marks the cells and calls the form. The red-dot
 * getters return ids and views in matching order, to be paired by position.
 */
#include "game/ui/role/RoleCultivatePanels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "game/core/GameEntry.h"
#include "game/core/LaunchSettings.h"
#include "game/core/TextUtility.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/AttributeTypeEnum.h"
#include "game/heroes/IHeroGrowthServices.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/RoleFormula.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropInfoFormData.h"
#include "game/ui/RedTagTypeEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

constexpr int SoundRoleTab = 50114;
constexpr int SoundArmsTab = 50115;
constexpr int SoundRefused = 10400;
constexpr int SoundCostItem = 50113;

// How one attribute row is shown: title is a text key, whole drops the fraction before the number
// is formatted, and suffix is put behind it.
struct RowSpec {
    const char* title;
    bool whole;
    const char* suffix;
};
// The order is shared: entry i names child i of propertyList, value i of RowValues and score i of
// the base row's RoleScore. Moving a row here alone would put a title over another attribute's
// number.
constexpr RowSpec Rows[RoleInfoBanner::RowCount] = {
    {"text_role_attribute_attack", true, ""},    {"text_role_attribute_hp", true, ""},
    {"text_role_attribute_defense", true, ""},   {"text_role_attribute_attackspeed", false, ""},
    {"text_role_attribute_critrate", true, "%"}, {"text_role_attribute_criticaldamage", true, "%"},
};

std::string RowText(float value, const std::string& suffix) {
    return UIExtension::GetString(value, 1) + suffix;
}

// A lookup that throws becomes null, and the banner then still shows name, level and values but
// leaves grades and skill icons as they are.
const DRNewRoleBase* BaseRow(int roleId) {
    try {
        return &DataTableUtility::GetDRRoleBaseNew(roleId);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

// With the ids {11, 12, 15}, hero 15 gives 2 and hero 13 gives -1. The result is a position, so it
// shifts when the manager's list changes.
int RoleIndexOf(int roleId) {
    const std::vector<int>& all = NewRoleManager::Instance().GetAllRoleId();
    auto it = std::find(all.begin(), all.end(), roleId);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

// ---------------------------------------------------------------- banner

void RoleInfoBanner::Init(uikit::GComponent* root, uikit::GObject* upEffectPos,
                          std::function<void(int)> openSkillPanel) {
    m_Root = root;
    m_UpEffectPos = upEffectPos;
    if (root == nullptr) return;
    SetText(root, "combatPower", LocalizedText("text_role_1_title_combat"));
    SetText(root, "level", LocalizedText("text_role_title_level"));
    SetText(root, "roleProperty", LocalizedText("text_role_1_title_attributes"));
    SetText(root, "SkillText", LocalizedText("text_role_1_btn_skill"));
    for (int i = 0; i < RowCount; ++i)
        InitPropertyList(i, Rows[i].title);
    m_SkillCtrl = childviews::ControllerOf(root, "SkillCtrl");
    for (int i = 0; i < 3; ++i) {
        // The callback gets the position in the hero's skill list, not a skill id. A button that
        // is not found leaves its slot null, so the other positions stay right.
        m_Skills[static_cast<size_t>(i)] = root->FindChild("skill_" + std::to_string(i));
        if (m_Skills[static_cast<size_t>(i)] != nullptr && openSkillPanel)
            m_Skills[static_cast<size_t>(i)]->SetClick([openSkillPanel, i] { openSkillPanel(i); });
    }
}

uikit::GComponent* RoleInfoBanner::Row(int index) const {
    auto* list = At<uikit::GComponent>(m_Root, "propertyList");
    return list != nullptr ? dynamic_cast<uikit::GComponent*>(list->FindChildAt(index)) : nullptr;
}

void RoleInfoBanner::InitPropertyList(int index, const std::string& title) {
    uikit::GComponent* row = Row(index);
    if (row == nullptr) return;
    SetText(row, "propertyName", LocalizedText(title));
    UIEffectComponent* effects = GameEntry::UIEffect();
    if (effects == nullptr) return;
    const std::pair<const char*, int> graphs[] = {
        {"effect_s", m_TextEffectId_s}, {"effect_a", m_TextEffectId_a}, {"effect_d", m_TextEffectId_d}};
    for (const auto& [name, id] : graphs) {
        auto* graph = At<uikit::GGraph>(row, name);
        if (graph == nullptr) continue;
        // The effect may arrive after the banner is gone. The callback holds a weak reference to
        // m_Alive, which dies with the banner, and checks it before touching this.
        std::weak_ptr<bool> alive = m_Alive;
        const std::string key = std::string(name) + std::to_string(index);
        effects->ShowUIEffect(id, *graph, [this, alive, key](engine::GameObject* effect) {
            if (alive.expired() || effect == nullptr) return;
            m_TextEff[key] = effect->GetComponent<engine::ParticleSystem>();
        });
    }
}

// The play is counted before the particles are looked up, so the counter also rises while the
// effect is still loading. An index outside 0 to 5 returns before it can reach the counter array.
void RoleInfoBanner::PlayTextEff(int index, int quality) {
    (void)quality;
    if (index < 0 || index >= RowCount) return;
    ++m_TextEffPlays[static_cast<size_t>(index)];
    auto it = m_TextEff.find("effect_d" + std::to_string(index));
    if (it == m_TextEff.end()) return;
    if (engine::ParticleSystem* particles = it->second.Get()) particles->Play();
}

// The attack speed attribute is shown as its reciprocal: 0.8 becomes 1.25, and 0 stays 0 instead
// of being divided by. The other five pass through unchanged. The order must stay that of Rows.
std::array<float, RoleInfoBanner::RowCount> RoleInfoBanner::RowValues(const VONewRoleInfo& data) {
    const VOAttributeInfo total = RoleFormula::GetRoleTotalAttributeInfo(data);
    const float speed = total.GetValue(AttributeTypeEnum::ATTACK_SPEED);
    return {total.GetValue(AttributeTypeEnum::ATTACK),    total.GetValue(AttributeTypeEnum::HP),
            total.GetValue(AttributeTypeEnum::DEFENSE),   speed != 0 ? 1.0f / speed : 0.0f,
            total.GetValue(AttributeTypeEnum::CRIT_RATE), total.GetValue(AttributeTypeEnum::CRIT_BOOST)};
}

std::string RoleInfoBanner::GetGrade(int it) {
    switch (it) {
    case 3:
        return LocalizedText("text_role_attribute_score_c");
    case 4:
        return LocalizedText("text_role_attribute_score_b");
    case 5:
        return LocalizedText("text_role_attribute_score_a");
    case 6:
        return LocalizedText("text_role_attribute_score_s");
    case 7:
        return LocalizedText("text_role_attribute_score_ss");
    default:
        return LocalizedText("text_role_attribute_score_d");
    }
}

void RoleInfoBanner::Refresh(const VONewRoleInfo& data, bool isupgrade, bool isUnLockSkill) {
    if (m_Root == nullptr) return;
    if (isupgrade) {
        PlayByteRunout(data);
    } else {
        // A count-up left running would go on writing over the value set in the next line.
        if (m_BattleTween) m_BattleTween.Kill();
        SetText(m_Root, "combatPower_value", std::to_string(data.RoleCE));
    }
    SetPropertyItemData(data, isupgrade);
    // Replaced only now, as PlayByteRunout and SetPropertyItemData read the former record from
    // m_Data. Set earlier, the attribute rows would start their count at its own end.
    m_Data = data;
    const DRNewRoleBase* row = BaseRow(data.RoleId);
    SetText(m_Root, "roleName", data.RoleName);
    childviews::SetUrl(m_Root, "roleType", "ui://CommonRes/c_icon_sx_" + std::to_string(data.RoleProfession));
    SetText(m_Root, "roleTypeText", data.LocationCareer);
    childviews::SetPage(At<uikit::GObject>(m_Root, "roleStar"), data.RoleStar, "starNum");
    SetText(m_Root, "levelValue_Current", std::to_string(data.RoleLevel));
    // Element 1 of RoleLevel is taken as the hero's last level. A hero on it sees the max-level
    // text; otherwise the present cap follows the slash, as in /40. The size is checked first
    // because a shorter list has no element 1.
    const bool top = row != nullptr && row->RoleLevel().size() > 1 && data.RoleLevel == row->RoleLevel()[1];
    SetText(m_Root, "leveValue_Max",
            "/" + (top ? LocalizedText("text_role_1_levelmax") : std::to_string(data.RoleMaxLevel)));
    if (isUnLockSkill || row == nullptr) return;
    const std::vector<int>& skills = row->NewRoleSkill();
    const int n = static_cast<int>(skills.size());
    // Controller pages count from 0, so three skills select page 2. The loop below stops at three,
    // the number of slots in m_Skills, even if the hero has more skills.
    childviews::SetPage(m_SkillCtrl, n - 1);
    for (int i = 0; i < std::min(n, 3); ++i) {
        uikit::GObject* button = m_Skills[static_cast<size_t>(i)];
        childviews::SetPage(button, 1);
        childviews::SetUrl(button, "skillIcon",
                           DataTableUtility::GetSkillIcon(skills[static_cast<size_t>(i)], false));
    }
}

void RoleInfoBanner::PlayByteRunout(const VONewRoleInfo& data) {
    auto* text = At<uikit::TextField>(m_Root, "combatPower_value");
    if (text == nullptr) return;
    // A count-up cut short leaves a number in between on the screen. The text is first set to the
    // combat power in m_Data, where that count was heading, and the new one then starts from
    // there.
    if (m_BattleTween) {
        text->SetText(std::to_string(m_Data ? m_Data->RoleCE : data.RoleCE));
        m_BattleTween.Kill();
    }
    char* end = nullptr;
    const std::string shown = text->Text();
    const long value = std::strtol(shown.c_str(), &end, 10);
    // The start value is read back from the text and counts only if the entire text is a number:
    // 1200 gives 1200, while an empty text or 12a gives 0.
    const int from = end != nullptr && end != shown.c_str() && *end == '\0' ? static_cast<int>(value) : 0;
    m_BattleTween = UIExtension::TweenTextValue(*text, from, data.RoleCE, CountDuration, CountDelay, "", "");
}

void RoleInfoBanner::SetPropertyItemData(const VONewRoleInfo& data, bool isupgrade) {
    const std::array<float, RowCount> current = RowValues(data);
    const std::array<float, RowCount> previous = m_Data ? RowValues(*m_Data) : current;
    const DRNewRoleBase* row = BaseRow(data.RoleId);
    for (int i = 0; i < RowCount; ++i)
        SetItemData(i, row, current[static_cast<size_t>(i)], previous[static_cast<size_t>(i)], Rows[i].whole,
                    isupgrade, Rows[i].suffix);
    // The rising-attribute labels appear where the authored marker stands in its parent.
    if (m_UpEffectPos != nullptr) {
        const VOAttributeInfo now = RoleFormula::GetRoleTotalAttributeInfo(data);
        const VOAttributeInfo before = m_Data ? RoleFormula::GetRoleTotalAttributeInfo(*m_Data) : now;
        m_UpPropertyEffectCtr.AddUpEffect(m_UpEffectPos->Parent(), {m_UpEffectPos->X(), m_UpEffectPos->Y()},
                                          now, before, isupgrade);
    }
}

void RoleInfoBanner::SetItemData(int index, const DRNewRoleBase* row, float current, float previous,
                                 bool whole, bool isupgrade, const std::string& suffix) {
    uikit::GComponent* item = Row(index);
    if (item == nullptr) return;
    // A row without a score keeps the page and grade text it had. Score 1 is page 0, so score 5
    // selects page 4.
    if (row != nullptr && index < static_cast<int>(row->RoleScore().size())) {
        const int score = row->RoleScore()[static_cast<size_t>(index)];
        childviews::SetPage(item, score - 1, "quality");
        SetText(item, "typeLevel", GetGrade(score));
    }
    auto* text = At<uikit::TextField>(item, "typeValue");
    if (text == nullptr) return;
    // Both ends are cut, not rounded: 99.9 is shown as 99. Cutting previous as well keeps the
    // count-up from starting at a fraction the row never showed.
    if (whole) {
        current = std::trunc(current);
        previous = std::trunc(previous);
    }
    // There is one count-up per text field. A running one is first put at previous, the value it
    // was heading for, and then killed, so that two tweens do not write to the same field and the
    // new count goes on from the right number.
    auto running = m_AttributeDic.find(text);
    if (running != m_AttributeDic.end()) {
        if (running->second) {
            text->SetText(RowText(previous, suffix));
            running->second.Kill();
        }
        m_AttributeDic.erase(running);
    }
    if (isupgrade) {
        m_AttributeDic[text] =
            UIExtension::TweenTextValue1(*text, previous, current, CountDuration, CountDelay, suffix, 1);
    } else {
        text->SetText(RowText(current, suffix));
    }
}

std::vector<int> RoleInfoBanner::GetRedTagId(int roleindex) const {
    return {CommonUtilityUI::RoleId2RedTagId(roleindex, RedTagTypeEnum::RoleInfoPanlSkillItem1),
            CommonUtilityUI::RoleId2RedTagId(roleindex, RedTagTypeEnum::RoleInfoPanlSkillItem2),
            CommonUtilityUI::RoleId2RedTagId(roleindex, RedTagTypeEnum::RoleInfoPanlSkillItem3)};
}

std::vector<uikit::GObject*> RoleInfoBanner::GetRedTagObj() const {
    std::vector<uikit::GObject*> objects;
    for (uikit::GObject* skill : m_Skills)
        objects.push_back(At<uikit::GObject>(skill, "redTag"));
    return objects;
}

uikit::GObject* RoleInfoBanner::GetSkillPos(int index) const {
    return index >= 0 && index < 3 ? m_Skills[static_cast<size_t>(index)] : nullptr;
}

// Stops the tweens so that they no longer write to text fields that may go away. m_Data is kept,
// so a later upgrade still has a value to start from.
void RoleInfoBanner::Disable() {
    m_UpPropertyEffectCtr.RemoveAllEffect();
    for (auto& [text, tween] : m_AttributeDic)
        if (tween) tween.Kill();
    m_AttributeDic.clear();
    if (m_BattleTween) m_BattleTween.Kill();
}

// ---------------------------------------------------------------- paging list

void RoleSwitchList::Init(uikit::ListView* root, std::function<void(int)> callback) {
    m_Root = root;
    OnSwitch = std::move(callback);
    if (m_Root != nullptr)
        m_Root->SetItemRenderer([this](int index, uikit::GObject* item) { RenderItem(index, item); });
}

void RoleSwitchList::Refresh(std::vector<int> roles, int current) {
    // Both fields are set before the item count, as RenderItem reads them. The switch callback is
    // not called from here.
    m_Roles = std::move(roles);
    m_Current = current;
    if (m_Root != nullptr) m_Root->SetItemCount(static_cast<int>(m_Roles.size()));
}

void RoleSwitchList::RenderItem(int index, uikit::GObject* item) {
    if (item == nullptr || index < 0 || index >= static_cast<int>(m_Roles.size())) return;
    const int roleId = m_Roles[static_cast<size_t>(index)];
    item->SetName("Role_" + std::to_string(roleId));
    childviews::SetUrl(item, "icon.icon", "ui://Icon_Role/img_role_" + std::to_string(roleId) + "1");
    item->SetData(roleId);
    item->SetClick([this, roleId] {
        m_Current = roleId;
        RereshItem();
    });
    childviews::SetPage(item, roleId == m_Current ? 1 : 0, "select");
    if (roleId == m_Current && m_Root != nullptr) m_Root->ScrollTo(index);
}

// Steps around the list in a ring. With five heroes, -1 from index 0 gives -1 and wraps to 4; +1
// from index 4 gives 5 and wraps to 0. A current hero that is not listed counts as index -1, so +1
// leads to the first hero and -1 to the last. A larger step past an end lands on the opposite end,
// not on a counted remainder.
void RoleSwitchList::SingleSwitch(int n) {
    if (m_Roles.empty()) return;
    auto it = std::find(m_Roles.begin(), m_Roles.end(), m_Current);
    const int i = it == m_Roles.end() ? -1 : static_cast<int>(it - m_Roles.begin());
    const int last = static_cast<int>(m_Roles.size()) - 1;
    int j = i + n;
    if (j < 0) j = last;
    if (j > last) j = 0;
    m_Current = m_Roles[static_cast<size_t>(j)];
    RereshItem();
}

void RoleSwitchList::RereshItem() {
    if (m_Root != nullptr) {
        for (int k = 0; k < m_Root->ChildCount(); ++k) {
            uikit::GObject* cell = m_Root->ChildAt(k);
            const bool selected =
                k < static_cast<int>(m_Roles.size()) && m_Roles[static_cast<size_t>(k)] == m_Current;
            childviews::SetPage(cell, selected ? 1 : 0, "select");
            if (selected) m_Root->ScrollTo(k);
        }
    }
    // Id 0 stands for no hero and is not reported. The callback comes last, after the cells are
    // marked.
    if (m_Current != 0 && OnSwitch) OnSwitch(m_Current);
}

std::vector<int> RoleSwitchList::GetRedTag() const {
    std::vector<int> ids;
    for (int roleId : m_Roles)
        ids.push_back(
            CommonUtilityUI::RoleId2RedTagId(RoleIndexOf(roleId), RedTagTypeEnum::TopRoleSwitchBtn));
    return ids;
}

std::vector<uikit::GObject*> RoleSwitchList::GetRedTagObj() const {
    std::vector<uikit::GObject*> objects;
    // A hero whose cell does not exist gets null instead of being left out; dropping it would
    // shift the later dots to the wrong ids.
    for (size_t k = 0; k < m_Roles.size(); ++k)
        objects.push_back(m_Root != nullptr
                              ? At<uikit::GObject>(m_Root->FindChildAt(static_cast<int>(k)), "effect.effect")
                              : nullptr);
    return objects;
}

// ---------------------------------------------------------------- bottom switch

void RoleBottomPanel::Init(uikit::GComponent* root, std::function<void(int)> panelSwitch) {
    m_Root = root;
    m_PanelSwitch = std::move(panelSwitch);
    if (root == nullptr) return;
    m_BottomControl = childviews::ControllerOf(root, "BottomControl");
    m_UnLock = childviews::ControllerOf(root, "UnLock");
    m_RoleBtn = root->FindChild("roleBtn");
    m_ArmsBtn = root->FindChild("armsBtn");
    SetText(root, "roleBtn", LocalizedText("text_role_btn_role"));
    SetText(root, "armsBtn", LocalizedText("text_role_btn_weapon"));
    if (m_RoleBtn != nullptr) m_RoleBtn->SetClick([this] { RoleBtn(); });
    if (m_ArmsBtn != nullptr) m_ArmsBtn->SetClick([this] { ArmsBtn(); });
    if (uikit::GObject* mask = root->FindChild("weaponMask")) mask->SetClick([this] { MaskBtn(); });
}

void RoleBottomPanel::Refresh(int currentRole) {
    (void)currentRole;
    childviews::SetPage(m_BottomControl, 0);
    const IWeaponGrowthUnlock* weapons = IWeaponGrowthUnlock::Current();
    childviews::SetPage(m_UnLock, weapons != nullptr && weapons->IsWeaponGrowthUnlocked() ? 1 : 0);
}

// Selects its own button first, then tells the form. The numbers 0 for the hero page and 1 for the
// weapon page are shared with the form's panelSwitch controller.
void RoleBottomPanel::RoleBtn() {
    childviews::SetPage(m_BottomControl, 0);
    PlayFormSound(SoundRoleTab);
    if (m_PanelSwitch) m_PanelSwitch(0);
}

void RoleBottomPanel::ArmsBtn() {
    // Page 0 of UnLock means locked, as set in Refresh. The tap is then ignored without a word;
    // the click on weaponMask explains the lock through MaskBtn.
    if (m_UnLock == nullptr || m_UnLock->SelectedIndex() == 0) return;
    childviews::SetPage(m_BottomControl, 1);
    PlayFormSound(SoundArmsTab);
    if (m_PanelSwitch) m_PanelSwitch(1);
}

void RoleBottomPanel::MaskBtn() {
    PlayFormSound(SoundRefused);
    CommonUtilityUI::FlyUIText(LocalizedText("text_main_prompt_unlock1", "1-10"));
}

std::vector<int> RoleBottomPanel::GetRedTag(int roleIdIndex) const {
    return {CommonUtilityUI::RoleId2RedTagId(roleIdIndex, RedTagTypeEnum::RoleSwitchBtn),
            CommonUtilityUI::RoleId2RedTagId(roleIdIndex, RedTagTypeEnum::WeaponSwitchBtn)};
}

std::vector<uikit::GObject*> RoleBottomPanel::GetRedTagObj() const {
    return {At<uikit::GObject>(m_RoleBtn, "effect.effect"), At<uikit::GObject>(m_ArmsBtn, "effect.effect")};
}

// ---------------------------------------------------------------- cost item

void RoleEquipConsumeItem::Init(uikit::GComponent* ui) {
    ItemBase::Init(ui);
    // The shared reward item's count is plain text, while a cost shows its held count coloured: without
    // mark-up the colour tags would be shown as they are written.
    if (m_Amount != nullptr) m_Amount->SetMarkup(true);
    if (ui != nullptr) ui->SetClick([this] { OnClick(); });
}

void RoleEquipConsumeItem::SetShow(const VOItemInfo& vOItemInfo) {
    SetShow(RewardUtility::VOItemInfoToVOUIItemInfo(vOItemInfo));
}

void RoleEquipConsumeItem::SetShow(const VOUIItemInfo& data) {
    // The copy comes first because SetItemShow and OnClick read the stored item, not the argument.
    m_VOItemInfo = data;
    SetItemType(data, 0);
    SetItemShow();
}

// Can be called again to show a new held count: that is read from the item manager each time,
// while the needed count comes from the stored item.
void RoleEquipConsumeItem::SetItemShow() {
    const int held = ItemManager::Instance().GetItemNum(m_VOItemInfo.ID);
    const int needed = m_VOItemInfo.Number();
    if (m_IconBG != nullptr) m_IconBG->SetUrl(FrameUrl(m_VOItemInfo.Quality));
    if (m_PropIcon != nullptr) m_PropIcon->SetUrl(m_VOItemInfo.Icon);
    SetQuality(m_VOItemInfo.Quality);
    if (m_Amount == nullptr) return;
    const std::string heldText = m_VOItemInfo.ID == static_cast<int>(ItemIdEnum::Diamond)
                                     ? std::to_string(held)
                                     : UIExtension::GetString(static_cast<float>(held), 0);
    // Just the held count is coloured. Holding 4 of 5 turns it red, 5 of 5 does not, since exactly
    // enough will do.
    m_Amount->SetText(TextUtility::FGUIChangeTextColor(held < needed ? "#9d1818" : "#E1DCCE", heldText) +
                      "/" + std::to_string(needed));
}

void RoleEquipConsumeItem::OnClick() {
    if (UIExtension::HasUIForm(GameEntry::UI(), UIFormId::PropInfoForm)) return;
    PlayFormSound(SoundCostItem);
    PropInfoFormData data = PropInfoFormData::Plain(m_VOItemInfo);
    data.CloseForms = {UIFormId::RoleEquipCultivateForm};
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PropInfoForm, std::any(data));
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    if (test != nullptr && test->IsTestData)
        ItemManager::Instance().AddItem(m_VOItemInfo.ID, 1000000, "测试");
}

} // namespace game
