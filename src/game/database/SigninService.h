#pragma once
// The service of the "Signin" module: one typed field per key of its record, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBSigninInfo.h"

namespace game {

// What the module holds; the sign-in manager keeps its own copy and hands it back to save.
struct SigninRecord {
    fw::DateTime SigninRefreshTime;
    int CurrentSigninDays = 0;
    int TotalSigninDays = 0;
    DBList<DBRef<DBSigninInfo>> SigninInfoList;
    bool IsTodaySigned = false;

    template <class V> void VisitKeys(V& v) {
        v("SigninRefreshTime", SigninRefreshTime);
        v("CurrentSigninDays", CurrentSigninDays);
        v("TotalSigninDays", TotalSigninDays);
        v("SigninInfoList", SigninInfoList);
        v("IsTodaySigned", IsTodaySigned);
    }
};

class SigninService : public CheckedFieldService<SigninService> {
    friend class SingletonBase<SigninService>;

public:
    SigninRecord Record;

    static constexpr const char* CheckedName = "SigninService";

    std::string ServiceName() const override { return Constant::DBModule::Signin; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    SigninService() = default;
};

} // namespace game
