// The content check of the relic tables: the rows the relic manager, its screens and the relic boxes
// look up while the player plays.
#include <iterator>
#include <map>
#include <set>

#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "game/data/meta/LibWeight.h"
#include "game/data/meta/RelicContent.h"

namespace game {

namespace {

// Follows the references between the relic, talent and card pool tables and reports those that
// lead nowhere or disagree. The talent rows are read first, because the map they fill tells the
// relic loop which talent types exist. The relic loop then checks the star chain, the properties
// and the talents of each relic, and the pools of the relic boxes come last. Without relic rows
// the whole check is skipped.
constexpr const char* Relics = "RelicStarLevelLib";

// A neighbouring star of a relic names a row of the same hero and type.
void CheckNeighbour(const fw::DataTable<DRRelicStarLevelLib>& relics, const DRRelicStarLevelLib& relic,
                    const char* column, int neighbourId, std::vector<ContentViolation>& out) {
    // A neighbour id of 0 marks the end of the star chain.
    if (neighbourId == 0) return;
    const DRRelicStarLevelLib* neighbour = relics.Row(neighbourId);
    // Only the row's existence, hero and type are compared; whether the neighbour points back is
    // not tested here.
    if (neighbour == nullptr) {
        out.push_back({Relics, relic.Id(), column, fw::Text::Format("relic {0} has no row", neighbourId)});
    } else if (neighbour->RelicRole() != relic.RelicRole() || neighbour->RelicType() != relic.RelicType()) {
        out.push_back({Relics, relic.Id(), column,
                       fw::Text::Format("relic {0} is of hero {1} and type {2}, not of hero {3} and type {4}",
                                        neighbourId, neighbour->RelicRole(), neighbour->RelicType(),
                                        relic.RelicRole(), relic.RelicType())});
    }
}

// The next star lists at least the properties of this one, of the same kinds in the same order.
void CheckNextProperties(const DRRelicStarLevelLib& relic, const DRRelicStarLevelLib& next,
                         std::vector<ContentViolation>& out) {
    const ListListInt& mine = relic.RelicProperties();
    const ListListInt& theirs = next.RelicProperties();
    if (theirs.size() < mine.size()) {
        out.push_back({Relics, relic.Id(), "Nextlevel",
                       fw::Text::Format("relic {0} lists {1} properties, fewer than the {2} of this row",
                                        next.Id(), theirs.size(), mine.size())});
        // The loop below indexes the next star's list by this row's length, so a shorter list must
        // not reach it.
        return;
    }
    for (size_t i = 0; i < mine.size(); ++i) {
        // An empty property counts as kind 0 and so matches only another empty one or one of kind
        // 0.
        const int kind = mine[i].empty() ? 0 : mine[i][0];
        const int nextKind = theirs[i].empty() ? 0 : theirs[i][0];
        if (kind != nextKind) {
            out.push_back(
                {Relics, relic.Id(), "Nextlevel",
                 fw::Text::Format("relic {0} lists property {1} at position {2}, where this row lists {3}",
                                  next.Id(), nextKind, i, kind)});
            // One property inserted early shifts all that follow, so only the first difference is
            // reported.
            return;
        }
    }
}

} // namespace

std::vector<ContentViolation> ContentCheck::CheckRelics(const fw::DataTableComponent& tables) {
    std::vector<ContentViolation> out;
    const auto* relics = tables.GetDataTable<DRRelicStarLevelLib>();
    if (relics == nullptr || relics->Count() == 0) return out;
    if (!relics->HasRow(RelicContent::FirstRelicId))
        out.push_back(
            {Relics, RelicContent::FirstRelicId, "Id", "the relic a new player starts with has no row"});

    // The talent rows of each type, in table order, rise in the count they need.
    std::map<int, int> lastCount;
    // The map keeps the latest count of each type, and its keys later serve as the set of known
    // talent types. If the talent table is absent the map stays empty, and each nonzero talent of
    // a relic is then reported.
    if (const auto* talents = tables.GetDataTable<DRRelicTalentLib>()) {
        for (const DRRelicTalentLib* talent : talents->Rows()) {
            const auto last = lastCount.find(talent->Talenttype());
            // Equal counts are a violation too, while the first row of a type has nothing to
            // compare with. Counts 2, 4, 4 report the third row.
            if (last != lastCount.end() && talent->Talentunlocked() <= last->second)
                out.push_back({"RelicTalentLib", talent->Id(), "Talentunlocked",
                               fw::Text::Format("{0} does not rise above the {1} of the type's row before it",
                                                talent->Talentunlocked(), last->second)});
            // Stored even after a violation, so each row is held against its direct predecessor:
            // in 2, 5, 3, 4 only the 3 is reported.
            lastCount[talent->Talenttype()] = talent->Talentunlocked();
        }
    }
    for (const DRRelicStarLevelLib* relic : relics->Rows()) {
        CheckNeighbour(*relics, *relic, "Previouslevel", relic->Previouslevel(), out);
        CheckNeighbour(*relics, *relic, "Nextlevel", relic->Nextlevel(), out);
        // The codex shows a star-3 relic with the two rows below it; the level-up pop-up lists the next
        // row's properties beside the current ones, position by position.
        if (relic->RelicStar() == 3) {
            // The depth counts the relic itself. For a chain 103, 102, 101 it goes from 1 to 3; if
            // 102 has no previous row it stops at 2. The bound of 3 also ends the walk when the
            // links form a circle.
            int depth = 1;
            for (const DRRelicStarLevelLib* below = relic; depth < 3 && below->Previouslevel() != 0;
                 ++depth) {
                below = relics->Row(below->Previouslevel());
                // Leaves before the depth is raised, so a missing row is not counted, and before
                // the loop condition would read through the null pointer.
                if (below == nullptr) break;
            }
            if (depth < 3)
                out.push_back(
                    {Relics, relic->Id(), "Previouslevel",
                     fw::Text::Format("a star-3 relic needs two rows below it; its chain holds {0}", depth)});
        }
        // A next id without a row has been reported by CheckNeighbour, so it is simply skipped
        // here.
        if (const DRRelicStarLevelLib* next =
                relic->Nextlevel() != 0 ? relics->Row(relic->Nextlevel()) : nullptr)
            CheckNextProperties(*relic, *next, out);
        // A talent of 0 is an empty slot.
        for (const int talent : relic->Relicctalent())
            if (talent != 0 && !lastCount.contains(talent))
                out.push_back({Relics, relic->Id(), "Relicctalent",
                               fw::Text::Format("talent type {0} has no RelicTalentLib row", talent)});
    }

    // The relic boxes draw relics from their groups at every player level.
    static constexpr const char* columns[] = {"NormalLib", "ExpItemLib", "StarItemLib", "RoleCardLib",
                                              "EquipCardLib"};
    const auto* pools = tables.GetDataTable<DRCardPool>();
    // As a set the groups are quick to look up, and a group listed twice is reported only once
    // below.
    const std::set<int> boxGroups(std::begin(RelicContent::BoxCardGroups),
                                  std::end(RelicContent::BoxCardGroups));
    std::set<int> drawAtFirstLevel;
    // Without the pool table no group is recorded, so the last loop reports each box group.
    if (pools != nullptr) {
        for (const DRCardPool* pool : pools->Rows()) {
            if (!boxGroups.contains(pool->CardRewardGroup())) continue;
            // An unlock level of 1 or less makes the row usable from the start; one such row is
            // enough for its group.
            if (pool->CardRewardUnlock() <= 1) drawAtFirstLevel.insert(pool->CardRewardGroup());
            // The position picks the library, its weight and its name in columns, so that array
            // must follow the order of LibWeight::Library and hold at least CardPoolPositionCount
            // names.
            for (int position = 0; position < LibWeight::CardPoolPositionCount; ++position) {
                const ListListInt& library = *LibWeight::Library(*pool, position);
                const size_t at = static_cast<size_t>(position);
                // An empty library matters only if it can be drawn. The size test guards a weight
                // list shorter than the positions; a position without a weight is treated as not
                // drawn.
                if (library.empty() && at < pool->LibWeight().size() && pool->LibWeight()[at] > 0)
                    out.push_back(
                        {"CardPool", pool->Id(), columns[position],
                         fw::Text::Format("relic box group {0} may draw from this library, which is empty",
                                          pool->CardRewardGroup())});
                // The first number of an entry is the relic id. Entries are checked even when the
                // library's weight is 0, and empty entries are passed over.
                for (const ListInt& entry : library)
                    if (!entry.empty() && !relics->HasRow(entry[0]))
                        out.push_back(
                            {"CardPool", pool->Id(), columns[position],
                             fw::Text::Format("relic box group {0} names relic {1}, which has no row",
                                              pool->CardRewardGroup(), entry[0])});
            }
        }
    }
    // This violation concerns a group as a whole, so its row field holds the group number instead
    // of a CardPool row id.
    for (const int group : boxGroups)
        if (!drawAtFirstLevel.contains(group))
            out.push_back({"CardPool", group, "CardRewardGroup",
                           fw::Text::Format("relic box group {0} has no row at player level 1", group)});
    return out;
}

} // namespace game
