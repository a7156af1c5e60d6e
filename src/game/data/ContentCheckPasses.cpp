// The content check of the battle passes and growth funds: each level's pass type and unlocking stage,
// its reward lines, and the two growth funds that the growth-fund form shows side by side.
#include <vector>

#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/meta/DRBattlePass.h"

namespace game {

namespace {

// Walks the pass rows once, testing each row's type, stage and reward lines and setting aside the
// rows of the two growth funds. The funds are compared after the walk, because both must be
// complete before they can be paired. Without the pass table nothing is checked; without the stage
// table only the stage lookup is left out.
constexpr int FirstPassType = 1;
constexpr int LastPassType = 5;
// The growth funds, paired level by level.
constexpr int FirstFund = 2;
// The messages below spell out funds 2 and 5 and the range 1 to 5 as text, so a change to these
// constants must be made there too.
constexpr int SecondFund = 5;

// An empty line is accepted, but each reward in it needs exactly three values. Rewards are
// numbered from 1 in the message.
void CheckLine(const DRBattlePass& row, const char* column, const std::vector<std::vector<int>>& line,
               std::vector<ContentViolation>& out) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i].size() != 3)
            out.push_back({"BattlePass", row.Id(), column,
                           fw::Text::Format("reward {0} has {1} values, not the three of [kind, id, count]",
                                            i + 1, line[i].size())});
}

} // namespace

std::vector<ContentViolation> ContentCheck::CheckBattlePasses(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* passes = tables.GetDataTable<DRBattlePass>();
    if (passes == nullptr) return out;
    const auto* stages = tables.GetDataTable<DRChapterStage>();
    // A level is a row's position within its fund, so the table order decides the pairing. The
    // pointers refer to rows the table owns.
    std::vector<const DRBattlePass*> funds[2];
    for (const DRBattlePass* row : passes->Rows()) {
        const int type = row->BattlePassType();
        if (type < FirstPassType || type > LastPassType)
            out.push_back({"BattlePass", row->Id(), "BattlePassType",
                           fw::Text::Format("pass type {0} is not one of 1 to 5", type)});
        // Stage 0 is not exempt: it needs a row like any other number.
        if (stages != nullptr && !stages->HasRow(row->BattlePassCondition()))
            out.push_back(
                {"BattlePass", row->Id(), "BattlePassCondition",
                 fw::Text::Format("stage {0} has no ChapterStage row", row->BattlePassCondition())});
        CheckLine(*row, "BattlePassNormalReward", row->BattlePassNormalReward(), out);
        CheckLine(*row, "BattlePassSpecialReward", row->BattlePassSpecialReward(), out);
        if (type == FirstFund) funds[0].push_back(row);
        if (type == SecondFund) funds[1].push_back(row);
    }
    if (funds[0].size() != funds[1].size()) {
        // The sizes differ, so at least one fund has rows and back() is valid. The violation goes
        // to the last row of fund 5, or of fund 2 when fund 5 is empty.
        const DRBattlePass* at = !funds[1].empty() ? funds[1].back() : funds[0].back();
        out.push_back(
            {"BattlePass", at->Id(), "BattlePassType",
             fw::Text::Format("growth fund 2 has {0} levels and growth fund 5 has {1}: the form pairs "
                              "them level by level",
                              funds[0].size(), funds[1].size())});
    }
    // Compares only as far as the shorter fund: with 30 and 28 levels, the first 28 pairs. A row
    // missing in the middle shifts the later pairs, which may then be reported as well.
    for (size_t i = 0; i < funds[0].size() && i < funds[1].size(); ++i)
        if (funds[0][i]->BattlePassCondition() != funds[1][i]->BattlePassCondition())
            out.push_back(
                {"BattlePass", funds[1][i]->Id(), "BattlePassCondition",
                 fw::Text::Format("level {0} of growth fund 5 is unlocked by stage {1}, its pair {2} "
                                  "of growth fund 2 by stage {3}",
                                  i + 1, funds[1][i]->BattlePassCondition(), funds[0][i]->Id(),
                                  funds[0][i]->BattlePassCondition())});
    return out;
}

} // namespace game
