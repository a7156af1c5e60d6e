#pragma once
// The hero page of the main menu (form 207): the heroes owned and, under a title, the heroes not yet
// owned that the player may see, both filtered by the profession tab. An owned hero opens the hero
// cultivation form on that hero with the shown owned heroes to page through; one not owned opens it as
// a preview. The entry animation plays only at opening; hero events rebuild the lists.
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/UIFormBase.h"
#include "game/ui/UIPanelLogicBase.h"
#include "tween/Sequence.h"

namespace uikit {
class Controller;
class GObject;
class ListView;
class TextField;
} // namespace uikit

namespace game {

// The four profession tabs: a tap selects its page and calls "ItemClick" with its filter.
class RoleFormTabBar : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    // The filter of each tab, in tab order (0 all).
    static constexpr int Filters[4] = {0, 2, 3, 1};

    void OnInitUI(uikit::GComponent* root) override;
    void OnBtn1Click() { OnTab(0); }
    void OnBtn2Click() { OnTab(1); }
    void OnBtn3Click() { OnTab(2); }
    void OnBtn4Click() { OnTab(3); }

private:
    void OnTab(int page);
    uikit::Controller* m_CtrlShow = nullptr;
};

// One cell of either list, bound to one hero; a tap calls "ItemClick" with the hero id.
class RoleFormRoleItem : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;

    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(bool isUnlock, const VONewRoleInfo& voNewRoleInfo);
    void UpdateUI();
    void OnItemClick();
    int RoleId() const { return m_VORoleInfo ? m_VORoleInfo->RoleId : 0; }

private:
    std::optional<VONewRoleInfo> m_VORoleInfo;
    bool m_IsUnlock = false;
};

class RoleForm : public UIFormBase {
public:
    // The cell's entry: it fades in over 0.03 s and grows to 1.2 over 0.02 s at (n + 1) x 0.03 s, then
    // settles to 1 over 0.01 s.
    static constexpr float CellStep = 0.03f;

    RoleForm();
    RoleForm(const RoleForm& other);
    ~RoleForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void UpdateUI(int index);
    // Whether a hero not owned may be listed now (the gift and purchase heroes wait for their offers).
    static bool IsLockRoleShown(int roleId);

    const std::vector<VONewRoleInfo>& UnlockRoleInfoList() const { return m_UnlockRoleInfoList; }
    const std::vector<VONewRoleInfo>& LockRoleInfoList() const { return m_LockRoleInfoList; }
    int NowType() const { return m_NowType; }

    void OnUnlockClickItem(int roleId);
    void OnLockClickItem(int roleId);

private:
    GameEventSubscriptions::HandlerList Handlers();
    void RefreshAllRoleInfos();
    void RefreshRoleInfosByProfession(int roleProfession);
    void DealLockRole(std::vector<VONewRoleInfo> list);
    void OnUnlockItemRenderer(int index, uikit::GObject* item);
    void OnLockItemRenderer(int index, uikit::GObject* item);
    void RenderCell(int index, uikit::GObject* item, bool unlocked);
    std::vector<int> GetRoleRedTag() const;
    std::vector<uikit::GObject*> GetRoleRedTagObj() const;
    void AddRoleRedTag();
    void RemoveRoleRedTag();
    void OnRoleChanged(const fw::GameEventArgs& e, bool breakThrough);
    // Rebuilds the lists for the filter and binds their red dots.
    void RebuildAndBind(int index);

    std::vector<VONewRoleInfo> m_UnlockRoleInfoList;
    std::vector<VONewRoleInfo> m_LockRoleInfoList;
    int m_NowType = 0;
    int m_AniIndex = 0;
    bool m_IsOpen = false;
    tween::Sequence m_UnlockSQ;
    tween::Sequence m_LockSQ;
    uikit::ListView* m_UnlockedList = nullptr;
    uikit::ListView* m_LockedList = nullptr;
    uikit::Controller* m_TitleShow = nullptr;
    RoleFormTabBar* m_TabBar = nullptr;
    std::vector<std::unique_ptr<RoleFormRoleItem>> m_Items;
    std::vector<int> m_BoundRedTags;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
