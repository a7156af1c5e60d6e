/*
 * Reads and spends advertisement tickets through the item store, and routes a request either to
 * the ticket form or straight to spending. The stored setting decides the route, and a missing
 * setting component counts as off.
 */
#include "game/shop/AdsTicketManager.h"

#include <climits>
#include <utility>

#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdsTicketData.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

int AdsTicketManager::GetAdsTicketNum() const {
    const long long held = ItemManager::Instance().GetItemNum(static_cast<int>(ItemIdEnum::AdTicket));
    // The store counts in 64 bits, so a larger count is capped: 3000000000 held gives 2147483647
    // instead of a wrapped number.
    return held > INT_MAX ? INT_MAX : static_cast<int>(held);
}

void AdsTicketManager::TestAdd() {
    ItemManager::Instance().AddItem(static_cast<int>(ItemIdEnum::AdTicket), 1, "测试添加");
}

bool AdsTicketManager::UseAdsTicket() {
    if (GetAdsTicketNum() < 1) {
        fw::Log::Warning("在没有观影券的时候尝试使用");
        return false;
    }
    return ItemManager::Instance().RemoveItem(static_cast<int>(ItemIdEnum::AdTicket), 1, "使用观影券", true);
}

void AdsTicketManager::OpenTicketFormOrJustUse(std::function<void()> ads, std::function<void()> noAds,
                                               std::function<void()> close) {
    const fw::SettingComponent* setting = GameEntry::Setting();
    if (setting != nullptr && setting->GetBool(Constant::Setting::DefaultUseAdsTicketTip, false)) {
        // The ticket is spent before noAds is tested, so an empty noAds still costs one ticket.
        if (UseAdsTicket() && noAds) noAds();
        return;
    }
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::AdsTicketForm,
                            std::any(AdsTicketData{std::move(ads), std::move(noAds), std::move(close)}));
}

} // namespace game
