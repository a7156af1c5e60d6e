#include "game/shop/MallManager.h"

#include "framework/Log.h"
#include "game/core/ModuleStart.h"

#include "engine/core/Log.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/MallService.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/database/events/DBRecommendGiftRefreshEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

bool MallManager::Box1RedTag() const {
    return ItemManager::Instance().GetItemNum(ClassicChestKeyId) > 0;
}

bool MallManager::Box2RedTag() const {
    return ItemManager::Instance().GetItemNum(SupremeChestKeyId) > 0;
}

namespace {

// A gift that is absent or stored as null reads as a fresh default one.
struct FillEmptyGifts {
    template <class T> void operator()(const char*, DBRef<T>& gift) const {
        if (!gift) gift = MakeDB<T>();
    }
};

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
    m_Record = service.Record;
    FillEmptyGifts fill;
    m_Record.VisitKeys(fill);
}

void MallManager::InitData() {
    m_Record.DiamondMallInfo = MakeDB<DBDiamondMallInfo>();
    InitVideoGift();
    InitOnLineGift();
    m_Record.FirstGiftInfo = MakeDB<DBFirstImpulseInfo>();
    m_Record.RecommendGiftInfo = MakeDB<DBRecommendGiftInfo>();
    InitAdVideoExchangeGift();
    InitBoxGift();
    InitExchangeGift();
}

bool MallManager::SaveData(bool updateRedTag) {
    MallService& service = MallService::Instance();
    service.Record = m_Record;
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
    m_Record.VideoGiftInfo = MakeDB<DBVideoGiftInfo>();
    m_Record.VideoGiftInfo->NextRefreshTime = GameClock::NextDayRefreshTime();
    const fw::DateTime now = GameClock::Now();
    for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(VideoRechargeType))
        m_Record.VideoGiftInfo->CDTime[row->Id()] = now;
}

void MallManager::UpdateVideoGift() {
    const fw::DateTime now = GameClock::Now();
    bool cooled = false;
    for (auto& [id, time] : m_Record.VideoGiftInfo->CDTime) {
        if (time != fw::DateTime() && time < now) {
            time = fw::DateTime();
            cooled = true;
        }
    }
    if (cooled) {
        SaveModule();
        FireGiftRefresh(VideoGiftType);
    }
    if (now > m_Record.VideoGiftInfo->NextRefreshTime) {
        InitVideoGift();
        SaveModule();
        FireGiftRefresh(VideoGiftType);
    }
}

// ---- Online gifts: a chain of gifts, each after its own time online ----

void MallManager::InitOnLineGift() {
    m_Record.OnLineGiftInfo = MakeDB<DBOnLineGiftInfo>();
    m_Record.OnLineGiftInfo->NextRefreshTime = GameClock::NextDayRefreshTime();
    const std::vector<const DRRechargeLib*> rows =
        DataTableUtility::GetDRRechargeLibByType(OnLineRechargeType);
    if (rows.empty()) {
        // No online gift on sale: the chain is finished from the start.
        m_Record.OnLineGiftInfo->CurrentGiftID = -1;
        m_Record.OnLineGiftInfo->RemainingTime = fw::TimeSpan::Zero();
        return;
    }
    m_Record.OnLineGiftInfo->CurrentGiftID = rows.front()->Id();
    m_Record.OnLineGiftInfo->RemainingTime = fw::TimeSpan::FromSeconds(rows.front()->RefreshTime());
}

void MallManager::UpdateOnLineGift() {
    if (m_Record.OnLineGiftInfo->RemainingTime > fw::TimeSpan::Zero()) {
        m_Record.OnLineGiftInfo->RemainingTime -= fw::TimeSpan::FromSeconds(1);
        if (m_Record.OnLineGiftInfo->RemainingTime <= fw::TimeSpan::Zero()) {
            SaveModule();
            FireGiftRefresh(OnLineGiftType);
        }
    }
    if (GameClock::Now() > m_Record.OnLineGiftInfo->NextRefreshTime) {
        InitOnLineGift();
        SaveModule();
        FireGiftRefresh(OnLineGiftType);
    }
}

// ---- Recommended gifts: offers that end at their own time ----

void MallManager::UpdateRecommendGift() {
    const fw::DateTime now = GameClock::Now();
    auto& offers = m_Record.RecommendGiftInfo->AllOpenGift;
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
    m_Record.AdVideoExchangeGiftInfo = MakeDB<DBAdVideoExchangeGiftInfo>();
    for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(AdVideoExchangeRechargeType)) {
        m_Record.AdVideoExchangeGiftInfo->VideoRecord[row->Id()] = 0;
        m_Record.AdVideoExchangeGiftInfo->Popup[row->Id()] = false;
    }
}

// ---- Chests: the free chest (index 0), the classic (1) and the supreme (2) ----

void MallManager::InitBoxGift() {
    m_Record.BoxGiftInfo = MakeDB<DBBoxGiftInfo>();
    m_Record.BoxGiftInfo->Box0RefreshTimeDay = GameClock::NextDayRefreshTime();
    m_Record.BoxGiftInfo->Box0RefreshTime = fw::DateTime();
    const std::vector<const DRRechargeLib*> rows = ChestRows();
    // The first free supreme opening comes one period after the first start.
    if (rows.size() > 2)
        m_Record.BoxGiftInfo->Box2RefreshTime = GameClock::Now().AddSeconds(rows[2]->RefreshTime());
    else
        engine::Logger::Write(engine::LogLevel::Warning,
                              "MallManager => 充值表中没有至尊宝箱（类型12的第三行）");
    for (const DRRechargeLib* row : rows)
        m_Record.BoxGiftInfo->BoxExtraNum[row->Id()] = BoxExtraDrawsPerDay;
}

void MallManager::DealData() {
    for (const DRRechargeLib* row : ChestRows())
        if (!m_Record.BoxGiftInfo->BoxExtraNum.Contains(row->Id()))
            m_Record.BoxGiftInfo->BoxExtraNum[row->Id()] = BoxExtraDrawsPerDay;
}

void MallManager::UpdateBoxGift() {
    const fw::DateTime now = GameClock::Now();
    if (m_Record.BoxGiftInfo->Box0RefreshTimeDay < now) {
        m_Record.BoxGiftInfo->Box0RefreshTimeDay = GameClock::NextDayRefreshTime();
        m_Record.BoxGiftInfo->Box0RefreshTime = fw::DateTime();
        const std::vector<const DRRechargeLib*> rows = ChestRows();
        if (!rows.empty()) m_Record.BoxGiftInfo->PurchasedDic[rows.front()->Id()] = 0;
        m_Record.BoxGiftInfo->BoxExtraNum.Clear();
        for (const DRRechargeLib* row : rows)
            m_Record.BoxGiftInfo->BoxExtraNum[row->Id()] = BoxExtraDrawsPerDay;
        SaveModule();
        FireGiftRefresh(BoxGiftType);
    }
    if (m_Record.BoxGiftInfo->Box0RefreshTime != fw::DateTime() &&
        m_Record.BoxGiftInfo->Box0RefreshTime < now) {
        m_Record.BoxGiftInfo->Box0RefreshTime = fw::DateTime();
        SaveModule();
        FireGiftRefresh(BoxGiftType);
    }
    if (m_Record.BoxGiftInfo->Box2RefreshTime != fw::DateTime() &&
        m_Record.BoxGiftInfo->Box2RefreshTime < now) {
        m_Record.BoxGiftInfo->Box2RefreshTime = fw::DateTime();
        SaveModule();
        FireGiftRefresh(BoxGiftType);
    }
}

// ---- Exchange shops: re-rolled at each daily refresh ----

void MallManager::InitExchangeGift() {
    // The offer rolls of the hero and trial-land shop pages come with the exchange shops themselves;
    // until then a fresh record holds empty pages and the next reset moment.
    m_Record.ExchangeModule = MakeDB<DBExchangeGiftInfo>();
    m_Record.ExchangeModule->NextRefreshTime = GameClock::NextDayRefreshTime();
}

void MallManager::UpdateExchangeGift() {
    if (m_Record.ExchangeModule->NextRefreshTime < GameClock::Now()) {
        InitExchangeGift();
        FireGiftRefresh(ExchangeGiftType);
    }
}

void MallManager::AdVideoExchangeGiftModule::OpenDaricGift(bool isClick) const {
    (void)isClick;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleDaricGiftForm);
}

void MallManager::RecoverBuy(int id) {
    fw::Log::Warning("MallManager.RecoverBuy: the purchase of product {0} is not granted; the mall does not "
                     "sell its products yet.",
                     id);
}

} // namespace game
