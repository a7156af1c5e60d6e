#pragma once
// The mall and its gift-pack modules: diamonds, video gifts, online gifts, the first-charge pack,
// recommended gifts, advertisement exchange gifts, chests (box gifts) and the exchange shops. Each module
// keeps one record under its own key of the "Mall" module; the manager loads and saves them together,
// ticks the timed modules once a second and writes the mall at least every fifth tick. It also applies
// paid orders the store finished while the game was not waiting for them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/time/TimeSpan.h"
#include "game/base/SingletonBase.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBMallBaseInfo.h"
#include "game/database/DBTypes.h"
#include "game/database/MallService.h"
#include "game/shop/AdVideoExchangeGiftModule.h"
#include "game/shop/BoxGiftModule.h"
#include "game/shop/DiamonMallModule.h"
#include "game/shop/ExchangeGiftModule.h"
#include "game/shop/FirstImpulseModule.h"
#include "game/shop/OnLineGiftModule.h"
#include "game/shop/RecommendGiftModule.h"
#include "game/shop/VideoGiftModule.h"
#include "game/ui/IShopServices.h"

namespace game {

class MallManager : public SingletonBase<MallManager>, public IShopServices {
    friend class SingletonBase<MallManager>;

public:
    // What the shared forms and the quick offers ask of the shop: the store purchase and price of a
    // product, the advertisement tickets and the ad removal.
    void Pay(int productId, PayCallBack callBack) override;
    std::string GetGoodsPrice(int productId) const override;
    int GetAdsTicketNum() const override;
    void OpenTicketFormOrJustUse(std::function<void()> ads, std::function<void()> noAds) override;
    bool HasAdRemoval() const override;

    // Gift types carried by DBMallGiftRefreshEvent.
    static constexpr int VideoGiftType = 3;
    static constexpr int OnLineGiftType = 7;
    static constexpr int ExchangeGiftType = 11;
    static constexpr int BoxGiftType = 12;
    // Recharge types of the timed modules' offers.
    static constexpr int VideoRechargeType = 3;
    static constexpr int OnLineRechargeType = 7;
    static constexpr int AdVideoExchangeRechargeType = 8;
    static constexpr int BoxRechargeType = 12;
    // The keys that open the classic and the supreme chest.
    static constexpr int ClassicChestKeyId = 6002;
    static constexpr int SupremeChestKeyId = 6003;
    // Extra draws each chest offers a day.
    static constexpr int BoxExtraDrawsPerDay = 5;
    // The mall is written on this tick at the latest.
    static constexpr int SaveEveryTicks = 5;

    // Mall tab and hero-shop page that the next opening of the mall shows (set by other features).
    int ShowTarget = 0;
    int ShowRolePanelTarget = 0;

    // The modules of the mall (made with the manager, in the order video gifts, chests, diamonds, first
    // charge, recommended, advertisement exchange, exchange shops, online gifts).
    static DiamonMallModule& DiamondMall() { return *Instance().m_DiamondMall; }
    static FirstImpulseModule& FirstGift() { return *Instance().m_FirstGift; }
    static RecommendGiftModule& RecommendGift() { return *Instance().m_RecommendGift; }
    static VideoGiftModule& VideoGift() { return *Instance().m_VideoGift; }
    static OnLineGiftModule& OnLineGift() { return *Instance().m_OnLineGift; }
    static AdVideoExchangeGiftModule& AdVideoExchangeGift() { return *Instance().m_AdVideoExchangeGift; }
    static ::game::BoxGiftModule& BoxGiftModule() { return *Instance().m_BoxGiftModule; }
    static ExchangeGiftModule& ExchangeModule() { return *Instance().m_ExchangeModule; }

    // The setting that keeps paid orders not applied yet, as product numbers ("3001,1001").
    static constexpr const char* UnrecoveredOrdersKey = "SDK.UnrecoveredOrders";

    // Applies a paid order that was never granted (the product's number), by its recharge type: the
    // diamond, first-charge and recommended modules, the hero gift pack (by its product), the ad-free
    // packs (10), quick buys (13), the battle pass (14 to 18), the week and month cards (19, 20), the
    // vault (21 to 23) and the magnet perk (25). Answers whether it was applied; one that was not
    // (another type, or its handler cannot grant it yet) is logged with its id and type, and nothing of
    // it is counted or granted. A missing recharge row throws.
    bool RecoverBuy(int id);
    // Keeps a paid order that was not applied in the setting UnrecoveredOrdersKey, to be retried.
    void KeepUnrecoveredOrder(int id);
    // Retries every kept order; the applied ones leave the setting. Answers how many were applied.
    int RetryUnrecoveredOrders();
    std::vector<int> UnrecoveredOrders() const;

    // A new view of type T for the recharge row of id.
    template <class T> static std::shared_ptr<T> GetVOCommodityInfo(int id) {
        auto view = std::make_shared<T>();
        view->Init(DataTableUtility::GetDRRechargeLib(id));
        return view;
    }
    // A view of type T for every recharge row of that type, in table order.
    template <class T> static std::vector<std::shared_ptr<T>> GetAllVOCommodityInfoByType(int type) {
        std::vector<std::shared_ptr<T>> views;
        for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(type)) {
            auto view = std::make_shared<T>();
            view->Init(*row);
            views.push_back(std::move(view));
        }
        return views;
    }

    // Makes the modules, loads the mall or builds every module's default record, subscribes the
    // recommended-gift and advertisement exchange modules, processes the box gifts, runs one tick and
    // saves. Safe to run again: the records are rebound from the save file.
    void Init();
    // Loads the mall service (from the given text on a cloud restore, else from the save file) and
    // binds every module to its record; a missing or empty record becomes a fresh default one.
    void LoadData(std::optional<std::string_view> dataSource = std::nullopt);
    // Every module's default record, in the order diamonds, video, online, first charge, recommended,
    // advertisement exchange, chests, exchange shops.
    void InitData();
    // The chest module's check: every chest row has its daily extra draws.
    void DealData();
    // The once-a-second tick; nothing before Init.
    void Update();
    // Hands the eight records to the mall service and saves the module; restarts the tick count.
    bool SaveData(bool updateRedTag);
    // Ends the recommended-gift and advertisement exchange modules' subscriptions (Init makes them).
    void Clear();

    bool IsInited() const { return m_Init; }
    int SaveTicks() const { return m_SaveTime; }

    const DBRef<DBDiamondMallInfo>& DiamondMallInfo() const { return m_Record.DiamondMallInfo; }
    const DBRef<DBVideoGiftInfo>& VideoGiftInfo() const { return m_Record.VideoGiftInfo; }
    const DBRef<DBOnLineGiftInfo>& OnLineGiftInfo() const { return m_Record.OnLineGiftInfo; }
    const DBRef<DBFirstImpulseInfo>& FirstGiftInfo() const { return m_Record.FirstGiftInfo; }
    const DBRef<DBRecommendGiftInfo>& RecommendGiftInfo() const { return m_Record.RecommendGiftInfo; }
    const DBRef<DBAdVideoExchangeGiftInfo>& AdVideoExchangeGiftInfo() const {
        return m_Record.AdVideoExchangeGiftInfo;
    }
    const DBRef<DBBoxGiftInfo>& BoxGiftInfo() const { return m_Record.BoxGiftInfo; }
    const DBRef<DBExchangeGiftInfo>& ExchangeGiftInfo() const { return m_Record.ExchangeModule; }

    // The red dots of the chests and the video gifts. The free chest: its advertisement countdown has
    // passed and it has openings left today by its row (the VIP bonus not counted). The classic chest:
    // its key (item 6002) is held. The supreme chest: its key (item 6003) is held, or its free opening
    // has come.
    bool Box0RedTag() const;
    bool Box1RedTag() const;
    bool Box2RedTag() const;
    // The video gift has uses left today by its row and its cool-down has passed.
    bool VideoGiftHasRed(int giftId) const { return m_VideoGift->HasRed(giftId); }
    // The online gift can be collected.
    bool OnLineGiftHasRed() const { return m_OnLineGift->HasReward(); }

private:
    MallManager();
    // An order of a recharge type the mall's modules do not sell, applied by its manager.
    static bool RecoverOtherManagers(const DRRechargeLib& row);
    void SetUnrecoveredOrders(const std::vector<int>& ids);

    bool m_Init = false;
    int m_SaveTime = 0;
    // The module's record as the manager keeps it (none of its gifts is null). Each module's DBData is
    // its field here.
    MallRecord m_Record;
    std::unique_ptr<DiamonMallModule> m_DiamondMall;
    std::unique_ptr<VideoGiftModule> m_VideoGift;
    std::unique_ptr<OnLineGiftModule> m_OnLineGift;
    std::unique_ptr<FirstImpulseModule> m_FirstGift;
    std::unique_ptr<RecommendGiftModule> m_RecommendGift;
    std::unique_ptr<AdVideoExchangeGiftModule> m_AdVideoExchangeGift;
    std::unique_ptr<::game::BoxGiftModule> m_BoxGiftModule;
    std::unique_ptr<::game::ExchangeGiftModule> m_ExchangeModule;
};

} // namespace game
