#pragma once
// An item of a reward as a reward record carries it: id, count and the two marks.
#include <memory>

namespace game {

class VOItemInfo {
public:
    int ID = 0;
    long long Num = 0;
    // The entry is the VIP part of a reward.
    bool IsVip = false;
    bool IsDouble = false;

    VOItemInfo() = default;
    VOItemInfo(int id, long long num, bool isVip, bool isDouble)
        : ID(id), Num(num), IsVip(isVip), IsDouble(isDouble) {}

    std::shared_ptr<VOItemInfo> CopySelf() const { return std::make_shared<VOItemInfo>(*this); }
};

} // namespace game
