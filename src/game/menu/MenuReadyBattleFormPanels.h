#pragma once
// The panels of the ready-battle form: the title, the bottom buttons, the monsters (a boss card or a
// monster list), the rewards, the title of the hero team, the hero team and the hero library with its
// scaling carousel. They hold no game state: the form gives them their data and takes their clicks
// through the panel callbacks.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/BattleModeEnum.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/menu/MenuReadyBattleFormRoleItem.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class Controller;
class GObject;
class ListView;
class Loader;
class TextField;
} // namespace uikit

namespace game {

struct VOStageInfo;

class MenuReadyBattleFormTitlePanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(const VOStageInfo& stage);

private:
    uikit::TextField* m_TitleText = nullptr;
};

class MenuReadyBattleFormBottomPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    // The buttons' page: 0 outside the story, 2 while its first team shows, 1 while its second does.
    void SetInfo(int page);

private:
    uikit::Controller* m_BtnShowCtrl = nullptr;
};

// One monster of the monster list: its icon and, for a boss or an elite, the boss mark.
class MenuReadyBattleFormEnemyItem {
public:
    static void Draw(uikit::GComponent& item, int monsterId);
};

// The boss card: the boss's icon, name and description.
class MenuReadyBattleFormMonsterDetailPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(int monsterId);
};

class MenuReadyBattleFormMonsterPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(const std::vector<int>& monsterIdList, const std::string& powerNum);
    void SetInfo(int monsterId, const std::string& powerNum);

    std::vector<int> m_MonsterIdList;
    int m_MonsterId = 0;

private:
    uikit::ListView* m_MonsterList = nullptr;
    uikit::Controller* m_MonsterInfoCtrl = nullptr;
    uikit::TextField* m_PowerText = nullptr;
    MenuReadyBattleFormMonsterDetailPanel* m_Detail = nullptr;
};

class MenuReadyBattleFormRewardsPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(const VOStageInfo& stage, bool showNumber);
    // A hero opens its cultivation form, an ordinary item its information form; others do nothing.
    void OnItemClick(const VOUIItemInfo& item);

    bool m_ShowNumber = true;
    std::vector<VOUIItemInfo> m_VOItemInfos;

private:
    void DrawItem(int index, uikit::GObject* item);
    uikit::ListView* m_RewardsList = nullptr;
};

class MenuReadyBattleFormTeamTitlePanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    // mode: 0 normal, 1 story.
    void SetInfo(int mode, int curTeamIndex, int teamBattlePower, bool isLessTargetBattlePower);

private:
    uikit::TextField* m_PowerText = nullptr;
    uikit::TextField* m_TipsText = nullptr;
    uikit::Controller* m_TeamTitleCtrl = nullptr;
    uikit::Controller* m_TeamTagCtrl = nullptr;
    uikit::Controller* m_CombatPowerCtrl = nullptr;
};

// The role cells a list draws, one per list child, made on first draw and reused.
class MenuReadyBattleFormRoleCells {
public:
    MenuReadyBattleFormRoleItem& For(uikit::GObject* child);

private:
    std::map<uikit::GObject*, std::unique_ptr<MenuReadyBattleFormRoleItem>> m_Cells;
};

class MenuReadyBattleFormTeamPanel : public UIPanelLogicBase {
public:
    using IsRecommendFunc = std::function<bool(int roleId)>;
    using GetRoleTopModeFunc = std::function<int(int roleId)>;

    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(std::vector<std::optional<VONewRoleInfo>> roleInfoList, bool isShowTips,
                 GetRoleTopModeFunc getRoleTopModeFunc, IsRecommendFunc recommendFunc);
    void ResetOrder(std::vector<std::optional<VONewRoleInfo>> roleInfoList, int battleRoleLimited);
    void UpdateUI();

    std::vector<std::optional<VONewRoleInfo>> m_RoleInfoList;
    bool m_IsShowTips = false;
    IsRecommendFunc m_IsRecommendFunc;
    GetRoleTopModeFunc m_GetRoleTopModeFunc;
    int m_BattleRoleLimited = 5;

    // The cell of slot i, after a draw (tests).
    MenuReadyBattleFormRoleItem* Cell(int slot);

private:
    void DrawItem(int index, uikit::GObject* item);
    uikit::ListView* m_RoleSelectList = nullptr;
    uikit::GObject* m_TipsText = nullptr;
    MenuReadyBattleFormRoleCells m_Cells;
};

class MenuReadyBattleFormRoleLibPanel : public UIPanelLogicBase {
public:
    using IsRecommendFunc = std::function<bool(int roleId)>;

    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void SetInfo(std::vector<VONewRoleInfo> roleInfoList, std::optional<std::vector<int>> disableRoleIdList,
                 IsRecommendFunc checkIsRecommend);
    // Recommended heroes first, then the usable before the disabled, then by level, highest first;
    // heroes equal in all three keep their order.
    void SortData();
    void UpdateUI();
    // The carousel: the hero nearest the focus line grows and shows unmasked, its neighbours half.
    void DoSpecialEffect();
    bool IsDisabled(int roleId) const;

    std::vector<VONewRoleInfo> m_RoleInfoList;
    std::optional<std::vector<int>> m_DisableRoleIdList;
    IsRecommendFunc m_CheckIsRecommend;
    static constexpr float m_WidthMultiple = 2.5f;
    static constexpr float m_ScaleMultiple = 0.15f;
    bool m_Open = false;

    uikit::ListView* List() const { return m_RoleLibList; }

private:
    void DrawItem(int index, uikit::GObject* item);
    uikit::ListView* m_RoleLibList = nullptr;
    uikit::Controller* m_TipsCtrl = nullptr;
    MenuReadyBattleFormRoleCells m_Cells;
};

} // namespace game
