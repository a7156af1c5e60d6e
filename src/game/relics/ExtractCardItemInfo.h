#pragma once
// One card drawn from a card pool: the first value of the drawn library row (for the relic boxes a
// relic star-level row id) and the drawn count.
namespace game {

class ExtractCardItemInfo {
public:
    int ItemId = 0;
    int ItemNumber = 0;

    ExtractCardItemInfo(int id, int number) : ItemId(id), ItemNumber(number) {}

    bool operator==(const ExtractCardItemInfo&) const = default;
};

} // namespace game
