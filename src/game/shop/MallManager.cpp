#include "game/shop/MallManager.h"
#include "game/core/ModuleStart.h"

#include "engine/core/Log.h"
#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/MallService.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/database/events/DBRecommendGiftRefreshEvent.h"
#include "game/heroes/ItemManager.h"

namespace game {

bool MallManager::Box1RedTag() const {
    return ItemManager::Instance().GetItemNum(ClassicChestKeyId) > 0;
}

bool MallManager::Box2RedTag() const {
    return ItemManager::Instance().GetItemNum(SupremeChestKeyId) > 0;
}

namespace {

// A record that is absent or stored as null reads as a fresh default one.
template <class T> DBRef<T> OrDefault(const DBRef<T>& record) {
    return record ? record : MakeDB<T>();
}

void FireGiftRefresh(int giftType) {
    FireGameEvent(nullptr, DBMallGiftRefreshEvent::Create(giftType));
}

} // namespace

void MallManager::Init() {
    ModuleStart::LoadOrCreate<MallService>({.load = [this](std::string_view text) { LoadData(text); },
                                            .create = [this] { InitData(); },
                                            .then =
                                                [this] {
                                                    m_Init = true;
                                                    DealData();
                                                    Update();
                                                },
                                            .save = [this] { return SaveData(true); }});
}

void MallManager::LoadData(std::optional<std::string_view> dataSource) {
    MallService& service = MallService::Instance();
    service.LoadData(dataSource);
    m_DiamondMall = OrDefault(service.DiamondMallInfo);
    m_VideoGift = OrDefault(service.VideoGiftInfo);
    m_OnLineGift = OrDefault(service.OnLineGiftInfo);
    m_FirstGift = OrDefault(service.FirstGiftInfo);
    m_RecommendGift = OrDefault(service.RecommendGiftInfo);
    m_AdVideoExchangeGift = OrDefault(service.AdVideoExchangeGiftInfo);
    m_BoxGift = OrDefault(service.BoxGiftInfo);
    m_Exchange = OrDefault(service.ExchangeModule);
}

void MallManager::InitData() {
    m_DiamondMall = MakeDB<DBDiamondMallInfo>();
    InitVideoGift();
    InitOnLineGift();
    m_FirstGift = MakeDB<DBFirstImpulseInfo>();
    m_RecommendGift = MakeDB<DBRecommendGiftInfo>();
    InitAdVideoExchangeGift();
    InitBoxGift();
    InitExchangeGift();
}

bool MallManager::SaveData(bool updateRedTag) {
    MallService& service = MallService::Instance();
    service.DiamondMallInfo = m_DiamondMall;
    service.VideoGiftInfo = m_VideoGift;
    service.OnLineGiftInfo = m_OnLineGift;
    service.FirstGiftInfo = m_FirstGift;
    service.RecommendGiftInfo = m_RecommendGift;
    service.AdVideoExchangeGiftInfo = m_AdVideoExchangeGift;
    service.BoxGiftInfo = m_BoxGift;
    service.ExchangeModule = m_Exchange;
    const bool saved = service.SaveData(updateRedTag);
    m_SaveTime = 0;
    return saved;
}

void MallManager::Update() {
    if (!m_Init) return;
    UpdateOnLineGift();
    UpdateVideoGift();
    UpdateRecommendGift();
    UpdateBoxGift();
    UpdateExchangeGift();
    ++m_SaveTime;
    if (m_SaveTime >= SaveEveryTicks) SaveData(false);
}

std::vector<const DRRechargeLib*> MallManager::ChestRows() {
    return DataTableUtility::GetDRRechargeLibByType(BoxRechargeType);
}

// ---- Video gifts: a daily allowance per gift, a cool-down after each advertisement ----

void MallManager::InitVideoGift() {
    m_VideoGift = MakeDB<DBVideoGiftInfo>();
    m_VideoGift->NextRefreshTime = GameClock::NextDayRefreshTime();
    const fw::DateTime now = GameClock::Now();
    for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(VideoRechargeType))
        m_VideoGift->CDTime[row->Id()] = now;
}

void MallManager::UpdateVideoGift() {
    const fw::DateTime now = GameClock::Now();
    bool cooled = false;
    for (auto& [id, time] : m_VideoGift->CDTime) {
        if (time != fw::DateTime() && time < now) {
            time = fw::DateTime();
            cooled = true;
        }
    }
    if (cooled) {
        SaveModule();
        FireGiftRefresh(VideoGiftType);
    }
    if (now > m_VideoGift->NextRefreshTime) {
        InitVideoGift();
        SaveModule();
        FireGiftRefresh(VideoGiftType);
    }
}

// ---- Online gifts: a chain of gifts, each after its own time online ----

void MallManager::InitOnLineGift() {
    m_OnLineGift = MakeDB<DBOnLineGiftInfo>();
    m_OnLineGift->NextRefreshTime = GameClock::NextDayRefreshTime();
    const std::vector<const DRRechargeLib*> rows =
        DataTableUtility::GetDRRechargeLibByType(OnLineRechargeType);
    if (rows.empty()) {
        // No online gift on sale: the chain is finished from the start.
        m_OnLineGift->CurrentGiftID = -1;
        m_OnLineGift->RemainingTime = fw::TimeSpan::Zero();
        return;
    }
    m_OnLineGift->CurrentGiftID = rows.front()->Id();
    m_OnLineGift->RemainingTime = fw::TimeSpan::FromSeconds(rows.front()->RefreshTime());
}

void MallManager::UpdateOnLineGift() {
    if (m_OnLineGift->RemainingTime > fw::TimeSpan::Zero()) {
        m_OnLineGift->RemainingTime -= fw::TimeSpan::FromSeconds(1);
        if (m_OnLineGift->RemainingTime <= fw::TimeSpan::Zero()) {
            SaveModule();
            FireGiftRefresh(OnLineGiftType);
        }
    }
    if (GameClock::Now() > m_OnLineGift->NextRefreshTime) {
        InitOnLineGift();
        SaveModule();
        FireGiftRefresh(OnLineGiftType);
    }
}

// ---- Recommended gifts: offers that end at their own time ----

void MallManager::UpdateRecommendGift() {
    const fw::DateTime now = GameClock::Now();
    auto& offers = m_RecommendGift->AllOpenGift;
    const size_t before = offers.size();
    std::erase_if(offers, [&](const DBRef<DBRecommendGiftItemInfo>& offer) {
        // A null offer in a damaged save can never be shown; it goes too.
        return !offer || offer->EndTime <= now;
    });
    if (offers.size() != before) {
        const bool saved = SaveModule();
        FireGameEvent(nullptr, DBRecommendGiftRefreshEvent::Create(SaveResult(saved),
                                                                   DBResponseEvent::MessageAfterSave(saved)));
    }
}

// ---- Advertisement exchange gifts: watched advertisements per gift ----

void MallManager::InitAdVideoExchangeGift() {
    m_AdVideoExchangeGift = MakeDB<DBAdVideoExchangeGiftInfo>();
    for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(AdVideoExchangeRechargeType)) {
        m_AdVideoExchangeGift->VideoRecord[row->Id()] = 0;
        m_AdVideoExchangeGift->Popup[row->Id()] = false;
    }
}

// ---- Chests: the free chest (index 0), the classic (1) and the supreme (2) ----

void MallManager::InitBoxGift() {
    m_BoxGift = MakeDB<DBBoxGiftInfo>();
    m_BoxGift->Box0RefreshTimeDay = GameClock::NextDayRefreshTime();
    m_BoxGift->Box0RefreshTime = fw::DateTime();
    const std::vector<const DRRechargeLib*> rows = ChestRows();
    // The first free supreme opening comes one period after the first start.
    if (rows.size() > 2)
        m_BoxGift->Box2RefreshTime = GameClock::Now().AddSeconds(rows[2]->RefreshTime());
    else
        engine::Logger::Write(engine::LogLevel::Warning,
                              "MallManager => 充值表中没有至尊宝箱（类型12的第三行）");
    for (const DRRechargeLib* row : rows)
        m_BoxGift->BoxExtraNum[row->Id()] = BoxExtraDrawsPerDay;
}

void MallManager::DealData() {
    for (const DRRechargeLib* row : ChestRows())
        if (!m_BoxGift->BoxExtraNum.Contains(row->Id()))
            m_BoxGift->BoxExtraNum[row->Id()] = BoxExtraDrawsPerDay;
}

void MallManager::UpdateBoxGift() {
    const fw::DateTime now = GameClock::Now();
    if (m_BoxGift->Box0RefreshTimeDay < now) {
        m_BoxGift->Box0RefreshTimeDay = GameClock::NextDayRefreshTime();
        m_BoxGift->Box0RefreshTime = fw::DateTime();
        const std::vector<const DRRechargeLib*> rows = ChestRows();
        if (!rows.empty()) m_BoxGift->PurchasedDic[rows.front()->Id()] = 0;
        m_BoxGift->BoxExtraNum.Clear();
        for (const DRRechargeLib* row : rows)
            m_BoxGift->BoxExtraNum[row->Id()] = BoxExtraDrawsPerDay;
        SaveModule();
        FireGiftRefresh(BoxGiftType);
    }
    if (m_BoxGift->Box0RefreshTime != fw::DateTime() && m_BoxGift->Box0RefreshTime < now) {
        m_BoxGift->Box0RefreshTime = fw::DateTime();
        SaveModule();
        FireGiftRefresh(BoxGiftType);
    }
    if (m_BoxGift->Box2RefreshTime != fw::DateTime() && m_BoxGift->Box2RefreshTime < now) {
        m_BoxGift->Box2RefreshTime = fw::DateTime();
        SaveModule();
        FireGiftRefresh(BoxGiftType);
    }
}

// ---- Exchange shops: re-rolled at each daily refresh ----

void MallManager::InitExchangeGift() {
    // The offer rolls of the hero and trial-land shop pages come with the exchange shops themselves;
    // until then a fresh record holds empty pages and the next reset moment.
    m_Exchange = MakeDB<DBExchangeGiftInfo>();
    m_Exchange->NextRefreshTime = GameClock::NextDayRefreshTime();
}

void MallManager::UpdateExchangeGift() {
    if (m_Exchange->NextRefreshTime < GameClock::Now()) {
        InitExchangeGift();
        FireGiftRefresh(ExchangeGiftType);
    }
}

} // namespace game
