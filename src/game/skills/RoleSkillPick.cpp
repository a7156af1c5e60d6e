// The skill offer of a level-up: the candidates the pool's state and the tables allow, each weighted by
// its situation (a new skill, a next level, an evolution), and up to RandomSkillCountLimit distinct sign
// ids drawn by weight, evolution offers first.
#include <algorithm>
#include <exception>

#include "framework/Log.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/DRNewSkillWeightPPF.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/NewRoleManager.h"
#include "game/skills/RoleSkillManager.h"

namespace game {

namespace {
// Sign ids from here up are global buff skills.
constexpr int FirstBuffSign = 2000;
// The level row an evolution is offered with.
constexpr int EvolutionOfferLevel = 100;
// Buff skills join the offers from this many offers drawn on (the fifth offer of a battle).
constexpr int BuffOffersFrom = 4;

// Linear search, good enough for the short id lists here; an empty list holds nothing.
bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A stage the stage table lacks counts as not passed (logged): the skill stays locked.
bool StagePassed(int stageId) {
    // The lookup throws for a stage it cannot find. Catching it here costs one locked skill and a
    // log line; letting it through would abort the whole offer.
    try {
        return ChapterManager::Instance().IsStagePassed(stageId);
    } catch (const std::exception& e) {
        fw::Log::Warning("Skill offer: unlock stage {0}: {1}", stageId, e.what());
        return false;
    }
}

// Both overloads copy the same five fields, so rows of the hero skill table and of the buff table
// can share one candidate pool.
VOGlobalSkillInfo OfferOf(const DRNewSkillPPF& row) {
    return VOGlobalSkillInfo(row.Id(), row.SkillSignID(), row.SkillLevel(), row.SkillType(), row.BestValue());
}
VOGlobalSkillInfo OfferOf(const DRGlobalAttributeControlPPF& row) {
    return VOGlobalSkillInfo(row.Id(), row.SkillSignID(), row.SkillLevel(), row.SkillType(), row.BestValue());
}

// A controller without a row counts as level 0, which makes level 1 its next level.
int LevelOf(const RoleSkillControllerBase& controller) {
    return controller.skillData != nullptr ? controller.skillData->SkillLevel() : 0;
}
} // namespace

// Turns the drawn sign ids into concrete rows. The draw settles which skill comes up, and the
// level is worked out here from what the squad holds now. A missing row shortens the offer with a
// warning instead of failing it.
std::vector<VOGlobalSkillInfo> RoleSkillManager::PickSkill() {
    const std::vector<int> drawn = PickSkillSignIDByWeight();
    std::vector<VOGlobalSkillInfo> evolutions;
    std::vector<VOGlobalSkillInfo> normals;
    const auto offerRow = [](int sign, int level, std::vector<VOGlobalSkillInfo>& into) {
        if (const DRNewSkillPPF* row = DataTableUtility::GetNewSkillBySignIDAndSkillLevel(sign, level))
            into.push_back(OfferOf(*row));
        else
            fw::Log::Warning("Skill offer: skill {0} has no row at level {1}; it is not offered.", sign,
                             level);
    };
    const auto offerBuffRow = [](int sign, int level, std::vector<VOGlobalSkillInfo>& into) {
        if (const DRGlobalAttributeControlPPF* row =
                DataTableUtility::GetGlobalAttributeControlySignIdAndLevel(sign, level))
            into.push_back(OfferOf(*row));
        else
            fw::Log::Warning("Skill offer: buff skill {0} has no row at level {1}; it is not offered.", sign,
                             level);
    };
    for (int sign : drawn) {
        // The lookup order matters: owned hero skills, then owned buffs, then new candidates. An
        // owned skill is in the candidate pool too, so testing that first would offer it at level
        // 1 again.
        if (const auto* owned = m_SkillDict.Find(sign); owned != nullptr && (*owned)->skillData != nullptr) {
            const DRNewSkillPPF& held = *(*owned)->skillData;
            // A skill at its top level goes to the evolution list. Its row is looked up at level
            // 100, or at level 1 when its own CompoundID names two or more parts. Below the top, a
            // skill held at level 3 is offered at level 4.
            if (held.IsMaxLevel())
                offerRow(sign, held.CompoundID().size() < 2 ? EvolutionOfferLevel : 1, evolutions);
            else
                offerRow(sign, held.SkillLevel() + 1, normals);
            continue;
        }
        if (const DRGlobalAttributeControlPPF* const* buff = m_GlobalBuffDic.Find(sign);
            buff != nullptr && *buff != nullptr) {
            offerBuffRow(sign, (*buff)->SkillLevel() + 1, normals);
            continue;
        }
        // SkillPoolBack still has the signs drawn in earlier steps, which canUseSkillPool has lost
        // by now. The candidate serves just to tell which table to read: type 0 is a hero skill,
        // type 2 a buff, and another type adds nothing.
        const VOGlobalSkillInfo* candidate = SkillPoolBack.Find(sign);
        if (candidate == nullptr) continue;
        if (candidate->SkillType == 0) offerRow(sign, 1, normals);
        if (candidate->SkillType == 2) offerBuffRow(sign, 1, normals);
    }
    // Counted after the draw, because SkillIDList compares the number of earlier offers with
    // BuffOffersFrom. Counting first would bring the buffs in one offer too soon.
    ++PickSkillIndex;
    evolutions.insert(evolutions.end(), normals.begin(), normals.end());
    return evolutions;
}

// Draws without repetition. Each step rebuilds the pool, takes out the signs already drawn, then
// recomputes weights and areas, in that order, since each stage reads what the one before it left.
// The result has fewer ids than the limit when the candidates run out, and is empty without a
// config.
std::vector<int> RoleSkillManager::PickSkillSignIDByWeight() {
    usedSkillSignID.clear();
    const GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    const int steps = info != nullptr ? info->RandomSkillCountLimit : 0;
    for (int step = 0; step < steps; ++step) {
        SkillIDList();
        for (int sign : usedSkillSignID)
            canUseSkillPool.Erase(sign);
        CalculationSkillWeight();
        CalculationSkillWeightArea();
        int sum = 0;
        for (const auto& [candidate, weight] : allSkillWeightPool)
            sum += weight;
        // With no weight left there is no range to draw from, so the step adds nothing.
        if (sum <= 0) continue;
        const int c = CommonUtility::GetMathRandomLR(1, sum);
        // Areas are half-open and start at 1, so together they cover 1 to sum without gaps or
        // overlaps, and a number in that range hits exactly one candidate.
        for (const auto& [candidate, area] : allSkillWeightArea) {
            if (c >= area[0] && c < area[1]) {
                usedSkillSignID.push_back(candidate.SignSkillId);
                break;
            }
        }
    }
    return usedSkillSignID;
}

bool RoleSkillManager::IsOwnedBuffAtTop(int sign) const {
    const DRGlobalAttributeControlPPF* const* buff = m_GlobalBuffDic.Find(sign);
    return buff != nullptr && *buff != nullptr && (*buff)->IsMax();
}

// Rebuilds the candidate pools from the squad's present state. The first pass over the rows
// collects the sign ids that may be offered, the second picks one row for each of them. Owned
// skills are listed up front, so the unlock rules cannot take them away again.
void RoleSkillManager::SkillIDList() {
    canUseSkillPool.Clear();
    SkillPoolBack.Clear();
    canUseSkillSingID.clear();
    canUseBuffSkillSingID.clear();
    std::vector<int> evolved;
    for (const auto& [id, controller] : m_MaxSkillDic)
        if (controller->maxSkilldata != nullptr) evolved.push_back(controller->maxSkilldata->SkillSignID());
    for (const auto& [sign, controller] : m_SkillDict)
        canUseSkillSingID.push_back(sign);

    const std::vector<int> team = NewRoleManager::Instance().GetRoleIDByTeam();
    const std::vector<const DRNewSkillPPF*> rows = DataTableUtility::GetAllSkillData();
    for (const DRNewSkillPPF* row : rows) {
        const std::vector<int>& parts = row->CompoundID();
        if (parts.size() >= 2) {
            // A row made of several parts opens once all of them are finished. For parts 1004 and
            // 2003, 1004 must be among the evolved skills and 2003 must be an owned buff at its
            // top level.
            const bool allAtTop = std::all_of(parts.begin(), parts.end(), [&](int part) {
                return part < FirstBuffSign ? Holds(evolved, part) : IsOwnedBuffAtTop(part);
            });
            if (!allAtTop) continue;
        }
        const int sign = row->SkillSignID();
        // A sign has a row for each level, so this check also keeps it from being listed twice.
        if (Holds(canUseSkillSingID, sign) || Holds(evolved, sign) || Holds(comSkillSingID, sign)) continue;
        // A hero condition takes precedence: when the row names a hero, that hero being in the
        // team decides and the stage is not looked at. Without either condition the skill is open.
        const bool unlocked = row->UlockRoleID() != 0
                                  ? Holds(team, row->UlockRoleID())
                                  : row->UnLockStageID() == 0 || StagePassed(row->UnLockStageID());
        if (unlocked) canUseSkillSingID.push_back(sign);
    }
    for (const DRNewSkillPPF* row : rows) {
        const int sign = row->SkillSignID();
        // The first row of a sign in table order stands for it. Its level need not be the one
        // offered, since PickSkill looks that row up itself.
        if (!Holds(canUseSkillSingID, sign) || canUseSkillPool.Contains(sign)) continue;
        canUseSkillPool.Insert(sign, OfferOf(*row));
        SkillPoolBack.Insert(sign, OfferOf(*row));
    }

    if (PickSkillIndex >= BuffOffersFrom) {
        for (const auto& [sign, row] : m_GlobalBuffDic)
            canUseBuffSkillSingID.push_back(sign);
        const std::vector<const DRGlobalAttributeControlPPF*> buffs =
            DataTableUtility::GetAllGlobalAttributeControlData();
        for (const DRGlobalAttributeControlPPF* row : buffs) {
            const int sign = row->SkillSignID();
            if (Holds(canUseBuffSkillSingID, sign) || IsOwnedBuffAtTop(sign) || Holds(comSkillSingID, sign))
                continue;
            const int stage = row->UnLockStageID();
            // Unlike hero skills, a buff that names a hero can also be opened by its stage,
            // provided it names one.
            const bool unlocked = row->UlockRoleID() != 0
                                      ? Holds(team, row->UlockRoleID()) || (stage != 0 && StagePassed(stage))
                                      : stage == 0 || StagePassed(stage);
            if (unlocked) canUseBuffSkillSingID.push_back(sign);
        }
        for (const DRGlobalAttributeControlPPF* row : buffs) {
            const int sign = row->SkillSignID();
            if (!Holds(canUseBuffSkillSingID, sign) || canUseSkillPool.Contains(sign)) continue;
            canUseSkillPool.Insert(sign, OfferOf(*row));
            SkillPoolBack.Insert(sign, OfferOf(*row));
        }
    }
    // Taken before PickSkillSignIDByWeight removes the drawn signs, so it counts those too.
    canUseSkillNum = static_cast<int>(canUseSkillPool.Size());
}

// Picks the weight column by situation: LevelHigh for an evolution, LevelMid of the next level's
// row for an owned skill or buff, Levellow of the level 1 row for something new. A candidate
// without a weight row is left out and so cannot be drawn.
void RoleSkillManager::CalculationSkillWeight() {
    allSkillWeightPool.Clear();
    const auto weightRow = [](int sign, int level) {
        const DRNewSkillWeightPPF* row = DataTableUtility::GetNewSkillWeightData(sign, level);
        if (row == nullptr)
            fw::Log::Warning("Skill offer: skill {0} has no weight row at level {1}; it cannot be drawn.",
                             sign, level);
        return row;
    };
    for (const auto& [sign, candidate] : canUseSkillPool) {
        if (const auto* owned = m_SkillDict.Find(sign); owned != nullptr && (*owned)->skillData != nullptr) {
            if ((*owned)->skillData->IsMaxLevel()) {
                const DRNewSkillWeightPPF* top = DataTableUtility::GetNewSkillWeightData(sign, true);
                if (top == nullptr)
                    fw::Log::Warning(
                        "Skill offer: skill {0} has no top-level weight row; its evolution cannot "
                        "be drawn.",
                        sign);
                else
                    allSkillWeightPool.Insert(candidate, top->LevelHigh());
            } else if (const DRNewSkillWeightPPF* next = weightRow(sign, LevelOf(**owned) + 1)) {
                allSkillWeightPool.Insert(candidate, next->LevelMid());
            }
            continue;
        }
        if (const DRGlobalAttributeControlPPF* const* buff = m_GlobalBuffDic.Find(sign);
            buff != nullptr && *buff != nullptr) {
            // SkillIDList lists owned buffs whatever their level; those at the top drop out here
            // because they have no next level.
            if ((*buff)->IsMax()) continue;
            if (const DRNewSkillWeightPPF* next = weightRow(sign, (*buff)->SkillLevel() + 1))
                allSkillWeightPool.Insert(candidate, next->LevelMid());
            continue;
        }
        if (const DRNewSkillWeightPPF* first = weightRow(sign, 1))
            allSkillWeightPool.Insert(candidate, first->Levellow());
    }
}

// Lays the weights end to end as ranges. Weights 10, 30 and 60 become [1, 11), [11, 41) and [41,
// 101), so a draw of 11 picks the second. A weight of 0 gives an empty range that no draw can hit.
void RoleSkillManager::CalculationSkillWeightArea() {
    allSkillWeightArea.Clear();
    int low = 1;
    for (const auto& [candidate, weight] : allSkillWeightPool) {
        allSkillWeightArea.Insert(candidate, std::array<int, 2>{low, low + weight});
        low += weight;
    }
}

} // namespace game
