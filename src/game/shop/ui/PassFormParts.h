#pragma once
// What the battle-pass and growth-fund forms share: the reward cell of a ladder row, the item lists of
// their purchase pop-ups, the pop-up itself, the moving sheen of their buy buttons and the VIP
// experience a purchase brought.
#include <functional>
#include <optional>
#include <vector>

#include "game/heroes/VOUIItemInfo.h"
#include "game/shop/VOBattlePassInfo.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class ListView;
class Transition;
} // namespace uikit

namespace game::passui {

// A reward cell of a ladder row: its "item" child, an item cell made on first use, shows the reward; no
// reward (an empty reward line) leaves the item cell empty.
void FillRewardCell(uikit::GComponent* cell, const VOUIItemInfo* reward);
// One item cell per reward.
void FillRewardList(uikit::ListView* list, const std::vector<VOUIItemInfo>& rewards);
// The moving sheen on a buy button's "effect" graph.
void AddBuySheen(uikit::Button* button);
// Opens the common reward form with the VIP experience (item 1009) the purchase of the pass type brought;
// display only, the experience was granted with the purchase.
void ShowVipExpReward(int type);

// A purchase pop-up of a pass type: everything its ladder offers, what is collectable now (its page 1
// when nothing is), and the buy button. The lists are rebuilt only when the shown pass, its purchase or
// a level's state changed.
class PassPopupPanel {
public:
    // With the free line, the lists hold both lines of each level; without, the premium line only.
    PassPopupPanel(uikit::GComponent* popup, bool withFreeLine, std::function<void()> close,
                   std::function<void()> buy);
    virtual ~PassPopupPanel() = default;

    virtual void Refresh(const VOBattlePassInfo& data, int type);
    void PlayOpen();

    int Type() const { return m_battlePassType; }
    const std::vector<VOUIItemInfo>& Total() const { return m_TatolReward; }
    const std::vector<VOUIItemInfo>& Current() const { return m_CurrentReward; }
    uikit::Button* BuyButton() const { return m_BtnBuy; }
    int CurrentPage() const;

protected:
    uikit::GComponent* m_Root = nullptr;
    int m_battlePassType = 0;

private:
    bool SameView(const VOBattlePassInfo& data, int type) const;

    bool m_WithFreeLine;
    uikit::Transition* m_OpenAni = nullptr;
    uikit::Controller* m_CtrlCurrent = nullptr;
    uikit::Button* m_BtnBuy = nullptr;
    uikit::ListView* m_GlistTatol = nullptr;
    uikit::ListView* m_GlistCurrent = nullptr;
    std::optional<VOBattlePassInfo> m_Data;
    std::vector<VOUIItemInfo> m_TatolReward;
    std::vector<VOUIItemInfo> m_CurrentReward;
};

} // namespace game::passui
