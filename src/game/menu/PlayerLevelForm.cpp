/*
 * Shows the player's level rewards as a vertical road of nodes, with a progress bar, a strip of
 * hero pictures behind it and a button that leads back to the current node. Opening subscribes to
 * the reward event and calls Refresh, which takes fresh data from PlayerManager, builds nodes when
 * their number has changed, fills them and scrolls once. A click on a node's collect button goes
 * to PlayerManager; the reward event then brings the form back to Refresh. Node i belongs to entry
 * i of m_ViewData throughout. A small second form shows an explanatory text.
 */
#include "game/menu/PlayerLevelForm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/DataTableComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/events/DBPlayerLevelRewardReceiveEvent.h"
#include "game/database/events/DBResponseEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "tween/Tweens.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Stage.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetText;

// These four kinds are compared with RewardType, which PlayerLevelNode::Refresh also uses directly
// as the page index of the rewardType controller.
constexpr int ItemsKind = 1;
constexpr int FunctionKind = 2;
constexpr int HeroKind = 3;
constexpr int FunctionLevelKind = 4;
constexpr int Claimable = 1;
constexpr int SoundCollect = 100001;
constexpr int SoundRoleInfo = 100002;
constexpr int SoundClose = 100000;
constexpr int SoundTip = 100003;
constexpr int SoundBottom = 100004;
constexpr int RoleInfoFromGrowthRoad = 2;
constexpr const char* NodePackage = "Ui_PlayerLevel";
constexpr const char* NodeItem = "NodeRight";

void SetPage(uikit::Controller* c, int page) {
    if (c != nullptr) c->SetSelectedIndex(page);
}

// Whether some of the child's height lies inside the list's view at its scroll position.
bool InViewY(const uikit::ListView& list, const uikit::GObject& child) {
    // With scroll position 500 and view height 800, a child at 1250 has top 750 and is in view,
    // while one at 1300 has top 800 and is not. A child that merely touches an edge counts as
    // outside.
    const float top = child.Y() - list.ScrollPosY();
    return top < list.ViewHeight() && top + child.Height() > 0;
}

} // namespace

// ---- A node ----

PlayerLevelNode::PlayerLevelNode() = default;
PlayerLevelNode::~PlayerLevelNode() = default;

void PlayerLevelNode::Init(uikit::GComponent* root, int level) {
    m_Root = root;
    // The level is stored before the null check, so NodeOfLevel can find the node even when it has
    // no root.
    m_NodeLevel = level;
    if (root == nullptr) return;
    if (uikit::GObject* collect = root->FindByPath("collect")) collect->SetClick([this] { CollectBtn(); });
    m_Title = At<uikit::TextField>(root, "title");
    m_LevelNum = At<uikit::TextField>(root, "LevelNum");
    m_TextFieldRoleName = At<uikit::TextField>(root, "roleName");
    m_RewardType = root->GetController("rewardType");
    m_Status = root->GetController("status");
    auto* props = At<uikit::GComponent>(root, "props");
    m_ItemNum = props != nullptr ? props->GetController("num") : nullptr;
    m_RoleBtn = root->FindByPath("role");
    m_RoleIcon = At<uikit::Loader>(root, "role.role");
    m_FunctionIcon = At<uikit::Loader>(root, "function.function");
    // Both cells are created whatever reward the node will show, because Refresh uses them without
    // a null check.
    for (auto [cell, path] : {std::pair{&m_Item_1, "item_1"}, std::pair{&m_Item_2, "item_2"}}) {
        *cell = std::make_unique<PropItem>();
        (*cell)->Init(At<uikit::GComponent>(props, path));
    }
    formchildren::SetShown(root, "RedTag.effect", true);
    SetText(root, "LevelText", LocalizedText("text_ALBUM_unlock"));
}

void PlayerLevelNode::Refresh(const VOPlayerLevelRewardInfo& data) {
    if (m_LevelNum != nullptr) m_LevelNum->SetText(data.StageLevelCondition);
    SetPage(m_RewardType, data.RewardType);
    SetPage(m_Status, data.State);
    switch (data.RewardType) {
    case ItemsKind:
        if (data.ItemInfo && !data.ItemInfo->empty()) {
            const std::vector<VOUIItemInfo>& items = *data.ItemInfo;
            // The page index is the number of items. An absent or empty item list leaves the page
            // and the cells as they were.
            SetPage(m_ItemNum, static_cast<int>(items.size()));
            m_Item_1->Refresh(items[0], &items[0], 0);
            if (items.size() == 2) m_Item_2->Refresh(items[1], &items[1], 0);
        }
        break;
    case FunctionKind:
    case FunctionLevelKind: {
        std::string icon;
        if (data.RewardType == FunctionKind && data.FunctionUnlockInfo)
            icon = data.FunctionUnlockInfo->FunctionIcon;
        if (data.RewardType == FunctionLevelKind && data.FunctionLevel)
            icon = data.FunctionLevel->FunctionIcon;
        if (m_FunctionIcon != nullptr) m_FunctionIcon->SetUrl(icon);
        if (m_Title != nullptr) m_Title->SetText(LocalizedText("text_Upgradepopup_1022"));
        if (m_TextFieldRoleName != nullptr)
            m_TextFieldRoleName->SetText(LocalizedText("text_player_" + std::to_string(data.Id)));
        break;
    }
    case HeroKind:
        if (data.RoleInfo) {
            // The click handler captures this copy, since the click comes later and the form
            // replaces its m_ViewData on the next refresh.
            const VONewRoleInfo role = *data.RoleInfo;
            if (m_RoleBtn != nullptr) m_RoleBtn->SetClick([this, role] { OpenRoleInfoForm(role); });
            // The id is joined as text: for role 12 the picture name becomes role_HalfIcon_121,
            // with the final 1 appended and not added.
            const std::string id = std::to_string(role.RoleId);
            if (m_RoleIcon != nullptr)
                m_RoleIcon->SetUrl(DataTableUtility::UiItemUrl("Icon_Role", "role_HalfIcon_" + id + "1"));
            if (m_TextFieldRoleName != nullptr)
                m_TextFieldRoleName->SetText(LocalizedText("text_name_role_" + id));
        }
        break;
    default:
        break;
    }
}

void PlayerLevelNode::CollectBtn() {
    PlayFormSound(SoundCollect);
    // The node does not change its own state here. The new state appears when the form handles
    // DBPlayerLevelRewardReceiveEvent and refreshes its nodes.
    PlayerManager::Instance().ReceivePlayerLevelReward(m_NodeLevel);
}

void PlayerLevelNode::OpenRoleInfoForm(const VONewRoleInfo& role) {
    PlayFormSound(SoundRoleInfo);
    RoleEquipCultivateFormData data;
    data.InterfaceSource = RoleInfoFromGrowthRoad;
    data.RoleId = role.RoleId;
    data.RoleList = {role.RoleId};
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm, std::any(data));
}

// ---- The road ----

PlayerLevelForm::PlayerLevelForm() : m_Subscriptions(Handlers()) {}
// The subscriptions are built anew and not copied from the other form, because the handlers are
// bound to the object that receives the event.
PlayerLevelForm::PlayerLevelForm(const PlayerLevelForm& other)
    : FGuiForm(other), m_Subscriptions(Handlers()) {}
PlayerLevelForm::~PlayerLevelForm() {
    // Covers a form destroyed without OnClose, as the handlers point at this object.
    m_Subscriptions.UnsubscribeAll();
}

GameEventSubscriptions::HandlerList PlayerLevelForm::Handlers() {
    return {{DBPlayerLevelRewardReceiveEvent::EventId(),
             fw::EventHandler::Of(this, &PlayerLevelForm::OnRewardReceived)}};
}

void PlayerLevelForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    if (uikit::GObject* close = UI->FindByPath("close"))
        close->SetClick([this] {
            PlayFormSound(SoundClose);
            Close();
        });
    SetText(UI, "close.BtnText", LocalizedText("text_role_1_btn_return"));
    if (uikit::GObject* tip = UI->FindByPath("tipBtn"))
        tip->SetClick([] {
            PlayFormSound(SoundTip);
            UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PlayerLevelTipsForm);
        });
    m_BottomBtn = UI->FindByPath("bottomBtn");
    if (m_BottomBtn != nullptr)
        m_BottomBtn->SetClick([this] {
            PlayFormSound(SoundBottom);
            CurrentPos(true);
        });
    if (auto* title = At<uikit::Loader>(UI, "title.titleImg"))
        title->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("GrowthRoad"));
    m_ListCom = At<uikit::ListView>(UI, "list");
    if (m_ListCom != nullptr) {
        // The road places its nodes itself.
        m_ListCom->SetLayout("free");
        m_ListCom->AddScrollHandler([this] { OnScroll(); });
        // The bar is a child of the list and so scrolls together with the nodes it runs beside.
        m_ExpProgress = At<uikit::Image>(m_ListCom, "progress");
    }
    m_PlayerLevel = At<uikit::TextField>(UI, "playerLevel");
    m_GListBg = At<uikit::ListView>(UI, "bgRoleIcon.bgRoleIcons");
    if (m_GListBg != nullptr)
        m_GListBg->SetItemRenderer([this](int i, uikit::GObject* item) { OnItemRenderer(i, item); });
    m_Trans.clear();
    for (uikit::GComponent* holder :
         {UI, static_cast<uikit::GComponent*>(m_ListCom), At<uikit::GComponent>(UI, "n44"),
          At<uikit::GComponent>(UI, "n30"), At<uikit::GComponent>(UI, "title")})
        if (holder != nullptr && holder->TransitionCount() > 0) m_Trans.push_back(holder->TransitionAt(0));
    // The heroes' ids, unlocked first, then locked (ids only: the pictures need no more); none without
    // a hero table.
    m_AllRoleIds.clear();
    const fw::DataTableComponent* tables = GameEntry::DataTable();
    if (tables != nullptr && tables->HasTable<DRNewRoleBase>()) {
        NewRoleManager& roles = NewRoleManager::Instance();
        // Two passes over the same ids keep their order within each half: ids 1, 2, 3 with 2
        // locked give 1, 3, 2. The order is fixed at initialisation and is not redone on opening.
        const std::vector<int>& all = roles.GetAllRoleId();
        for (bool unlocked : {true, false})
            for (int id : all)
                if (roles.IsRoleUnlock(id) == unlocked) m_AllRoleIds.push_back(id);
    }
}

void PlayerLevelForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    // Set before Refresh, which reads the flag, scrolls to the target node and clears it, so later
    // refreshes leave the scroll position alone.
    m_LookAt = true;
    m_Subscriptions.SubscribeAll();
    Refresh(true);
    for (uikit::Transition* t : m_Trans)
        t->Play();
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10036, "1", "Int_成长之路界面");
}

void PlayerLevelForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    // The tween's callbacks hold a bare pointer to the list, so it must not run on after the form
    // has closed.
    if (m_ScrollTween) m_ScrollTween.Kill();
    FGuiForm::OnClose(isShutdown, userData);
}

void PlayerLevelForm::CreateNode() {
    if (m_ListCom == nullptr) return;
    const int n = static_cast<int>(m_ViewData.size());
    uikit::GObject* progressBg = m_ListCom->FindByPath("progressBg");
    if (progressBg != nullptr) progressBg->SetSize(progressBg->Width(), n * NodeGap + 280.f);
    // The bar is one NodeGap tall per entry, so that the fraction from GetProgress corresponds to
    // a position along the nodes; its background reaches 280 further.
    if (m_ExpProgress != nullptr) m_ExpProgress->SetSize(m_ExpProgress->Width(), n * NodeGap);
    if (m_GListBg != nullptr && progressBg != nullptr) {
        const float height = progressBg->Y() + progressBg->Height() - m_ListCom->Y();
        m_GListBg->SetSize(m_GListBg->Width(), height);
        // Enough pictures to cover the strip: a height of 2500 with pictures of 1000 gives
        // floor(2.5) + 1 = 3 items.
        m_GListBg->SetItemCount(static_cast<int>(std::floor(height / m_HeightBg)) + 1);
    }
    const float centre =
        progressBg != nullptr ? progressBg->X() + progressBg->Width() / 2.f : m_ListCom->Width() / 2.f;
    m_Nodes.clear();
    m_Nodes.resize(static_cast<size_t>(n));
    uikit::Stage* stage = uikit::Stage::Current();
    for (int i = n - 1; i >= 0; --i) {
        std::shared_ptr<uikit::GObject> obj =
            stage != nullptr ? stage->Packages().CreateObject(NodePackage, NodeItem) : nullptr;
        // An empty component stands in when the package cannot supply the node, so Init still gets
        // a root and creates the cells.
        if (!obj || obj->AsCom() == nullptr) obj = std::make_shared<uikit::GComponent>();
        obj->SetName("level_" + std::to_string(m_ViewData[static_cast<size_t>(i)].PlayerLevel));
        // The last entry sits at the top and the first at the bottom: with three entries, entry 2
        // is at TopNodeY, entry 1 one NodeGap lower and entry 0 two lower.
        obj->SetXY(centre - obj->Width() / 2.f, TopNodeY + static_cast<float>(n - 1 - i) * NodeGap);
        uikit::GComponent* root = m_ListCom->Add(obj).AsCom();
        // Held by pointer because Init's click handlers capture the node's address, which must not
        // change when m_Nodes moves its elements.
        auto node = std::make_unique<PlayerLevelNode>();
        node->Init(root, m_ViewData[static_cast<size_t>(i)].PlayerLevel);
        m_Nodes[static_cast<size_t>(i)] = std::move(node);
    }
}

void PlayerLevelForm::Refresh(bool isOpen) {
    PlayerManager& player = PlayerManager::Instance();
    m_PlayerData = player.GetPlayerInfo();
    m_ViewData = player.GetPlayerLevelRewardInfoList();
    // Nodes are reused while the number of entries stays the same, and each keeps the level it was
    // created with.
    if (m_Nodes.empty() || m_Nodes.size() != m_ViewData.size()) CreateNode();
    for (size_t i = 0; i < m_Nodes.size() && i < m_ViewData.size(); ++i)
        m_Nodes[i]->Refresh(m_ViewData[i]);
    if (isOpen) {
        for (const auto& node : m_Nodes)
            if (node->GetRoot() != nullptr) node->GetRoot()->SetVisible(false);
        StartRoutine(Reveal());
    }
    // The current node is the one of the next level: at level 7 it is node 8. Beyond the last
    // level the last node serves instead. It has to be set before CurrentPos, whose OnScroll call
    // reads m_Current.
    PlayerLevelNode* current = NodeOfLevel(m_PlayerData.PlayerLevel + 1);
    if (current == nullptr && !m_Nodes.empty()) current = m_Nodes.back().get();
    m_Current = current != nullptr ? current->GetRoot() : nullptr;
    if (m_PlayerLevel != nullptr) m_PlayerLevel->SetText(std::to_string(m_PlayerData.PlayerLevel));
    if (m_ExpProgress != nullptr) m_ExpProgress->SetFillAmount(GetProgress());
    if (m_LookAt) {
        CurrentPos(false);
        m_LookAt = false;
    }
}

engine::Routine PlayerLevelForm::Reveal() {
    for (size_t i = 0; i < m_Nodes.size(); ++i) {
        co_await engine::WaitSeconds{WaitTime};
        // The bound is tested again after the wait, because a refresh in the meantime may have
        // rebuilt m_Nodes with another size.
        if (i < m_Nodes.size() && m_Nodes[i]->GetRoot() != nullptr) m_Nodes[i]->GetRoot()->SetVisible(true);
    }
}

PlayerLevelNode* PlayerLevelForm::NodeOfLevel(int level) const {
    for (const auto& node : m_Nodes)
        if (node->GetNodeLevel() == level) return node.get();
    return nullptr;
}

int PlayerLevelForm::ScrollTargetLevel() const {
    if (m_ViewData.empty()) return 0;
    // The first claimable entry in list order wins, whatever the player's level.
    for (const VOPlayerLevelRewardInfo& entry : m_ViewData)
        if (entry.State == Claimable) return entry.PlayerLevel;
    // Without a claimable entry the target is two levels ahead, held between the second entry and
    // the last. With entries for levels 2 to 10, level 1 gives 3, level 5 gives 7 and level 9
    // gives 10. A single entry serves as both limits, and the min() below keeps the lower limit
    // from exceeding the upper, as std::clamp requires.
    const int low = m_ViewData[std::min<size_t>(1, m_ViewData.size() - 1)].PlayerLevel;
    const int high = m_ViewData.back().PlayerLevel;
    return std::clamp(m_PlayerData.PlayerLevel + 2, std::min(low, high), high);
}

void PlayerLevelForm::CurrentPos(bool animated) {
    PlayerLevelNode* node = NodeOfLevel(ScrollTargetLevel());
    if (node == nullptr || node->GetRoot() == nullptr || m_ListCom == nullptr) return;
    // Two tweens must not drive the same scroll position, so a running one ends before any new
    // move.
    if (m_ScrollTween) m_ScrollTween.Kill();
    // Leaves the node TopNodeY below the upper edge of the view; for the topmost node this gives a
    // scroll position of 0.
    const float target = node->GetRoot()->Y() - TopNodeY;
    uikit::ListView* list = m_ListCom;
    // The list's own scroll handlers follow every step (the bottom button, the background strip).
    if (animated && tween::TweenManager::Current() != nullptr) {
        m_ScrollTween = tween::To([list] { return list->ScrollPosY(); },
                                  [list](float y) { list->SetScrollPosY(y); }, target, ScrollSeconds);
        return;
    }
    m_ListCom->SetScrollPosY(target);
    OnScroll();
}

float PlayerLevelForm::GetProgress() const {
    // A maximum of 0 shows a full bar, and this also keeps the division below from dividing by
    // zero.
    if (m_PlayerData.PlayerExpMax == 0) return 1.f;
    const double n = static_cast<double>(m_ViewData.size());
    if (n == 0) return 1.f;
    const double max = m_PlayerData.PlayerExpMax;
    // Every earlier level counts as one full current maximum: with maximum 100, level 3,
    // experience 50 and 10 entries this is (200 + 50) / 1000 = 0.25.
    return static_cast<float>((max * (m_PlayerData.PlayerLevel - 1) + m_PlayerData.PlayerExp) / (max * n));
}

void PlayerLevelForm::OnScroll() {
    if (m_ListCom == nullptr) return;
    // The button appears only while the current node lies below the visible part; one above it or
    // partly in view hides the button.
    if (m_BottomBtn != nullptr)
        m_BottomBtn->SetVisible(m_Current != nullptr && !InViewY(*m_ListCom, *m_Current) &&
                                m_Current->Y() > m_ListCom->ScrollPosY());
    if (m_GListBg != nullptr) m_GListBg->SetScrollPosY(m_ListCom->ScrollPosY());
}

void PlayerLevelForm::OnItemRenderer(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr) return;
    // The colour page runs 2, 1, 0 and then repeats, so neighbouring items differ.
    formchildren::SetPage(com, "color", 2 - index % 3);
    if (m_AllRoleIds.empty()) return;
    // The clamp below keeps the index valid whether or not the random range includes its upper
    // bound. The picture is drawn anew each time an item is rendered.
    const int pick = CommonUtility::GetMathRandom(0, static_cast<int>(m_AllRoleIds.size()));
    const int id =
        m_AllRoleIds[static_cast<size_t>(std::clamp(pick, 0, static_cast<int>(m_AllRoleIds.size()) - 1))];
    if (auto* icon = At<uikit::Loader>(com, "iconCom.icon"))
        icon->SetUrl(DataTableUtility::UiItemUrl("Icon_Role", "img_role_" + std::to_string(id) + "1"));
}

void PlayerLevelForm::OnRewardReceived(void*, const fw::GameEventArgs& e) {
    // The cast relies on Handlers, which binds this method to that event's id alone.
    const auto& args = static_cast<const DBPlayerLevelRewardReceiveEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) {
        if (!args.Message.empty()) CommonUtilityUI::FlyUIText(args.Message);
        return;
    }
    if (args.GetRewardFormData != nullptr) CommonUtilityUI::ShowGetReward(args.GetRewardFormData);
    // Passing false skips hiding and revealing the nodes, so the road stays on screen while the
    // states change.
    Refresh(false);
    m_LookAt = false;
}

// ---- The explanation ----

void PlayerLevelTipsForm::OnInit(const std::any& userData) {
    WindowForm::OnInit(userData);
    if (UI == nullptr) return;
    // Without a separate window component, the children are looked up in the form's root instead.
    uikit::GComponent* window = m_Window != nullptr ? m_Window : UI;
    if (uikit::GObject* close = window->FindByPath("close"))
        close->SetClick([this] { CloseBtn(std::any()); });
    SetText(window, "title", LocalizedText("text_grade_title"));
    SetText(window, "content", LocalizedText("text_grade_FAQ"));
}

void PlayerLevelTipsForm::CloseBtn(const std::any& context) {
    PlayFormSound(CloseSound);
    WindowForm::CloseBtn(context);
}

} // namespace game
