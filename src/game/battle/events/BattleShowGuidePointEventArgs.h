#pragma once
// Where the off-screen guide arrows point: enemies by kind, air boxes, spider cocoons, story collections
// or dropped items. Each Create form fills one dictionary and the guide type. Back in the pool the event
// empties the point, hero and air-drop dictionaries it was given (so a sender builds a fresh one for
// each event), but not the dropped-item dictionary, which is the prop system's own.
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"
#include "game/battle/AirDropItemTypeEnum.h"
#include "game/battle/DropItemTypeEnum.h"
#include "game/battle/events/GuideTypeEnum.h"

namespace game {

struct RoleIdAndVector {
    RoleIdAndVector() = default;
    RoleIdAndVector(int roleId, const engine::Vector3& vector) : RoleId(roleId), Vector(vector) {}
    int RoleId = 0;
    engine::Vector3 Vector;
};

struct AirDropTypeAndVector {
    AirDropTypeAndVector() = default;
    AirDropTypeAndVector(AirDropItemTypeEnum type, const engine::Vector3& vector)
        : Vector(vector), airDropType(type) {}
    engine::Vector3 Vector;
    AirDropItemTypeEnum airDropType = AirDropItemTypeEnum::NONE;
};

using GuidePointDict = std::shared_ptr<engine::OrderedMap<int, engine::Vector3>>;
using GuideRoleDict = std::shared_ptr<engine::OrderedMap<int, RoleIdAndVector>>;
using GuideAirDropDict = std::shared_ptr<engine::OrderedMap<int, AirDropTypeAndVector>>;
using GuideDropItemDict = std::shared_ptr<engine::OrderedMap<DropItemTypeEnum, std::vector<engine::Vector3>>>;

} // namespace game

#define GAME_BATTLESHOWGUIDEPOINTEVENTARGS_FIELDS(X)                                                         \
    X(Keep, GuideTypeEnum, GuideType)                                                                        \
    X(Empty, GuidePointDict, ShowPointDict)                                                                  \
    X(Empty, GuideRoleDict, ShowPointDictRole)                                                               \
    X(Empty, GuideAirDropDict, ShowPointDictAirDrop)                                                         \
    X(Keep, GuideDropItemDict, ShowPointDictDropItem)

namespace game {

class BattleShowGuidePointEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleShowGuidePointEventArgs, "GameMain.BattleShowGuidePointEventArgs",
                  GAME_BATTLESHOWGUIDEPOINTEVENTARGS_FIELDS)

public:
    // The four forms: one dictionary and the guide type; the other dictionaries keep what the
    // instance's last use left in them.
    static BattleShowGuidePointEventArgs* Create(GuidePointDict dict, GuideTypeEnum type) {
        return Fill(type, [&](auto* e) { e->ShowPointDict = std::move(dict); });
    }
    static BattleShowGuidePointEventArgs* Create(GuideRoleDict dict, GuideTypeEnum type) {
        return Fill(type, [&](auto* e) { e->ShowPointDictRole = std::move(dict); });
    }
    static BattleShowGuidePointEventArgs* Create(GuideAirDropDict dict, GuideTypeEnum type) {
        return Fill(type, [&](auto* e) { e->ShowPointDictAirDrop = std::move(dict); });
    }
    static BattleShowGuidePointEventArgs* Create(GuideDropItemDict dict, GuideTypeEnum type) {
        return Fill(type, [&](auto* e) { e->ShowPointDictDropItem = std::move(dict); });
    }

private:
    template <class F> static BattleShowGuidePointEventArgs* Fill(GuideTypeEnum type, F&& set) {
        auto* e = fw::ReferencePool::Acquire<BattleShowGuidePointEventArgs>();
        e->GuideType = type;
        set(e);
        return e;
    }
};

} // namespace game
