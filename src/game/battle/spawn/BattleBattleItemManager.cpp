/*
 * Decides what dead enemies drop and what a taken item does. The constructor turns the mode's
 * library into one weighted item list per monster, then subscribes to two requests. A drop request
 * passes the rate roll, a weighted draw and the item's cap before an entity is shown; a take
 * request looks up the item's row and picks the effect by its logic name. Frost, time stop, team
 * strength and super bomb are handed to BattleAirDropManager, so props and battle items share one
 * implementation.
 */
#include "game/battle/spawn/BattleBattleItemManager.h"

#include <stdexcept>

#include "engine/Transform.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/AirDropItemTypeEnum.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleRoleStrengthRequestEventArgs.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleBattleItemEvents.h"
#include "game/battle/spawn/BattleItemEntities.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRBattleItem.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"

namespace game {

std::string BattleItemInfo::ToString() const {
    return fw::Text::Format("BattleItemId:{0} - DropWeight:{1} - MaxNum:{2}", BattleItemId, DropWeight,
                            MaxNum);
}

// Turns the item-to-monsters rows round into monster-to-items lists. With a library of [7, 3] and
// [9, 1], where item 7 names monster 101 at weight 40 and item 9 names it at 60, monster 101 gets
// item 7 (weight 40, cap 3) and item 9 (weight 60, cap 1).
BattleBattleItemManager::BattleBattleItemManager(ListListInt dropBattleItemLib, int dropBattleItemRate)
    : SingleImplementation(this), m_DropBattleItemLib(std::move(dropBattleItemLib)),
      m_DropBattleItemRate(dropBattleItemRate) {
    // Walks the member and not the parameter, which was moved from in the initializer list.
    for (const ListInt& row : m_DropBattleItemLib) {
        if (row.size() < 2)
            throw std::runtime_error("A battle-item library row holds " + std::to_string(row.size()) +
                                     " values; it is [battle item, cap].");
        const int itemId = row[0];
        for (const ListInt& entry : DataTableUtility::GetDRBattleItem(itemId).DropMonster()) {
            if (entry.size() < 2)
                throw std::runtime_error("BattleItem row " + std::to_string(itemId) +
                                         ": a DropMonster entry holds " + std::to_string(entry.size()) +
                                         " values; it is [monster id, weight].");
            std::vector<BattleItemInfo>& list = m_EnemyIdToDropBattleItemInfoDict[entry[0]];
            auto it = std::find_if(list.begin(), list.end(),
                                   [&](const BattleItemInfo& info) { return info.BattleItemId == itemId; });
            // An item that names the same monster again adds to its weight and keeps the first
            // cap: library rows [7, 3] and [7, 5] at weight 40 give item 7 a weight of 80 and a
            // cap of 3.
            if (it != list.end())
                it->DropWeight += entry[1];
            else
                list.push_back({itemId, entry[1], row[1]});
        }
    }
    // Comes last because the checks above can throw. The destructor doesn't run for an object
    // whose constructor threw, so handlers subscribed earlier would stay behind.
    Subscribe(true);
}

// Keeps the event system from calling handlers on a destroyed manager when the owner hasn't called
// Clear.
BattleBattleItemManager::~BattleBattleItemManager() {
    Subscribe(false);
}

// Both directions build their handlers in one place, so what is unsubscribed is the same object
// and method that was subscribed.
void BattleBattleItemManager::Subscribe(bool on) {
    const fw::EventHandler drop =
        fw::EventHandler::Of(this, &BattleBattleItemManager::OnDropBattleItemRequest);
    const fw::EventHandler valid =
        fw::EventHandler::Of(this, &BattleBattleItemManager::OnBattleItemValidRequest);
    if (on) {
        SubscribeGameEvent(BattleBattleItemDropRequestEventArgs::EventId(), drop);
        SubscribeGameEvent(BattleBattleItemValidRequestEventArgs::EventId(), valid);
    } else {
        UnsubscribeGameEvent(BattleBattleItemDropRequestEventArgs::EventId(), drop);
        UnsubscribeGameEvent(BattleBattleItemValidRequestEventArgs::EventId(), valid);
    }
}

// The library and the taken counts stay, so TakenCounts can still be read after the battle. With
// the drop tables empty, a later CreateMonsterDrop shows nothing.
void BattleBattleItemManager::Clear() {
    Subscribe(false);
    m_EnemyIdToDropBattleItemInfoDict.clear();
    m_BattleItemIdToNumDict.clear();
}

void BattleBattleItemManager::CreateFixedPointDrop(const engine::Transform& node) {
    // The shorter side sets the count: five rows and three children show the first three items,
    // while two rows and three children leave the last child empty. Reading value 0 of a row is
    // covered by the constructor's check.
    const size_t count = std::min(m_DropBattleItemLib.size(), static_cast<size_t>(node.ChildCount()));
    for (size_t i = 0; i < count; ++i)
        CreateItemEntity(m_DropBattleItemLib[i][0], node.Child(static_cast<int>(i))->Position());
}

// The rate is rolled only here; a direct call to CreateMonsterDrop goes straight to the weighted
// draw.
void BattleBattleItemManager::OnDropBattleItemRequest(void*, const fw::GameEventArgs& e) {
    const auto& request = static_cast<const BattleBattleItemDropRequestEventArgs&>(e);
    if (CommonUtility::IsPercentTrigger(static_cast<float>(m_DropBattleItemRate)))
        CreateMonsterDrop(request.MonsterId, request.Position);
}

// Returns null for a monster no library item names, and looks up with find so that asking adds no
// empty list. The pointer leads into the table and must not be kept past Clear.
const std::vector<BattleItemInfo>* BattleBattleItemManager::GetDropBattleItemInfo(int monsterId) const {
    auto it = m_EnemyIdToDropBattleItemInfoDict.find(monsterId);
    return it != m_EnemyIdToDropBattleItemInfoDict.end() ? &it->second : nullptr;
}

void BattleBattleItemManager::CreateMonsterDrop(int monsterId, const engine::Vector3& position) {
    const std::vector<BattleItemInfo>* list = GetDropBattleItemInfo(monsterId);
    if (list == nullptr || list->empty()) return;
    std::vector<std::vector<int>> pairs;
    for (const BattleItemInfo& info : *list)
        pairs.push_back({info.BattleItemId, info.DropWeight});
    // The draw runs over the whole list, including items already at their cap. Drawing such an
    // item gives no drop instead of a second draw, so the other items don't become more likely as
    // caps fill.
    const int itemId = CommonUtility::GetWeightID(pairs);
    auto it = std::find_if(list->begin(), list->end(),
                           [&](const BattleItemInfo& info) { return info.BattleItemId == itemId; });
    // An id that isn't in the monster's list has no cap to check, so nothing is shown or counted.
    if (it == list->end()) return;
    // The count belongs to the item and not to the monster, so all monsters share one cap. With a
    // cap of 2 the first two draws show the item and the third only logs; a cap of 0 blocks it
    // from the start.
    int& dropped = m_BattleItemIdToNumDict[itemId];
    if (dropped >= it->MaxNum) {
        fw::Log::Debug("道具={0}数量达到上限！", itemId);
        return;
    }
    ++dropped;
    CreateItemEntity(itemId, position);
}

void BattleBattleItemManager::CreateItemEntity(int id, const engine::Vector3& position) {
    auto data = std::make_shared<BattleItemData>(id);
    data->Position = position;
    // The data made from the id supplies the logic name that chooses which entity is shown; the
    // position has to be set before this call.
    EntityExtension::ShowBattleItem(data->EntityLogic, data);
}

void BattleBattleItemManager::OnBattleItemValidRequest(void*, const fw::GameEventArgs& e) {
    const int itemId = static_cast<const BattleBattleItemValidRequestEventArgs&>(e).BattleItemId;
    const DRBattleItem& row = DataTableUtility::GetDRBattleItem(itemId);
    // Counted before the effect is chosen, so a take without a squad or with an unlisted logic
    // name still appears in TakenCounts.
    ++m_Taken[itemId];
    const std::string& logic = row.EntityLogic_();
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    BattleAirDropManager& fieldEffects = BattleAirDropManager::Instance();
    // The names are compared exactly, and one that matches no branch has no effect. A new kind of
    // item needs a branch here as well as its table row.
    if (logic == "BattleItemAddHp") {
        if (squad == nullptr) return;
        // ValidValue is a percentage of the maximum health, and the cast drops the fraction: a
        // maximum of 1234 at 15 gives 185.1, so 185 is healed.
        squad->AddHP(static_cast<int>(static_cast<double>(squad->MaxHp() * row.ValidValue()) * 0.01));
        squad->AddGameEffect(HealEffectId, ItemEffectSeconds);
    } else if (logic == "BattleItemFrost") {
        fieldEffects.ValidAirDropItem(AirDropItemTypeEnum::FROZON);
    } else if (logic == "BattleItemStopTime") {
        fieldEffects.ValidAirDropItem(AirDropItemTypeEnum::STOP_TIME);
    } else if (logic == "BattleItemTeamStrength") {
        fieldEffects.ValidAirDropItem(AirDropItemTypeEnum::TEAM_STRENGTH);
    } else if (logic == "BattleItemSuperBoom") {
        fieldEffects.ValidAirDropItem(AirDropItemTypeEnum::SUPER_BOMB);
    } else if (logic == "BattleItemReduceCD") {
        if (squad != nullptr) squad->AddGameEffect(ReduceCDEffectId, ItemEffectSeconds);
        fw::Log::Debug("减CD道具生效：减少全队所有成员终极技能冷却时间");
    } else if (logic == "BattleItemStrength") {
        // The request needs the squad's role id, so without a squad nothing is fired.
        if (squad != nullptr)
            FireGameEvent(this, BattleRoleStrengthRequestEventArgs::Create(squad->RoleId()));
    }
}

} // namespace game
