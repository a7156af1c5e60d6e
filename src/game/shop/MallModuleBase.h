#pragma once
// A mall module: one record under its own key of the "Mall" module (T, a DBMallBaseInfo) and the view
// of its offers (TT, a VOMallBaseInfo). Purchases of every kind end in BuyResult, restored orders in
// RecoveryBuyResult; the modules refine the grant through the virtual steps.
#include <memory>
#include <string>

#include "game/database/DBMallBaseInfo.h"
#include "game/database/DBTypes.h"
#include "game/shop/MallModule.h"

namespace game {

template <class T, class TT> class MallModuleBase : public MallModule {
public:
    using Record = T;
    using View = TT;
    using ViewRef = std::shared_ptr<TT>;

    virtual ~MallModuleBase() = default;

    // The module's record: the very object the mall service holds under the module's key.
    DBRef<T>& DBData() { return *m_Slot; }
    const DBRef<T>& DBData() const { return *m_Slot; }
    // Where the mall keeps the record; set once by the mall when it makes the module.
    void Bind(DBRef<T>* slot) { m_Slot = slot; }

    // A fresh record with its defaults.
    virtual void InitData() { DBData() = MakeDB<T>(); }
    // The once-a-second work of a timed module; nothing by default.
    virtual void Update() {}

    bool SaveData() { return SaveMall(); }

    int GetCommodityBuyTimes(int id) const {
        if (!DBData()) return 0;
        const int* times = DBData()->PurchasedDic.Find(id);
        return times != nullptr ? *times : 0;
    }

    // The second half of a purchase. A paid one is counted and granted, unless a reward of the offer
    // cannot be granted: then nothing is counted or granted and the purchase fails, so that no count
    // stands for rewards the player never got. Answers whether the purchase was applied.
    bool BuyResult(bool buyStatu, ViewRef vOCommodityInfo, const std::string& msg, const std::string& buyPos,
                   const std::string& purType, const std::string& purName) {
        (void)msg;
        if (!buyStatu || !CanGrant(*vOCommodityInfo)) {
            BuyFailure(vOCommodityInfo, buyPos, purType, purName);
            return false;
        }
        Count(vOCommodityInfo->Id);
        BuySuccess(vOCommodityInfo, buyPos, purType, purName);
        return true;
    }

    // The same for an order restored after a loss. Its offer's limit is not consulted: the player paid.
    bool RecoveryBuyResult(bool buyStatu, ViewRef vOCommodityInfo, const std::string& msg,
                           const std::string& buyPos, const std::string& purType,
                           const std::string& purName) {
        (void)msg;
        if (!buyStatu || !CanGrant(*vOCommodityInfo)) return false;
        Count(vOCommodityInfo->Id);
        RecoveryBuySuccess(vOCommodityInfo, buyPos, purType, purName);
        return true;
    }

    // The grant: the rewards through the reward path, the mall saved, the purchase announced.
    virtual void BuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                            const std::string& purName) {
        (void)buyPos;
        (void)purType;
        GrantSaveAndAnnounce(vOCommodityInfo, purName);
    }
    virtual void BuyFailure(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                            const std::string& purName) {
        (void)vOCommodityInfo;
        (void)buyPos;
        (void)purType;
        (void)purName;
    }
    virtual void RecoveryBuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos,
                                    const std::string& purType, const std::string& purName) {
        MallModuleBase::BuySuccess(vOCommodityInfo, buyPos, purType, purName);
    }

protected:
    // The grant of a counted purchase under the reason purName, the mall saved and the purchase
    // announced; answers the reward form's data of the grant.
    std::shared_ptr<CommonGetRewardFormData> GrantSaveAndAnnounce(const ViewRef& vOCommodityInfo,
                                                                  const std::string& purName) {
        std::shared_ptr<CommonGetRewardFormData> reward = Grant(*vOCommodityInfo, purName);
        SaveData();
        FireBuy(vOCommodityInfo, reward, true, "");
        return reward;
    }

private:
    void Count(int id) { ++DBData()->PurchasedDic[id]; }

    DBRef<T>* m_Slot = nullptr;
};

} // namespace game
