// The content check of the daily dungeons: every stage belongs to a dungeon, every dungeon is of a kind
// the game plays, and the trial land's dungeon is there with its first stage.
#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"

namespace game {

namespace {

// The dungeon kinds the daily dungeons play (spider to road of trial).
constexpr int FirstType = 1;
constexpr int LastType = 5;
// The trial land is this dungeon, of the road-of-trial kind, entered through this stage.
constexpr int TrialLandMission = 10005;
constexpr int TrialLandType = 5;
constexpr int TrialLandStage = 500001;

} // namespace

std::vector<ContentViolation> ContentCheck::CheckDailyMissions(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* missions = tables.GetDataTable<DRDailyMissionBase>();
    if (missions == nullptr) return out;
    const auto* stages = tables.GetDataTable<DRDailyMissionStage>();
    for (const DRDailyMissionBase* row : missions->Rows())
        if (row->Type_() < FirstType || row->Type_() > LastType)
            out.push_back(
                {"DailyMissionBase", row->Id(), "Type_",
                 fw::Text::Format("type {0} lies outside {1} to {2}", row->Type_(), FirstType, LastType)});
    if (stages != nullptr)
        for (const DRDailyMissionStage* stage : stages->Rows())
            if (!missions->HasRow(stage->DailyMissionId()))
                out.push_back({"DailyMissionStage", stage->Id(), "DailyMissionId",
                               fw::Text::Format("daily mission {0} has no DailyMissionBase row",
                                                stage->DailyMissionId())});
    const DRDailyMissionBase* trial = missions->Row(TrialLandMission);
    if (trial == nullptr) {
        out.push_back(
            {"DailyMissionBase", TrialLandMission, "Id", "the trial land's daily mission is missing"});
        return out;
    }
    if (trial->Type_() != TrialLandType)
        out.push_back({"DailyMissionBase", TrialLandMission, "Type_",
                       fw::Text::Format("the trial land's daily mission is of type {0}, not {1}",
                                        trial->Type_(), TrialLandType)});
    const DRDailyMissionStage* first = stages != nullptr ? stages->Row(TrialLandStage) : nullptr;
    if (first == nullptr)
        out.push_back({"DailyMissionStage", TrialLandStage, "Id",
                       fw::Text::Format("the trial land's stage is missing (daily mission {0} needs it)",
                                        TrialLandMission)});
    else if (first->DailyMissionId() != TrialLandMission)
        out.push_back({"DailyMissionStage", TrialLandStage, "DailyMissionId",
                       fw::Text::Format("the trial land's stage belongs to daily mission {0}, not {1}",
                                        first->DailyMissionId(), TrialLandMission)});
    return out;
}

} // namespace game
