/*
 * Shows one weapon as a row of looks, each bound to a cell of the list. The form's OnOpen copies
 * the weapon and hero, sizes the list, then gives each cell a WeaponItem panel, created on first
 * use and found again through m_Entries. WeaponItem turns its position into a look star and
 * derives the icon, name, equipped mark and lock from that star and the weapon's own. It passes
 * the look star on to its WeaponDetails panel, whose list renderer draws the unlock tips. Children
 * are looked up in OnInitUI and used from OnInitLogic onwards, with null checks throughout for
 * views that lack them.
 */
#include "game/ui/role/WeaponUpgradeGalleryForm.h"

#include <iterator>
#include <string>

#include "framework/Log.h"
#include "game/data/heroes/DRNewWeaponStar.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/role/RolePopupParts.h"
#include "game/ui/role/WeaponUpgradeGalleryData.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

namespace {

uikit::Controller* ControllerOf(uikit::GComponent* root, const char* name) {
    return root != nullptr ? root->GetController(name) : nullptr;
}

// A controller the view does not have is skipped, so callers pass lookup results straight in.
void Select(uikit::Controller* c, int page) {
    if (c != nullptr) c->SetSelectedIndex(page);
}

// The weapon's star row at phase 0, or null (with a warning naming the keys) when the table has none.
const DRNewWeaponStar* StarRow(int weaponId, int star) {
    // A linear search through the table; the first row that matches weapon, star and phase wins.
    for (const DRNewWeaponStar* row : DataTableUtility::GetAllDRNewWeaponStar())
        if (row != nullptr && row->WeaponId() == weaponId && row->WeaponStar() == star &&
            row->WeaponStarPhase() == 0)
            return row;
    fw::Log::Warning(
        "WeaponUpgradeGalleryForm: NewWeaponStar has no row for weapon {0}, star {1}, phase 0; the "
        "entry shows no name",
        weaponId, star);
    return nullptr;
}

} // namespace

// ---- Details ----

void WeaponDetails::OnInitUI(uikit::GComponent* root) {
    m_WeaponSkillNameText = childviews::At<uikit::TextField>(root, "WeaponSkillNameText");
    m_WeaponDescribeText = childviews::At<uikit::TextField>(root, "WeaponDescribeText");
    m_UnlockTipsList = childviews::At<uikit::ListView>(root, "UnlockTipsList");
}

void WeaponDetails::OnInitLogic() {
    // The renderer captures this panel and reads its fields when called, so it shows whatever
    // SetInfo stored last.
    if (m_UnlockTipsList != nullptr)
        m_UnlockTipsList->SetItemRenderer([this](int i, uikit::GObject* item) { RenderTip(i, item); });
}

void WeaponDetails::SetInfo(const VONewWeaponInfo& info, int roleId, int star) {
    m_Data = info;
    m_RoleId = roleId;
    m_Star = star;
    if (m_WeaponSkillNameText != nullptr)
        m_WeaponSkillNameText->SetText(LocalizedText("text_role_weaponskills"));
    if (m_WeaponDescribeText != nullptr) m_WeaponDescribeText->SetText(m_Data.GetWeaponDesc(m_RoleId));
    // Comes after the fields are stored, because RenderTip reads m_Star and m_RoleId while drawing
    // the items.
    if (m_UnlockTipsList != nullptr) m_UnlockTipsList->SetItemCount(TipCount);
}

void WeaponDetails::RenderTip(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr) return;
    // Indexes 0, 1 and 2 give stars 1, 3 and 5.
    const int tipStar = 2 * index + 1;
    // Compares with the star of the look, not of the weapon: the star-3 look puts tips 1 and 3 on
    // page 1 and tip 5 on page 0.
    childviews::SetPage(com, m_Star >= tipStar ? 1 : 0, "UnlockCtrl");
    // The key joins hero and tip star: hero 12 with index 1 reads text_sp_weapon_12_3.
    childviews::SetText(
        com, "text",
        LocalizedText("text_sp_weapon_" + std::to_string(m_RoleId) + "_" + std::to_string(tipStar)));
}

// ---- Entry ----

int WeaponItem::StarOfEntry(int index) {
    // Position 2 gives star 3; a position outside the table gives 0, the same star as the first
    // entry.
    return index >= 0 && index < static_cast<int>(std::size(EntryStars)) ? EntryStars[index] : 0;
}

void WeaponItem::OnInitUI(uikit::GComponent* root) {
    m_WeaponIcon = childviews::At<uikit::Loader>(root, "WeaponIcon");
    if (auto* banner = childviews::At<uikit::GComponent>(root, "StarBanner"))
        m_StarBanner = banner->ControllerAt(0);
    m_WeaponText = childviews::At<uikit::TextField>(root, "WeaponText");
    m_TipsText = childviews::At<uikit::TextField>(root, "TipsText");
    m_WeaponDetails = childviews::At<uikit::GComponent>(root, "WeaponDetails");
    m_ShowDetailsCtrl = ControllerOf(root, "ShowDetailsCtrl");
    m_EquipCtrl = ControllerOf(root, "EquipCtrl");
    m_UnlockCtrl = ControllerOf(root, "UnlockCtrl");
    m_ColorAndSizeCtrl = ControllerOf(root, "ColorAndSizeCtrl");
    if (root != nullptr) root->SetClick([this] { ToggleDetails(); });
}

void WeaponItem::OnInitLogic() {
    // Starts collapsed; this needs the controller that OnInitUI looked up.
    ShowDetails(false);
    // Two fields differ by one capital: m_WeaponDetails is the view component, m_weaponDetails the
    // logic panel built on it. The panel pointer stays null when the view has no such component.
    if (m_WeaponDetails != nullptr) m_weaponDetails = &AddPanel<WeaponDetails>(m_WeaponDetails);
}

void WeaponItem::SetInfo(const VONewWeaponInfo& info, int roleId, int index) {
    m_Data = info;
    m_Index = index;
    // Set before everything below, since the table row, details, icon, banner and both marks
    // depend on it.
    m_CurStar = StarOfEntry(index);
    m_WeaponStar = StarRow(info.WeaponId, m_CurStar);
    if (m_weaponDetails != nullptr) m_weaponDetails->SetInfo(info, roleId, m_CurStar);
    // The icon name ends in weapon id and look star: weapon 7 in the star-3 look uses
    // icon_piece_weapon_7_3.
    if (m_WeaponIcon != nullptr)
        m_WeaponIcon->SetUrl(DataTableUtility::UiItemUrl("Icon_Equip", "icon_piece_weapon_" +
                                                                           std::to_string(info.WeaponId) +
                                                                           "_" + std::to_string(m_CurStar)));
    Select(m_StarBanner, m_CurStar);
    if (m_WeaponText != nullptr) {
        // Both tests must pass before front() is called, as it needs a non-empty list; otherwise
        // the name is left blank.
        const bool named = m_WeaponStar != nullptr && !m_WeaponStar->WeaponAssetId().empty();
        m_WeaponText->SetText(
            named ? LocalizedText("text_name_weapon_" + std::to_string(m_WeaponStar->WeaponAssetId().front()))
                  : std::string());
    }
    if (m_TipsText != nullptr) m_TipsText->SetText(LocalizedText("text_Pokedex_equipped"));
    // A cell reused on a later opening may still be expanded from the last one.
    ShowDetails(false);
    Select(m_EquipCtrl, IsEquip() ? 1 : 0);
    // Page 1 means locked: a weapon at star 2 has looks 0 and 1 open and looks 3 and 5 locked.
    Select(m_UnlockCtrl, m_Data.WeaponStar < m_CurStar ? 1 : 0);
    Select(m_ColorAndSizeCtrl, m_Index);
}

bool WeaponItem::IsEquip() const {
    const int star = m_Data.WeaponStar;
    // Between two looks the lower one counts as worn: weapon star 4 matches the star-3 look, while
    // the star-5 look needs exactly 5.
    if (m_CurStar == 1) return star == 1 || star == 2;
    if (m_CurStar == 3) return star == 3 || star == 4;
    return star == m_CurStar;
}

void WeaponItem::ToggleDetails() {
    ShowDetails(!isShowDetails);
}

void WeaponItem::ShowDetails(bool shown) {
    isShowDetails = shown;
    Select(m_ShowDetailsCtrl, shown ? 1 : 0);
}

// ---- Gallery ----

void WeaponUpgradeGalleryForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    childviews::OnClick(UI, "close", [this] { Close(); });
    if (auto* title = childviews::At<uikit::Loader>(UI, "TitleLoader"))
        title->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("wqtj_bg_biaoti"));
    m_WeaponList = childviews::At<uikit::ListView>(UI, "WeaponList");
}

void WeaponUpgradeGalleryForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    // Bound after the preload check, so a preloading open leaves this button alone.
    childviews::OnClick(UI, "CloseBtn", [this] { Close(); });
    const auto* data = std::any_cast<WeaponUpgradeGalleryData>(&userData);
    // Returning here leaves the stored weapon and the existing entries as they were.
    if (data == nullptr) {
        fw::Log::Error("WeaponUpgradeGalleryForm: opened without the weapon to show");
        return;
    }
    m_Data = data->VoNewWeaponInfo;
    m_RoleId = data->roleId;
    if (m_WeaponList == nullptr) return;
    // The list is sized first so that the loop has cells to fetch.
    m_WeaponList->SetItemCount(EntryCount);
    for (int i = 0; i < EntryCount; ++i) {
        uikit::GObject* cell = m_WeaponList->ChildAt(i);
        if (cell == nullptr || cell->AsCom() == nullptr) continue;
        // One entry per cell for the form's life: a cell shown again gets its entry's new data.
        WeaponItem*& entry = m_Entries[cell];
        // Indexing the map adds a null pointer for a new cell, and entry is a reference to that
        // slot, so the assignment below also records the panel in m_Entries.
        if (entry == nullptr) {
            entry = &AddPanel<WeaponItem>(cell->AsCom());
            entry->BindCallbackWithObject("SetScroll", [this](const std::any& value) { SetScroll(value); });
        }
        entry->SetInfo(m_Data, m_RoleId, i);
    }
}

void WeaponUpgradeGalleryForm::SetScroll(const std::any& value) {
    if (m_WeaponList == nullptr) return;
    // Takes a float exactly; an any holding an int or double is ignored.
    if (const auto* y = std::any_cast<float>(&value)) m_WeaponList->SetScrollPosY(*y);
}

WeaponItem* WeaponUpgradeGalleryForm::Entry(int index) const {
    if (m_WeaponList == nullptr) return nullptr;
    // Uses find rather than indexing, so asking for an unknown cell adds nothing to the map and
    // gives null.
    const auto found = m_Entries.find(m_WeaponList->FindChildAt(index));
    return found != m_Entries.end() ? found->second : nullptr;
}

} // namespace game
