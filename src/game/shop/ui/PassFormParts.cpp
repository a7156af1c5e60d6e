/*
 * Fills reward cells and item lists and drives the purchase pop-up of a pass. The pop-up looks up
 * its children once on construction, and Refresh then turns the pass's ladder into two reward
 * vectors, which the list renderers read by index. Those vectors are kept between calls and
 * rebuilt only when the shown data differs, while the labels and item counts are set on every
 * Refresh. Missing children are skipped, so a partly authored pop-up still works.
 */
#include "game/shop/ui/PassFormParts.h"

#include <memory>
#include <utility>

#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/PropItem.h"
#include "game/ui/UIExtension.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Transition.h"

namespace game::passui {

namespace {

constexpr int SoundPopupBg = 131003;
constexpr int SoundBuy = 131002;
// Seconds of one pass of the buy buttons' sheen.
constexpr float SheenTime = 1.f;

// Tells whether a level's premium reward can still be collected: the level is open, and at most
// its free reward has been taken.
bool Claimable(int status) {
    return status == BattlePassManager::Unlocked || status == BattlePassManager::FreeTaken;
}

} // namespace

void FillRewardCell(uikit::GComponent* cell, const VOUIItemInfo* reward) {
    PropItem* item = cell != nullptr ? PropItem::On(cell->Child("item")) : nullptr;
    if (item == nullptr) return;
    if (reward == nullptr) {
        item->SetItemShow(VOUIItemInfo());
    } else {
        item->Refresh(*reward, reward, 0);
    }
}

void FillRewardList(uikit::ListView* list, const std::vector<VOUIItemInfo>& rewards) {
    if (list == nullptr) return;
    // The renderer keeps a reference to the vector, not a copy, so the vector must outlive the
    // list's use of it; the pop-up passes its own members for that reason.
    list->SetItemRenderer([&rewards](int i, uikit::GObject* item) {
        if (i >= 0 && static_cast<size_t>(i) < rewards.size())
            if (PropItem* cell = PropItem::On(item))
                cell->Refresh(rewards[static_cast<size_t>(i)], nullptr, 0);
    });
    list->SetItemCount(static_cast<int>(rewards.size()));
}

void AddBuySheen(uikit::Button* button) {
    if (auto* graph = formchildren::At<uikit::GGraph>(button, "effect"))
        UIExtension::AddFlowLightEffect(*graph, SheenTime);
}

void ShowVipExpReward(int type) {
    const int* exp = BattlePassManager::Instance().VipExpDis.Find(type);
    if (exp == nullptr) return;
    auto shown = std::make_shared<CommonGetRewardFormData>();
    shown->OriginUIItemInfos.push_back(
        RewardUtility::VOItemInfoToVOUIItemInfo(VOItemInfo(ItemIdEnum::VIP_EXP, *exp)));
    // Both lists of the form get the same single entry.
    shown->NewUIItemInfos = shown->OriginUIItemInfos;
    CommonUtilityUI::ShowRecruitGetRewardForm(shown);
}

PassPopupPanel::PassPopupPanel(uikit::GComponent* popup, bool withFreeLine, std::function<void()> close,
                               std::function<void()> buy)
    : m_Root(popup), m_WithFreeLine(withFreeLine) {
    // Without a root every child pointer stays null, and the later methods check each one before
    // use.
    if (m_Root == nullptr) return;
    m_OpenAni = m_Root->TransitionAt(0);
    m_CtrlCurrent = m_Root->ControllerAt(0);
    m_BtnBuy = formchildren::At<uikit::Button>(m_Root, "buyBtn");
    m_GlistTatol = formchildren::At<uikit::ListView>(m_Root, "totalReward");
    m_GlistCurrent = formchildren::At<uikit::ListView>(m_Root, "currentReward");
    if (auto* bg = formchildren::At<uikit::Button>(m_Root, "bg"))
        bg->SetClick([close = std::move(close)] {
            PlayFormSound(SoundPopupBg);
            if (close) close();
        });
    if (m_BtnBuy != nullptr) {
        m_BtnBuy->SetClick([buy = std::move(buy)] {
            PlayFormSound(SoundBuy);
            if (buy) buy();
        });
        AddBuySheen(m_BtnBuy);
    }
}

// Compares only what decides the lists: type, purchase state, price, and the id and state of each
// level. With nothing stored yet it returns false, which forces the first build.
bool PassPopupPanel::SameView(const VOBattlePassInfo& data, int type) const {
    if (!m_Data || type != m_battlePassType || m_Data->BuyVip != data.BuyVip || m_Data->Price != data.Price ||
        m_Data->Reward.size() != data.Reward.size())
        return false;
    for (size_t i = 0; i < data.Reward.size(); ++i)
        if (m_Data->Reward[i].Id != data.Reward[i].Id || m_Data->Reward[i].Statu != data.Reward[i].Statu)
            return false;
    return true;
}

// For example, with the free line, one level Unlocked and one FreeTaken, the current list gets
// both rewards of the first level but only the premium reward of the second.
void PassPopupPanel::Refresh(const VOBattlePassInfo& data, int type) {
    if (!SameView(data, type)) {
        m_Data = data;
        std::vector<VOUIItemInfo> total;
        std::vector<VOUIItemInfo> current;
        for (const VOBattlePassRewardInfo& level : data.Reward) {
            if (m_WithFreeLine)
                total.insert(total.end(), level.NormalReward.begin(), level.NormalReward.end());
            total.insert(total.end(), level.VipReward.begin(), level.VipReward.end());
            if (m_WithFreeLine && level.Statu == BattlePassManager::Unlocked)
                current.insert(current.end(), level.NormalReward.begin(), level.NormalReward.end());
            if (Claimable(level.Statu))
                current.insert(current.end(), level.VipReward.begin(), level.VipReward.end());
        }
        m_TatolReward = RewardUtility::GetRewardListExceptDuplicate(total);
        m_CurrentReward = current.empty() ? current : RewardUtility::GetRewardListExceptDuplicate(current);
    }
    // Stored after the SameView call, which needs the previous type to notice a change.
    m_battlePassType = type;
    // Page 1 is the view for nothing to collect, page 0 the one with a list.
    if (m_CtrlCurrent != nullptr) m_CtrlCurrent->SetSelectedIndex(m_CurrentReward.empty() ? 1 : 0);
    if (m_BtnBuy != nullptr) m_BtnBuy->SetTitle(data.Price);
    FillRewardList(m_GlistTatol, m_TatolReward);
    FillRewardList(m_GlistCurrent, m_CurrentReward);
}

void PassPopupPanel::PlayOpen() {
    if (m_OpenAni != nullptr) m_OpenAni->Play();
}

int PassPopupPanel::CurrentPage() const {
    return m_CtrlCurrent != nullptr ? m_CtrlCurrent->SelectedIndex() : -1;
}

} // namespace game::passui
