/*
 * Fills new VIP records from an installable row source held in one static.
 */
#include "game/database/DBVipInfo.h"

#include <utility>

namespace game {
namespace {

DBVipInfo::FirstVipRowSource& Source() {
    static DBVipInfo::FirstVipRowSource source;
    return source;
}

} // namespace

DBVipInfo::DBVipInfo() {
    // Calling an empty std::function would throw, so without a source both stay 0.
    if (Source()) {
        FirstVipRow row = Source()();
        CurrentVipId = row.Id;
        CurrentVipGrade = row.VIPgrade;
    }
}

void DBVipInfo::SetFirstVipRowSource(FirstVipRowSource source) {
    Source() = std::move(source);
}

} // namespace game
