#pragma once
// Form 281, one hero's relics: the hero list, the hero's grids (locked with their level and price,
// empty, or holding a relic), the talents of the worn relics, and the hero's relic bag. A relic is
// worn by picking it in the bag, then a grid; the combat power's change shows in a tip. Only the relic
// manager changes anything; the form redraws on its events.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/relics/RelicViews.h"
#include "game/relics/ui/RelicWidgets.h"
#include "game/ui/FGuiForm.h"
#include "tween/Tween.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Controller;
class GComponent;
class GObject;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class RelicWearMainPanel {
public:
    using RelicClick = std::function<void(const VORelicItemInfo&, bool worn)>;
    // The combat power counts to its new value in this time.
    static constexpr float CombatCountTime = 1.f;

    ~RelicWearMainPanel();
    void Init(uikit::GComponent* root, RelicClick onRelicClick, std::function<void()> onReturn);
    void Open(const RelicWearFormData& data);
    void Close();

    // Enters the selection mode with the relic; false (and the toast "text_equip_hint") when none of
    // the hero's grids is open.
    bool OpenSelectRelicPanel(const VORelicItemInfo& data);
    void OnWearRelic(const VORelicGridInfo& grid);
    void OnCancelSelectRelicWear();
    void OnRoleSwitch(int roleId);
    void OnUnlockGridBtn(int gridId);
    void OnInfoBtn();
    void OnAllUpBtn();
    void OnBagRelicItemClick(int index);
    void OnGridRelicItemClick(int index);
    // After a wear, a take-off or a level-up: the combat-power tip, the bag and the grids.
    void OnRelicChanged();
    void OnRelicUnlock();
    void OpenCombatPowerTip();

    int CurrentRole() const { return m_CurrentRole; }
    bool InSelection() const;
    uikit::GComponent* Root() const { return m_Root; }
    uikit::ListView* GridList() const { return m_GridList; }
    uikit::ListView* BagList() const { return m_BagList; }
    uikit::TextField* CombatTotal() const { return m_CombatTotal; }
    uikit::TextField* CombatChange() const { return m_CombatChange; }
    int CombatTipPage() const;
    int OriginalCombatPower() const { return m_OriginalCombatPower; }
    const std::vector<VOBagRelicItemInfo>& Bag() const { return m_AllRelic; }

private:
    void RefreshRelicBagPanel();
    void RefreshGridPanel(bool unSubcribe);
    void CloseSelectRelicPanel();
    void SetGridsSelect(int page);
    void BindRoleRedTags(bool on);
    void BindAllUpRedTag(bool on);
    void BindTalentRedTags(bool on);
    int RoleRedTagId(int roleId, int kind) const;
    void OnRoleListRender(int index, uikit::GObject* item);
    void OnRelicGridListRender(int index, uikit::GObject* item);
    void OnTalentListRender(int index, uikit::GObject* item);
    void OnRelicBagListRender(int index, uikit::GObject* item);
    RelicItem& Pooled(std::map<uikit::GObject*, RelicItem>& pool, uikit::GObject* entry);

    uikit::GComponent* m_Root = nullptr;
    RelicClick m_OnRelicClick;
    int m_CurrentRole = 0;
    uikit::Controller* m_CurrentRoleCtrl = nullptr;
    std::vector<uikit::GObject*> m_RoleRedTagObj;
    std::map<int, uikit::GObject*> m_RelicTalentRedTagObj;
    std::map<uikit::GObject*, RelicItem> m_GridRelicItemPool;
    std::map<uikit::GObject*, RelicItem> m_BagRelicItemPool;
    std::vector<VORelicRoleInfo> m_RoleIdList;
    std::optional<VORelicWearInfo> m_GridData;
    std::vector<VOBagRelicItemInfo> m_AllRelic;
    std::optional<VORelicItemInfo> m_SelectRelic;
    int m_OriginalCombatPower = 0;
    bool m_AllUpBound = false;

    uikit::Controller* m_SelectCtrl = nullptr;
    uikit::Controller* m_BagCtrl = nullptr;
    uikit::Controller* m_TalentTitleCtrl = nullptr;
    uikit::Transition* m_OpenAnim = nullptr;
    uikit::Transition* m_TipAnim = nullptr;
    uikit::ListView* m_RoleList = nullptr;
    uikit::ListView* m_TalentList = nullptr;
    uikit::ListView* m_GridList = nullptr;
    uikit::ListView* m_BagList = nullptr;
    uikit::GComponent* m_CombatTip = nullptr;
    uikit::TextField* m_CombatTotal = nullptr;
    uikit::TextField* m_CombatChange = nullptr;
    RelicItem m_SelectItem;
    float m_CountValue = 0.f;
    tween::Tween m_CountTween;
};

class RelicWearForm : public FGuiForm {
public:
    // The mall's page of the diamond offers, where a short grid purchase leads.
    static constexpr int MallDiamondTarget = 3;

    RelicWearForm();
    RelicWearForm(const RelicWearForm& other);
    ~RelicWearForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OpenSelectRelicPanel(const VORelicItemInfo& data);
    void OpenRelicLevelUpPopupPanel(const VORelicPropertyInfo& data);

    RelicWearMainPanel& MainPanel() { return m_MainPanel; }
    RelicWearInfoPopupPanel& InfoPopup() { return m_RelicInfoPopupPanel; }
    RelicLevelUpPopupPanel& LevelUpPopup() { return m_RelicLevelUpPopupPanel; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnRelicChanged(void* sender, const fw::GameEventArgs& e);
    void OnRelicLevelUp(void* sender, const fw::GameEventArgs& e);
    void OnRelicUnlock(void* sender, const fw::GameEventArgs& e);

    RelicWearMainPanel m_MainPanel;
    RelicWearInfoPopupPanel m_RelicInfoPopupPanel;
    RelicLevelUpPopupPanel m_RelicLevelUpPopupPanel;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
