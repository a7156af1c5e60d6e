#pragma once
// The service of the "Signin" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBSigninInfo.h"

namespace game {

class SigninService : public BaseService<SigninService> {
    friend class SingletonBase<SigninService>;

public:
    fw::DateTime SigninRefreshTime;
    int CurrentSigninDays = 0;
    int TotalSigninDays = 0;
    DBList<DBRef<DBSigninInfo>> SigninInfoList;
    bool IsTodaySigned = false;

    std::string ServiceName() const override { return Constant::DBModule::Signin; }

    // Refuses to load from the file when the file is missing. A text handed in (a cloud restore of a
    // module that is missing locally) loads without a file.
    void LoadData(std::optional<std::string_view> dataSource) override {
        RequireModuleFile(dataSource, "SigninService");
        BaseService::LoadData(dataSource);
        ReadTypedFields();
    }

    using BaseService::SaveData;
    bool SaveData() override {
        WriteTypedFields();
        return BaseService::SaveData();
    }

    template <class V> void VisitKeys(V& v) {
        v("SigninRefreshTime", SigninRefreshTime);
        v("CurrentSigninDays", CurrentSigninDays);
        v("TotalSigninDays", TotalSigninDays);
        v("SigninInfoList", SigninInfoList);
        v("IsTodaySigned", IsTodaySigned);
    }

private:
    SigninService() = default;
};

} // namespace game
