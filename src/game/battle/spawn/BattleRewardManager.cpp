/*
 * Turns a drop request into entities on the field and keeps the battle's reward list. The
 * monster's drop entries are rolled into items; a request of type 0 shows them as reward entities,
 * and type 1 shows a special chest. Showing them adds nothing to the reward list, which
 * AddBattleRewardList fills and which is merged and scaled by the stage's difficulty when read.
 * Requests arrive only between Init, which subscribes, and Clear or the destructor.
 */
#include "game/battle/spawn/BattleRewardManager.h"

#include "engine/Random.h"
#include "framework/DataNodeComponent.h"
#include "framework/FrameworkError.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleBattleRewardDropRequestEventArgs.h"
#include "game/battle/spawn/BattleRewardEntities.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRDropLib.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRStageDifficulty.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/heroes/RewardUtility.h"

namespace game {

namespace {

// Subscribing and unsubscribing both build their handler here, so that they name the same object
// and method.
fw::EventHandler DropHandler(BattleRewardManager* self) {
    return fw::EventHandler::Of(self, &BattleRewardManager::OnBattleRewardDropRequest);
}

engine::Quaternion RandomTurn(int degrees) {
    return engine::Quaternion::Euler(0.f, static_cast<float>(CommonUtility::GetMathRandom(0, degrees)), 0.f);
}

} // namespace

BattleRewardManager::~BattleRewardManager() {
    // The handler holds a pointer to this object, so it must not stay subscribed beyond the
    // object's life.
    UnsubscribeGameEvent(BattleBattleRewardDropRequestEventArgs::EventId(), DropHandler(this));
}

void BattleRewardManager::Init() {
    m_BattleRewardItemList.clear();
    m_CollectedByEntity.clear();
    m_SpecialsShown = 0;
    SubscribeGameEvent(BattleBattleRewardDropRequestEventArgs::EventId(), DropHandler(this));
}

// Empties only the reward list; the collected counts and the number of chests shown stay until the
// next Init resets them.
void BattleRewardManager::Clear() {
    m_BattleRewardItemList.clear();
    UnsubscribeGameEvent(BattleBattleRewardDropRequestEventArgs::EventId(), DropHandler(this));
}

void BattleRewardManager::OnBattleRewardDropRequest(void*, const fw::GameEventArgs& e) {
    const auto& request = static_cast<const BattleBattleRewardDropRequestEventArgs&>(e);
    std::vector<VOItemInfo> items = MonsterDropReward(request.MonsterId);
    // A type other than 0 or 1 shows nothing.
    if (request.Type == 0)
        CreateRewardEntity(items, request.Position);
    else if (request.Type == 1)
        CreateSpecialRewardEntity(request.Position);
}

std::vector<VOItemInfo> BattleRewardManager::MonsterDropReward(int monsterId) const {
    std::vector<VOItemInfo> items;
    // Each entry is a drop library id and the chance passed to the percent test. Entries are
    // rolled independently, so one monster may drop nothing or draw from several libraries.
    for (const ListInt& entry : DataTableUtility::GetDRMonsterBase(monsterId).DropReward()) {
        if (entry.size() < 2) continue;
        if (!CommonUtility::IsPercentTrigger(static_cast<float>(entry[1]))) continue;
        for (VOItemInfo& item : GetItemFromDropLib(entry[0]))
            items.push_back(std::move(item));
    }
    return items;
}

std::vector<VOItemInfo> BattleRewardManager::GetItemFromDropLib(int dropLibId) const {
    const ListListInt& rewards = DataTableUtility::GetDRDropLib(dropLibId).Reward();
    std::vector<int> weights;
    // An empty entry still gets a weight, 0, so that an index into the weights is also the index
    // of its reward.
    for (const ListInt& entry : rewards)
        weights.push_back(entry.empty() ? 0 : entry.back());
    const size_t i = static_cast<size_t>(CommonUtility::GetRandomIndexByWeight(weights));
    // The cast turns a negative index into a huge one, so this one test catches it together with
    // an index past the end, an empty library and an entry too short to read.
    if (i >= rewards.size() || rewards[i].size() < 4) return {};
    const ListInt& entry = rewards[i];
    // An entry {1, 20, 2, 5, 40} has weight 40 and gives item 20, its number drawn with 2 and 5 as
    // the bounds.
    return {VOItemInfo(entry[1], CommonUtility::GetMathRandomLR(entry[2], entry[3]), false, false)};
}

void BattleRewardManager::AddBattleRewardList(const std::vector<VOItemInfo>& items) {
    m_BattleRewardItemList.insert(m_BattleRewardItemList.end(), items.begin(), items.end());
}

std::vector<VOItemInfo> BattleRewardManager::GetBattleRewardList() const {
    // Merged and scaled into a new list: the list kept stays as collected, so a second reader gets
    // the same rewards, not the money multiplied again.
    std::vector<VOItemInfo> list = RewardUtility::GetRewardListExceptDuplicate(m_BattleRewardItemList);
    bool hasMoney = false;
    for (const VOItemInfo& item : list)
        hasMoney = hasMoney || item.Id == MoneyItemId;
    // Returning here keeps the difficulty lookup, which throws without a data node, to lists that
    // hold money.
    if (!hasMoney) return list;
    const float multiplier = GetCurrentDifficulty().MoneyDropAdd();
    // The cast drops the fraction: 15 at a multiplier of 1.5 is 22.5 and becomes 22.
    for (VOItemInfo& item : list)
        if (item.Id == MoneyItemId) item.Num = static_cast<int>(static_cast<float>(item.Num) * multiplier);
    return list;
}

const DRStageDifficulty& BattleRewardManager::GetCurrentDifficulty() {
    fw::DataNodeComponent* node = GameEntry::DataNode();
    if (node == nullptr) throw fw::FrameworkError("No data node holds the battle's stage.");
    return DataTableUtility::GetDRStageDifficulty(
        node->GetData<int>(Constant::ProcedureData::CurrentBattleStageId));
}

PlayerSystem* BattleRewardManager::SelectFlyTargetTrans() {
    return BattleManager::Instance().GetMainRole();
}

void BattleRewardManager::CreateRewardEntity(const std::vector<VOItemInfo>& items,
                                             const engine::Vector3& position) {
    // May be null; the rewards are shown all the same and collect themselves on their first
    // update.
    PlayerSystem* role = SelectFlyTargetTrans();
    for (const VOItemInfo& item : items) {
        auto data = std::make_shared<BattleRewardEntityData>(item.Id, item.ItemType, item.Num, role);
        const int a = CommonUtility::GetMathRandom(0, 3);
        const int b = CommonUtility::GetMathRandom(0, 3);
        // Whole-unit offsets in x and z spread the items of one corpse, and the 2 in height gives
        // the appear tween room to lower them to 0.
        data->Position = position + engine::Vector3(static_cast<float>(a), 2.f, static_cast<float>(b));
        data->Rotation = RandomTurn(180);
        EntityExtension::Show<BattleRewardEntity>(EntityShow::ShowBattleRewardEntity, data);
    }
}

void BattleRewardManager::CreateSpecialRewardEntity(const engine::Vector3& position) {
    PlayerSystem* role = SelectFlyTargetTrans();
    // The chest's coins would hide at once without a squad to fly to, so no chest is shown and
    // none is counted.
    if (role == nullptr) return;
    auto data = std::make_shared<BattleSpecialRewardEntityData>(SpecialRewardChestId, role);
    data->Position = position;
    data->Rotation = RandomTurn(180);
    ++m_SpecialsShown;
    EntityExtension::Show<BattleSpecailRewardEntity>(EntityShow::ShowBattleSpecialRewardEntity, data);
}

} // namespace game
