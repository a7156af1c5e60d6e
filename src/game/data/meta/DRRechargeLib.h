/*
 * Declares the row type of the RechargeLib table by handing one macro list of typed columns to
 * GAME_DATA_ROW_COLUMNS inside a class built on DataRow.
 */
#pragma once
// One shop offer: its kind, rewards, purchase limit, price (RechargePrice: [1, -, money],
// [3, item, amount] or [kind, count, ...]), cooldown and the VIP experience it grants.
#include "game/data/DataRow.h"

// RechargePrice is a single float list for every price form, so kinds, item ids and counts are
// held as floats beside money amounts. Its first element must be read before the rest: in [3, 7,
// 20] the 7 is an item and the 20 an amount, while in the form that starts with 1 the second place
// carries no meaning.
#define GAME_DRRECHARGELIB_COLUMNS(X)                                                                        \
    X(int, RechargeType)                                                                                     \
    X(int, Storetype)                                                                                        \
    X(ListListInt, RechargeItem)                                                                             \
    X(int, RechargeTimes)                                                                                    \
    X(int, PreferentialTimes)                                                                                \
    X(int, Originalprice)                                                                                    \
    X(ListFloat, RechargePrice)                                                                              \
    X(int, RechargeDiscount)                                                                                 \
    X(int, RefreshTime)                                                                                      \
    X(bool, Surprise)                                                                                        \
    X(int, VIPexperience)

namespace game {

class DRRechargeLib final : public DataRow<DRRechargeLib> {
public:
    static constexpr const char* TableName = "RechargeLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRRECHARGELIB_COLUMNS)
};

} // namespace game
