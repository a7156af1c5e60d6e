#pragma once
// The battle's air drops. A wave's air-drop strategy (a DRAirDropStrategy row) runs as a schedule: after
// each of its waits a parachute falls onto a landing point near the squad and leaves a box, which opens
// by itself or when the squad stands at it and lets out a prop drawn from the drop's library. The
// manager picks the landing points (a free scene point in the strategy's ring around the squad, else the
// nearest free one, else the squad's own place), keeps the records of the drops in the scene (the modes'
// guide arrows point at them), frees a drop's point when its prop is gone, and applies what the squad
// took: frost, a stop of the enemies' time, a super bomb, or the team's strength buff.
//
// A battle that uses air drops calls Init while it makes its managers and Clear when it clears them; the
// battle's clean-up stops the schedules with the air-drop routine host.
#include <map>
#include <vector>

#include "engine/Routine.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "game/base/SingletonBase.h"
#include "game/battle/AirDropItemTypeEnum.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"

namespace fw {
class GameEventArgs;
}

namespace game {

// A drop in the scene, as the guide arrows see it: its uid (the entity id of its box) and where the
// box stands.
struct BattleUIAirDropInfo {
    int Uid = 0;
    engine::Vector3 Position;
};

class BattleAirDropManager : public SingletonBase<BattleAirDropManager> {
public:
    // The name of the scene object whose children hold the air-drop point groups.
    static constexpr const char* BORN_POS_ROOT = "BornPosRoot";
    static constexpr int StopTimeBuffId = 11905;
    static constexpr int TeamStrengthBuffId = 50101;

    // New empty records, the scene's air-drop points read, the handlers subscribed.
    void Init();
    // The handlers unsubscribed; the points, the drop records and the used points emptied.
    void Clear();
    // Starts the schedule of the strategy on the air-drop routine host.
    void StartCreateAirDrop(int airDropStrategyId);

    // Uid -> box position of every drop in the scene.
    engine::OrderedMap<int, engine::Vector3> GetCurrentAirDropPositionDict() const;
    // Uid -> kind and position of every common prop in the scene.
    engine::OrderedMap<int, AirDropTypeAndVector> GetCurrentAirDropPosAndTypeDic() const;

    // The squad took a common prop: its effect, then the announcement (nothing for a role id below 1).
    void AirDropGetCommon(int airDropItemType, int roleId);
    // A strength prop reached the squad: the announcements only.
    void AirDropGetGrowth(int roleId, int composeLev);
    // The helicopter arrived over a revive prop: a debug line only.
    void AirDropGetRevive(const engine::Vector3& position);
    // Hides every trigger box and prop shown, and forgets them.
    void ClearAllShowEntity();

    // The landing point for a squad at rolePos: a free scene point with near < distance <= far drawn
    // evenly, else the nearest free one (the first of equals), else rolePos (no points, all in use, or a
    // distance list not of two).
    engine::Vector3 FindDropPoint(const engine::Vector3& rolePos, const std::vector<int>& dropDistanceList);

    // Debug keys: applies an item type at once; asks the role group for a copy of the squad.
    void TestAirDropItem(AirDropItemTypeEnum airDropItemType);
    void CreatMainTest();

    const std::vector<engine::Vector3>& AllDropPoints() const { return m_AllDropPointList; }
    const std::vector<engine::Vector3>& UsedDropPoints() const { return m_UsedDropPointList; }
    // Sets the scene points directly (tools and tests without a scene).
    void SetDropPoints(std::vector<engine::Vector3> points) { m_AllDropPointList = std::move(points); }
    void SetUsedDropPoints(std::vector<engine::Vector3> points) { m_UsedDropPointList = std::move(points); }
    const std::vector<int>& BoxEntityIds() const { return m_AirDropBoxEntityIdList; }
    const std::vector<int>& PropEntityIds() const { return m_AirDropPropEntityIdList; }

    // What the debug keys and the waves asked for, in order.
    std::vector<int> StartedStrategies;
    std::vector<AirDropItemTypeEnum> UsedItems;
    int MainCopyRequests = 0;

    void OnAirDropCreate(void* sender, const fw::GameEventArgs& e);
    void OnAirDropRemove(void* sender, const fw::GameEventArgs& e);
    void OnAirDropBoxShowSuccess(void* sender, const fw::GameEventArgs& e);
    // The effect of a prop of the field-wide kinds (the battle items share them): the super frost, the
    // time stop of the squad, the super bomb, the team strength; nothing for another kind, and the
    // squad's effects nothing without a squad.
    void ValidAirDropItem(AirDropItemTypeEnum type);

private:
    void InitData();
    void InitDropPoints();
    void SubscribeEvents();
    void UnsubscribeEvents();
    engine::Routine StartCreateWaveAirDrop(int airDropStrategyId);
    void CreateAirDrop(const std::vector<std::vector<int>>& airDropLib,
                       const std::vector<int>& dropDistanceList, int boxType);

    engine::OrderedMap<int, BattleUIAirDropInfo> m_AirDropInfoDict;
    std::vector<engine::Vector3> m_AllDropPointList;
    std::vector<engine::Vector3> m_UsedDropPointList;
    std::vector<int> m_AirDropBoxEntityIdList;
    std::vector<int> m_AirDropPropEntityIdList;
    engine::OrderedMap<int, AirDropTypeAndVector> m_AirDropPropEntityPosAndTypeDict;
    // The landing point each open drop was given, by uid: the box stands at the point's ground spot, so
    // the point itself is freed when the drop closes.
    std::map<int, engine::Vector3> m_DropPointByUid;
};

} // namespace game
