#pragma once
// Form 251, the weapon gallery: the weapon's four looks by star (0, 1, 3 and 5), each marked equipped
// when it is the look the weapon wears and locked while the weapon's star is below it, with what each
// star unlocks behind a tap.
#include <any>
#include <map>

#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/UIFormBase.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class Controller;
class GObject;
class ListView;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class DRNewWeaponStar;

// What a look's star unlocks: three tips, tip i for star 2i + 1, lit once the look's star reaches it.
class WeaponDetails : public UIPanelLogicBase {
public:
    static constexpr int TipCount = 3;

    explicit WeaponDetails(uikit::GComponent* root) : UIPanelLogicBase(root) {}
    void OnInitUI(uikit::GComponent* root) override;
    void OnInitLogic() override;
    void SetInfo(const VONewWeaponInfo& info, int roleId, int star);

    uikit::ListView* UnlockTipsList() const { return m_UnlockTipsList; }

private:
    void RenderTip(int index, uikit::GObject* item);

    uikit::TextField* m_WeaponSkillNameText = nullptr;
    uikit::TextField* m_WeaponDescribeText = nullptr;
    uikit::ListView* m_UnlockTipsList = nullptr;
    VONewWeaponInfo m_Data;
    int m_RoleId = 0;
    int m_Star = 0;
};

// One look of the gallery; a tap shows or hides its details.
class WeaponItem : public UIPanelLogicBase {
public:
    // The star of each entry position.
    static constexpr int EntryStars[] = {0, 1, 3, 5};
    static int StarOfEntry(int index);

    explicit WeaponItem(uikit::GComponent* root) : UIPanelLogicBase(root) {}
    void OnInitUI(uikit::GComponent* root) override;
    void OnInitLogic() override;
    void SetInfo(const VONewWeaponInfo& info, int roleId, int index);
    // The look is the one the weapon wears: the star-1 look stands for stars 1 and 2, the star-3 look
    // for stars 3 and 4, the others only for their own star.
    bool IsEquip() const;
    void ToggleDetails();

    WeaponDetails* Details() const { return m_weaponDetails; }
    bool IsShowDetails() const { return isShowDetails; }

private:
    void ShowDetails(bool shown);

    uikit::Loader* m_WeaponIcon = nullptr;
    uikit::Controller* m_StarBanner = nullptr;
    uikit::TextField* m_WeaponText = nullptr;
    uikit::TextField* m_TipsText = nullptr;
    uikit::GComponent* m_WeaponDetails = nullptr;
    uikit::Controller* m_ShowDetailsCtrl = nullptr;
    uikit::Controller* m_EquipCtrl = nullptr;
    uikit::Controller* m_UnlockCtrl = nullptr;
    uikit::Controller* m_ColorAndSizeCtrl = nullptr;
    WeaponDetails* m_weaponDetails = nullptr;
    bool isShowDetails = false;
    VONewWeaponInfo m_Data;
    const DRNewWeaponStar* m_WeaponStar = nullptr;
    int m_CurStar = 0;
    int m_Index = 0;
};

class WeaponUpgradeGalleryForm : public UIFormBase {
public:
    static constexpr int EntryCount = 4;

    WeaponUpgradeGalleryForm() = default;
    WeaponUpgradeGalleryForm(const WeaponUpgradeGalleryForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    // User data: a WeaponUpgradeGalleryData.
    void OnOpen(const std::any& userData) override;
    // Scrolls the list to the vertical position (a float), animated.
    void SetScroll(const std::any& value);

    // The entry over the list's item at the position (null past the four).
    WeaponItem* Entry(int index) const;
    uikit::ListView* WeaponList() const { return m_WeaponList; }

private:
    uikit::ListView* m_WeaponList = nullptr;
    std::map<const uikit::GObject*, WeaponItem*> m_Entries;
    VONewWeaponInfo m_Data;
    int m_RoleId = 0;
};

} // namespace game
