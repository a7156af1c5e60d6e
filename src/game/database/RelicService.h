#pragma once
// The service of the "Relic" module: one typed field per key, written in this order.
#include <functional>

#include "game/database/BaseService.h"
#include "game/database/DBRelicBoxInfo.h"

namespace game {

class RelicService : public TypedFieldService<RelicService> {
    friend class SingletonBase<RelicService>;

public:
    DBRef<DBRelicBoxInfo> RelicInfo;
    DBDict<int, DBList<DBRef<DBRelicGridInfo>>> GridInfo;
    DBDict<int, DBRef<DBRelicInfo>> AllHaveRelic;
    DBDict<int, bool> RelicTalentRed;

    // Reads the module; then holds its records to the rules the relic screens and bonuses rely on
    // (KeepRelicsInRule), with the heroes the hero module holds as the owned ones.
    void LoadData(std::optional<std::string_view> dataSource) override;

    // What breaks the rules is dropped value by value with a line each (as FaultLines logs them), so the
    // player's other relics, grids and heroes stay:
    // - a relic record that is null or names a relic the relic table lacks is dropped; a count below 0
    //   reads as 0 (a relic merged away keeps its record with no copies);
    // - the grids of a hero the player does not own are dropped;
    // - a grid the grid table lacks is dropped; a grid that holds a relic the relic table lacks, or that
    //   holds one while locked, holds none (an open grid is then empty, a locked one stays locked).
    // A relic no grid holds any longer is no longer worn. The table rules apply only while the table is
    // loaded. Returns the number of values dropped.
    static size_t KeepRelicsInRule(RelicService& relics, const std::function<bool(int)>& ownsHero);

    std::string ServiceName() const override { return Constant::DBModule::Relic; }

    template <class V> void VisitKeys(V& v) {
        v("RelicInfo", RelicInfo);
        v("GridInfo", GridInfo);
        v("AllHaveRelic", AllHaveRelic);
        v("RelicTalentRed", RelicTalentRed);
    }

private:
    RelicService() = default;
};

} // namespace game
