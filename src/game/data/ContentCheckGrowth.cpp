// The content check of hero and weapon growth and of the quick offers: the step kind and the product of
// each level row, the quick diamond rows, and the daily missions an item's ways to get it jump to.
#include <map>

#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewRoleLevel.h"
#include "game/data/heroes/DRNewWeaponLevel.h"
#include "game/data/meta/DRRechargeLib.h"

namespace game {

namespace {

// The recharge type of the products that quick offers and growth steps sell.
constexpr int QuickRechargeType = 13;
// The quick diamond offer's rows: after the player's first purchase, and before.
constexpr int QuickDiamondRows[] = {5301, 5302};
// The ways to get an item that open a daily mission, and that mission.
const std::map<int, int> DailyMissionWays = {{4, 10003}, {5, 10001}, {7, 10002}, {9, 10005}, {26, 10001}};

class GrowthCheck {
public:
    explicit GrowthCheck(const fw::DataTableComponent& tables) : m_Tables(tables) {}

    std::vector<ContentViolation> Run() {
        if (const auto* levels = m_Tables.GetDataTable<DRNewRoleLevel>()) {
            for (const DRNewRoleLevel* r : levels->Rows())
                Step("NewRoleLevel", r->Id(), r->LevelWay(), r->RechargeId());
        }
        if (const auto* levels = m_Tables.GetDataTable<DRNewWeaponLevel>()) {
            for (const DRNewWeaponLevel* r : levels->Rows())
                Step("NewWeaponLevel", r->Id(), r->LevelWay(), r->RechargeId());
        }
        QuickDiamonds();
        DailyMissionJumps();
        return std::move(m_Out);
    }

private:
    void Add(const char* table, int row, const char* column, const std::string& message) {
        m_Out.push_back({table, row, column, message});
    }

    // LevelWay 1 is a level-up, 2 a breakthrough; RechargeId 0 sells no step, any other names a quick
    // product.
    void Step(const char* table, int row, int levelWay, int rechargeId) {
        if (levelWay != 1 && levelWay != 2)
            Add(table, row, "LevelWay",
                fw::Text::Format("{0} is neither 1 (level-up) nor 2 (breakthrough)", levelWay));
        const auto* recharges = m_Tables.GetDataTable<DRRechargeLib>();
        if (rechargeId == 0 || recharges == nullptr) return;
        const DRRechargeLib* product = recharges->Row(rechargeId);
        if (product == nullptr || product->RechargeType() != QuickRechargeType)
            Add(table, row, "RechargeId",
                fw::Text::Format("product {0} is no RechargeLib row of type {1}", rechargeId,
                                 QuickRechargeType));
    }

    void QuickDiamonds() {
        const auto* recharges = m_Tables.GetDataTable<DRRechargeLib>();
        if (recharges == nullptr || recharges->Count() == 0) return;
        for (const int id : QuickDiamondRows) {
            const DRRechargeLib* row = recharges->Row(id);
            if (row == nullptr) {
                Add("RechargeLib", id, "Id", "the quick diamond offer's row is missing");
            } else if (row->RechargeType() != QuickRechargeType) {
                Add("RechargeLib", id, "RechargeType",
                    fw::Text::Format("the quick diamond offer is of type {0}, not {1}", row->RechargeType(),
                                     QuickRechargeType));
            } else if (row->RechargeItem().empty() || row->RechargeItem().front().size() != 3) {
                Add("RechargeLib", id, "RechargeItem",
                    "the quick diamond offer grants no [1, item id, count]");
            }
        }
    }

    void DailyMissionJumps() {
        const auto* items = m_Tables.GetDataTable<DRItem>();
        const auto* missions = m_Tables.GetDataTable<DRDailyMissionBase>();
        if (items == nullptr || missions == nullptr) return;
        for (const DRItem* item : items->Rows()) {
            for (const ListInt& way : item->GetWay()) {
                if (way.size() != 2) continue;
                const auto mission = DailyMissionWays.find(way[1]);
                if (mission != DailyMissionWays.end() && !missions->HasRow(mission->second))
                    Add("Item", item->Id(), "GetWay",
                        fw::Text::Format(
                            "way code {0} opens daily mission {1}, which has no DailyMissionBase row", way[1],
                            mission->second));
            }
        }
    }

    const fw::DataTableComponent& m_Tables;
    std::vector<ContentViolation> m_Out;
};

} // namespace

std::vector<ContentViolation> ContentCheck::CheckGrowth(const fw::DataTableComponent& tables) {
    return GrowthCheck(tables).Run();
}

} // namespace game
