/*
 * Gives every kind of item the same row shape, so what sets a currency apart from a box is the
 * values in its columns and not a separate C++ type. The class adds no methods of its own; it
 * supplies the list and two constants to the shared row machinery.
 */
#pragma once
// An item: every currency, ticket, fragment and box is one. Type, quality, conversion values, ways to
// get it, box contents and its place in the backpack.

#include "game/data/DataRow.h"

// TransformDiamond is a float while TransformStarDust and TransformGold are ints. Storing the
// diamond value in an int before multiplying loses its fraction: 0.5 for 10 items gives 0 instead
// of 5.
#define GAME_DRITEM_COLUMNS(X)                                                                               \
    X(int, ItemType)                                                                                         \
    X(int, ItemQuality)                                                                                      \
    X(int, TransformStarDust)                                                                                \
    X(float, TransformDiamond)                                                                               \
    X(int, TransformGold)                                                                                    \
    X(ListListInt, GetWay)                                                                                   \
    X(ListListInt, Optionalrewards)                                                                          \
    X(int, StoreHouseSort)                                                                                   \
    X(int, RandomBoxId)                                                                                      \
    X(int, Backpackdisplay)                                                                                  \
    X(int, Backpacksort)

namespace game {

class DRItem final : public DataRow<DRItem> {
public:
    // Public, like the constant below, because a base class has no special access to the private
    // members of its derived class.
    static constexpr const char* TableName = "Item";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRITEM_COLUMNS)
};

} // namespace game
