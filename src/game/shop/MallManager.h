#pragma once
// The mall and its gift-pack modules: diamonds, video gifts, online gifts, the first-charge pack,
// recommended gifts, advertisement exchange gifts, chests (box gifts) and the exchange shops. Each module
// keeps one record under its own key of the "Mall" module; the manager loads and saves them together,
// ticks the timed modules once a second and writes the mall at least every fifth tick.
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "framework/time/TimeSpan.h"
#include "game/base/SingletonBase.h"
#include "game/database/DBMallBaseInfo.h"
#include "game/database/DBTypes.h"
#include "game/database/MallService.h"

namespace game {

class DRRechargeLib;

class MallManager : public SingletonBase<MallManager> {
    friend class SingletonBase<MallManager>;

public:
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

    // The first-purchase packs (4001 Rosalia, 4002 Jarrow, 4003 Omega). Until their purchases are built
    // no pack is offered.
    struct FirstGiftModule {
        // The packs that can still be bought; empty until the purchases are built.
        std::set<int> Offered;
        // The pack can still be bought (bought fewer times than its row allows).
        bool HasFirstGift(int giftId) const { return Offered.contains(giftId); }
    };
    // The recommended gifts. Until they are built none is open and none pops up by itself.
    struct RecommendGiftModule {
        // The next menu opening pops the recommended gift up (cleared when it does).
        bool AutoPopup = false;
        bool HasGift() const { return false; }
        // Time until the first open gift ends.
        fw::TimeSpan GetFirstTime() const { return {}; }
    };
    // The advertisement exchange gifts (the Daric gift 100001). Until they are built none is offered.
    struct AdVideoExchangeGiftModule {
        // The gifts on offer and those that have popped up; empty until the gifts are built.
        std::set<int> Offered;
        std::set<int> Popped;
        bool HasGift(int giftId) const { return Offered.contains(giftId); }
        // The gift has popped up once in this save.
        bool IsPopup(int giftId) const { return Popped.contains(giftId); }
        void SetPopupData(int giftId) { Popped.insert(giftId); }
        // Enough advertisements were watched to take the gift.
        bool IsCanGetDaricGift() const { return false; }
        // Opens the Daric gift form (263) while advertisements are missing; the grant itself is not
        // built, so that is always.
        void OpenDaricGift(bool isClick) const;
    };
    FirstGiftModule FirstGift;
    RecommendGiftModule RecommendGift;
    AdVideoExchangeGiftModule AdVideoExchangeGift;

    // Mall tab and hero-shop page that the next opening of the mall shows (set by other features).
    int ShowTarget = 0;
    int ShowRolePanelTarget = 0;

    // Makes the modules, loads the mall or builds every module's default record, processes the box
    // gifts, runs one tick and saves. Safe to run again: the records are rebound from the save file.
    void Init();
    // A purchase of the product that the store completed outside a pending payment. The mall's
    // products are not sold yet, so it only logs what would be granted and grants nothing.
    void RecoverBuy(int id);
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
    // The recommended-gift and advertisement exchange modules do not listen to any event yet, so there
    // is nothing to unsubscribe.
    void Clear() {}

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
    // passed and it has buys left today (false until the chests' advertisements are built). The classic
    // chest: its key (item 6002) is held. The supreme chest: its key (item 6003) is held, or its free
    // refresh time has come (not built yet).
    bool Box0RedTag() const { return false; }
    bool Box1RedTag() const;
    bool Box2RedTag() const;
    // The video gift has buys left and its cooldown has passed. False until the video gifts are built.
    bool VideoGiftHasRed(int giftId) const {
        (void)giftId;
        return false;
    }

private:
    MallManager() = default;

    // Own default records of the modules that have more than empty maps.
    void InitVideoGift();
    void InitOnLineGift();
    void InitAdVideoExchangeGift();
    void InitBoxGift();
    void InitExchangeGift();

    // The per-second work of the timed modules.
    void UpdateOnLineGift();
    void UpdateVideoGift();
    void UpdateRecommendGift();
    void UpdateBoxGift();
    void UpdateExchangeGift();

    // A module's own save: the whole mall, asking the red dots to refresh.
    bool SaveModule() { return SaveData(true); }
    static std::vector<const DRRechargeLib*> ChestRows();

    bool m_Init = false;
    int m_SaveTime = 0;
    // The module's record as the manager keeps it (none of its gifts is null).
    MallRecord m_Record;
};

} // namespace game
