// The content check of the modes' waves: each wave row as long as its mode reads it, a weight list for
// every wave, no draw from a list that weighs nothing, and no runaway trigger library without monsters.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRBattleBaseMiniGun.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"

namespace game {

namespace {

int TotalWeight(const ListListInt& list) {
    int total = 0;
    for (const ListInt& entry : list)
        if (entry.size() == 2) total += entry[1];
    return total;
}

class WaveChecker {
public:
    explicit WaveChecker(const fw::DataTableComponent& tables) : m_Tables(tables) {}

    std::vector<ContentViolation> Run() {
        Waves<DRBattleBaseMiniGun>("BattleBaseMiniGun", 6);
        Waves<DRRoadOfTrialEnemyLib>("RoadOfTrialEnemyLib", 7);
        Waves<DRBattleBaseSpider>("BattleBaseSpider", 5);
        Waves<DRBattleBaseStory>("BattleBaseStory", 7);
        RunawayTriggers();
        return std::move(m_Out);
    }

private:
    void Add(const char* table, int row, const char* column, std::string message) {
        m_Out.push_back({table, row, column, std::move(message)});
    }

    // Rows of [normal, elite, spread, ...] with their normal and elite weight lists.
    template <class Row> void Waves(const char* table, size_t numbers) {
        const auto* rows = m_Tables.GetDataTable<Row>();
        if (rows == nullptr) return;
        for (const Row* row : rows->Rows()) {
            const ListListInt& waves = row->NaturalRefresh();
            for (size_t w = 0; w < waves.size(); ++w)
                if (waves[w].size() < numbers)
                    Add(table, row->Id(), "NaturalRefresh",
                        fw::Text::Format("wave {0} is {1}; the mode reads {2} numbers", w,
                                         ContentCheck::EntryText(waves[w]), numbers));
            Lists(table, row->Id(), "NaturalRefreshLibNormal", waves, row->NaturalRefreshLibNormal(), 0);
            Lists(table, row->Id(), "NaturalRefreshLibElite", waves, row->NaturalRefreshLibElite(), 1);
        }
    }

    void Lists(const char* table, int id, const char* column, const ListListInt& waves,
               const ListListListInt& libs, size_t countAt) {
        if (libs.size() < waves.size())
            Add(table, id, column,
                fw::Text::Format("{0} weight lists for {1} waves", libs.size(), waves.size()));
        for (size_t w = 0; w < waves.size() && w < libs.size(); ++w)
            if (waves[w].size() > countAt && waves[w][countAt] > 0 && TotalWeight(libs[w]) <= 0)
                Add(table, id, column,
                    fw::Text::Format("wave {0} draws {1} enemies from a list that weighs nothing", w,
                                     waves[w][countAt]));
    }

    void RunawayTriggers() {
        const auto* rows = m_Tables.GetDataTable<DRBattleBaseRunaway>();
        if (rows == nullptr) return;
        for (const DRBattleBaseRunaway* row : rows->Rows())
            for (size_t k = 0; k < row->TriggerRefreshLib().size(); ++k)
                if (TotalWeight(row->TriggerRefreshLib()[k]) <= 0)
                    Add("BattleBaseRunaway", row->Id(), "TriggerRefreshLib",
                        fw::Text::Format("trigger wave {0} has no monsters to draw", k + 1));
    }

    const fw::DataTableComponent& m_Tables;
    std::vector<ContentViolation> m_Out;
};

} // namespace

std::vector<ContentViolation> ContentCheck::CheckModeWaves(const fw::DataTableComponent& tables) {
    return WaveChecker(tables).Run();
}

} // namespace game
