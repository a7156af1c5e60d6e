#pragma once
// One hero cell of the ready-battle form, used for the team slots and the library heroes: the hero's
// look (quality frame, icon, class, level, name, stars), the captain and recommended marks, the greyed
// look of a disabled hero and the locked look of a slot the stage does not allow. A click reports
// "ItemClick" with the hero id (0 for an empty slot) unless the cell is disabled.
//
// The cell keeps a press timer for a long press ("RoleLongTap"), but nothing feeds it yet: a long
// press does nothing.
#include <optional>

#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class MenuReadyBattleFormRoleItem : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;

    void OnInitUI(uikit::GComponent* root) override;

    void SetInfo(int index, bool hasRole, bool isRecommend, int topMode, std::optional<VONewRoleInfo> role,
                 bool isDisable, bool isCanSelect);
    void UpdateUI();
    void OnClick();

    int m_Index = 0;
    bool m_HasRole = false;
    std::optional<VONewRoleInfo> m_VORoleInfo;
    bool m_IsRecommend = false;
    int m_TopMode = 1; // 0: the captain mark shows
    bool m_IsDisable = false;
    bool m_IsCanSelect = true;
    bool m_IsMouseDown = false;
    float m_MouseDownTimer = 0;

private:
    uikit::Controller* m_RoleShowCtrl = nullptr;
    uikit::Controller* m_CallShowCtrl = nullptr;
    uikit::Controller* m_RecommendCtrl = nullptr;
    uikit::Controller* m_ShowDisableCtrl = nullptr;
    uikit::Controller* m_StarCtrl = nullptr;
    uikit::Loader* m_QualityLoader = nullptr;
    uikit::Loader* m_IconLoader = nullptr;
    uikit::Loader* m_LocationLoader = nullptr;
    uikit::TextField* m_LevelText = nullptr;
    uikit::TextField* m_RoleNameText = nullptr;
    uikit::TextField* m_SlotText = nullptr;
};

} // namespace game
