/*
 * Builds and runs the monster manual's scrolling track of reward nodes. OnOpen loads the rows from
 * the manager, picks a scroll target with CurrentPos and calls Refresh, which lays the nodes out
 * on first use, fills them and scrolls to the target. OnUpdate then reveals the hidden nodes step
 * by step. A node's collect click goes to the manager, and the answer returns as an event to
 * OnManual, which picks the target again and refreshes without the entrance. m_Nodes and m_Rows
 * are matched by index.
 */
#include "game/activities/ui/MonsterManualForm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/text/Text.h"
#include "game/activities/MonsterManualManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRMonsterManual.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/events/DBMonsterManualEvent.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Package.h"
#include "uikit/ScrollArea.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;

namespace {

constexpr int SoundClose = 100000;
constexpr int SoundCollect = 100001;

MonsterManualManager& Manual() {
    return MonsterManualManager::Instance();
}

} // namespace

// ---- Nodes ----

void MonsterNode::Init(uikit::GComponent* root) {
    m_Root = root;
    if (m_Root == nullptr) return;
    // The callback holds this, which works because the form keeps nodes behind unique pointers:
    // their addresses stay put when the vector grows. The row is read at click time, so a click
    // before the first Refresh does nothing.
    childviews::OnClick(m_Root, "collect", [this] {
        if (m_Row == nullptr) return;
        PlayFormSound(SoundCollect);
        Manual().ReceiveManualReward(*m_Row);
    });
    m_Status = childviews::ControllerOf(m_Root, "status");
    childviews::SetShown(m_Root, "RedTag.effect", true);
    childviews::SetText(m_Root, "LevelText", LocalizedText("text_ALBUM_unlock"));
}

void MonsterNode::Refresh(const DRMonsterManual& row, int state) {
    // Only the address is kept, so the row must outlive the node. It is stored before the root
    // check, which lets Row() answer even for a node without a root.
    m_Row = &row;
    if (m_Root == nullptr) return;
    const DRChapterStage& stage = DataTableUtility::GetDRChapterStage(row.UnlockStageId());
    // Chapter 3, stage 5 reads "3-5".
    childviews::SetText(m_Root, "LevelNum",
                        fw::Text::Format("{0}-{1}", stage.Chapter(), stage.StageNumber()));
    const int monster = row.UnlockMonsterId();
    childviews::SetText(m_Root, "title", LocalizedText(fw::Text::Format("text_name_monster_{0}", monster)));
    childviews::SetUrl(m_Root, "MonsterIcon.function",
                       fw::Text::Format("ui://Icon_Monster/icon_monster_{0}_01", monster));
    // The content check holds every entry to a first reward of three numbers.
    if (!row.Rewards().empty() && row.Rewards().front().size() >= 3) {
        // The second number names the item icon and the third is the amount: {1, 1001, 50} shows
        // icon_item_1001 and "50". The first number isn't used here.
        const auto& reward = row.Rewards().front();
        childviews::SetUrl(m_Root, "RewardIcon", fw::Text::Format("ui://Icon_Prop/icon_item_{0}", reward[1]));
        childviews::SetText(m_Root, "RewardNum", std::to_string(reward[2]));
    }
    // The state is used directly as a page and held to 0 to 2, so 3 becomes 2 and -1 becomes 0.
    childviews::SetPage(m_Status, std::clamp(state, 0, 2));
}

// ---- The form ----

MonsterManualForm::MonsterManualForm()
    : m_Subscriptions(
          {{DBMonsterManualEvent::EventId(), fw::EventHandler::Of(this, &MonsterManualForm::OnManual)}}) {}

// The handler is bound to the new form. Rows and nodes are not copied, so the clone builds its own
// nodes at its first Refresh.
MonsterManualForm::MonsterManualForm(const MonsterManualForm& other)
    : FGuiForm(other),
      m_Subscriptions(
          {{DBMonsterManualEvent::EventId(), fw::EventHandler::Of(this, &MonsterManualForm::OnManual)}}) {}

MonsterManualForm::~MonsterManualForm() {
    m_Subscriptions.UnsubscribeAll();
}

void MonsterManualForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    childviews::OnClick(UI, "close", [this] {
        PlayFormSound(SoundClose);
        Close();
    });
    childviews::SetText(UI, "close.BtnText", LocalizedText("text_role_1_btn_return"));
    childviews::SetUrl(UI, "title.titleImg", CommonUtilityUI::GetLocalizationImgUrl("Album"));
    m_List = At<uikit::GComponent>(UI, "list");
    m_ProgressBg = At<uikit::GObject>(m_List, "progressBg");
    m_Progress = At<uikit::GObject>(m_List, "progress");
    m_BgIcon = At<uikit::GComponent>(UI, "bgMonsterIcon");
    m_BgIcons = At<uikit::ListView>(m_BgIcon, "bgMonsterIcons");
    if (m_List != nullptr && m_BgIcon != nullptr) {
        uikit::GComponent* bg = m_BgIcon;
        uikit::GComponent* list = m_List;
        // The background follows the list's vertical position, in that direction only. The
        // callback holds the two components rather than the form.
        m_List->Scroll().AddScrollHandler([bg, list] { bg->Scroll().SetPosY(list->Scroll().PosY()); });
    }
    m_OpenAni.clear();
    // Gathers the first transition of the form and of three children, skipping absent ones and
    // those without transitions. The cast on UI gives the braced list one element type, which the
    // loop needs to compile.
    for (uikit::GObject* owner : {static_cast<uikit::GObject*>(UI), At<uikit::GObject>(UI, "list"),
                                  At<uikit::GObject>(UI, "title"), At<uikit::GObject>(UI, "n44")}) {
        uikit::GComponent* com = owner != nullptr ? owner->AsCom() : nullptr;
        if (com != nullptr && com->TransitionCount() > 0) m_OpenAni.push_back(com->TransitionAt(0));
    }
}

void MonsterManualForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    // The order matters: received data is updated before the rows are read, and CurrentPos sets
    // the target that Refresh scrolls to.
    Manual().UpdateReceivedData();
    m_Rows = Manual().GetAllInfo();
    CurrentPos();
    Refresh(true);
    for (uikit::Transition* open : m_OpenAni)
        open->Play();
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10035, "1", "Int_怪物图鉴界面");
    m_Subscriptions.SubscribeAll();
}

void MonsterManualForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    FGuiForm::OnClose(isShutdown, userData);
}

void MonsterManualForm::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    if (m_Shown >= m_Nodes.size()) return;
    m_EntranceWait -= realElapse;
    // A long frame may reveal several nodes. From a wait of 0.035, a frame of 0.1 leaves -0.065;
    // two nodes appear and the wait ends at 0.005. Carrying the remainder over keeps the pace
    // independent of frame rate.
    while (m_Shown < m_Nodes.size() && m_EntranceWait <= 0.f) {
        if (uikit::GComponent* root = m_Nodes[m_Shown]->Root()) root->SetVisible(true);
        ++m_Shown;
        m_EntranceWait += EntranceStep;
    }
}

// Runs from Refresh while there are no nodes yet. Ten rows give a progress height of 2400 and a
// background of 2680.
void MonsterManualForm::Layout() {
    const float n = static_cast<float>(m_Rows.size());
    if (m_ProgressBg != nullptr) m_ProgressBg->SetSize(m_ProgressBg->Width(), n * NodeStep + TrackExtra);
    if (m_Progress != nullptr) m_Progress->SetSize(m_Progress->Width(), n * NodeStep);
    if (m_BgIcons != nullptr && m_ProgressBg != nullptr) {
        const float height = std::max(0.f, m_ProgressBg->Y() + m_ProgressBg->Height() - m_BgIcons->Y());
        m_BgIcons->SetSize(m_BgIcons->Width(), height);
        // The extra icon covers the remainder: a height of 2680 holds five whole icons of 534, so
        // six are set.
        m_BgIcons->SetItemCount(static_cast<int>(std::floor(height / BgIconHeight)) + 1);
    }
    const float centre = m_ProgressBg != nullptr ? m_ProgressBg->X() + m_ProgressBg->Width() / 2.f : 0.f;
    uikit::Stage* stage = uikit::Stage::Current();
    // With three rows the nodes land at y 600, 360 and 120, in row order.
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        std::shared_ptr<uikit::GObject> object =
            stage != nullptr ? stage->Packages().CreateObject(NodePackage, NodeItem) : nullptr;
        // A plain component stands in when the package gives no usable object, so each row still
        // gets a node and the indices stay aligned with m_Rows.
        if (!object || object->AsCom() == nullptr) object = std::make_shared<uikit::GComponent>();
        object->SetName(fw::Text::Format("node_{0}", m_Rows[i]->Id()));
        // The last entry at the top, each earlier one a step lower: the first sits at the bottom.
        object->SetXY(centre, LastNodeY + static_cast<float>(m_Rows.size() - 1 - i) * NodeStep);
        uikit::GObject& added = m_List != nullptr ? m_List->Add(object) : *object;
        auto node = std::make_unique<MonsterNode>();
        node->Init(added.AsCom());
        m_Nodes.push_back(std::move(node));
    }
}

void MonsterManualForm::Refresh(bool opening) {
    if (m_Nodes.empty() && !m_Rows.empty()) Layout();
    for (size_t i = 0; i < m_Nodes.size() && i < m_Rows.size(); ++i)
        m_Nodes[i]->Refresh(*m_Rows[i], Manual().GetManualState(m_Rows[i]->Id()));
    // Hiding the nodes and zeroing m_Shown restarts the reveal in OnUpdate, whose first node comes
    // after one full step. A refresh after a claim skips this, so an entrance under way simply
    // continues.
    if (opening) {
        for (const auto& node : m_Nodes)
            if (node->Root() != nullptr) node->Root()->SetVisible(false);
        m_Shown = 0;
        m_EntranceWait = EntranceStep;
    }
    ScrollToTarget();
}

// Must run before Refresh, which ends by scrolling to this target.
void MonsterManualForm::CurrentPos() {
    const auto& claimable = Manual().GetUnlockMonsterManualInfos();
    m_Target = !claimable.empty() ? claimable.back() : Manual().GetFirstLockInfo();
}

void MonsterManualForm::ScrollToTarget() {
    if (m_Target == nullptr || m_List == nullptr) return;
    // Nodes are matched by monster id, not by row address, and the first match wins. A node at y
    // 600 puts the scroll position at 480, leaving 120 above it.
    for (const auto& node : m_Nodes)
        if (node->Row() != nullptr && node->Row()->UnlockMonsterId() == m_Target->UnlockMonsterId() &&
            node->Root() != nullptr) {
            m_List->Scroll().SetPosY(node->Root()->Y() - ScrollAboveNode, false);
            return;
        }
}

// Success picks the target again, since the claimed entry may no longer be the one to scroll to.
// Other results leave the nodes alone and show the message, if there is one.
void MonsterManualForm::OnManual(void*, const fw::GameEventArgs& e) {
    const auto& manual = static_cast<const DBMonsterManualEvent&>(e);
    if (manual.ResponseResult == DBResponseResultEnum::SUCCESS) {
        CurrentPos();
        Refresh(false);
    } else if (!manual.Message.empty()) {
        CommonUtilityUI::FlyUIText(manual.Message);
    }
}

} // namespace game
