// The content check of the mini-gun's strength rows: no total hero level below the highest row without
// its row, and no row that never fires.
#include <algorithm>
#include <set>

#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRMiniGun.h"

namespace game {

namespace {
constexpr int FirstTurretId = 10001;
} // namespace

std::vector<ContentViolation> ContentCheck::CheckMiniGunRows(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* rows = tables.GetDataTable<DRMiniGun>();
    if (rows == nullptr) return out;
    std::set<int> ids;
    for (const DRMiniGun* row : rows->Rows()) {
        ids.insert(row->Id());
        if (!(row->AttackSpeed() > 0.f))
            out.push_back(
                {"MiniGun", row->Id(), "AttackSpeed",
                 fw::Text::Format("{0} seconds between volleys; the turret needs a positive interval",
                                  row->AttackSpeed())});
    }
    if (ids.empty()) return out;
    const int highest = *ids.rbegin();
    for (int id = FirstTurretId; id < highest; ++id)
        if (ids.count(id) == 0)
            out.push_back(
                {"MiniGun", id, "",
                 fw::Text::Format("missing below row {0}: a team of total hero level {1} has no turret",
                                  highest, id - 10000)});
    return out;
}

} // namespace game
