#pragma once
// The service of the "MagnetEffect" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"

namespace game {

class MagnetEffectService : public BaseService<MagnetEffectService> {
    friend class SingletonBase<MagnetEffectService>;

public:
    fw::DateTime FreeGiftReceive;
    fw::DateTime BuyMagnetEffectRefreshTime;

    std::string ServiceName() const override { return Constant::DBModule::MagnetEffect; }

    void LoadData(std::optional<std::string_view> dataSource) override {
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) {
        v("FreeGiftReceive", FreeGiftReceive);
        v("BuyMagnetEffectRefreshTime", BuyMagnetEffectRefreshTime);
    }

private:
    MagnetEffectService() = default;
};

} // namespace game
