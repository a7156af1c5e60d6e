#pragma once
// What the sign-in answers and does for the menu, the red dots and the form, in the order of its slots.
#include <vector>

#include "game/activities/VOSigninInfo.h"

namespace game {

class ISigninManager {
public:
    virtual ~ISigninManager() = default;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual int GetCurrentSigninDays() const = 0;
    virtual int GetTotalSigninDays() const = 0;
    virtual void ReceiveSigninReward(int dayIndex, bool isDouble) = 0;
    virtual std::vector<VOSigninInfo> GetAllSigninInfo() const = 0;
    virtual bool GetIsTodaySigned() const = 0;

protected:
    ISigninManager() = default;
    ISigninManager(const ISigninManager&) = default;
    ISigninManager& operator=(const ISigninManager&) = default;
};

} // namespace game
