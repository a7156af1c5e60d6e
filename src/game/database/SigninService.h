#pragma once
// The service of the "Signin" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBSigninInfo.h"

namespace game {

class SigninService : public CheckedFieldService<SigninService> {
    friend class SingletonBase<SigninService>;

public:
    fw::DateTime SigninRefreshTime;
    int CurrentSigninDays = 0;
    int TotalSigninDays = 0;
    DBList<DBRef<DBSigninInfo>> SigninInfoList;
    bool IsTodaySigned = false;

    static constexpr const char* CheckedName = "SigninService";

    std::string ServiceName() const override { return Constant::DBModule::Signin; }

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
