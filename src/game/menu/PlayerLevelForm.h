#pragma once
// The growth road (form 221): one node per player level from 2 at the bottom to the highest at the top,
// a progress fill up to the player's level, the nodes revealed one after the other when the form opens,
// and the road scrolled to the first level whose items wait to be claimed, else to two levels above the
// player's (held between the second and the last level of the road). A claim on a node grants through
// the player manager, whose answer shows the reward and redraws the road where it is. Also the road's
// explanation window (form 223).
#include <any>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/VOPlayer.h"
#include "game/heroes/VOPlayerLevelRewardInfo.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/WindowForm.h"
#include "tween/Tween.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class Image;
class ListView;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class PropItem;

// The node of one level on the growth road.
class PlayerLevelNode {
public:
    PlayerLevelNode();
    ~PlayerLevelNode();
    PlayerLevelNode(const PlayerLevelNode&) = delete;
    PlayerLevelNode& operator=(const PlayerLevelNode&) = delete;

    void Init(uikit::GComponent* root, int level);
    void Refresh(const VOPlayerLevelRewardInfo& data);
    void OpenRoleInfoForm(const VONewRoleInfo& role);
    // The claim button: asks the player manager for the level's items.
    void CollectBtn();
    uikit::GComponent* GetRoot() const { return m_Root; }
    int GetNodeLevel() const { return m_NodeLevel; }

private:
    uikit::GComponent* m_Root = nullptr;
    int m_NodeLevel = 0;
    uikit::TextField* m_Title = nullptr;
    uikit::TextField* m_LevelNum = nullptr;
    uikit::TextField* m_TextFieldRoleName = nullptr;
    uikit::Controller* m_RewardType = nullptr;
    uikit::Controller* m_Status = nullptr;
    uikit::Controller* m_ItemNum = nullptr;
    uikit::GObject* m_RoleBtn = nullptr;
    uikit::Loader* m_RoleIcon = nullptr;
    uikit::Loader* m_FunctionIcon = nullptr;
    std::unique_ptr<PropItem> m_Item_1;
    std::unique_ptr<PropItem> m_Item_2;
};

class PlayerLevelForm : public FGuiForm {
public:
    static constexpr float NodeGap = 260.f;
    static constexpr float TopNodeY = 120.f;
    static constexpr float WaitTime = 0.035f;
    // The bottom button's scroll back to the current node.
    static constexpr float ScrollSeconds = 0.3f;

    PlayerLevelForm();
    PlayerLevelForm(const PlayerLevelForm& other);
    ~PlayerLevelForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh(bool isOpen);
    // Scrolls the road so the node of ScrollTargetLevel sits just under the view's top.
    void CurrentPos(bool animated);
    // The level the road scrolls to: the first level waiting to be claimed, else the player's level + 2
    // held between the second and the last level of the road.
    int ScrollTargetLevel() const;
    // (PlayerExpMax × (PlayerLevel − 1) + PlayerExp) / (PlayerExpMax × levels on the road); full when
    // the experience of a level is 0.
    float GetProgress() const;

    const std::vector<std::unique_ptr<PlayerLevelNode>>& Nodes() const { return m_Nodes; }
    uikit::GComponent* Current() const { return m_Current; }
    uikit::ListView* List() const { return m_ListCom; }
    uikit::Image* Progress() const { return m_ExpProgress; }
    uikit::GObject* BottomBtn() const { return m_BottomBtn; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void CreateNode();
    engine::Routine Reveal();
    PlayerLevelNode* NodeOfLevel(int level) const;
    void OnScroll();
    void OnItemRenderer(int index, uikit::GObject* item);
    void OnRewardReceived(void* sender, const fw::GameEventArgs& e);

    uikit::ListView* m_ListCom = nullptr;
    uikit::GObject* m_BottomBtn = nullptr;
    uikit::Image* m_ExpProgress = nullptr;
    uikit::ListView* m_GListBg = nullptr;
    std::vector<int> m_AllRoleIds;
    float m_HeightBg = 534.f;
    uikit::TextField* m_PlayerLevel = nullptr;
    std::vector<VOPlayerLevelRewardInfo> m_ViewData;
    VOPlayer m_PlayerData;
    std::vector<std::unique_ptr<PlayerLevelNode>> m_Nodes;
    uikit::GComponent* m_Current = nullptr;
    bool m_LookAt = false;
    std::vector<uikit::Transition*> m_Trans;
    GameEventSubscriptions m_Subscriptions;
    tween::Tween m_ScrollTween;
};

// The growth road's explanation: a title and a text; closed by its close button or its background.
class PlayerLevelTipsForm : public WindowForm {
public:
    static constexpr int CloseSound = 100005;

    PlayerLevelTipsForm() = default;
    PlayerLevelTipsForm(const PlayerLevelTipsForm& other) : WindowForm(other) {}

    void OnInit(const std::any& userData) override;
    void CloseBtn(const std::any& context) override;
};

} // namespace game
