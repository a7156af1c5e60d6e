#include "game/shop/AdsTicketManager.h"

#include <climits>

#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"

namespace game {

int AdsTicketManager::GetAdsTicketNum() const {
    const long long held = ItemManager::Instance().GetItemNum(static_cast<int>(ItemIdEnum::AdTicket));
    return held > INT_MAX ? INT_MAX : static_cast<int>(held);
}

void AdsTicketManager::TestAdd() {
    ItemManager::Instance().AddItem(static_cast<int>(ItemIdEnum::AdTicket), 1, "测试添加");
}

} // namespace game
