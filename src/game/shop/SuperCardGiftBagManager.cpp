#include "game/shop/SuperCardGiftBagManager.h"

#include "framework/Log.h"
#include "game/core/ModuleStart.h"

#include "game/core/GameClock.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/SuperCardGiftBagService.h"

namespace game {

const std::vector<int>& SuperCardGiftBagManager::CardTypes() {
    static const std::vector<int> types = {0, 1};
    return types;
}

void SuperCardGiftBagManager::Init() {
    ModuleStart::LoadOrCreate<SuperCardGiftBagService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         // A card added to the table after the record was
         // made gets its inactive card, so every card on
         // sale has a state.
         .loaded =
             [this] {
                 if (AddMissingCards()) SaveData();
             },
         .create = [this] { InitData(); },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created});
}

void SuperCardGiftBagManager::LoadData(std::optional<std::string_view> source) {
    SuperCardGiftBagService& service = SuperCardGiftBagService::Instance();
    service.LoadData(source);
    m_DBData = service.SuperCardGiftBagInfo;
    if (!m_DBData) m_DBData = MakeDB<DBSuperCardGiftBagInfo>();
}

void SuperCardGiftBagManager::InitData() {
    m_DBData = MakeDB<DBSuperCardGiftBagInfo>();
    m_DBData->FreeGiftReceive = GameClock::Now();
    m_DBData->HeroFreeGiftReceive = m_DBData->FreeGiftReceive;
    AddMissingCards();
}

bool SuperCardGiftBagManager::AddMissingCards() {
    bool added = false;
    const fw::DateTime now = GameClock::Now();
    for (const DRSuperCardGiftBagLib* row : DataTableUtility::GetSuperCardGiftBagLibs(CardTypes())) {
        DBRef<DBCardInfo>* card = m_DBData->SuperCardInfos.Find(row->Id());
        if (card != nullptr && *card) continue;
        auto fresh = MakeDB<DBCardInfo>();
        fresh->GetTime = now;
        fresh->BuyTime = now;
        m_DBData->SuperCardInfos.InsertOrAssign(row->Id(), fresh);
        added = true;
    }
    return added;
}

bool SuperCardGiftBagManager::SaveData() {
    SuperCardGiftBagService& service = SuperCardGiftBagService::Instance();
    service.SuperCardGiftBagInfo = m_DBData;
    return service.SaveData();
}

bool SuperCardGiftBagManager::HasFreeGift(bool heroSlot) const {
    if (!m_DBData) return false;
    return (heroSlot ? m_DBData->HeroFreeGiftReceive : m_DBData->FreeGiftReceive) <= GameClock::Now();
}

bool SuperCardGiftBagManager::RecoveryBuyResult(int rechargeId) {
    fw::Log::Error("SuperCardGiftBagManager.RecoveryBuyResult: 订单{0}无法补发，此类商品尚未出售",
                   rechargeId);
    return false;
}

} // namespace game
