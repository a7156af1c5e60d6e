// The content check of the battle's drops: monster drop rolls, drop libraries, chests and battle items,
// in the shapes their draws index.
#include <algorithm>

#include "framework/text/Text.h"
#include "game/data/ContentCheck.h"
#include "game/data/battle/BattleItemClassNames.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/data/battle/DRBattleChest.h"
#include "game/data/battle/DRBattleItem.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRDropLib.h"
#include "game/data/battle/DRMonsterBase.h"

namespace game {

namespace {

// Shortens the violation messages below; the text format itself comes from EntryText, so messages
// about malformed entries read alike in all checks that use it.
std::string Show(const ListInt& entry) {
    return ContentCheck::EntryText(entry);
}

// Linear search for an exact, case-sensitive match; an empty list matches nothing.
bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One pass over the drop tables. Run calls the table checks in a fixed order, and each appends its
// findings to m_Out through Add, so violations come out grouped by check and, within a check, in
// row order. A check whose main table is not loaded returns without a finding, and a lookup into a
// second table is skipped when that table is absent.
class DropChecker {
public:
    DropChecker(const fw::DataTableComponent& tables, const ContentCheck::Settings& settings)
        : m_Tables(tables), m_Settings(settings) {}

    // Call once per checker: the result is moved out of m_Out at the end.
    std::vector<ContentViolation> Run() {
        CheckMonsterDrops();
        CheckDropLibs();
        CheckChests();
        CheckBattleItems();
        // The three mode tables share one entry shape but no common accessor, and the column is
        // spelled differently among them. Each call therefore passes the column name for the
        // message together with a lambda that returns the list by reference.
        CheckModeLibrary<DRBattleBaseSpider>(
            "BattleBaseSpider", "DropBattlItemLib",
            [](const DRBattleBaseSpider& r) -> const ListListInt& { return r.DropBattlItemLib(); });
        CheckModeLibrary<DRBattleBaseRunaway>(
            "BattleBaseRunaway", "DropBattlItemLib",
            [](const DRBattleBaseRunaway& r) -> const ListListInt& { return r.DropBattlItemLib(); });
        CheckModeLibrary<DRBattleBaseStory>(
            "BattleBaseStory", "DropBattleItemLib",
            [](const DRBattleBaseStory& r) -> const ListListInt& { return r.DropBattleItemLib(); });
        // m_Out is a member, so a plain return would copy it; the move hands the vector over.
        return std::move(m_Out);
    }

private:
    void Add(const char* table, int row, const char* column, std::string message) {
        m_Out.push_back({table, row, column, std::move(message)});
    }

    void CheckMonsterDrops() {
        const auto* monsters = m_Tables.GetDataTable<DRMonsterBase>();
        const auto* libs = m_Tables.GetDataTable<DRDropLib>();
        if (monsters == nullptr) return;
        for (const DRMonsterBase* monster : monsters->Rows())
            for (const ListInt& entry : monster->DropReward()) {
                // The length must be exactly 2. The size test comes first because the else branch
                // reads entry[0], which an empty entry does not have.
                if (entry.size() != 2)
                    Add("MonsterBase", monster->Id(), "DropReward",
                        "a drop entry is [drop library, percent], not " + Show(entry));
                else if (libs != nullptr && libs->Row(entry[0]) == nullptr)
                    Add("MonsterBase", monster->Id(), "DropReward",
                        fw::Text::Format("drop library {0} is not in the DropLib table", entry[0]));
            }
    }

    void CheckDropLibs() {
        const auto* libs = m_Tables.GetDataTable<DRDropLib>();
        if (libs == nullptr) return;
        for (const DRDropLib* lib : libs->Rows())
            for (const ListInt& entry : lib->Reward()) {
                // Longer entries pass; only the first five positions are described. The test also
                // guards the reads of entry[2] and entry[3] in the next branch.
                if (entry.size() < 5)
                    Add("DropLib", lib->Id(), "Reward",
                        "a reward entry is [-, item id, least, greatest, weight], not " + Show(entry));
                else if (entry[2] > entry[3])
                    Add("DropLib", lib->Id(), "Reward",
                        "the least count is above the greatest in " + Show(entry));
            }
    }

    void CheckChests() {
        const auto* chests = m_Tables.GetDataTable<DRBattleChest>();
        // Without the chest table the stage references further down are not checked either, as
        // there is nothing to look them up in.
        if (chests == nullptr) return;
        for (const DRBattleChest* chest : chests->Rows()) {
            const int id = chest->Id();
            if (chest->BattleChestNum().size() < 3)
                Add("BattleChest", id, "BattleChestNum",
                    fw::Text::Format("{0} reward counts, the chest reads 3", chest->BattleChestNum().size()));
            if (chest->SkillWeight().size() < 2)
                Add("BattleChest", id, "SkillWeight",
                    fw::Text::Format("{0} weights, the chest reads 2", chest->SkillWeight().size()));
            // An empty list needs its own finding, because RowsOfAtLeast loops over the rows and
            // reports nothing when there are none. ItemGroup and DropItem may be empty.
            if (chest->LoseType().empty())
                Add("BattleChest", id, "LoseType", "no row; the chest reads row 0");
            // Minimum lengths, not exact ones: a LoseType row of five numbers passes, one of three
            // is reported.
            RowsOfAtLeast(id, "LoseType", chest->LoseType(), 4, "[threshold, w0, w1, w2]");
            RowsOfAtLeast(id, "ItemGroup", chest->ItemGroup(), 3, "[item id, count, weight]");
            RowsOfAtLeast(id, "DropItem", chest->DropItem(), 2, "[item id, count]");
        }
        const auto* stages = m_Tables.GetDataTable<DRChapterStage>();
        if (stages == nullptr) return;
        // A BattleChestId of 0 means the stage names no chest, so it is not looked up.
        for (const DRChapterStage* stage : stages->Rows())
            if (stage->BattleChestId() != 0 && chests->Row(stage->BattleChestId()) == nullptr)
                Add("ChapterStage", stage->Id(), "BattleChestId",
                    fw::Text::Format("chest {0} is not in the BattleChest table", stage->BattleChestId()));
    }

    // Reports each short row separately, always against the BattleChest table; column and shape
    // only fill in the message.
    void RowsOfAtLeast(int id, const char* column, const ListListInt& rows, size_t least, const char* shape) {
        for (const ListInt& row : rows)
            if (row.size() < least)
                Add("BattleChest", id, column, std::string("a row is ") + shape + ", not " + Show(row));
    }

    void CheckBattleItems() {
        const auto* items = m_Tables.GetDataTable<DRBattleItem>();
        if (items == nullptr) return;
        for (const DRBattleItem* item : items->Rows()) {
            // The class name is compared with the list in the settings, so the outcome depends on
            // what the caller put there. An empty list would report every row.
            if (!Has(m_Settings.battleItemClasses, item->EntityLogic_()))
                Add("BattleItem", item->Id(), "EntityLogic_",
                    "\"" + item->EntityLogic_() + "\" is not a battle-item class of the game");
            for (const ListInt& entry : item->DropMonster())
                if (entry.size() < 2)
                    Add("BattleItem", item->Id(), "DropMonster",
                        "a monster entry is [monster id, weight], not " + Show(entry));
        }
    }

    // Row selects the table to read, and library maps a row to its list of [battle item, cap]
    // entries. Each entry yields at most one finding: bad shape, unknown item, or an item whose
    // class is listed as having no effect.
    template <class Row, class Library>
    void CheckModeLibrary(const char* table, const char* column, Library library) {
        const auto* modes = m_Tables.GetDataTable<Row>();
        const auto* items = m_Tables.GetDataTable<DRBattleItem>();
        if (modes == nullptr) return;
        for (const Row* mode : modes->Rows())
            for (const ListInt& entry : library(*mode)) {
                // A short entry is reported and left at once, since entry[0] below may not exist.
                if (entry.size() < 2) {
                    Add(table, mode->Id(), column, "a library row is [battle item, cap], not " + Show(entry));
                    continue;
                }
                // The shape test above still runs for every entry when the BattleItem table is
                // absent; only the lookup is dropped.
                if (items == nullptr) continue;
                const DRBattleItem* item = items->Row(entry[0]);
                if (item == nullptr)
                    Add(table, mode->Id(), column,
                        fw::Text::Format("battle item {0} is not in the BattleItem table", entry[0]));
                else if (Has(m_Settings.battleItemClassesWithoutEffect, item->EntityLogic_()))
                    Add(table, mode->Id(), column,
                        fw::Text::Format("battle item {0} ({1}) has no effect yet", entry[0],
                                         item->EntityLogic_()));
            }
    }

    // Both references are borrowed: the tables and the settings must outlive the checker.
    const fw::DataTableComponent& m_Tables;
    const ContentCheck::Settings& m_Settings;
    std::vector<ContentViolation> m_Out;
};

} // namespace

// With withoutEffectOnly false every class of the list is returned; with true, only those whose
// HasEffect is false. Names keep the order of the list.
std::vector<std::string> ContentCheck::DefaultBattleItemClasses(bool withoutEffectOnly) {
    std::vector<std::string> names;
// GAME_BATTLE_ITEM_CLASSES applies this macro to its entries. #Class turns the class identifier
// into its text, so the identifier must be spelled exactly as EntityLogic_ has it in the table.
#define GAME_BATTLE_ITEM_CLASS_NAME(Class, HasEffect)                                                        \
    if (!withoutEffectOnly || !(HasEffect)) names.push_back(#Class);
    GAME_BATTLE_ITEM_CLASSES(GAME_BATTLE_ITEM_CLASS_NAME)
#undef GAME_BATTLE_ITEM_CLASS_NAME
    return names;
}

std::vector<ContentViolation> ContentCheck::CheckBattleDrops(const fw::DataTableComponent& tables,
                                                             const Settings& settings) {
    // The temporary checker lives until the return expression is done, and the vector was moved
    // out of it, so nothing returned refers back to it.
    return DropChecker(tables, settings).Run();
}

} // namespace game
