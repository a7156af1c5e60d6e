// The content check of the trial land: the tower's difficulties and layers, the chapter stage that opens
// each difficulty, the monster groups, enemy sets and talents a layer offers, and the rewards the layers
// give.
#include <map>
#include <set>

#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/data/battle/DRRoadOfTrialTalentStrategy.h"
#include "game/data/battle/DRTrialLandRewardLib.h"

namespace game {

namespace {

// Cross-checks the tower's tables and returns the mismatches as violations. The first block walks
// the layer rows in table order, comparing each with the row before it and noting the first row of
// each difficulty; a second loop uses those notes to check unlock stages and daily rewards. The
// later blocks follow references from monster groups to enemy sets, from talent strategies to
// talents, and from rewards back to layers. The blocks share only the table pointers and the
// result list, and a block whose own table is missing is skipped.
constexpr const char* LayerTable = "BattleBaseRoadOfTrial";
// A layer offers its first two monster groups; the choice shows two monster kinds of an enemy set.
constexpr size_t MonsterGroups = 2;
// Held against the number of distinct kinds, so repeated entries of one kind use up a single
// place.
constexpr size_t ShownMonsterKinds = 2;
// The talent types the talents know.
constexpr int FirstTalentType = 0;
// Both bounds are inclusive. The message of the talent check spells them out as 0 to 42, so it has
// to change together with them.
constexpr int LastTalentType = 42;
// The text of the daily reward violation repeats this value, so the two change together.
constexpr int DailyRewardType = 1;

// A table that was not loaded counts as having no rows, so each reference into it is reported.
// Callers that are to stay silent in that case test the pointer first.
template <class Row> bool HasRow(const fw::DataTable<Row>* table, int id) {
    return table != nullptr && table->HasRow(id);
}

} // namespace

std::vector<ContentViolation> ContentCheck::CheckTrialLand(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* layers = tables.GetDataTable<DRBattleBaseRoadOfTrial>();
    const auto* groups = tables.GetDataTable<DRRoadOfTrialStrategy>();
    const auto* sets = tables.GetDataTable<DRRoadOfTrialEnemyLib>();
    const auto* talents = tables.GetDataTable<DRRoadOfTrialTalentLib>();
    const auto* talentStrategies = tables.GetDataTable<DRRoadOfTrialTalentStrategy>();
    const auto* rewards = tables.GetDataTable<DRTrialLandRewardLib>();
    const auto* stages = tables.GetDataTable<DRChapterStage>();

    // An empty layer table is passed over like a missing one; the reward block at the end still
    // reports the references into it.
    if (layers != nullptr && layers->Count() > 0) {
        // Layers climb by one from 1 in table order, and difficulties by one from 1: a cleared layer moves
        // the tower to the next number, and the next difficulty starts at the layer after the top.
        std::map<int, int> firstRowOfLayer;
        // Filled with emplace, which keeps the first row of a difficulty, so unlock and reward
        // violations point at the row where the difficulty begins.
        std::map<int, const DRBattleBaseRoadOfTrial*> firstRowOfDifficulty;
        // The row just before in table order. It is null for the first row, which makes 1 the
        // first layer expected and 0 the difficulty before it.
        const DRBattleBaseRoadOfTrial* previous = nullptr;
        for (const DRBattleBaseRoadOfTrial* row : layers->Rows()) {
            const int layer = row->PushTowerlayers();
            const int difficulty = row->PushTowerdifficulty();
            // A repeated layer gets the duplicate message instead of the order message, never
            // both. A failed emplace leaves the first row's id in place, and that id goes into the
            // message.
            if (auto [it, added] = firstRowOfLayer.emplace(layer, row->Id()); !added) {
                out.push_back(
                    {LayerTable, row->Id(), "PushTowerlayers",
                     fw::Text::Format("layer {0} stands twice (first in row {1})", layer, it->second)});
            } else {
                // Measured from the previous row rather than from a running count, so one gap
                // gives one violation: layers 1, 2, 4, 5 report 4, where 3 was expected, and
                // accept 5.
                const int expected = previous != nullptr ? previous->PushTowerlayers() + 1 : 1;
                if (layer != expected)
                    out.push_back(
                        {LayerTable, row->Id(), "PushTowerlayers",
                         fw::Text::Format("layer {0} where layer {1} comes next: layers climb by one "
                                          "from 1 in table order",
                                          layer, expected)});
            }
            const int previousDifficulty = previous != nullptr ? previous->PushTowerdifficulty() : 0;
            // A row may stay on the difficulty before it or go up by one. With difficulties 1, 1,
            // 2, 4 the last row is reported, since 3 has no layers.
            if (difficulty != previousDifficulty && difficulty != previousDifficulty + 1)
                out.push_back(
                    {LayerTable, row->Id(), "PushTowerdifficulty",
                     fw::Text::Format("difficulty {0} follows difficulty {1}: difficulty {2} has no layers",
                                      difficulty, previousDifficulty, previousDifficulty + 1)});
            firstRowOfDifficulty.emplace(difficulty, row);

            if (row->PushTowermonstergroup().size() < MonsterGroups)
                out.push_back({LayerTable, row->Id(), "PushTowermonstergroup",
                               fw::Text::Format("{0} monster groups; a layer offers two",
                                                row->PushTowermonstergroup().size())});
            // Covers all the listed groups, including those past the first two.
            for (int group : row->PushTowermonstergroup())
                if (!HasRow(groups, group))
                    out.push_back(
                        {LayerTable, row->Id(), "PushTowermonstergroup",
                         fw::Text::Format("monster group {0} has no RoadOfTrialStrategy row", group)});
            // Zero means that the layer names no talent strategy, so it is not looked up.
            if (row->PushTowertalent() != 0 && !HasRow(talentStrategies, row->PushTowertalent()))
                out.push_back({LayerTable, row->Id(), "PushTowertalent",
                               fw::Text::Format("talent strategy {0} has no RoadOfTrialTalentStrategy row",
                                                row->PushTowertalent())});
            // Moves on even when the row was reported: after layers 1, 2, 2 the next row is
            // expected to be 3.
            previous = row;
        }
        std::set<int> dailyRewardDifficulties;
        if (rewards != nullptr)
            for (const DRTrialLandRewardLib* reward : rewards->Rows())
                if (reward->Typeofactivity() == DailyRewardType)
                    dailyRewardDifficulties.insert(reward->PushTowerdifficulty());
        // The map is ordered, so the difficulties come in ascending order, whatever the order of
        // the rows.
        for (const auto& [difficulty, first] : firstRowOfDifficulty) {
            // The first difficulty is open from the start; each later one opens by its chapter stage.
            if (difficulty > 1 && stages != nullptr && !stages->HasRow(first->Difficultyunlocked()))
                out.push_back(
                    {LayerTable, first->Id(), "Difficultyunlocked",
                     fw::Text::Format("difficulty {0} opens by stage {1}, which has no ChapterStage row",
                                      difficulty, first->Difficultyunlocked())});
            // Stays silent when the reward table is missing; without the pointer test each
            // difficulty would then be reported.
            if (rewards != nullptr && dailyRewardDifficulties.count(difficulty) == 0)
                out.push_back(
                    {LayerTable, first->Id(), "PushTowerdifficulty",
                     fw::Text::Format("difficulty {0} has no daily reward (a TrialLandRewardLib row of "
                                      "Typeofactivity 1)",
                                      difficulty)});
        }
    }

    // The first number of an entry is the enemy set's id. An empty entry is skipped because it has
    // no such number to read.
    if (groups != nullptr)
        for (const DRRoadOfTrialStrategy* row : groups->Rows())
            for (const std::vector<int>& pair : row->MonsterConfiguration())
                if (!pair.empty() && !HasRow(sets, pair[0]))
                    out.push_back(
                        {"RoadOfTrialStrategy", row->Id(), "MonsterConfiguration",
                         fw::Text::Format("enemy set {0} has no RoadOfTrialEnemyLib row", pair[0])});

    if (sets != nullptr)
        for (const DRRoadOfTrialEnemyLib* row : sets->Rows()) {
            // Counts distinct first numbers: {7, 3}, {7, 5}, {9, 1} are two kinds and pass, while
            // a further {12, 1} makes three and is reported.
            std::set<int> kinds;
            for (const std::vector<int>& pair : row->MonsterInfo())
                if (!pair.empty()) kinds.insert(pair[0]);
            if (kinds.size() > ShownMonsterKinds)
                out.push_back(
                    {"RoadOfTrialEnemyLib", row->Id(), "MonsterInfo",
                     fw::Text::Format("{0} monster kinds; the choice shows at most two", kinds.size())});
        }

    // Runs the same check over both talent columns. The pairs hold pointers to the row's lists, so
    // the lists are not copied, and the column name goes straight into the violation.
    if (talentStrategies != nullptr)
        for (const DRRoadOfTrialTalentStrategy* row : talentStrategies->Rows())
            for (const auto& [column, ids] : {std::pair{"Talentordinary", &row->Talentordinary()},
                                              std::pair{"Talentrare", &row->Talentrare()}})
                for (int id : *ids)
                    if (!HasRow(talents, id))
                        out.push_back({"RoadOfTrialTalentStrategy", row->Id(), column,
                                       fw::Text::Format("talent {0} has no RoadOfTrialTalentLib row", id)});

    if (talents != nullptr)
        for (const DRRoadOfTrialTalentLib* row : talents->Rows())
            if (row->TalentType() < FirstTalentType || row->TalentType() > LastTalentType)
                out.push_back({"RoadOfTrialTalentLib", row->Id(), "TalentType",
                               fw::Text::Format("talent type {0} is outside 0 to 42", row->TalentType())});

    // ClimbthetowerLayers is looked up as a row id of the layer table, not as a layer number. If
    // that table is missing, each reward row is reported.
    if (rewards != nullptr)
        for (const DRTrialLandRewardLib* row : rewards->Rows())
            if (!HasRow(layers, row->ClimbthetowerLayers()))
                out.push_back({"TrialLandRewardLib", row->Id(), "ClimbthetowerLayers",
                               fw::Text::Format("layer row {0} has no BattleBaseRoadOfTrial row",
                                                row->ClimbthetowerLayers())});
    return out;
}

} // namespace game
