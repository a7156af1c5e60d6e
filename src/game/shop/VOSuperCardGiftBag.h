#pragma once
// The week and month cards as the card form shows them: one record per card on sale, in table order.
#include <string>
#include <utility>
#include <vector>

namespace game {

class VOCardInfo {
public:
    VOCardInfo(int cardId, int cardType, int days, int buyNum, int dailyNum, int totalNum, int state,
               std::string priceText, std::string titleText, std::string superValueText)
        : validDays(days), buyGetRewardNum(buyNum), everyDayGetRewardNum(dailyNum), totalRewardNum(totalNum),
          buttonState(state), price(std::move(priceText)), title(std::move(titleText)),
          superValue(std::move(superValueText)), m_CardId(cardId), m_CardType(cardType) {}

    // Button states: not active (buy), the daily reward is due, collected for today.
    static constexpr int NotBought = 0;
    static constexpr int RewardDue = 1;
    static constexpr int Collected = 2;

    int cardId() const { return m_CardId; }
    // 0 the week card, 1 the month card.
    int cardType() const { return m_CardType; }

    // Days left of an active card counted from the start of today's refresh period; a card's days when
    // it is not active.
    int validDays;
    // The first count the purchase grants, the first count of the daily reward, the advertised total.
    int buyGetRewardNum;
    int everyDayGetRewardNum;
    int totalRewardNum;
    int buttonState;
    std::string price;
    std::string title;
    std::string superValue;

private:
    int m_CardId;
    int m_CardType;
};

class VOSuperCardGiftBag {
public:
    std::vector<VOCardInfo> BaseInfo;
};

} // namespace game
