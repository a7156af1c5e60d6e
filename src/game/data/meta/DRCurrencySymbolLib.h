/*
 * Declares the row type of the CurrencySymbolLib table, with its three text columns kept in one
 * macro list that the class passes to GAME_DATA_ROW_COLUMNS.
 */
#pragma once
// A currency: its code, country code and symbol.
#include <string>

#include "game/data/DataRow.h"

// Each entry pairs a type with a column name; a new column belongs here, not in the class body.
#define GAME_DRCURRENCYSYMBOLLIB_COLUMNS(X)                                                                  \
    X(std::string, CurrencyCode)                                                                             \
    X(std::string, CountryCode)                                                                              \
    X(std::string, CurrencySymbol)

namespace game {

class DRCurrencySymbolLib final : public DataRow<DRCurrencySymbolLib> {
public:
    static constexpr const char* TableName = "CurrencySymbolLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRCURRENCYSYMBOLLIB_COLUMNS)
};

} // namespace game
