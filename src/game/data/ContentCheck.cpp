/*
 * Checks data tables and a content folder against the rules the game relies on and returns every
 * breach as a ContentViolation instead of stopping at the first. CheckContent reads the
 * configuration into the settings, loads the listed tables into a component of its own and passes
 * both to Check. Check runs a Checker, whose methods share two sets of skill signs and one output
 * list, and appends the results of further table checks. CheckContent then adds the checks that
 * compare tables with scene, prefab and animation files.
 */
#include "game/data/ContentCheck.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/text/Text.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DRGameEffect.h"
#include "game/data/DataAssetSource.h"
#include "game/data/DataTableExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/TableCompiler.h"
#include "game/data/battle/DRAirDropBase.h"
#include "game/data/battle/DRAirDropStrategy.h"
#include "game/data/battle/DRBattleBase.h"
#include "game/data/battle/DRBattleRandEvcentLib.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRFightExp.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterManual.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/data/battle/DustSpiderSplitKinds.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/heroes/SkillControllerNames.h"
#include "game/data/meta/DRAdsReward.h"
#include "game/data/meta/DRBattlePass.h"
#include "game/data/meta/DRRecruitCard.h"
#include "game/data/meta/DRRecruitLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRSignin.h"
#include "game/data/meta/DRSuperCardGiftBagLib.h"
#include "game/data/meta/DRSurviveWayPage.h"
#include "game/data/meta/DRSurviveWayTask.h"
#include "game/data/meta/DRTaskDaily.h"
#include "game/data/meta/DRTaskLib.h"
#include "game/data/meta/LibWeight.h"

namespace game {

// An empty column drops its part of the line: table Item with row 1002 gives "Item row 1002: ...",
// and with the column RandomBoxId it gives "Item row 1002, RandomBoxId: ...". Row 0 appears for
// problems that belong to no row, such as a file that cannot be read.
std::string ContentViolation::ToString() const {
    std::string text = table + " row " + std::to_string(row);
    if (!column.empty()) text += ", " + column;
    return text + ": " + message;
}

namespace {

// The currencies that code names and that every install must carry.
constexpr int kDiamondItemId = 1002;
constexpr int kAdsTicketItemId = 1010;
// Not a step of the 1, 2, 3 ladder but the mark of the row that offers a skill's evolution.
// CheckLevels leaves it out of the highest level and out of the rows above the top; otherwise each
// evolving skill would be reported.
constexpr int kEvolutionOfferLevel = 100;
// Items of this type must name a row of the AdsReward table in RandomBoxId.
constexpr int kRewardBoxItemType = 18;
constexpr int kRoleFragItemType = 6;
constexpr int kWeaponFragItemType = 7;
// The get-way codes the item form can jump to.
constexpr int kFirstGetWay = 1;
constexpr int kLastGetWay = 29;
// The first value of a [kind, id, count] reward triple. Player level rewards have a numbering of
// their own further down, where a hero is kind 3 and not 2, so the two groups of constants must
// not be mixed.
constexpr int kRewardKindItem = 1;
constexpr int kRewardKindHero = 2;
// The kinds of a player level's reward entry: [1, item, count], [2, function], [3, hero],
// [4, function level]; the last function and function level numbers the menu knows.
constexpr int kLevelRewardItem = 1;
constexpr int kLevelRewardFunction = 2;
constexpr int kLevelRewardHero = 3;
constexpr int kLevelRewardFunctionLevel = 4;
// Both limits are inclusive and the numbering starts at 0: functions 0 to 23 and function levels 0
// and 1 are accepted.
constexpr int kLastFunction = 23;
constexpr int kLastFunctionLevel = 1;

// Declared ahead because Checker calls it and its body stands after the class.
bool IsStateMachineClass(const std::string& className);

// Both ends belong to the range. The answer decides which set a sign is looked up in,
// m_AttributeSigns or m_SkillSigns, so the two kinds of skill must not share numbers.
// CheckHeroSkills and CheckAttributeSkills each report a sign that lies on the wrong side.
bool IsAttributeSign(int sign) {
    return sign >= DataTableUtility::AttributeSkillFirstSignId &&
           sign <= DataTableUtility::AttributeSkillLastSignId;
}

// One pass over the tables: the methods append to m_Out through Add and share the two sign sets.
// Make a new object for each pass, because Run gives its list away at the end and leaves the sets
// filled.
class Checker {
public:
    // The tables are kept by reference and must outlive the checker, while the settings are
    // copied.
    Checker(const fw::DataTableComponent& tables, const ContentCheck::Settings& settings)
        : m_Tables(tables), m_Settings(settings) {}

    // CheckHeroSkills has to stay first: it fills m_SkillSigns and m_AttributeSigns, which
    // CheckEvolutions, CheckAttributeSkills and CheckWeightRows read. Called before it, they would
    // find empty sets and report existing skills as unknown. The remaining checks don't touch the
    // sets, so their place only decides the order of the report.
    std::vector<ContentViolation> Run() {
        CheckHeroSkills();
        CheckEvolutions();
        CheckStandInSkills();
        CheckAttributeSkills();
        CheckWeightRows();
        CheckStarSkills();
        CheckHeroes();
        CheckHeroLevelAndStarRows();
        CheckWeapons();
        CheckItems();
        CheckPlayerLevels();
        CheckBattleLevels();
        CheckStartingInventory();
        CheckStages();
        CheckBattles();
        CheckRandomEvents();
        CheckMetaRewards();
        CheckTasks();
        CheckSurviveWay();
        CheckStateMachineMonsters();
        CheckBlastMonsters();
        CheckChapterWaves();
        CheckAirDrops();
        // A plain return would copy a member, so the move is spelled out; m_Out must not be relied
        // on afterwards.
        return std::move(m_Out);
    }

private:
    // Null when the component has no table of this row type, so a direct user must test the result
    // before following it. RowsOf and Missing do that test themselves.
    template <class T> const fw::DataTable<T>* Table() const { return m_Tables.GetDataTable<T>(); }
    // An absent table gives an empty list, so a loop over the result does nothing and the check
    // around it needs no test for the table.
    template <class T> std::vector<const T*> RowsOf() const {
        const auto* table = Table<T>();
        return table != nullptr ? table->Rows() : std::vector<const T*>{};
    }

    // Only records the finding. Nothing is thrown, so a check goes on after a bad value and one
    // row can appear several times in the report, once for each rule it breaks.
    void Add(const std::string& table, int row, const std::string& column, const std::string& message) {
        m_Out.push_back({table, row, column, message});
    }

    // ---- References ----

    template <class T> bool Missing(int id) const {
        // A table that is not loaded counts as nothing missing: a reference into it can't be
        // judged and is not reported. Only a loaded table without the id gives true, which lets
        // the checks run over a part of the tables.
        const auto* table = Table<T>();
        return table != nullptr && table->Row(id) == nullptr;
    }
    void ItemRef(const char* table, int row, const char* column, int itemId) {
        if (Missing<DRItem>(itemId))
            Add(table, row, column, fw::Text::Format("item {0} is not in the Item table", itemId));
    }
    // An id of 0 gets no exemption here or in the sister methods; it is looked up like any other.
    // Where a column uses 0 for "none", as UseRoleID does, the caller has to test for it first.
    void HeroRef(const char* table, int row, const char* column, int heroId) {
        if (Missing<DRNewRoleBase>(heroId)) {
            Add(table, row, column, fw::Text::Format("hero {0} is not in the NewRoleBase table", heroId));
        }
    }
    void MonsterRef(const char* table, int row, const char* column, int monsterId) {
        if (Missing<DRMonsterBase>(monsterId)) {
            Add(table, row, column,
                fw::Text::Format("monster {0} is not in the MonsterBase table", monsterId));
        }
    }
    void StageRef(const char* table, int row, const char* column, int stageId) {
        if (Missing<DRChapterStage>(stageId)) {
            Add(table, row, column, fw::Text::Format("stage {0} is not in the ChapterStage table", stageId));
        }
    }
    // The projectiles of a skill take their assets from these game effects.
    void Effects(const char* table, int row, const ListInt& effects) {
        // An empty list passes. Each id in the list is looked up, 0 included, and a list with two
        // unknown effects gives two entries for the same row.
        for (int effect : effects) {
            if (Missing<DRGameEffect>(effect)) {
                Add(table, row, "SkillEffectSourcesID",
                    fw::Text::Format("game effect {0} is not in the GameEffect table", effect));
            }
        }
    }
    // Cost entries are [kind, item id, count].
    void Costs(const char* table, int row, const char* column, const ListListInt& costs) {
        for (const ListInt& entry : costs) {
            // The length is tested before the second value is read. The entry [1, 1002, 500] leads
            // to a lookup of item 1002, while [1002, 500] is only reported for its shape and its
            // numbers are not looked up. The kind in first place is not examined.
            if (entry.size() != 3) {
                Add(table, row, column, "a cost entry holds [kind, item id, count], not " + Show(entry));
            } else {
                ItemRef(table, row, column, entry[1]);
            }
        }
    }
    // Reward triples are [kind, id, count]: kind 1 an item, kind 2 a hero. With pairsToo, [item id, count]
    // is an item as well (the starting inventory and box contents); other lengths grant nothing.
    void Rewards(const char* table, int row, const char* column, const ListListInt& rewards, bool pairsToo) {
        for (const ListInt& entry : rewards) {
            // With pairsToo, [1002, 50] is a reward of item 1002; without it the same pair falls
            // through to the last branch and is reported. A triple [2, 7, 1] looks up hero 7 in
            // both cases, since the pair form differs from the triple by its length alone.
            if (pairsToo && entry.size() == 2) {
                ItemRef(table, row, column, entry[0]);
            } else if (entry.size() == 3) {
                if (entry[0] == kRewardKindItem) ItemRef(table, row, column, entry[1]);
                if (entry[0] == kRewardKindHero) HeroRef(table, row, column, entry[1]);
            } else {
                Add(table, row, column, "the reward entry " + Show(entry) + " grants nothing");
            }
        }
    }
    static std::string Show(const ListInt& entry) { return "[" + fw::Text::Join(",", entry) + "]"; }

    // ---- Skills ----

    // Levels 1 to the top without gaps or repeats, with exactly one top row; returns the top level.
    template <class Row, class IsTop>
    int CheckLevels(const char* table, int sign, const std::vector<const Row*>& rows, IsTop isTop) {
        // The rows must belong to one sign and must not be empty, because rows.front() is read
        // below; callers get them from a map grouped by sign, where each group has at least one
        // row. This first pass gathers the rows marked as top and the highest ordinary level.
        std::vector<const Row*> tops;
        int highest = 0;
        for (const Row* r : rows) {
            if (isTop(*r)) tops.push_back(r);
            if (r->SkillLevel() != kEvolutionOfferLevel) highest = std::max(highest, r->SkillLevel());
        }
        // The hero skill table and the attribute skill table name this column differently; the row
        // type picks the name that goes into the report.
        const char* topColumn = std::is_same_v<Row, DRNewSkillPPF> ? "IsMaxLevel" : "IsMax";
        if (tops.size() != 1) {
            // With several top rows the second one is named, as the first could be the right one.
            // With none there is no row to point at, so the report goes to the first row of the
            // sign.
            const Row* at = tops.size() > 1 ? tops[1] : rows.front();
            Add(table, at->Id(), topColumn,
                fw::Text::Format("skill {0} has {1} top-level rows; it needs exactly one", sign,
                                 tops.size()));
        }
        // The marked row decides the top. Without one the highest ordinary level stands in, so the
        // gap check can still run: levels 1, 2, 3 and 100 with no mark give 3. Were 100 not left
        // out, levels 4 to 99 would all be reported as gaps.
        const int top = tops.empty() ? highest : tops.front()->SkillLevel();
        // Takes each level in turn and collects its rows. Levels 1, 2, 2, 4 with the top at 4 give
        // two findings: level 2 twice, named at its second row, and no row for level 3.
        for (int level = 1; level <= top; ++level) {
            std::vector<const Row*> at;
            for (const Row* r : rows) {
                if (r->SkillLevel() == level) at.push_back(r);
            }
            if (at.empty()) {
                Add(table, rows.front()->Id(), "SkillLevel",
                    fw::Text::Format("skill {0} has no level {1} row (its levels run 1 to {2})", sign, level,
                                     top));
            } else if (at.size() > 1) {
                Add(table, at[1]->Id(), "SkillLevel",
                    fw::Text::Format("skill {0} has level {1} twice", sign, level));
            }
        }
        // The loop above looks only at levels 1 to the top, so rows outside that span need a pass
        // of their own. With the top at 3, a row of level 5 is reported here, the level-100 offer
        // is let through, and a level of 0 or less is reported as well.
        for (const Row* r : rows) {
            if (r->SkillLevel() > top && r->SkillLevel() != kEvolutionOfferLevel) {
                Add(table, r->Id(), "SkillLevel",
                    fw::Text::Format("level {0} of skill {1} lies above its top level {2}", r->SkillLevel(),
                                     sign, top));
            }
            if (r->SkillLevel() < 1) Add(table, r->Id(), "SkillLevel", "skill levels start at 1");
        }
        // The top is returned even after findings, so the weight check that follows has a span to
        // work with.
        return top;
    }

    // Every level after the first needs its weight row: a held skill below its top asks for it.
    template <class Row>
    void CheckNextLevelWeights(const char* table, int sign, const std::vector<const Row*>& rows, int top) {
        // Without the weight table no level can be judged, so the check ends here instead of
        // reporting all of them.
        const auto* weights = Table<DRNewSkillWeightPPF>();
        if (weights == nullptr) return;
        for (const Row* r : rows) {
            // Level 1 needs no weight row, and rows above the top were dealt with by CheckLevels.
            // With the top at 5 the levels 2 to 5 are looked up; the level-100 offer row is
            // skipped as it lies above.
            if (r->SkillLevel() < 2 || r->SkillLevel() > top) continue;
            const int level = r->SkillLevel();
            // Sign and level must match in the same weight row; a row for the right skill at
            // another level doesn't count.
            if (weights->FindRow([&](const DRNewSkillWeightPPF& w) {
                    return w.SkillSignID() == sign && w.SkillLevel() == level;
                }) == nullptr) {
                Add(table, r->Id(), "SkillLevel",
                    fw::Text::Format("no NewSkillWeightPPF row weighs level {0} of skill {1}", level, sign));
            }
        }
    }

    void CheckCompoundParts(const char* table, int row, const ListInt& parts) {
        // A list of no parts or one part does not describe a compound skill and is passed over.
        // From two parts on, each part is looked up in the set its number range belongs to. Both
        // sets must be complete by now, which CheckHeroSkills sees to before its main loop.
        if (parts.size() < 2) return;
        for (int part : parts) {
            const bool known =
                IsAttributeSign(part) ? m_AttributeSigns.count(part) != 0 : m_SkillSigns.count(part) != 0;
            if (!known)
                Add(table, row, "CompoundID",
                    fw::Text::Format("the component skill {0} does not exist", part));
        }
    }

    // Whether the game has the controller class of the sign and suffix ("Level", "Max01" ...).
    static bool HasControllerClass(int sign, std::string_view suffix) {
// The name list applies this macro to each of its entries, so the function becomes a row of if
// statements, one per controller class. #Suffix turns the suffix into text: the entry with the
// suffix Level matches the string "Level". A new class is known here as soon as the list has its
// entry.
#define GAME_SKILL_CONTROLLER_MATCH(Sign, Suffix)                                                            \
    if (sign == Sign && suffix == #Suffix) return true;
        GAME_SKILL_CONTROLLER_NAMES(GAME_SKILL_CONTROLLER_MATCH)
#undef GAME_SKILL_CONTROLLER_MATCH
        return false;
    }
    // Counts the entries of a sign whose suffix is something other than "Level". A sign listed
    // with Level, Max01 and Max02 gives 2; one with its Level class alone gives 0 and so is not
    // asked for an evolution offer.
    static int EvolutionClassCount(int sign) {
        int count = 0;
#define GAME_SKILL_CONTROLLER_EVOLUTION(Sign, Suffix)                                                        \
    if (sign == Sign && std::string_view(#Suffix) != "Level") ++count;
        GAME_SKILL_CONTROLLER_NAMES(GAME_SKILL_CONTROLLER_EVOLUTION)
#undef GAME_SKILL_CONTROLLER_EVOLUTION
        return count;
    }

    // Groups the rows by sign, fills the shared sets and then checks each group as a whole before
    // its single rows. An ordered map is used, so the report follows rising sign numbers.
    void CheckHeroSkills() {
        std::map<int, std::vector<const DRNewSkillPPF*>> bySign;
        for (const DRNewSkillPPF* r : RowsOf<DRNewSkillPPF>())
            bySign[r->SkillSignID()].push_back(r);
        // The attribute signs are gathered here too, because the compound parts of a hero skill
        // may name attribute skills.
        for (const auto* r : RowsOf<DRGlobalAttributeControlPPF>())
            m_AttributeSigns.insert(r->SkillSignID());
        // The set is filled in a loop of its own before any checking. A row can name a part or a
        // target compound whose sign comes later in the map, and filling as the main loop goes
        // would report it as unknown.
        for (const auto& [sign, rows] : bySign)
            m_SkillSigns.insert(sign);
        const auto* evolutions = Table<DRNewMaxSkillPPF>();
        for (const auto& [sign, rows] : bySign) {
            if (IsAttributeSign(sign)) {
                Add("NewSkillPPF", rows.front()->Id(), "SkillSignID",
                    fw::Text::Format("sign id {0} lies in 2000 to 3999, the range of attribute skills",
                                     sign));
            }
            // The returned top also bounds the levels for which a weight row is demanded.
            const int top =
                CheckLevels("NewSkillPPF", sign, rows, [](const DRNewSkillPPF& r) { return r.IsMaxLevel(); });
            CheckNextLevelWeights("NewSkillPPF", sign, rows, top);
            // One row with two or more parts makes the whole sign a compound skill. Compound
            // skills are then excused from the offer row and from the evolution rows asked for
            // below.
            const bool compound = std::any_of(
                rows.begin(), rows.end(), [](const DRNewSkillPPF* r) { return r->CompoundID().size() > 1; });
            // Every sign runs on its level controller class; evolutions only where the game has classes.
            if (!HasControllerClass(sign, "Level")) {
                Add("NewSkillPPF", rows.front()->Id(), "SkillSignID",
                    fw::Text::Format("the controller class {0}{1}Level does not exist", SkillControllerPrefix,
                                     sign));
            }
            // An evolution is only demanded where a controller class for it exists. Such a sign
            // needs exactly one offer row of level 100 and at least one row in NewMaxSkillPPF; the
            // second test is left out when that table is not loaded.
            if (!compound && EvolutionClassCount(sign) > 0) {
                const auto offers = std::count_if(rows.begin(), rows.end(), [](const DRNewSkillPPF* r) {
                    return r->SkillLevel() == kEvolutionOfferLevel;
                });
                if (offers != 1) {
                    Add("NewSkillPPF", rows.front()->Id(), "SkillLevel",
                        fw::Text::Format(
                            "skill {0} has {1} level-100 rows (the offer to evolve it); it needs one", sign,
                            static_cast<int>(offers)));
                }
                if (evolutions != nullptr) {
                    // The sign comes from a structured binding, which a lambda can't capture
                    // directly before C++20, so it is copied into a capture of the same name.
                    const auto count = evolutions
                                           ->FindRows([&, sign = sign](const DRNewMaxSkillPPF& e) {
                                               return e.SkillSignID() == sign;
                                           })
                                           .size();
                    // More than three is CheckEvolutionFamilies' to report, for every family.
                    if (count < 1) {
                        Add("NewSkillPPF", rows.front()->Id(), "SkillSignID",
                            fw::Text::Format(
                                "skill {0} has {1} evolutions in NewMaxSkillPPF; it needs one to three", sign,
                                count));
                    }
                }
            }
            // The checks from here on look at each row alone. In the hero and stage columns 0
            // stands for no reference, so it is tested before the lookup and does not give a
            // finding.
            for (const DRNewSkillPPF* r : rows) {
                CheckCompoundParts("NewSkillPPF", r->Id(), r->CompoundID());
                if (r->BulletCount().size() >= 3) {
                    Add("NewSkillPPF", r->Id(), "BulletCount",
                        "a volley size is one value or a choice of two, not three or more");
                }
                if (r->UseRoleID() != 0) HeroRef("NewSkillPPF", r->Id(), "UseRoleID", r->UseRoleID());
                if (r->UlockRoleID() != 0) HeroRef("NewSkillPPF", r->Id(), "UlockRoleID", r->UlockRoleID());
                if (r->ByRoleID() != 0) HeroRef("NewSkillPPF", r->Id(), "ByRoleID", r->ByRoleID());
                Effects("NewSkillPPF", r->Id(), r->SkillEffectSourcesID());
                if (r->UnLockStageID() != 0)
                    StageRef("NewSkillPPF", r->Id(), "UnLockStageID", r->UnLockStageID());
                // The target is searched among the hero skill signs only, unlike the compound
                // parts, which may also be attribute skills.
                if (r->ToCompoundID() != 0 && m_SkillSigns.count(r->ToCompoundID()) == 0) {
                    Add("NewSkillPPF", r->Id(), "ToCompoundID",
                        fw::Text::Format("the compound skill {0} does not exist", r->ToCompoundID()));
                }
            }
        }
    }

    void CheckEvolutions() {
        for (const DRNewMaxSkillPPF* e : RowsOf<DRNewMaxSkillPPF>()) {
            // m_SkillSigns is empty when the NewSkillPPF table is not loaded. The test for the
            // table keeps that case from reporting the sign of every evolution.
            if (Table<DRNewSkillPPF>() != nullptr && m_SkillSigns.count(e->SkillSignID()) == 0) {
                Add("NewMaxSkillPPF", e->Id(), "SkillSignID",
                    fw::Text::Format("skill {0} is not in the NewSkillPPF table", e->SkillSignID()));
            }
            Effects("NewMaxSkillPPF", e->Id(), e->SkillEffectSourcesID());
            // An empty name is reported for itself and the class lookup is left out, so the row
            // gets one finding and not two. Otherwise sign and name are looked up as a pair: a
            // suffix that exists for another skill does not help.
            if (e->SkillSignName().empty()) {
                Add("NewMaxSkillPPF", e->Id(), "SkillSignName",
                    "an evolution needs the name of its controller");
            } else if (!HasControllerClass(e->SkillSignID(), e->SkillSignName())) {
                Add("NewMaxSkillPPF", e->Id(), "SkillSignName",
                    fw::Text::Format("the controller class {0}{1}{2} does not exist", SkillControllerPrefix,
                                     e->SkillSignID(), e->SkillSignName()));
            }
            if (e->BulletCount().size() >= 3) {
                Add("NewMaxSkillPPF", e->Id(), "BulletCount",
                    "a volley size is one value or a choice of two, not three or more");
            }
        }
    }

    // A skill row the shipped heroes can be offered (rows that no hero or a shipped hero unlocks, the rows
    // a shipped hero starts with, their evolutions and the heroes' own skills) must not run on a
    // stand-in controller, which fires nothing.
    void CheckStandInSkills() {
        // The names come from the settings; with an empty list the whole check is switched off.
        // The rest works in three steps: hero skill rows, evolutions of the signs gathered from
        // them, and the skills listed on the heroes themselves.
        const std::vector<std::string>& standIns = m_Settings.standInControllers;
        if (standIns.empty()) return;
        const auto isStandIn = [&](const std::string& name) {
            return std::find(standIns.begin(), standIns.end(), name) != standIns.end();
        };
        // Each row of NewRoleBase counts as a shipped hero, so adding a hero row can bring skills
        // into this check that were passed over before.
        std::set<int> heroes;
        for (const DRNewRoleBase* hero : RowsOf<DRNewRoleBase>())
            heroes.insert(hero->Id());
        const auto shipped = [&](int hero) { return heroes.count(hero) != 0; };
        std::set<int> offered;
        for (const DRNewSkillPPF* r : RowsOf<DRNewSkillPPF>()) {
            // An unlocking hero of 0 means no hero is needed. A row tied to a hero outside the
            // table is still kept when UseRoleID names a hero inside it. For example, UlockRoleID
            // 9 without a row is skipped if UseRoleID is 0, but kept if UseRoleID is a known hero.
            const bool unlocked = r->UlockRoleID() == 0 || shipped(r->UlockRoleID());
            if (!unlocked && !(r->UseRoleID() != 0 && shipped(r->UseRoleID()))) continue;
            // Remembers the sign for the evolution loop below, which therefore has to come after
            // this one has seen all rows. One offered row is enough to bring in the evolutions of
            // its sign.
            offered.insert(r->SkillSignID());
            const std::string name =
                std::string(SkillControllerPrefix) + std::to_string(r->SkillSignID()) + "Level";
            if (isStandIn(name)) {
                Add("NewSkillPPF", r->Id(), "SkillSignID",
                    fw::Text::Format("the shipped heroes can be offered skill {0}, whose controller {1} is a "
                                     "stand-in that fires nothing",
                                     r->SkillSignID(), name));
            }
        }
        for (const DRNewMaxSkillPPF* e : RowsOf<DRNewMaxSkillPPF>()) {
            if (offered.count(e->SkillSignID()) == 0) continue;
            const std::string name =
                std::string(SkillControllerPrefix) + std::to_string(e->SkillSignID()) + e->SkillSignName();
            if (isStandIn(name)) {
                Add("NewMaxSkillPPF", e->Id(), "SkillSignName",
                    fw::Text::Format("the shipped heroes can be offered this evolution of skill {0}, whose "
                                     "controller {1} is a stand-in that fires nothing",
                                     e->SkillSignID(), name));
            }
        }
        // The heroes' own skills are tested whether or not the first loop offered them, as a hero
        // starts with them regardless of the unlock columns.
        for (const DRNewRoleBase* hero : RowsOf<DRNewRoleBase>()) {
            for (int sign : hero->NewRoleSkill()) {
                const std::string name = std::string(SkillControllerPrefix) + std::to_string(sign) + "Level";
                if (isStandIn(name)) {
                    Add("NewRoleBase", hero->Id(), "NewRoleSkill",
                        fw::Text::Format("the hero's skill {0} runs on {1}, a stand-in that fires nothing",
                                         sign, name));
                }
            }
        }
    }

    // Does for the attribute table what CheckHeroSkills does for hero skills, with the range test
    // turned round: here a sign outside the attribute range is the finding. The grouping is local,
    // as the shared set of attribute signs has been filled already.
    void CheckAttributeSkills() {
        std::map<int, std::vector<const DRGlobalAttributeControlPPF*>> bySign;
        for (const auto* r : RowsOf<DRGlobalAttributeControlPPF>())
            bySign[r->SkillSignID()].push_back(r);
        for (const auto& [sign, rows] : bySign) {
            if (!IsAttributeSign(sign)) {
                Add("GlobalAttributeControlPPF", rows.front()->Id(), "SkillSignID",
                    fw::Text::Format("attribute skill sign ids lie in 2000 to 3999, not {0}", sign));
            }
            const int top = CheckLevels("GlobalAttributeControlPPF", sign, rows,
                                        [](const DRGlobalAttributeControlPPF& r) { return r.IsMax(); });
            CheckNextLevelWeights("GlobalAttributeControlPPF", sign, rows, top);
            for (const auto* r : rows) {
                CheckCompoundParts("GlobalAttributeControlPPF", r->Id(), r->CompoundID());
                if (r->UseRoleID() != 0)
                    HeroRef("GlobalAttributeControlPPF", r->Id(), "UseRoleID", r->UseRoleID());
                if (r->UlockRoleID() != 0)
                    HeroRef("GlobalAttributeControlPPF", r->Id(), "UlockRoleID", r->UlockRoleID());
            }
        }
    }

    // The parameters each kind of star passive reads from Data, by position; a kill step below 1 would
    // divide the battle's kill count by zero.
    void CheckStarSkills() {
        for (const DRStarSkillLib* r : RowsOf<DRStarSkillLib>()) {
            // A negative count marks a kind that is not known. The tests then run from the coarse
            // to the fine: kind, number of values, and last the value itself, so the first value
            // is only read after the length has been compared with what the kind reads.
            const int parameters = StarSkillParameterCount(r->TypeID());
            if (parameters < 0) {
                Add("StarSkillLib", r->Id(), "TypeID",
                    fw::Text::Format("{0} is no kind of star passive", r->TypeID()));
            } else if (r->Data().size() < static_cast<size_t>(parameters)) {
                Add("StarSkillLib", r->Id(), "Data",
                    fw::Text::Format("kind {0} reads {1} parameters, the row has {2}", r->TypeID(),
                                     parameters, r->Data().size()));
            } else if (IsStarSkillKillKind(r->TypeID()) && static_cast<int>(r->Data()[0]) < 1) {
                // The value is cut to a whole number before the comparison, so a step of 0.5
                // becomes 0 and is reported, while 1.5 becomes 1 and passes.
                Add("StarSkillLib", r->Id(), "Data",
                    fw::Text::Format("kind {0} grants every N kills; N is {1}, it must be at least 1",
                                     r->TypeID(), r->Data()[0]));
            }
        }
    }

    void CheckWeightRows() {
        // The counterpart of CheckNextLevelWeights: there a level asks for its weight row, here a
        // weight row asks for its skill. Only the sign is looked up; the level in the weight row
        // is not compared.
        for (const DRNewSkillWeightPPF* w : RowsOf<DRNewSkillWeightPPF>()) {
            const bool known = IsAttributeSign(w->SkillSignID())
                                   ? m_AttributeSigns.count(w->SkillSignID()) != 0
                                   : m_SkillSigns.count(w->SkillSignID()) != 0;
            if (!known) {
                Add("NewSkillWeightPPF", w->Id(), "SkillSignID",
                    fw::Text::Format("skill {0} has no skill rows", w->SkillSignID()));
            }
        }
    }

    // ---- Heroes and weapons ----

    // A [first, highest] pair; false (with a violation) when it is not one.
    bool Range(const char* table, int row, const char* column, const ListInt& range, int lowest) {
        // The length is tested first, since the later parts of the condition read both values.
        // With lowest 1, [1, 60] and [5, 5] pass, while [0, 60], [5, 3] and [1] are reported.
        // Callers must not walk the range when the result is false.
        if (range.size() != 2 || range[0] < lowest || range[0] > range[1]) {
            Add(table, row, column,
                "needs [first, highest] with " + std::to_string(lowest) + " <= first <= highest, not " +
                    Show(range));
            return false;
        }
        return true;
    }

    // The level and star tables of heroes or weapons, as sets of the steps they have rows for.
    struct StepTables {
        const char* levelTable; // "NewRoleLevel"
        bool haveLevels;        // false: the table is not loaded and its references are left out
        // This set and the one of the stars are references to locals of the calling check, so a
        // StepTables must not be kept beyond that method.
        const std::set<std::pair<int, int>>& levels;
        const char* starTable;
        bool haveStars;
        const std::set<std::tuple<int, int, int>>& stars;
        // The number of phases in a star and not the last index: with 5 the phases run from 0 to
        // 4.
        int maxPhase;
    };

    // A hero or weapon needs a level row for every level of its level range and a star row for every
    // (star, phase) step of its star range.
    void CheckSteps(const char* table, int id, const StepTables& steps, const char* levelColumn,
                    const ListInt& levelRange, const char* starColumn, const ListInt& starRange) {
        // When the level table is not loaded, the range is not looked at either, so a malformed
        // one stays unreported in that case. Each level without a row gives its own finding: a
        // range [1, 60] with rows up to 58 gives two.
        if (steps.haveLevels && Range(table, id, levelColumn, levelRange, 1)) {
            for (int level = levelRange[0]; level <= levelRange[1]; ++level) {
                if (steps.levels.count({id, level}) == 0)
                    Add(table, id, levelColumn,
                        fw::Text::Format("no {0} row for level {1}", steps.levelTable, level));
            }
        }
        // Stars may start at 0, while levels start at 1. The steps come from ForEachStep, so the
        // highest star asks only for its phase 0.
        if (steps.haveStars && Range(table, id, starColumn, starRange, 0)) {
            ForEachStep(starRange, steps.maxPhase, [&](int star, int phase) {
                if (steps.stars.count({id, star, phase}) == 0) {
                    Add(table, id, starColumn,
                        fw::Text::Format("no {0} row for star {1} phase {2}", steps.starTable, star, phase));
                }
            });
        }
    }

    void CheckHeroes() {
        // Holds (hero, level) pairs, so one lookup answers whether a step has a row. A repeated
        // row vanishes in the set; CheckHeroLevelAndStarRows is the method that reports repeats.
        std::set<std::pair<int, int>> levels;
        for (const auto* r : RowsOf<DRNewRoleLevel>())
            levels.emplace(r->RoleId(), r->RoleLevel());
        std::set<std::tuple<int, int, int>> stars;
        for (const auto* r : RowsOf<DRNewRoleStar>())
            stars.emplace(r->RoleId(), r->RoleStar(), r->RoleStarPhase());
        // Built after both sets are filled and used inside this method only, since it refers to
        // them. The flags keep apart a table that is not loaded, which is passed over, from one
        // that is loaded and lacks rows, which is reported.
        const StepTables steps{"NewRoleLevel",
                               Table<DRNewRoleLevel>() != nullptr,
                               levels,
                               "NewRoleStar",
                               Table<DRNewRoleStar>() != nullptr,
                               stars,
                               m_Settings.roleMaxStarPhase};
        for (const DRNewRoleBase* hero : RowsOf<DRNewRoleBase>()) {
            const int id = hero->Id();
            CheckSteps("NewRoleBase", id, steps, "RoleLevel", hero->RoleLevel(), "RoleStar",
                       hero->RoleStar());
            ItemRef("NewRoleBase", id, "RoleFragment", hero->RoleFragment());
            // The hero screens grade each of the six attributes they show by its score.
            if (hero->RoleScore().size() != 6) {
                Add("NewRoleBase", id, "RoleScore",
                    fw::Text::Format("{0} scores, one per shown attribute needs 6",
                                     hero->RoleScore().size()));
            }
            // A way to get the hero is [text number, form id, area].
            for (const std::vector<int>& way : hero->GetWay()) {
                if (way.size() != 3) {
                    Add("NewRoleBase", id, "GetWay",
                        fw::Text::Format("way {0} has {1} values, not [text, form id, area]",
                                         ContentCheck::EntryText(way), way.size()));
                }
            }
            // The weapon has no "none" value: with the weapon table loaded, a RoleWeapon of 0 is
            // looked up like any other id.
            if (Missing<DRNewWeaponBase>(hero->RoleWeapon())) {
                Add("NewRoleBase", id, "RoleWeapon",
                    fw::Text::Format("weapon {0} is not in the NewWeaponBase table", hero->RoleWeapon()));
            }
            // DataTableLevelOne follows the table pointer without a test, so the table has to be
            // known to exist before the loop starts.
            if (Table<DRNewSkillPPF>() != nullptr) {
                for (int sign : hero->NewRoleSkill()) {
                    if (DataTableLevelOne(sign) == nullptr) {
                        Add("NewRoleBase", id, "NewRoleSkill",
                            fw::Text::Format("skill {0} has no level 1 row", sign));
                    }
                }
            }
        }
    }

    // Needs the NewSkillPPF table to be loaded. Gives the level 1 row of the sign, or null when
    // there is none, in which case the hero names a skill that has no first level.
    const DRNewSkillPPF* DataTableLevelOne(int sign) const {
        return Table<DRNewSkillPPF>()->FindRow(
            [&](const DRNewSkillPPF& r) { return r.SkillSignID() == sign && r.SkillLevel() == 1; });
    }

    // Every (star, phase) a hero or weapon can stand on: each phase of the stars below the highest, and
    // phase 0 of the highest.
    template <class F> static void ForEachStep(const ListInt& range, int maxPhase, F f) {
        // With the range [0, 2] and 5 phases this gives stars 0 and 1 with phases 0 to 4 and star
        // 2 with phase 0, eleven steps in all. The lower bound of 1 keeps each star at one step or
        // more when the setting is 0 or negative.
        for (int star = range[0]; star <= range[1]; ++star) {
            const int phases = star < range[1] ? std::max(maxPhase, 1) : 1;
            for (int phase = 0; phase < phases; ++phase)
                f(star, phase);
        }
    }

    // Looks from the level and star rows back to the heroes, where CheckHeroes looks from the
    // heroes to the rows. Together they find both a step without a row and a row without a hero.
    void CheckHeroLevelAndStarRows() {
        std::set<std::pair<int, int>> seenLevels;
        for (const DRNewRoleLevel* r : RowsOf<DRNewRoleLevel>()) {
            HeroRef("NewRoleLevel", r->Id(), "RoleId", r->RoleId());
            // The second member of the result is false when the pair was in the set already, so
            // the repeat is reported at the later row and the first one stays unnamed.
            if (!seenLevels.emplace(r->RoleId(), r->RoleLevel()).second) {
                Add("NewRoleLevel", r->Id(), "RoleLevel",
                    fw::Text::Format("hero {0} has level {1} twice", r->RoleId(), r->RoleLevel()));
            }
            Costs("NewRoleLevel", r->Id(), "RoleLevelCost", r->RoleLevelCost());
        }
        std::set<std::tuple<int, int, int>> seenStars;
        for (const DRNewRoleStar* r : RowsOf<DRNewRoleStar>()) {
            HeroRef("NewRoleStar", r->Id(), "RoleId", r->RoleId());
            if (!seenStars.emplace(r->RoleId(), r->RoleStar(), r->RoleStarPhase()).second) {
                Add("NewRoleStar", r->Id(), "RoleStarPhase",
                    fw::Text::Format("hero {0} has star {1} phase {2} twice", r->RoleId(), r->RoleStar(),
                                     r->RoleStarPhase()));
            }
            // The phase count is one more than the last phase. With a setting of 5, phase 4 passes
            // and phase 5 is reported.
            if (r->RoleStarPhase() < 0 || r->RoleStarPhase() >= m_Settings.roleMaxStarPhase) {
                Add("NewRoleStar", r->Id(), "RoleStarPhase",
                    fw::Text::Format("phase {0} lies outside 0 to ROLE_MAX_STAR_PHASE - 1 ({1})",
                                     r->RoleStarPhase(), m_Settings.roleMaxStarPhase - 1));
            }
            // 0 means the step grants no star skill and is not looked up.
            if (r->StarSkillID() != 0 && Missing<DRStarSkillLib>(r->StarSkillID())) {
                Add("NewRoleStar", r->Id(), "StarSkillID",
                    fw::Text::Format("star skill {0} is not in the StarSkillLib table", r->StarSkillID()));
            }
            Costs("NewRoleStar", r->Id(), "RoleStarCostSecond", r->RoleStarCostSecond());
        }
    }

    // Does for weapons what two methods do for heroes. The sets serve twice: while they are filled
    // they show repeated rows, and once complete they answer the step check at the end, so the
    // loop over the weapons must stay last.
    void CheckWeapons() {
        std::set<std::pair<int, int>> levels;
        for (const DRNewWeaponLevel* r : RowsOf<DRNewWeaponLevel>()) {
            if (Missing<DRNewWeaponBase>(r->WeaponId())) {
                Add("NewWeaponLevel", r->Id(), "WeaponId",
                    fw::Text::Format("weapon {0} is not in the NewWeaponBase table", r->WeaponId()));
            }
            if (!levels.emplace(r->WeaponId(), r->WeaponLevel()).second) {
                Add("NewWeaponLevel", r->Id(), "WeaponLevel",
                    fw::Text::Format("weapon {0} has level {1} twice", r->WeaponId(), r->WeaponLevel()));
            }
            Costs("NewWeaponLevel", r->Id(), "WeaponLevelCost", r->WeaponLevelCost());
        }
        std::set<std::tuple<int, int, int>> stars;
        const auto* features = Table<DRNewWeaponFeature>();
        for (const DRNewWeaponStar* r : RowsOf<DRNewWeaponStar>()) {
            // Null both when the weapon table is not loaded and when the row names an unknown
            // weapon. The second case is reported below, and in both the feature lookup is
            // skipped, because the skill group it needs comes from the weapon.
            const DRNewWeaponBase* weapon =
                Table<DRNewWeaponBase>() ? Table<DRNewWeaponBase>()->Row(r->WeaponId()) : nullptr;
            if (Missing<DRNewWeaponBase>(r->WeaponId())) {
                Add("NewWeaponStar", r->Id(), "WeaponId",
                    fw::Text::Format("weapon {0} is not in the NewWeaponBase table", r->WeaponId()));
            }
            if (!stars.emplace(r->WeaponId(), r->WeaponStar(), r->WeaponStarPhase()).second) {
                Add("NewWeaponStar", r->Id(), "WeaponStarPhase",
                    fw::Text::Format("weapon {0} has star {1} phase {2} twice", r->WeaponId(),
                                     r->WeaponStar(), r->WeaponStarPhase()));
            }
            if (r->WeaponStarPhase() < 0 || r->WeaponStarPhase() >= m_Settings.weaponMaxStarPhase) {
                Add("NewWeaponStar", r->Id(), "WeaponStarPhase",
                    fw::Text::Format("phase {0} lies outside 0 to WEAPON_MAX_STAR_PHASE - 1 ({1})",
                                     r->WeaponStarPhase(), m_Settings.weaponMaxStarPhase - 1));
            }
            if (r->WeaponAssetId().empty())
                Add("NewWeaponStar", r->Id(), "WeaponAssetId", "a weapon step needs a model id");
            // The feature row has to match the group of the weapon and the skill level of this
            // star step together. The lookup needs the weapon row and the feature table, and is
            // left out without either.
            if (weapon != nullptr && features != nullptr &&
                features->FindRow([&](const DRNewWeaponFeature& f) {
                    return f.SkillGroup() == weapon->SkillGroup() && f.SkillLevel() == r->SkillLevel();
                }) == nullptr) {
                Add("NewWeaponStar", r->Id(), "SkillLevel",
                    fw::Text::Format("no NewWeaponFeature row for skill group {0} level {1}",
                                     weapon->SkillGroup(), r->SkillLevel()));
            }
            Costs("NewWeaponStar", r->Id(), "WeaponStarCostSecond", r->WeaponStarCostSecond());
        }
        const StepTables steps{"NewWeaponLevel",
                               Table<DRNewWeaponLevel>() != nullptr,
                               levels,
                               "NewWeaponStar",
                               Table<DRNewWeaponStar>() != nullptr,
                               stars,
                               m_Settings.weaponMaxStarPhase};
        for (const DRNewWeaponBase* weapon : RowsOf<DRNewWeaponBase>()) {
            const int id = weapon->Id();
            CheckSteps("NewWeaponBase", id, steps, "WeaponLevel", weapon->WeaponLevel(), "WeaponStar",
                       weapon->WeaponStar());
            ItemRef("NewWeaponBase", id, "WeaponFragment", weapon->WeaponFragment());
        }
    }

    // ---- Items, player levels and the starting inventory ----

    void CheckItems() {
        const auto* items = Table<DRItem>();
        // Ends the whole group of item checks when the table is absent. CheckSpecialFragments
        // follows the item table without testing it and depends on this return.
        if (items == nullptr) return;
        for (int currency : {kDiamondItemId, kAdsTicketItemId}) {
            if (items->Row(currency) == nullptr) {
                Add("Item", currency, "", fw::Text::Format("the currency item {0} is missing", currency));
            }
        }
        for (const DRItem* item : items->Rows()) {
            // An id of 0 or less can't name a box and gets a message of its own. Only a positive
            // id goes on to the lookup in the AdsReward table, so one box gives one finding at
            // most.
            if (item->ItemType() == kRewardBoxItemType && item->RandomBoxId() <= 0) {
                Add("Item", item->Id(), "RandomBoxId", "a reward box needs the id of its random box");
            } else if (item->ItemType() == kRewardBoxItemType && Missing<DRAdsReward>(item->RandomBoxId())) {
                Add("Item", item->Id(), "RandomBoxId",
                    fw::Text::Format("random box {0} is not in the AdsReward table", item->RandomBoxId()));
            }
            // A select box's choices are items, [1, item id, count] with a count of 1 or more.
            for (const ListInt& entry : item->Optionalrewards()) {
                // The length stands first in the condition because the other parts read the first
                // and third value. [1, 1002, 5] goes on to the item lookup; [2, 7, 1] is refused,
                // as a choice can't be a hero, and so is a count of 0.
                if (entry.size() != 3 || entry[0] != kRewardKindItem || entry[2] < 1) {
                    Add("Item", item->Id(), "Optionalrewards",
                        "a choice is [1, item id, count] with a count of 1 or more, not " + Show(entry));
                } else {
                    ItemRef("Item", item->Id(), "Optionalrewards", entry[1]);
                }
            }
            CheckGetWays(*item);
        }
        CheckSpecialFragments();
        CheckRandomBoxes();
    }

    // Each way is [text id, code]; a first entry of text id 0 says the item has none.
    void CheckGetWays(const DRItem& item) {
        const ListListInt& ways = item.GetWay();
        // The index matters: text id 0 excuses an entry from the code test only in first place.
        // The list [[0, 0]] passes, while the same entry in second place is reported, since 0 is
        // outside the codes 1 to 29.
        for (size_t i = 0; i < ways.size(); ++i) {
            const ListInt& way = ways[i];
            if (way.size() != 2) {
                Add("Item", item.Id(), "GetWay", "a way to get an item is [text id, code], not " + Show(way));
            } else if (!(i == 0 && way[0] == 0) && (way[1] < kFirstGetWay || way[1] > kLastGetWay)) {
                Add("Item", item.Id(), "GetWay",
                    fw::Text::Format("way code {0} is none of the codes {1} to {2}", way[1], kFirstGetWay,
                                     kLastGetWay));
            }
        }
    }

    // A special fragment must be some hero's fragment (or its weapon's), or no hero ever unlocks it.
    void CheckSpecialFragments() {
        const auto* items = Table<DRItem>();
        const auto* heroes = Table<DRNewRoleBase>();
        const auto* weapons = Table<DRNewWeaponBase>();
        // One routine serves both fragment lists. The flag chooses how ownership is found: a hero
        // fragment is compared with the hero's own, a weapon fragment with that of the weapon the
        // hero carries.
        auto check = [&](const std::vector<int>& list, const char* column, int type, bool weapon) {
            for (int id : list) {
                const DRItem* item = items->Row(id);
                // Ownership is searched through the heroes in both cases, so the fragment of a
                // weapon that no hero carries does not count as owned.
                bool owned = false;
                for (const DRNewRoleBase* hero :
                     heroes != nullptr ? heroes->Rows() : std::vector<const DRNewRoleBase*>{}) {
                    if (!weapon) {
                        owned = owned || hero->RoleFragment() == id;
                    } else if (const DRNewWeaponBase* w =
                                   weapons != nullptr ? weapons->Row(hero->RoleWeapon()) : nullptr) {
                        owned = owned || w->WeaponFragment() == id;
                    }
                }
                // An unknown id, a wrong item type and a fragment without an owner give the same
                // message. Ownership is judged only when the hero table is loaded. The finding
                // uses row 0, as the lists come from the configuration and not from a table.
                if (item == nullptr || item->ItemType() != type || (heroes != nullptr && !owned)) {
                    Add("GameConfig", 0, column,
                        fw::Text::Format("{0} is no {1} fragment of a hero", id, weapon ? "weapon" : "hero"));
                }
            }
        };
        check(m_Settings.specialRoleFrags, "SPECIAL_ROLE_FRAG_LIST", kRoleFragItemType, false);
        check(m_Settings.specialWeaponFrags, "SPECIAL_WEAPON_FRAG_LIST", kWeaponFragItemType, true);
    }

    // A random box's LibWeight holds one weight per library, eight of them; item libraries name items
    // and hero libraries heroes.
    template <class Row> void CheckEightLibraries(const char* table, const Row& row) {
        // A wrong number of weights is reported, but the libraries are still examined, since the
        // loop below runs over the fixed positions and doesn't read the weights.
        if (row.LibWeight().size() != static_cast<size_t>(LibWeight::PositionCount)) {
            Add(table, row.Id(), "LibWeight",
                fw::Text::Format("LibWeight holds {0} weights; it needs {1}, one per library",
                                 row.LibWeight().size(), LibWeight::PositionCount));
        }
        // Indexed by library position, so this order has to follow the one LibWeight::Library
        // uses. If the two drift apart, the lookups still work but the report names the wrong
        // column.
        static constexpr const char* columns[] = {"NormalLib",    "ExpItemLib", "StarItemLib", "RoleCardLib",
                                                  "EquipCardLib", "Role1Lib",   "Role2Lib2",   "Role3Lib"};
        for (int position = 0; position < LibWeight::PositionCount; ++position) {
            const ListListInt* library = LibWeight::Library(row, position);
            // A position for which the row gives no library is skipped.
            if (library == nullptr) continue;
            for (const ListInt& entry : *library) {
                // The position decides the form of an entry: [hero id, weight] in hero libraries,
                // [item id, minimum, maximum, weight] in item libraries. The length is tested
                // before the id is looked up, so an entry of the wrong form is reported once and
                // its first number is not taken for an id.
                if (LibWeight::IsHeroPosition(position)) {
                    if (entry.size() != 2) {
                        Add(table, row.Id(), columns[position],
                            "a hero entry is [hero id, weight], not " + Show(entry));
                    } else {
                        HeroRef(table, row.Id(), columns[position], entry[0]);
                    }
                } else if (entry.size() != 4) {
                    Add(table, row.Id(), columns[position],
                        "an item entry is [item id, minimum, maximum, weight], not " + Show(entry));
                } else {
                    ItemRef(table, row.Id(), columns[position], entry[0]);
                }
            }
        }
    }

    void CheckRandomBoxes() {
        for (const DRAdsReward* row : RowsOf<DRAdsReward>())
            CheckEightLibraries("AdsReward", *row);
        for (const DRRecruitLib* row : RowsOf<DRRecruitLib>())
            CheckEightLibraries("RecruitLib", *row);
    }

    void CheckPlayerLevels() {
        const auto* levels = Table<DRPlayerLevel>();
        if (levels == nullptr) return;
        const auto rows = levels->Rows();
        if (rows.empty()) Add("PlayerLevel", 0, "", "the table has no rows; a new player starts at level 1");
        for (size_t i = 0; i < rows.size(); ++i) {
            // The expected level comes from the place in the list, so the order of the rows counts
            // as well. After a gap each following row is reported: grades 1, 2, 4, 5 give "level
            // 3, not 4" and "level 4, not 5".
            const int expected = static_cast<int>(i) + 1;
            if (rows[i]->PlayerGrade() != expected) {
                Add("PlayerLevel", rows[i]->Id(), "PlayerGrade",
                    fw::Text::Format("levels rise from 1 without gaps: this row should be level {0}, not {1}",
                                     expected, rows[i]->PlayerGrade()));
            }
            if (rows[i]->PlayerEXP() < 0)
                Add("PlayerLevel", rows[i]->Id(), "PlayerEXP", "a level cannot need less than 0");
            LevelRewards(rows[i]->Id(), rows[i]->PlayerReward());
        }
    }

    void LevelRewards(int row, const ListListInt& rewards) {
        const char* column = "PlayerReward";
        for (const ListInt& entry : rewards) {
            // An empty entry has no kind to read and is given 0, which no case handles, so it ends
            // in the default branch and is reported there.
            const int kind = entry.empty() ? 0 : entry[0];
            // Reports a wrong length and returns false, so that a case reads the entry's second
            // value only after its length has been confirmed.
            const auto shape = [&](size_t size, const char* what) {
                if (entry.size() == size) return true;
                Add("PlayerLevel", row, column,
                    fw::Text::Format("the reward entry {0} of kind {1} must be {2}", Show(entry), kind,
                                     what));
                return false;
            };
            // Reads the second value, so it may only be called once shape has returned true. The
            // limit itself is accepted: with 23 as the last function, 23 passes and 24 is
            // reported.
            const auto range = [&](int last, const char* what) {
                if (entry[1] >= 0 && entry[1] <= last) return;
                Add("PlayerLevel", row, column,
                    fw::Text::Format(
                        "the reward entry {0} names {1} {2}, which the menu does not know (0 to {3})",
                        Show(entry), what, entry[1], last));
            };
            switch (kind) {
            case kLevelRewardItem:
                if (shape(3, "[1, item, count]")) ItemRef("PlayerLevel", row, column, entry[1]);
                break;
            case kLevelRewardFunction:
                if (shape(2, "[2, function]")) range(kLastFunction, "function");
                break;
            case kLevelRewardHero:
                if (shape(2, "[3, hero]")) HeroRef("PlayerLevel", row, column, entry[1]);
                break;
            case kLevelRewardFunctionLevel:
                if (shape(2, "[4, function level]")) range(kLastFunctionLevel, "function level");
                break;
            default:
                Add("PlayerLevel", row, column,
                    fw::Text::Format(
                        "the reward entry {0} is of unknown kind {1} (1 items, 2 a function, 3 a "
                        "hero, 4 a function level)",
                        Show(entry), kind));
            }
        }
    }

    // The battle experience ratio divides by each level's need.
    void CheckBattleLevels() {
        for (const auto* r : RowsOf<DRFightExp>())
            if (r->MaxExp() <= 0)
                Add("FightExp", r->Id(), "MaxExp",
                    fw::Text::Format("a battle level must need more than 0 experience, not {0}",
                                     r->MaxExp()));
    }

    void CheckStartingInventory() {
        const auto* basics = Table<DRGameBasic>();
        if (basics == nullptr) return;
        // Only this one row is read; other rows of the table are not examined.
        const DRGameBasic* row = basics->Row(DataTableUtility::GameBasicRowId);
        if (row == nullptr) {
            Add("GameBasic", DataTableUtility::GameBasicRowId, "", "the game-basics row is missing");
            return;
        }
        // Pairs are allowed here, so [1002, 50] is checked as item 1002 and [2, 7, 1] as hero 7.
        Rewards("GameBasic", row->Id(), "InitialBackpPack", row->InitialBackpPack(), true);
    }

    // ---- Stages, battles and monsters ----

    void CheckStages() {
        for (const DRChapterStage* stage : RowsOf<DRChapterStage>()) {
            const int id = stage->Id();
            if (Missing<DRBattleBase>(stage->BattleId())) {
                Add("ChapterStage", id, "BattleId",
                    fw::Text::Format("battle {0} is not in the BattleBase table", stage->BattleId()));
            }
            for (int monster : stage->MonsterInfo())
                MonsterRef("ChapterStage", id, "MonsterInfo", monster);
            // A stage may show no monster, written as 0. The entries of MonsterInfo have no such
            // value and are all looked up.
            if (stage->MonsterExhibit() != 0)
                MonsterRef("ChapterStage", id, "MonsterExhibit", stage->MonsterExhibit());
            for (int hero : stage->RecommendRole())
                HeroRef("ChapterStage", id, "RecommendRole", hero);
            for (const ListInt& trial : stage->TryRole()) {
                // Only an entry of six numbers is read as a trial hero, with the hero id in front.
                // Entries of another length are passed over without a finding.
                if (trial.size() == 6) HeroRef("ChapterStage", id, "TryRole", trial[0]);
            }
            Rewards("ChapterStage", id, "RewardCommon", stage->RewardCommon(), false);
            Rewards("ChapterStage", id, "RewardBattleFail", stage->RewardBattleFail(), false);
            // A stage names its chapter by the Chapter column and not by the row id, so the
            // chapters are searched by value instead of through Missing.
            if (Table<DRChapterBase>() != nullptr) {
                const auto chapters = Table<DRChapterBase>()->FindRows(
                    [&](const DRChapterBase& c) { return c.Chapter() == stage->Chapter(); });
                if (chapters.empty())
                    Add("ChapterStage", id, "Chapter",
                        fw::Text::Format("no chapter of the ChapterBase table has the index {0}",
                                         stage->Chapter()));
            }
        }
        CheckStageOrder();
    }

    // Unlock conditions and the newest passed stage compare stage ids: inside a difficulty, a stage of a
    // later chapter, or a later number in the same chapter, must have the larger id.
    void CheckStageOrder() {
        // Each difficulty is ordered for itself, so ids of different difficulties may overlap
        // freely.
        std::map<int, std::vector<const DRChapterStage*>> byDifficulty;
        for (const DRChapterStage* stage : RowsOf<DRChapterStage>())
            byDifficulty[stage->StageDifficulty()].push_back(stage);
        for (auto& [difficulty, stages] : byDifficulty) {
            // Sorts by chapter first and stage number second; the stable sort leaves rows with the
            // same pair in table order. The id takes no part in the sort, as it is what the loop
            // below tests.
            std::stable_sort(stages.begin(), stages.end(),
                             [](const DRChapterStage* a, const DRChapterStage* b) {
                                 return std::make_pair(a->Chapter(), a->StageNumber()) <
                                        std::make_pair(b->Chapter(), b->StageNumber());
                             });
            // Comparing neighbours is enough: if each id is larger than the one before, the whole
            // row rises. Ids 101, 105, 103 in chapter order give one finding, for 103 against 105.
            // Equal ids are reported too.
            for (size_t i = 1; i < stages.size(); ++i) {
                const DRChapterStage* before = stages[i - 1];
                const DRChapterStage* stage = stages[i];
                if (stage->Id() > before->Id()) continue;
                Add("ChapterStage", stage->Id(), "Id",
                    fw::Text::Format(
                        "stage {0}-{1} of difficulty {2} must have a larger id than stage {3}-{4} "
                        "({5}): unlock conditions compare stage ids",
                        stage->Chapter(), stage->StageNumber(), difficulty, before->Chapter(),
                        before->StageNumber(), before->Id()));
            }
        }
    }

    void Library(const char* column, int row, const ListListListInt& waves) {
        // The column is nested three deep: a list of libraries, each a list of entries, each a
        // pair that starts with the monster id. Entries of another length are passed over.
        for (const ListListInt& library : waves) {
            for (const ListInt& pair : library) {
                if (pair.size() == 2) MonsterRef("BattleBase", row, column, pair[0]);
            }
        }
    }

    void CheckBattles() {
        for (const DRBattleBase* battle : RowsOf<DRBattleBase>()) {
            Library("NaturalRefreshLibNormal", battle->Id(), battle->NaturalRefreshLibNormal());
            Library("NaturalRefreshLibElite", battle->Id(), battle->NaturalRefreshLibElite());
            Library("TriggerRefreshLib", battle->Id(), battle->TriggerRefreshLib());
            // Boss waves are a single id, unlike the nested lists above, and 0 or less means the
            // battle has none.
            if (battle->NaturalRefreshLibBoss() > 0) {
                MonsterRef("BattleBase", battle->Id(), "NaturalRefreshLibBoss",
                           battle->NaturalRefreshLibBoss());
            }
        }
    }

    // ---- Chapter waves and air drops ----

    // A chapter battle pairs its batch times with its natural waves row by row; the batches start by
    // their distinct times; a wave row reads its born-point count at index 6; a wave's air-drop strategy
    // must exist.
    void CheckChapterWaves() {
        for (const DRBattleBase* battle : RowsOf<DRBattleBase>()) {
            const int id = battle->Id();
            const auto& times = battle->RefreshTimeNode();
            const auto& waves = battle->NaturalRefresh();
            // A different number of times and waves is reported once for the battle. The two loops
            // below still run, each over its own list, so neither reads past the shorter one.
            if (times.size() != waves.size())
                Add("BattleBase", id, "NaturalRefresh",
                    fw::Text::Format("{0} waves for {1} batch times in RefreshTimeNode", waves.size(),
                                     times.size()));
            std::set<int> starts;
            // The first value of a batch is its start time. Insertion fails when the set holds the
            // time already: starts of 0, 30, 30 report batch 3. Numbers in the message count from
            // 1, while the index counts from 0.
            for (size_t i = 0; i < times.size(); ++i)
                if (!times[i].empty() && !starts.insert(times[i][0]).second)
                    Add("BattleBase", id, "RefreshTimeNode",
                        fw::Text::Format("batch {0} repeats the start time {1}", i + 1, times[i][0]));
            for (size_t i = 0; i < waves.size(); ++i) {
                // A short wave is left here, because the strategy test below reads index 3.
                if (waves[i].size() < 7) {
                    Add("BattleBase", id, "NaturalRefresh",
                        fw::Text::Format("wave {0} has {1} entries, at least 7 are read", i + 1,
                                         waves[i].size()));
                    continue;
                }
                // Only a positive number names a strategy, so 0 or less is not looked up.
                if (waves[i][3] > 0 && Missing<DRAirDropStrategy>(waves[i][3]))
                    Add("BattleBase", id, "NaturalRefresh",
                        fw::Text::Format("wave {0} names air-drop strategy {1}, which is not in the "
                                         "AirDropStrategy table",
                                         i + 1, waves[i][3]));
            }
        }
    }

    // A strategy lands its drops in a ring of two distances and waits once per library; a prop row
    // names a class the game registers; revive and strength props grant nothing, so no row uses their
    // item types and no library a strategy draws from holds a row showing their classes.
    void CheckAirDrops() {
        for (const DRAirDropStrategy* strategy : RowsOf<DRAirDropStrategy>()) {
            if (strategy->DropDistance().size() != 2)
                Add("AirDropStrategy", strategy->Id(), "DropDistance",
                    fw::Text::Format("{0} distances, the ring needs 2", strategy->DropDistance().size()));
            // Waits and libraries belong together by position, so their numbers must agree: three
            // libraries with two waits are reported.
            if (strategy->AirDropRefreshLib().size() != strategy->IntervalTime().size())
                Add("AirDropStrategy", strategy->Id(), "IntervalTime",
                    fw::Text::Format("{0} waits for {1} libraries", strategy->IntervalTime().size(),
                                     strategy->AirDropRefreshLib().size()));
            // An entry goes one of two ways. If its air drop is unknown, that is the finding; if
            // it is known, its class is compared with the classes that have no effect. The second
            // branch tests the length again, because entries of another length also fail the first
            // condition and must not be looked up.
            for (const auto& library : strategy->AirDropRefreshLib())
                for (const auto& entry : library)
                    if (entry.size() == 2 && Missing<DRAirDropBase>(entry[0])) {
                        Add("AirDropStrategy", strategy->Id(), "AirDropRefreshLib",
                            fw::Text::Format("air drop {0} is not in the AirDropBase table", entry[0]));
                    } else if (const auto* table = Table<DRAirDropBase>();
                               entry.size() == 2 && table != nullptr) {
                        const auto& idle = m_Settings.airDropPropClassesWithoutEffect;
                        const DRAirDropBase* row = table->Row(entry[0]);
                        const std::string cls = row != nullptr ? row->EntityClass() : std::string();
                        if (std::find(idle.begin(), idle.end(), cls) != idle.end())
                            Add("AirDropStrategy", strategy->Id(), "AirDropRefreshLib",
                                fw::Text::Format("air drop {0} shows \"{1}\", which changes nothing in play",
                                                 entry[0], cls));
                    }
        }
        const auto& classes = m_Settings.airDropPropClasses;
        for (const DRAirDropBase* prop : RowsOf<DRAirDropBase>()) {
            // The comparison is exact, including upper and lower case. The list comes from the
            // settings, so a new prop class has to be entered there before a row may use it.
            if (std::find(classes.begin(), classes.end(), prop->EntityClass()) == classes.end())
                Add("AirDropBase", prop->Id(), "EntityClass",
                    "\"" + prop->EntityClass() + "\" is not an air-drop prop class of the game");
            if (prop->ItemType() == 1 || prop->ItemType() == 4)
                Add("AirDropBase", prop->Id(), "ItemType",
                    fw::Text::Format("item type {0} (strength or revive) grants nothing", prop->ItemType()));
        }
    }

    // ---- Monsters ----

    // The bombs and the dust spiders explode through their skill rows: a bomb shell that has skills blows
    // up by 20021 or 20022, every blast row gives a radius and an angle, and a dust spider that can split
    // (skill 30061) has a kind to split into.
    void CheckBlastMonsters() {
        for (const auto* r : RowsOf<DRMonsterBase>()) {
            std::vector<int> skills;
            // Zeros are empty places in the skill list and are dropped first. A bomb shell whose
            // list holds only zeros therefore counts as one without skills and needs no blast.
            for (int id : r->Skill())
                if (id != 0) skills.push_back(id);
            auto has = [&](int id) { return std::find(skills.begin(), skills.end(), id) != skills.end(); };
            if (r->ClassName() == "Special_BombShell" && !skills.empty() && !has(20021) && !has(20022))
                Add("MonsterBase", r->Id(), "Skill",
                    "a bomb shell with skills needs 20021 or 20022 to explode");
            // The rule applies only to a spider that has the split skill, and the kinds it can
            // split into are looked up by its row id. A spider without skill 30061 needs no entry
            // there.
            if (r->ClassName() == "Special_DustSpider" && has(30061) &&
                SpecialDustSpiderSplitKinds().count(r->Id()) == 0)
                Add("MonsterBase", r->Id(), "Skill",
                    fw::Text::Format("dust spider {0} can split (skill 30061) but has no kind to split into",
                                     r->Id()));
        }
        // These three skill rows are checked whether or not a monster uses them. Longer SkillRange
        // lists pass, since only fewer than two values are reported.
        for (const auto* r : RowsOf<DRMonsterSkill>())
            if ((r->Id() == 20021 || r->Id() == 20022 || r->Id() == 30062) && r->SkillRange().size() < 2)
                Add("MonsterSkill", r->Id(), "SkillRange",
                    fw::Text::Format("{0} values, the blast needs a radius and an angle",
                                     r->SkillRange().size()));
    }

    // The monsters driven by the six-state machine time their strikes by the attack speed; 0 would
    // divide by zero and strike every frame.
    void CheckStateMachineMonsters() {
        for (const auto* r : RowsOf<DRMonsterBase>()) {
            if (!IsStateMachineClass(r->ClassName())) continue;
            // Written as "not above 0" and not as "0 or less", so that a NaN, for which every
            // ordered comparison is false, is reported as well.
            if (!(r->AttackSpeed() > 0.f))
                Add("MonsterBase", r->Id(), "AttackSpeed",
                    "a state-machine monster needs an attack speed above 0");
        }
    }

    // A random event's type is one the battle knows (1001 to 1009); the types that change a number
    // (1001 to 1007) read it from the first Data value.
    void CheckRandomEvents() {
        for (const DRBattleRandEvcentLib* event : RowsOf<DRBattleRandEvcentLib>()) {
            const int type = event->TypeID();
            // The two tests exclude each other: an unknown type is not also reported for its data.
            // Types 1008 and 1009 pass with an empty Data list.
            if (type < 1001 || type > 1009) {
                Add("BattleRandEvcentLib", event->Id(), "TypeID",
                    fw::Text::Format("type {0} is not a random event (1001 to 1009)", type));
            } else if (type <= 1007 && event->Data().empty()) {
                Add("BattleRandEvcentLib", event->Id(), "Data",
                    fw::Text::Format("type {0} needs a Data value", type));
            }
        }
    }

    // ---- Rewards, prices and owners of the meta-game tables ----

    void CheckMetaRewards() {
        // A manual entry opens with its stage and shows its first reward's item and count.
        for (const auto* r : RowsOf<DRMonsterManual>()) {
            StageRef("MonsterManual", r->Id(), "UnlockStageId", r->UnlockStageId());
            if (r->Rewards().empty())
                Add("MonsterManual", r->Id(), "Rewards", "an entry needs a reward of three numbers to show");
            // The last argument decides about pairs throughout this method. Here it is false, so a
            // manual entry with [1002, 50] is reported; the battle pass, gift bag and survive-way
            // page tables pass true and accept the same pair as an item.
            Rewards("MonsterManual", r->Id(), "Rewards", r->Rewards(), false);
        }
        for (const auto* r : RowsOf<DRRecruitCard>())
            ItemRef("RecruitCard", r->Id(), "RecruitCost", r->RecruitCost());
        for (const auto* r : RowsOf<DRRelicStarLevelLib>()) {
            if (r->RelicRole() != 0) HeroRef("RelicStarLevelLib", r->Id(), "RelicRole", r->RelicRole());
        }
        for (const auto* r : RowsOf<DRBattlePass>()) {
            Rewards("BattlePass", r->Id(), "BattlePassNormalReward", r->BattlePassNormalReward(), true);
            Rewards("BattlePass", r->Id(), "BattlePassSpecialReward", r->BattlePassSpecialReward(), true);
        }
        for (const auto* r : RowsOf<DRSuperCardGiftBagLib>()) {
            Rewards("SuperCardGiftBagLib", r->Id(), "Rewards", r->Rewards(), true);
        }
        for (const auto* r : RowsOf<DRTaskLib>()) {
            // This column is one level deeper than the others: each target has its own reward
            // list, and the lists are checked one by one.
            for (const ListListInt& rewards : r->TaskReward())
                Rewards("TaskLib", r->Id(), "TaskReward", rewards, false);
        }
        for (const auto* r : RowsOf<DRSignin>()) {
            // The weekly reward is a single entry and not a list, so it is wrapped into a list of
            // one. An empty entry means there is none; passed on, it would be reported as granting
            // nothing.
            if (!r->SigninWeek().empty()) Rewards("Signin", r->Id(), "SigninWeek", {r->SigninWeek()}, false);
            Rewards("Signin", r->Id(), "SigninFollowup", r->SigninFollowup(), false);
        }
        for (const auto* r : RowsOf<DRSurviveWayPage>()) {
            Rewards("SurviveWayPage", r->Id(), "Survivalreward", r->Survivalreward(), true);
        }
        for (const auto* r : RowsOf<DRSurviveWayTask>()) {
            Rewards("SurviveWayTask", r->Id(), "SurvivalTaskreward", r->SurvivalTaskreward(), false);
        }
    }

    // The survive-way pages: five tasks of the task table and two rewards each, as the form shows them;
    // the tasks: a progress kind (1 to 19), a target the kind can match (a hero, a relic quality, a relic
    // box key, or 0 for the kinds without one) and a known way of naming it (0 to 3).
    void CheckSurviveWay() {
        constexpr size_t PageTasks = 5;
        constexpr size_t PageRewards = 2;
        for (const auto* r : RowsOf<DRSurviveWayPage>()) {
            // Too many tasks are reported like too few. The ids are looked up in any case, so a
            // page with four tasks, one of them unknown, gives two findings.
            if (r->Survivaltask().size() != PageTasks)
                Add("SurviveWayPage", r->Id(), "Survivaltask",
                    fw::Text::Format("a page lists {0} tasks; it needs five", r->Survivaltask().size()));
            for (int id : r->Survivaltask())
                if (Missing<DRSurviveWayTask>(id))
                    Add("SurviveWayPage", r->Id(), "Survivaltask",
                        fw::Text::Format("task {0} is not in the SurviveWayTask table", id));
            if (r->Survivalreward().size() != PageRewards)
                Add("SurviveWayPage", r->Id(), "Survivalreward",
                    fw::Text::Format("a page gives {0} rewards; it needs two", r->Survivalreward().size()));
        }
        // The keys that open relic boxes.
        constexpr int BoxKeys[] = {6001, 6002, 6003};
        for (const auto* r : RowsOf<DRSurviveWayTask>()) {
            const int kind = r->SurvivalTasktype();
            const int target = r->SurvivalTaskRoleId();
            // The kind decides what the target means: a hero for 1, 12 and 14 to 18, a relic
            // quality for 13, a box key for 19. The other known kinds have no target and need 0
            // there, so kind 2 with target 7 is reported.
            if (kind < 1 || kind > 19) {
                Add("SurviveWayTask", r->Id(), "SurvivalTasktype",
                    fw::Text::Format("kind {0} is not between 1 and 19", kind));
            } else if (kind == 1 || kind == 12 || (kind >= 14 && kind <= 18)) {
                // A target of 0 gets its own message and is not passed to HeroRef, which would
                // call it an unknown hero, and would say nothing if the hero table were not
                // loaded.
                if (target == 0)
                    Add("SurviveWayTask", r->Id(), "SurvivalTaskRoleId",
                        fw::Text::Format("kind {0} counts for a hero; the target is 0", kind));
                else
                    HeroRef("SurviveWayTask", r->Id(), "SurvivalTaskRoleId", target);
            } else if (kind == 13) {
                if (target < 1 || target > 5)
                    Add("SurviveWayTask", r->Id(), "SurvivalTaskRoleId",
                        fw::Text::Format("kind 13 counts a relic quality (1 to 5), not {0}", target));
            } else if (kind == 19) {
                if (std::find(std::begin(BoxKeys), std::end(BoxKeys), target) == std::end(BoxKeys))
                    Add("SurviveWayTask", r->Id(), "SurvivalTaskRoleId",
                        fw::Text::Format("kind 19 counts a relic box key (6001 to 6003), not {0}", target));
            } else if (target != 0) {
                Add("SurviveWayTask", r->Id(), "SurvivalTaskRoleId",
                    fw::Text::Format("kind {0} has no target; {1} can never match", kind, target));
            }
            // Stands outside the chain above, so it is tested for each task, also for one whose
            // kind is unknown.
            if (r->TargetType() < 0 || r->TargetType() > 3)
                Add("SurviveWayTask", r->Id(), "TargetType",
                    fw::Text::Format("target type {0} is not between 0 and 3", r->TargetType()));
        }
    }

    // The task rows: kinds the progress knows, a [target kind, target id] pair, one reward set per target
    // and a chapter index behind every stage target; the level rows: both periods at every level, task
    // ids of their own period and five box lists of [item id, count].
    void CheckTasks() {
        constexpr int LastKind = 53;
        constexpr int StageTarget = 3;
        for (const auto* r : RowsOf<DRTaskLib>()) {
            if (r->TaskType() < 0 || r->TaskType() > LastKind)
                Add("TaskLib", r->Id(), "TaskType",
                    fw::Text::Format("kind {0} is not between 0 and {1}", r->TaskType(), LastKind));
            if (r->TaskRoleId().size() != 2)
                Add("TaskLib", r->Id(), "TaskRoleId", "needs two entries: target kind and target id");
            if (r->TaskValues().empty()) Add("TaskLib", r->Id(), "TaskValues", "has no target");
            // Each target needs a reward set at its own position. More sets than targets pass; two
            // sets for three targets are reported.
            if (r->TaskReward().size() < r->TaskValues().size())
                Add("TaskLib", r->Id(), "TaskReward",
                    fw::Text::Format("{0} reward sets for {1} targets", r->TaskReward().size(),
                                     r->TaskValues().size()));
            // The length is tested again before the first value is read, since a wrong length was
            // only reported above and did not end the work on this row. With [3, 12] the second
            // number has to be the Chapter value of some ChapterBase row.
            if (r->TaskRoleId().size() == 2 && r->TaskRoleId()[0] == StageTarget) {
                const int chapter = r->TaskRoleId()[1];
                bool found = false;
                for (const auto* c : RowsOf<DRChapterBase>())
                    found = found || c->Chapter() == chapter;
                if (!found)
                    Add("TaskLib", r->Id(), "TaskRoleId",
                        fw::Text::Format("chapter index {0} is no Chapter of the ChapterBase table",
                                         chapter));
            }
        }
        // Holds the (task level, period) pairs that have a row. The loop at the end asks this set
        // for the other period.
        std::set<std::pair<int, int>> periods;
        std::set<int> levels;
        for (const auto* r : RowsOf<DRTaskDaily>()) {
            periods.insert({r->DailyTaskLevel(), r->Tasktype()});
            levels.insert(r->DailyTaskLevel());
            for (int id : r->TaskLibIds()) {
                const auto* lib = Table<DRTaskLib>();
                // Without the task table neither the id nor its category can be compared, so the
                // entry is passed over.
                if (lib == nullptr) continue;
                const DRTaskLib* task = lib->Row(id);
                if (task == nullptr)
                    Add("TaskDaily", r->Id(), "TaskLibIds",
                        fw::Text::Format("task {0} is not in the TaskLib table", id));
                else if (task->TaskCategory() != r->Tasktype())
                    Add("TaskDaily", r->Id(), "TaskLibIds",
                        fw::Text::Format("task {0} is of category {1}, not {2}", id, task->TaskCategory(),
                                         r->Tasktype()));
            }
            const auto& boxes = r->DailyActivityRewards();
            // The number of lists is fixed at five, but the entries are examined whatever the
            // number is. An empty box list passes.
            if (boxes.size() != 5)
                Add("TaskDaily", r->Id(), "DailyActivityRewards",
                    fw::Text::Format("{0} box lists, not 5", boxes.size()));
            for (const auto& box : boxes)
                for (const auto& entry : box) {
                    if (entry.size() != 2)
                        Add("TaskDaily", r->Id(), "DailyActivityRewards",
                            "a box reward is not [item id, count]");
                    else
                        ItemRef("TaskDaily", r->Id(), "DailyActivityRewards", entry[0]);
                }
        }
        // A second loop is needed because the row for the other period may stand later in the
        // table. Each row whose level lacks a period gives a finding, so a level with one row of
        // period 1 and none of period 2 is reported once.
        for (const auto* r : RowsOf<DRTaskDaily>())
            for (int type : {1, 2})
                if (!periods.count({r->DailyTaskLevel(), type}))
                    Add("TaskDaily", r->Id(), "Tasktype",
                        fw::Text::Format("task level {0} has no row of period {1}", r->DailyTaskLevel(),
                                         type));
    }

    const fw::DataTableComponent& m_Tables;
    ContentCheck::Settings m_Settings;
    // The signs of hero skills and, below, those of attribute skills. CheckHeroSkills fills both
    // and the other methods only read them.
    std::set<int> m_SkillSigns;
    std::set<int> m_AttributeSigns;
    std::vector<ContentViolation> m_Out;
};

// The names are compared whole, so a new variant of these classes is not covered by its prefix and
// has to be added here to get the attack speed check.
bool IsStateMachineClass(const std::string& className) {
    return className == "NormalEnemy" || className == "NormalEnemy_Shape" ||
           className == "NormalEnemy_Skeleton" || className == "NormalEnemy_Skeleton_1" ||
           className == "Special_Dog" || className == "Special_Investigator";
}

// Copies the bytes as they are, without a change of encoding. Callers test file.ok first, since
// the bytes mean nothing after a failed read.
std::string TextOf(const AssetBytes& file) {
    return std::string(file.bytes.begin(), file.bytes.end());
}

} // namespace

// Needs only tables and settings, no files. Each check returns a list of its own, which is
// appended here, so the order of the calls is the order of the report and no check depends on the
// findings of another.
std::vector<ContentViolation> ContentCheck::Check(const fw::DataTableComponent& tables,
                                                  const Settings& settings) {
    std::vector<ContentViolation> problems = Checker(tables, settings).Run();
    // The returned list lives until the loop ends and is then dropped, so its entries can be moved
    // out. The same pattern is repeated for each check below.
    for (auto& v : CheckGuidesAndUnlocks(tables, settings))
        problems.push_back(std::move(v));
    for (auto& v : CheckStageWillOpenForms(tables, settings))
        problems.push_back(std::move(v));
    for (auto& v : CheckReadyBattleLimits(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckCardPools(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckRelics(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckVip(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckDailyMissions(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckOffLineRewards(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckVaults(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckMallGifts(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckChests(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckGrowth(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckExchangeShops(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckBattlePasses(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckEvolutionFamilies(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckBattleDrops(tables, settings))
        problems.push_back(std::move(v));
    for (auto& v : CheckModeWaves(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckMiniGunRows(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckBosses(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckTrialLand(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckSignin(tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckSevenDayAds(tables))
        problems.push_back(std::move(v));
    return problems;
}

// Starts from default settings; the phase limits and fragment lists are still taken from the
// configuration file when it can be read.
std::vector<ContentViolation> ContentCheck::CheckContent(const std::filesystem::path& contentDir) {
    return CheckContent(contentDir, Settings{});
}

// The settings are taken by value because the configuration overwrites some of their members; the
// caller's object stays as it was.
std::vector<ContentViolation> ContentCheck::CheckContent(const std::filesystem::path& contentDir,
                                                         Settings settings) {
    std::vector<ContentViolation> problems;
    const std::filesystem::path configPath = contentDir / GameConfigComponent::DefaultConfigAsset;
    const AssetBytes config = DataAssetSource::ReadFile(configPath);
    // An unreadable configuration is a finding but not the end: the table checks go on with the
    // phase counts and fragment lists the caller passed in.
    if (!config.ok) {
        problems.push_back({"GameConfig", 0, "", config.error});
    } else {
        try {
            const GameConfigInfo info =
                GameConfigComponent::Parse(TextOf(config), configPath.string(), nullptr);
            settings.roleMaxStarPhase = info.ROLE_MAX_STAR_PHASE;
            settings.weaponMaxStarPhase = info.WEAPON_MAX_STAR_PHASE;
            // The growth buttons show a star's last phase as 4 and fill the weapon's star by fifths.
            for (const auto& [name, value] :
                 {std::pair<const char*, int>{"ROLE_MAX_STAR_PHASE", info.ROLE_MAX_STAR_PHASE},
                  std::pair<const char*, int>{"WEAPON_MAX_STAR_PHASE", info.WEAPON_MAX_STAR_PHASE}}) {
                // A value other than 5 is reported, yet it is also the one the later star checks
                // use. A setting of 4 thus gives this finding and, in addition, one for each star
                // row of phase 4.
                if (value != 5)
                    problems.push_back(
                        {"GameConfig", 0, name,
                         fw::Text::Format("{0} star phases, the growth buttons need 5", value)});
            }
            settings.specialRoleFrags = info.SPECIAL_ROLE_FRAG_LIST;
            settings.specialWeaponFrags = info.SPECIAL_WEAPON_FRAG_LIST;
            // Stays inside the try block because it needs the parsed configuration. If parsing
            // throws, this check is left out and the error text becomes the only finding from the
            // file.
            for (auto& v : CheckExpBalls(info, configPath.string()))
                problems.push_back(std::move(v));
        } catch (const std::exception& e) {
            problems.push_back({"GameConfig", 0, "", e.what()});
        }
    }

    const std::filesystem::path listPath = contentDir / "Assets/GameMain/Configs/DataTableListConfig.json";
    const AssetBytes list = DataAssetSource::ReadFile(listPath);
    // Here an error ends the whole check, unlike one in the configuration: without the list it is
    // not known which tables to load, and the checks that follow have nothing to work on.
    if (!list.ok) {
        problems.push_back({"DataTableListConfig", 0, "", list.error});
        return problems;
    }
    nlohmann::ordered_json names;
    try {
        names = engine::JsonText::ParseOrdered(TextOf(list));
    } catch (const std::exception& e) {
        problems.push_back({"DataTableListConfig", 0, "", listPath.string() + ": " + e.what()});
        return problems;
    }
    // A component of its own, so tables the program may have loaded elsewhere are neither read nor
    // changed.
    fw::DataTableComponent tables;
    for (const auto& [member, value] : names.items()) {
        (void)member;
        // The type is tested first, because get throws for a value that is no string and this line
        // stands outside the try block. The Localization entry is skipped and not loaded as a data
        // table.
        if (!value.is_string() || value.get<std::string>() == "Localization") continue;
        const std::string name = value.get<std::string>();
        // Each table has its own try block: one that is unknown, unreadable or malformed is
        // recorded under its name, and the loop goes on with the next.
        try {
            const auto& entry = TableCompiler::RowClassOf(name);
            const std::filesystem::path file =
                contentDir / TableCompiler::DataTablesFolder / (name + ".bytes");
            const AssetBytes bytes = DataAssetSource::ReadFile(file);
            if (!bytes.ok) throw DataTableException(bytes.error);
            // The part after the first underscore becomes the name of the table within its row
            // class: "Item" gives an empty name, "Item_Extra" gives "Extra".
            const size_t underscore = name.find('_');
            fw::DataTableBase* table =
                entry.createTable(tables, underscore == std::string::npos ? "" : name.substr(underscore + 1));
            // The parser reports problems as text, empty on success. The text is turned into an
            // exception so that all failures of a table end in the same handler, here with the
            // file path in front.
            const std::string error = DataTableExtension::ParseBinary(*table, name, bytes.bytes);
            if (!error.empty()) throw DataTableException(file.string() + ": " + error);
        } catch (const std::exception& e) {
            problems.push_back({name, 0, "", e.what()});
        }
    }
    // Runs only after the loop, since the rows refer to each other across tables and a check made
    // earlier would pass over those not yet loaded.
    for (auto& v : Check(tables, settings))
        problems.push_back(std::move(v));
    // From here on the checks also read files below the content folder, which is why they stand
    // here and not in Check.
    for (auto& v : CheckSceneConfigNames(contentDir))
        problems.push_back(std::move(v));
    for (auto& v : CheckRunawayStages(tables, contentDir))
        problems.push_back(std::move(v));
    for (auto& v : CheckSpiderStages(tables, contentDir))
        problems.push_back(std::move(v));
    for (auto& v : CheckStoryRefreshCircles(contentDir, tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckStoryStages(tables, contentDir))
        problems.push_back(std::move(v));
    for (auto& v : CheckRoadOfTrialLooks(contentDir, tables))
        problems.push_back(std::move(v));
    for (auto& v : CheckNormalEnemyClips(tables, contentDir))
        problems.push_back(std::move(v));
    for (auto& v : CheckSkillMonsters(tables, contentDir))
        problems.push_back(std::move(v));
    for (auto& v : CheckMonsterTrees(tables, contentDir, settings.specialKindClasses))
        problems.push_back(std::move(v));
    for (auto& v : CheckChapterMaps(tables, contentDir))
        problems.push_back(std::move(v));
    for (auto& v : CheckUiContent(contentDir, tables))
        problems.push_back(std::move(v));
    return problems;
}

// Judges only the lengths of the two lists, not their values. The tests are independent: one
// weight with three experience values gives two findings, too few weights and unequal lengths. The
// file path takes the place of the table name.
std::vector<ContentViolation> ContentCheck::CheckExpBalls(const GameConfigInfo& info,
                                                          const std::string& file) {
    std::vector<ContentViolation> problems;
    const size_t weights = info.ExpBallWeight.size();
    const size_t adds = info.ExpBallAddExp.size();
    if (weights < 2)
        problems.push_back(
            {file, 0, "ExpBallWeight",
             fw::Text::Format("the two opening ball kinds need at least 2 weights, not {0}", weights)});
    if (adds < 2)
        problems.push_back(
            {file, 0, "ExpBallAddExp",
             fw::Text::Format("the two opening ball kinds need at least 2 values, not {0}", adds)});
    if (weights != adds)
        problems.push_back(
            {file, 0, "ExpBallAddExp",
             fw::Text::Format("one experience value per ball weight: {0} values for {1} weights", adds,
                              weights)});
    return problems;
}

namespace {

// The model name of the first instanced animation in a prefab's object tree, or "".
std::string InstancedModelOf(const nlohmann::json& object) {
    // Searches depth first: the object's own components come before its children, and the children
    // in their order, so the first match wins. A value that is no object ends the branch with an
    // empty name, which also covers a prefab without a root.
    if (!object.is_object()) return {};
    if (auto comps = object.find("components"); comps != object.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (!c.is_object() || c.value("type", "") != "InstancedAnimation") continue;
            auto fields = c.find("fields");
            // The field is tested for presence and type before it is read. A component without a
            // usable name is passed over and the search continues.
            if (fields != c.end() && fields->is_object() && fields->contains("prefabName") &&
                (*fields)["prefabName"].is_string())
                return (*fields)["prefabName"].get<std::string>();
        }
    }
    if (auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const auto& child : *children) {
            std::string model = InstancedModelOf(child);
            if (!model.empty()) return model;
        }
    }
    return {};
}

} // namespace

// Builds the names without the model prefix, 31 in all: 6 idle, 6 walk, 9 run, 4 attack and 6
// death clips. The ranges differ: idle starts at 0, death at 2 and the others at 1.
std::vector<std::string> ContentCheck::NormalEnemyClipNames() {
    std::vector<std::string> names;
    for (int i = 0; i <= 5; ++i)
        names.push_back("Idle_" + std::to_string(i));
    for (int i = 1; i <= 6; ++i)
        names.push_back("Walk_" + std::to_string(i));
    for (int i = 1; i <= 9; ++i)
        names.push_back("Run_" + std::to_string(i));
    for (int i = 1; i <= 4; ++i)
        names.push_back("Atk_" + std::to_string(i));
    for (int i = 2; i <= 7; ++i)
        names.push_back("Die_" + std::to_string(i));
    return names;
}

// Follows each monster row from its prefab to the model name and from there to the baked animation
// file, whose clips are compared with the fixed list. A failure on the way is recorded at the
// monster's row and the next row is taken.
std::vector<ContentViolation> ContentCheck::CheckNormalEnemyClips(const fw::DataTableComponent& tables,
                                                                  const std::filesystem::path& contentDir) {
    std::vector<ContentViolation> out;
    const auto* monsters = tables.GetDataTable<DRMonsterBase>();
    if (monsters == nullptr) return out;
    std::map<std::string, std::set<std::string>> clipsOf; // model -> clip names, read once
    for (const DRMonsterBase* row : monsters->Rows()) {
        // Only the plain class is checked; names such as NormalEnemy_Shape are different strings
        // and are passed over.
        if (row->ClassName() != "NormalEnemy") continue;
        const std::filesystem::path prefab =
            contentDir / "Assets/GameMain/Prefabs/Enemy" / (row->AssetName() + ".prefab");
        const AssetBytes prefabFile = DataAssetSource::ReadFile(prefab);
        if (!prefabFile.ok) {
            out.push_back({"MonsterBase", row->Id(), "AssetName", prefabFile.error});
            continue;
        }
        std::string model;
        try {
            // A prefab without a "root" member gives a null value, for which InstancedModelOf
            // returns an empty name; the case is then reported as a prefab with no animation
            // bound. Text that can't be parsed goes to the handler with its own message.
            model =
                InstancedModelOf(engine::JsonText::Parse(TextOf(prefabFile)).value("root", nlohmann::json()));
        } catch (const std::exception& e) {
            out.push_back({"MonsterBase", row->Id(), "AssetName", prefab.string() + ": " + e.what()});
            continue;
        }
        if (model.empty()) {
            out.push_back({"MonsterBase", row->Id(), "AssetName",
                           prefab.string() + ": no instanced animation is bound"});
            continue;
        }
        // Many monsters can share a model, so the clip names are kept by model and the file is
        // read on first use only.
        auto known = clipsOf.find(model);
        if (known == clipsOf.end()) {
            std::set<std::string> clips;
            const std::filesystem::path bake =
                contentDir / "Assets/GameMain/Animations/AnimaData/EnemyBakeData" / (model + ".json");
            const AssetBytes bakeFile = DataAssetSource::ReadFile(bake);
            try {
                // Throwing here sends a failed read and a failed parse through the same handler,
                // which adds the file path.
                if (!bakeFile.ok) throw std::runtime_error(bakeFile.error);
                const nlohmann::json doc = engine::JsonText::Parse(TextOf(bakeFile));
                for (const auto& clip : doc.value("animations", nlohmann::json::array()))
                    if (clip.is_object() && clip.contains("name") && clip["name"].is_string())
                        clips.insert(clip["name"].get<std::string>());
            } catch (const std::exception& e) {
                out.push_back({"MonsterBase", row->Id(), "AssetName", bake.string() + ": " + e.what()});
            }
            // The set is stored even after a failed read, then empty. The file error is thus
            // reported once, at the first monster of the model, while each monster using it gets a
            // finding per clip.
            known = clipsOf.emplace(model, std::move(clips)).first;
        }
        for (const std::string& clip : NormalEnemyClipNames()) {
            // The baked names carry a fixed prefix, so Idle_0 is looked up as ZB001_Idle_0.
            const std::string name = "ZB001_" + clip;
            if (!known->second.count(name))
                out.push_back(
                    {"MonsterBase", row->Id(), "AssetName", "model " + model + " has no clip " + name});
        }
    }
    return out;
}

namespace {

// The names of the direct children of the scene's "BornPosRoot" (the groups the enemy manager reads).
std::set<std::string> BornGroupNames(const nlohmann::json& roots) {
    // Looks only at the top-level objects for the root and only at its direct children for the
    // groups. A group placed one level deeper is not in the result, and several roots of that name
    // are merged.
    std::set<std::string> groups;
    if (!roots.is_array()) return groups;
    for (const nlohmann::json& object : roots) {
        if (!object.is_object() || object.value("name", std::string()) != "BornPosRoot") continue;
        if (auto it = object.find("children"); it != object.end() && it->is_array())
            for (const nlohmann::json& child : *it)
                if (child.is_object()) groups.insert(child.value("name", std::string()));
    }
    return groups;
}

// The born groups a configuration's common part gives: its birth groups and its boss groups.
std::vector<std::pair<std::string, std::string>> BornGroups(const nlohmann::json& common) {
    // Each entry pairs the member path used in the report with the group name. Absent members,
    // values of another type and empty names are passed over, so a configuration without boss
    // information simply gives fewer pairs.
    std::vector<std::pair<std::string, std::string>> groups;
    if (auto it = common.find("bornInfoList"); it != common.end() && it->is_array())
        for (const nlohmann::json& born : *it)
            if (auto n = born.find("bornGroupName");
                n != born.end() && n->is_string() && !n->get<std::string>().empty())
                groups.emplace_back("bornInfoList.bornGroupName", n->get<std::string>());
    if (auto war = common.find("bossWarInfo"); war != common.end() && war->is_object())
        if (auto it = war->find("bossBornPosNameList"); it != war->end() && it->is_array())
            for (const nlohmann::json& name : *it)
                if (name.is_string() && !name.get<std::string>().empty())
                    groups.emplace_back("bossWarInfo.bossBornPosNameList", name.get<std::string>());
    // The air drops read their point groups below the same root.
    if (auto it = common.find("airDropPointNameList"); it != common.end() && it->is_array())
        for (const nlohmann::json& name : *it)
            if (name.is_string() && !name.get<std::string>().empty())
                groups.emplace_back("airDropPointNameList", name.get<std::string>());
    return groups;
}

// Adds the names of the whole tree to the set, at any depth. An object without a name is skipped,
// but its children are still visited. Equal names fall together, so the set tells that a name
// exists and not how often.
void CollectObjectNames(const nlohmann::json& objects, std::set<std::string>& names) {
    if (!objects.is_array()) return;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) continue;
        if (auto it = object.find("name"); it != object.end() && it->is_string())
            names.insert(it->get<std::string>());
        if (auto it = object.find("children"); it != object.end()) CollectObjectNames(*it, names);
    }
}

// The names a configuration's common part gives, each with the member that gives it.
std::vector<std::pair<std::string, std::string>> NamedObjects(const nlohmann::json& common) {
    std::vector<std::pair<std::string, std::string>> named;
    // Appends the non-empty strings of one list member, with the path in front of the member's
    // name: "bossWarInfo." and "transferPosNameList" give "bossWarInfo.transferPosNameList". An
    // absent member or one that is no list adds nothing.
    auto list = [&](const nlohmann::json& owner, const char* member, const std::string& path) {
        auto it = owner.find(member);
        if (it == owner.end() || !it->is_array()) return;
        for (const nlohmann::json& name : *it)
            if (name.is_string() && !name.get<std::string>().empty())
                named.emplace_back(path + member, name.get<std::string>());
    };
    // These lists stand directly in the common part, so their path is empty. A new list of object
    // names in the configuration has to be added here to be checked.
    list(common, "playerBornPosNameList", "");
    list(common, "triggerNameList", "");
    list(common, "modeNameList", "");
    list(common, "airDropPointNameList", "");
    if (auto it = common.find("guidPointName");
        it != common.end() && it->is_string() && !it->get<std::string>().empty())
        named.emplace_back("guidPointName", it->get<std::string>());
    if (auto it = common.find("bornInfoList"); it != common.end() && it->is_array())
        for (const nlohmann::json& born : *it)
            for (const char* member : {"bornGroupName", "rallyPointName"})
                if (auto n = born.find(member);
                    n != born.end() && n->is_string() && !n->get<std::string>().empty())
                    named.emplace_back(std::string("bornInfoList.") + member, n->get<std::string>());
    if (auto war = common.find("bossWarInfo"); war != common.end() && war->is_object()) {
        list(*war, "bossBornPosNameList", "bossWarInfo.");
        list(*war, "transferPosNameList", "bossWarInfo.");
        list(*war, "closeIntersectionNameList", "bossWarInfo.");
        // The second boss phase is nested one level deeper, and its path names both levels so that
        // the report leads to the right member.
        if (auto change = war->find("bossChangeStateInfo"); change != war->end() && change->is_object()) {
            list(*change, "bossSecondPosNameList", "bossWarInfo.bossChangeStateInfo.");
            list(*change, "playerSecondPosNameList", "bossWarInfo.bossChangeStateInfo.");
        }
    }
    return named;
}

} // namespace

// Parses each scene configuration together with its scene and makes two comparisons: each named
// object must exist somewhere in the scene, and each born group must also be a direct child of
// BornPosRoot.
std::vector<ContentViolation> ContentCheck::CheckSceneConfigNames(const std::filesystem::path& contentDir) {
    std::vector<ContentViolation> problems;
    const std::filesystem::path root = contentDir / "Assets/GameMain/Configs/SceneConfig";
    std::error_code ec;
    // A content folder without scene configurations is accepted and gives no findings. The error
    // code form keeps an absent folder from throwing.
    if (!std::filesystem::is_directory(root, ec)) return problems;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".asset") files.push_back(entry.path());
    // The order in which a directory is walked is not defined, so the files are sorted to give the
    // same report on each run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        // Declared outside the try block so the handler can name the configuration. It stays 0
        // when the error comes before the id has been read.
        int id = 0;
        try {
            const AssetBytes bytes = DataAssetSource::ReadFile(file);
            if (!bytes.ok) throw std::runtime_error(bytes.error);
            const nlohmann::json config = engine::JsonText::Parse(TextOf(bytes));
            // at throws when one of the two levels is absent, which ends the work on this file
            // with one finding; the optional values below fall back to a default instead.
            const nlohmann::json& common = config.at("baseInfo").at("commonInfo");
            id = common.value("SceneConfigId", 0);
            const std::string sceneName = common.value("sceneName", std::string());
            const std::filesystem::path scenePath =
                contentDir / "Assets/GameMain/Scenes" / (sceneName + ".scene");
            const AssetBytes sceneBytes = DataAssetSource::ReadFile(scenePath);
            if (!sceneBytes.ok) throw std::runtime_error("its scene: " + sceneBytes.error);
            std::set<std::string> objects;
            nlohmann::json roots;
            // The inner handler adds the path of the scene and throws again; the outer one then
            // puts the configuration's path in front. The message names both files, so it is clear
            // which of them can't be parsed.
            try {
                roots = engine::JsonText::Parse(TextOf(sceneBytes)).value("roots", nlohmann::json::array());
            } catch (const std::exception& e) {
                throw std::runtime_error("its scene " + scenePath.string() + ": " + e.what());
            }
            CollectObjectNames(roots, objects);
            for (const auto& [member, name] : NamedObjects(common))
                if (objects.count(name) == 0)
                    problems.push_back({"SceneConfig", id, member,
                                        "no object \"" + name + "\" in " + scenePath.filename().string()});
            const std::set<std::string> groups = BornGroupNames(roots);
            // A group whose name is nowhere in the scene was reported by the loop above. Testing
            // objects first keeps this loop to groups that exist but stand in the wrong place, so
            // one mistake gives one kind of finding.
            for (const auto& [member, name] : BornGroups(common))
                if (objects.count(name) != 0 && groups.count(name) == 0)
                    problems.push_back({"SceneConfig", id, member,
                                        "the born group \"" + name + "\" is no child of \"BornPosRoot\" in " +
                                            scenePath.filename().string()});
        } catch (const std::exception& e) {
            // One broken file does not stop the others: the error is recorded and the loop takes
            // the next configuration.
            problems.push_back({"SceneConfig", id, "", file.string() + ": " + e.what()});
        }
    }
    return problems;
}

} // namespace game
