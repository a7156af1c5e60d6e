/*
 * Fills the activity-box tip and wires its two ways of collecting. OnInit looks up the widgets and
 * sets titles, clicks and a renderer that reads m_Data; OnOpen then copies the opener's rewards
 * into m_Data and sets the item count, which draws the cells. Both collect buttons end in the
 * opener's DoubleCollect callback, the plain one directly with false and the doubled one with true
 * after a successful ad, and both close the tip.
 */
#include "game/activities/ui/TaskBoxTipForm.h"

#include <string>

#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/UIExtension.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

// Passes a null parent through as null and yields null for a widget of another type, so lookups
// can be chained and each result tested once.
template <class T> T* At(uikit::GComponent* parent, std::string_view path) {
    return parent != nullptr ? dynamic_cast<T*>(parent->ChildByPath(path)) : nullptr;
}

} // namespace

void TaskBoxTipForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    auto* window = At<uikit::GComponent>(UI, "window");
    m_OpenAni = {UI->GetTransition("OpenAni"),
                 window != nullptr ? window->GetTransition("OpenAni") : nullptr};
    if (auto* title = At<uikit::TextField>(window, "TipsTitle.TitleText"))
        title->SetText(LocalizedText("text_Activity_hint"));
    m_RewardList = At<uikit::ListView>(window, "rewardList");
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* item) {
            if (index < 0 || static_cast<size_t>(index) >= m_Data.ViewData.size() || item->AsCom() == nullptr)
                return;
            const VOUIItemInfo info =
                RewardUtility::VOItemInfoToVOUIItemInfo(m_Data.ViewData[static_cast<size_t>(index)]);
            if (PropItem* cell = PropItem::On(At<uikit::GObject>(item->AsCom(), "reward")))
                cell->Refresh(info, nullptr, 0);
        });
    m_CollectBtn = At<uikit::Button>(window, "collect");
    if (m_CollectBtn != nullptr) {
        m_CollectBtn->SetTitle(LocalizedText("text_Activity_receive"));
        m_CollectBtn->SetClick([this] { OnCollect(); });
    }
    m_DoubleCollectBtn = At<uikit::Button>(window, "doubleCollect");
    if (m_DoubleCollectBtn != nullptr) {
        m_DoubleCollectBtn->SetTitle(LocalizedText("text_Activity_Doublecollection"));
        if (auto* effect = At<uikit::GGraph>(m_DoubleCollectBtn, "effect"))
            UIExtension::AddFlowLightEffect(*effect, 0.f);
        m_DoubleCollectBtn->SetClick([this] { OnDoubleCollect(); });
    }
    if (auto* close = At<uikit::Button>(window, "btnClose")) close->SetClick([this] { Close(); });
    if (auto* shade = At<uikit::GObject>(UI, "bclose")) shade->SetClick([this] { Close(); });
}

void TaskBoxTipForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload opening ends before the data check, which would otherwise log an error and close
    // the tip.
    if (IsPreLoadUI) return;
    const auto* data = std::any_cast<VOTaskBoxTipViewData>(&userData);
    if (data == nullptr) {
        fw::Log::Error("任务宝箱提示: 打开数据不是宝箱奖励");
        Close();
        return;
    }
    m_Data = *data;
    for (uikit::Transition* open : m_OpenAni)
        if (open != nullptr) open->Play();
    // Has to follow the copy into m_Data, since the renderer takes its rewards and its bounds
    // check from there.
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(static_cast<int>(m_Data.ViewData.size()));
}

void TaskBoxTipForm::OnCollect() {
    // An empty std::function throws when called, hence the test.
    if (m_Data.DoubleCollect) m_Data.DoubleCollect(false);
    Close();
}

void TaskBoxTipForm::OnDoubleCollect() {
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) {
        // The callback is copied because the form closes right below, while the ad may report its
        // result later; the lambda therefore holds nothing of the form.
        std::function<void(bool)> collect = m_Data.DoubleCollect;
        sdk->ShowAds(
            [collect](bool success, const std::string&) {
                if (success && collect) collect(true);
            },
            DoubleAdPosName, DoubleAdPosId);
    }
    Close();
}

} // namespace game
