/*
 * Builds the slots of one chest at a time from the stage's chest row: the defeat count picks a
 * reward count, a per-battle cap trims it, each reward draws its kind and then its content by
 * weight, and fillers bring the list up to the asked size before it is shuffled. The steps hand
 * slots to each other through m_ChestItems, so later rewards can see what earlier ones offer. Init
 * must come first, because the counters and the row pointer it sets are read by the steps. A kind
 * that finds nothing to offer appends no slot, and the chest then ends up shorter than asked.
 */
#include "game/battle/spawn/BattleChestManager.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/BattleChestRule.h"
#include "game/data/battle/DRBattleChest.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/skills/VOGlobalSkillInfo.h"

namespace game {

namespace {

// The level of a hero skill's evolution row.
constexpr int kEvolutionLevel = 100;
// These are the SkillType values of an owned skill. Type 1 is left out of both the reward
// candidates and the fillers, so a chest offers rows of types 0 and 2.
constexpr int kHeroSkill = 0;
constexpr int kEvolvedSkill = 1;
constexpr int kBuffSkill = 2;

const DRNewSkillPPF* HeroRow(int id) {
    return DataTableUtility::GetNewSkillByID(id);
}

const DRGlobalAttributeControlPPF* BuffRow(int id) {
    return DataTableUtility::GetGlobalAttributeControlByID(id);
}

// A skill that can still grow: a hero skill below its evolution, a buff skill below its top.
bool CanGrow(const VOGlobalSkillInfo& skill) {
    if (skill.SkillType == kHeroSkill) {
        const DRNewSkillPPF* row = HeroRow(skill.SkillId);
        // A hero skill at its top normal level still counts as growing, because the row at level
        // 100 is still ahead of it.
        return row != nullptr && row->SkillLevel() != kEvolutionLevel;
    }
    if (skill.SkillType == kBuffSkill) {
        const DRGlobalAttributeControlPPF* row = BuffRow(skill.SkillId);
        return row != nullptr && !row->IsMax();
    }
    // An evolved skill, like any unknown type, has nothing further to offer.
    return false;
}

// The first entry of a uniformly drawn row (0 when the list or the row is empty).
int DrawFirst(const ListListInt& rows) {
    // The upper bound of GetMathRandom is exclusive, so the list size itself can be passed; an
    // empty list has to be caught before the draw.
    if (rows.empty()) return 0;
    const ListInt& row =
        rows[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(rows.size())))];
    return row.empty() ? 0 : row[0];
}

void Trace(const std::string& text) {
    fw::Log::Info(text);
}

} // namespace

// Starts the per-battle counters and the record of built chests from zero. The row is a pointer
// into the data table and is not owned here.
void BattleChestManager::Init(const VOStageInfo& stageInfo) {
    LimitDropNum_3 = 0;
    LimitDropNum_5 = 0;
    m_StageInfo = stageInfo;
    m_ChestItems.clear();
    m_Built.clear();
    m_DrBattleChest = DataTableUtility::GetChestsById(
        DataTableUtility::GetDRChapterStage(stageInfo.StageId).BattleChestId());
}

// Leaves the two cap counters as they are; the next Init resets them. With the row gone,
// GetBattleChestRewards returns an empty list.
void BattleChestManager::Clear() {
    m_ChestItems.clear();
    m_StageInfo = {};
    m_DrBattleChest = nullptr;
}

std::vector<ChestItemInfo> BattleChestManager::GetBattleChestRewards(int totalNum, int& dropNum) {
    m_ChestItems.clear();
    m_DropNum = 0;
    if (m_DrBattleChest != nullptr) {
        // Defeat count to reward count to capped count, in that order, so the cap counters record
        // what the chest is really allowed to give.
        m_DropNum = LimitDropNum(GetDropNum(GetChestRewardByFailCount()));
        DealDropRewards(m_DropNum);
        // Rewards come first and fillers take the rest. With 16 slots and 3 rewards, 13 fillers
        // are asked for: 4 skills, 4 pickups and 5 items.
        GetBattleChestShowItems(totalNum - m_DropNum);
        // Every slot draws a key; equal keys keep their order.
        std::vector<std::pair<int, ChestItemInfo>> keyed;
        // The keys are drawn once, ahead of the sort. Drawing inside the comparison would give a
        // slot a different key each time it is compared and break the ordering the sort relies on.
        keyed.reserve(m_ChestItems.size());
        for (const ChestItemInfo& slot : m_ChestItems)
            keyed.emplace_back(DrawShuffleKey(), slot);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        m_ChestItems.clear();
        for (auto& [key, slot] : keyed)
            m_ChestItems.push_back(std::move(slot));
        // The tally counts the slots that exist, while rewards holds the number drawn, so skill,
        // pickup and item together can be less than rewards.
        BuiltChest built;
        built.rewards = m_DropNum;
        for (const ChestItemInfo& slot : m_ChestItems) {
            if (!slot.IsReward) continue;
            if (slot.ChestItemType == ChestItemType::Skill) ++built.skill;
            if (slot.ChestItemType == ChestItemType::BattleDrop) ++built.pickup;
            if (slot.ChestItemType == ChestItemType::OtherItem) ++built.item;
        }
        m_Built.push_back(built);
    }
    dropNum = m_DropNum;
    return m_ChestItems;
}

int BattleChestManager::GetChestRewardByFailCount() const {
    // The battle's stage is the chapter's current stage: its record carries the defeat count.
    return m_StageInfo.StageMode != 0 ? 0 : m_StageInfo.FailCount;
}

int BattleChestManager::GetDropNum(int failCount) {
    if (m_DrBattleChest == nullptr) return 0;
    const ListInt weights = BattleChestRule::LoseTypeWeights(m_DrBattleChest->LoseType(), failCount);
    // The cast turns a negative index into a huge one, so the single size test below covers both
    // ends and yields 0 rewards.
    const size_t index = static_cast<size_t>(GetWeightIndex(weights));
    const ListInt& counts = m_DrBattleChest->BattleChestNum();
    return index < counts.size() ? counts[index] : 0;
}

int BattleChestManager::LimitDropNum(int dropNum) {
    // A single reward is neither capped nor counted.
    if (dropNum == 1) return dropNum;
    const GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    // Without a config both limits are 0, the counters already meet them, and chests fall back to
    // one reward.
    const int limit3 = info != nullptr ? info->LIMIT_BATTLE_CHEST_DROP_NUM_3 : 0;
    const int limit5 = info != nullptr ? info->LIMIT_BATTLE_CHEST_DROP_NUM_5 : 0;
    // A limit is how many such chests a battle allows: once either counter has reached its limit,
    // every later chest of more than one reward gives one.
    if (LimitDropNum_3 >= limit3 || LimitDropNum_5 >= limit5) return 1;
    // Only counts of exactly 5 and 3 use up an allowance. With limits of 2 for threes and 1 for
    // fives, one chest of five already reduces a later chest of three to one reward, although no
    // three has been given yet.
    if (dropNum == 5) ++LimitDropNum_5;
    if (dropNum == 3) ++LimitDropNum_3;
    return dropNum;
}

int BattleChestManager::GetWeightIndex(const ListInt& weights) {
    // The sum is needed before the roll, since the roll runs from 1 to the sum. For weights 10,
    // 30, 60 it lies between 1 and 100.
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    return GetWeightIndex(weights, CommonUtility::GetMathRandomLR(1, sum));
}

int BattleChestManager::GetWeightIndex(const ListInt& weights, int r) {
    // The text and the sum built here serve the trace; the choice itself is left to
    // BattleChestRule::WeightedIndex.
    std::string list;
    int sum = 0;
    for (int w : weights) {
        list += std::to_string(w) + ",";
        sum += w;
    }
    Trace("权重数：[" + list + "],权重总和：" + std::to_string(sum) + ",随机权重值：" + std::to_string(r));
    const int index = BattleChestRule::WeightedIndex(weights, r);
    Trace("得到的权重索引：" + std::to_string(index));
    return index;
}

void BattleChestManager::DealDropRewards(int dropNum) {
    Trace("宝箱--开始宝箱掉落奖励处理");
    Trace("中了" + std::to_string(dropNum) + "个奖励");
    if (m_DrBattleChest == nullptr) return;
    for (int i = 1; i <= dropNum; ++i) {
        Trace("宝箱--第" + std::to_string(i) + "个掉落奖励");
        // Each reward draws its kind afresh, so kinds can repeat. The position in SelectWeight is
        // the ChestItemType value: 0 a skill, 1 a pickup, 2 an item.
        const int kind = GetWeightIndex(m_DrBattleChest->SelectWeight());
        Trace("第" + std::to_string(i) + "个掉落 " + std::to_string(kind) + " ");
        GetOneDropItem(kind);
    }
}

void BattleChestManager::GetOneDropItem(int kind) {
    switch (static_cast<ChestItemType>(kind)) {
    case ChestItemType::Skill:
        Trace("获取技能道具：");
        // When no owned skill can be offered, the reward becomes a fallback item; -1 asks for the
        // count written in its row.
        if (!GetSkillItem()) AddDropItem(true, -1);
        return;
    case ChestItemType::BattleDrop:
        Trace("获取战斗掉落道具：");
        GetBattleDropItem();
        return;
    case ChestItemType::OtherItem:
        Trace("获取战斗外道具：");
        GetOtherItem();
        return;
    default:
        Trace("没有掉落道具" + std::to_string(kind));
        return;
    }
}

bool BattleChestManager::HasSlotOfRow(int rowId) const {
    // The type must be tested along with the id: a pickup kind or an item id lives in the same
    // field and could equal a skill row id.
    return std::any_of(m_ChestItems.begin(), m_ChestItems.end(), [&](const ChestItemInfo& slot) {
        return slot.ChestItemType == ChestItemType::Skill && slot.ChestItemId == rowId;
    });
}

// Collects the owned skills that still have a higher row to offer, draws one by weight, then walks
// up its levels past rows already in this chest. Returns false without adding a slot when there is
// no candidate or the walk runs out of rows.
bool BattleChestManager::GetSkillItem() {
    std::vector<VOGlobalSkillInfo> owned;
    for (const VOGlobalSkillInfo& skill : OwnedSkills())
        if (skill.SkillType != kEvolvedSkill) owned.push_back(skill);
    // The candidates point into owned, which is complete by now and must not grow while they are
    // in use. Weights are pushed in step with them, so the drawn index fits both lists.
    std::vector<const VOGlobalSkillInfo*> candidates;
    ListInt weights;
    const ListInt& skillWeight = m_DrBattleChest->SkillWeight();
    const int nextWeight = skillWeight.size() > 0 ? skillWeight[0] : 0;
    const int evolveWeight = skillWeight.size() > 1 ? skillWeight[1] : 0;
    for (const VOGlobalSkillInfo& skill : owned) {
        // A skill whose top row this chest already offers is passed over.
        const bool topOffered =
            std::any_of(m_ChestItems.begin(), m_ChestItems.end(), [&](const ChestItemInfo& s) {
                if (s.ChestItemType != ChestItemType::Skill || s.SkillSignId != skill.SignSkillId)
                    return false;
                if (skill.SkillType == kHeroSkill) {
                    const DRNewSkillPPF* row = HeroRow(s.ChestItemId);
                    return row != nullptr && row->SkillLevel() == kEvolutionLevel;
                }
                const DRGlobalAttributeControlPPF* row = BuffRow(s.ChestItemId);
                return row != nullptr && row->IsMax();
            });
        if (topOffered) continue;
        if (skill.SkillType == kHeroSkill) {
            const DRNewSkillPPF* row = HeroRow(skill.SkillId);
            if (row == nullptr) continue;
            candidates.push_back(&skill);
            // A hero skill at its top level competes with the second weight, for its evolution;
            // one below it uses the first, like a buff skill.
            weights.push_back(row->IsMaxLevel() ? evolveWeight : nextWeight);
        } else if (skill.SkillType == kBuffSkill) {
            const DRGlobalAttributeControlPPF* row = BuffRow(skill.SkillId);
            if (row == nullptr || row->IsMax()) continue;
            candidates.push_back(&skill);
            weights.push_back(nextWeight);
        }
    }
    if (candidates.empty()) return false;
    const VOGlobalSkillInfo& chosen = *candidates[static_cast<size_t>(GetWeightIndex(weights))];
    ChestItemInfo slot;
    slot.IsReward = true;
    slot.ChestItemType = ChestItemType::Skill;
    slot.SkillType = chosen.SkillType;
    slot.SkillSignId = chosen.SignSkillId;
    // Each further row offered is a new one; a chest never holds more rows than it has slots.
    const size_t bound = m_ChestItems.size() + 1;
    if (chosen.SkillType == kBuffSkill) {
        // Starts one level above the owned one. If the skill is at level 2 and this chest already
        // offers level 3, the loop moves on to level 4.
        const DRGlobalAttributeControlPPF* row = DataTableUtility::GetGlobalAttributeControlySignIdAndLevel(
            chosen.SignSkillId, chosen.SkillLevel + 1);
        for (size_t i = 0; row != nullptr && HasSlotOfRow(row->Id()) && i < bound; ++i)
            row = DataTableUtility::GetGlobalAttributeControlySignIdAndLevel(chosen.SignSkillId,
                                                                             row->SkillLevel() + 1);
        if (row == nullptr) return false;
        slot.ChestItemId = row->Id();
        slot.SkillLevel = row->SkillLevel();
    } else {
        // The row exists, because a hero skill became a candidate only after its row was found.
        const DRNewSkillPPF* own = HeroRow(chosen.SkillId);
        const DRNewSkillPPF* row =
            own->IsMaxLevel()
                ? DataTableUtility::GetNewSkillBySignIDAndSkillLevel(chosen.SignSkillId, kEvolutionLevel)
                : DataTableUtility::GetNewSkillBySignIDAndSkillLevel(chosen.SignSkillId,
                                                                     chosen.SkillLevel + 1);
        // A top-level skill needs no walk: had its evolution row been offered already, the skill
        // would have been passed over above. For the others, the step after the top normal row
        // jumps to level 100.
        if (!own->IsMaxLevel())
            for (size_t i = 0; row != nullptr && HasSlotOfRow(row->Id()) && i < bound; ++i)
                row = DataTableUtility::GetNewSkillBySignIDAndSkillLevel(
                    chosen.SignSkillId, row->IsMaxLevel() ? kEvolutionLevel : row->SkillLevel() + 1);
        if (row == nullptr) return false;
        slot.ChestItemId = row->Id();
        slot.SkillLevel = row->SkillLevel();
    }
    m_ChestItems.push_back(slot);
    return true;
}

void BattleChestManager::AddDropItem(bool isReward, int num) {
    const ListListInt& rows = m_DrBattleChest->DropItem();
    if (rows.empty()) {
        Trace("没有掉落道具" + std::to_string(static_cast<int>(ChestItemType::OtherItem)));
        return;
    }
    const ListInt& row =
        rows[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(rows.size())))];
    ChestItemInfo slot;
    slot.IsReward = isReward;
    slot.ChestItemType = ChestItemType::OtherItem;
    slot.ChestItemId = row.empty() ? 0 : row[0];
    // A row holds an item id, then a count. A negative num takes the count from the row; fillers
    // pass 0.
    slot.ChestItemNum = num >= 0 ? num : (row.size() > 1 ? row[1] : 0);
    m_ChestItems.push_back(slot);
}

void BattleChestManager::GetBattleDropItem() {
    ChestItemInfo slot;
    slot.IsReward = true;
    slot.ChestItemType = ChestItemType::BattleDrop;
    // Pickup kinds start at 1 and weight positions at 0, so position 0 becomes kind 1.
    slot.ChestItemId = GetWeightIndex(m_DrBattleChest->BattleItemWeight()) + 1;
    m_ChestItems.push_back(slot);
}

void BattleChestManager::GetOtherItem() {
    const ListListInt& groups = m_DrBattleChest->ItemGroup();
    ListInt weights;
    // A group holds item id, count and weight. A group without a weight still gets an entry of 0,
    // which keeps positions in both lists equal.
    for (const ListInt& group : groups)
        weights.push_back(group.size() > 2 ? group[2] : 0);
    if (groups.empty()) {
        Trace("没有掉落道具" + std::to_string(static_cast<int>(ChestItemType::OtherItem)));
        return;
    }
    const ListInt& group = groups[static_cast<size_t>(GetWeightIndex(weights))];
    ChestItemInfo slot;
    slot.IsReward = true;
    slot.ChestItemType = ChestItemType::OtherItem;
    slot.ChestItemId = group.empty() ? 0 : group[0];
    slot.ChestItemNum = group.size() > 1 ? group[1] : 0;
    m_ChestItems.push_back(slot);
}

void BattleChestManager::GetBattleChestShowItems(int showNum) {
    if (m_DrBattleChest == nullptr || showNum <= 0) return;
    const int t = showNum / 3;
    std::vector<VOGlobalSkillInfo> growing;
    for (const VOGlobalSkillInfo& skill : OwnedSkills())
        if (skill.SkillType != kEvolvedSkill && CanGrow(skill)) growing.push_back(skill);
    std::vector<VOGlobalSkillInfo> chosen;
    // With more growing skills than places, each one drawn is removed from the list, so no filler
    // skill is drawn twice. Otherwise all of them are shown and fallback items fill the gap.
    if (static_cast<int>(growing.size()) > t) {
        for (int i = 0; i < t; ++i) {
            const size_t at =
                static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(growing.size())));
            chosen.push_back(growing[at]);
            growing.erase(growing.begin() + static_cast<std::ptrdiff_t>(at));
        }
    } else {
        chosen = growing;
    }
    for (const VOGlobalSkillInfo& skill : chosen) {
        ChestItemInfo slot;
        slot.ChestItemType = ChestItemType::Skill;
        // A filler shows the row the squad owns now, not the next one, and leaves IsReward false.
        slot.ChestItemId = skill.SkillId;
        slot.SkillType = skill.SkillType;
        slot.SkillSignId = skill.SignSkillId;
        m_ChestItems.push_back(slot);
    }
    for (int i = static_cast<int>(chosen.size()); i < t; ++i)
        AddDropItem(false, 0);
    const int pickupKinds = static_cast<int>(m_DrBattleChest->BattleItemWeight().size());
    for (int i = 0; i < t; ++i) {
        ChestItemInfo slot;
        slot.ChestItemType = ChestItemType::BattleDrop;
        // Filler pickups are drawn evenly among the kinds; the weights matter for rewards alone.
        slot.ChestItemId = CommonUtility::GetMathRandomLR(1, pickupKinds);
        slot.ChestItemNum = 1;
        m_ChestItems.push_back(slot);
    }
    // The remainder of the division by three lands here: 14 fillers give 4, 4 and 6.
    for (int i = 0; i < showNum - 2 * t; ++i) {
        ChestItemInfo slot;
        slot.ChestItemType = ChestItemType::OtherItem;
        slot.ChestItemId = DrawFirst(m_DrBattleChest->ItemGroup());
        m_ChestItems.push_back(slot);
    }
}

std::vector<VOGlobalSkillInfo> BattleChestManager::OwnedSkills() const {
    return BattleManager::Instance().GetRoleCurrentSkill(false);
}

int BattleChestManager::DrawShuffleKey() {
    return CommonUtility::GetMathRandom(0, 100);
}

} // namespace game
