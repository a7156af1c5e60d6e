#include "game/shop/PermanentManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/database/PermanentAdFreeGiftService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/shop/VipManager.h"
#include "game/ui/UIExtension.h"

namespace game {

const std::vector<int>& PermanentManager::IgnorIds() {
    static const std::vector<int> ids = {1011, 2000, 2001, 2002};
    return ids;
}

void PermanentManager::Init() {
    UnsubscribeEvents();
    SubscribeEvents();
    ModuleStart::LoadOrCreate<PermanentAdFreeGiftService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         .create = [this] { InitData(); },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created});
    UnsubscribeVipUpgrade();
    SubscribeVipUpgrade();
}

void PermanentManager::LoadData(std::optional<std::string_view> sourceData) {
    PermanentAdFreeGiftService& service = PermanentAdFreeGiftService::Instance();
    service.LoadData(sourceData);
    m_DBData = service.PermanentAdFreeGiftInfo;
    if (!m_DBData) m_DBData = MakeDB<DBPermanentAdFreeGiftInfo>();
    CheckData();
}

void PermanentManager::InitData() {
    m_DBData = MakeDB<DBPermanentAdFreeGiftInfo>();
}

bool PermanentManager::SaveData() {
    if (!m_DBData) return false;
    PermanentAdFreeGiftService& service = PermanentAdFreeGiftService::Instance();
    service.PermanentAdFreeGiftInfo = m_DBData;
    return service.SaveData();
}

void PermanentManager::CheckData() {
    if (!m_DBData || m_DBData->IsBuyPermanent) return;
    if (m_DBData->IsBuyGift || m_DBData->IsVipNoAdsDifficult || m_DBData->IsVipNoAdsNomal) {
        m_DBData->IsBuyPermanent = true;
        m_DBData->IsBuyGift = true;
        SaveData();
    }
}

void PermanentManager::Clear() {
    m_DBData.reset();
    UnsubscribeEvents();
    UnsubscribeVipUpgrade();
}

bool PermanentManager::HasBuy() const {
    return m_DBData && (m_DBData->IsBuyPermanent || m_DBData->IsBuyGift || m_DBData->IsVipNoAdsDifficult ||
                        m_DBData->IsVipNoAdsNomal);
}

void PermanentManager::OpenUiPermanentAdForm(int perType) const {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr || !sdk->GetInpSwitch() || HasBuy()) return;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PermanentAdFreeForm, std::any(perType));
}

void PermanentManager::SubscribeEvents() {
    SubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(),
                       fw::EventHandler::Of(this, &PermanentManager::WatchAdsEvent));
}

void PermanentManager::UnsubscribeEvents() {
    UnsubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(),
                         fw::EventHandler::Of(this, &PermanentManager::WatchAdsEvent));
}

void PermanentManager::SubscribeVipUpgrade() {
    SubscribeGameEvent(DBVipUpgradeEvent::EventId(),
                       fw::EventHandler::Of(this, &PermanentManager::OnVipUpGrade));
}

void PermanentManager::UnsubscribeVipUpgrade() {
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(),
                         fw::EventHandler::Of(this, &PermanentManager::OnVipUpGrade));
}

void PermanentManager::WatchAdsEvent(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& ad = static_cast<const DBAdVideoPlaySuccessEvent&>(e);
    if (ad.ResponseResult == DBResponseResultEnum::FAILURE || ad.AdType != AdType::RewardedAd) return;
    if (!m_DBData) return;
    ++m_DBData->WatchAdCount;
    SaveData();
    const bool ignored = std::find(IgnorIds().begin(), IgnorIds().end(), ad.AdPos) != IgnorIds().end();
    if (!ignored && m_DBData->WatchAdCount % 5 == 0 && !HasBuy()) {
        // Every fifth watched advertisement offers the ad-free packs; the offer form comes with the shop
        // screens.
        engine::Logger::Write(engine::LogLevel::Info, "PermanentManager => 第" +
                                                          std::to_string(m_DBData->WatchAdCount) +
                                                          "次观看广告，推荐免广告礼包");
    }
}

void PermanentManager::OnVipUpGrade(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    if (!m_DBData) return;
    const bool normal = VipManager::Instance().VipBonus_HasAds(NormalNoAdsPrivilege);
    const bool difficult = VipManager::Instance().VipBonus_HasAds(DifficultNoAdsPrivilege);
    if (normal == m_DBData->IsVipNoAdsNomal && difficult == m_DBData->IsVipNoAdsDifficult) return;
    m_DBData->IsVipNoAdsNomal = normal;
    m_DBData->IsVipNoAdsDifficult = difficult;
    SaveData();
}

} // namespace game
