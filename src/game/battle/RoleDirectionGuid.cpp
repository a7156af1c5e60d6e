/*
 * Loads an arrow prefab once at start, then moves, turns or hides that one arrow as events arrive.
 * OnStart fills DirObj and subscribes, OnRoleMoveDir sends each request on to GuidePoint, ShowDir
 * or CloseDir, and OnDestroy undoes both steps. When the start gives up early, DirObj stays unset
 * and later show or close calls do nothing.
 */
#include "game/battle/RoleDirectionGuid.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/sceneconfig/UIRoleMoveDirArgs.h"

namespace game {

namespace {
// Subscribing and unsubscribing both build their handler here, so the two name the same object and
// method.
fw::EventHandler Handler(RoleDirectionGuid* guide) {
    return fw::EventHandler::Of(guide, &RoleDirectionGuid::OnRoleMoveDir);
}
} // namespace

void RoleDirectionGuid::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "DirectionPerfable", DirectionPerfable, engine::content::ReadString);
    engine::content::ReadIf(fields, "OffsetDis", OffsetDis, engine::content::ReadFloat);
}

void RoleDirectionGuid::OnStart() {
    if (DirectionPerfable.empty()) {
        fw::Log::Warning("没有 添加  SFX_Arrow01");
        return;
    }
    engine::World* world = GetGameObject().GetWorld();
    std::shared_ptr<const engine::PrefabTemplate> prefab;
    try {
        // Without a world the prefab is null too, so the check below also protects the later uses
        // of world.
        prefab = world ? world->GetEngine().Assets().LoadPrefab(DirectionPerfable) : nullptr;
    } catch (const std::exception& e) {
        fw::Log::Warning("玩家方向加载失败: " + std::string(e.what()));
        return;
    }
    if (!prefab) {
        fw::Log::Warning("玩家方向加载失败");
        return;
    }
    const std::string& name = prefab->root.name;
    engine::GameObject* arrow = world->FindActive(name);
    if (arrow == nullptr) arrow = &world->Instantiate(prefab->root);
    arrow->SetName(name);
    arrow->GetTransform().SetLocalScale(engine::Vector3(0.5f, 1.f, 0.5f));
    arrow->SetActive(false);
    DirObj = arrow;
    // Without an event component the arrow still exists, but only direct calls can move it.
    if (GameEntry::Event() != nullptr) {
        SubscribeGameEvent(UIRoleMoveDirArgs::EventId(), Handler(this));
        m_Subscribed = true;
    }
}

void RoleDirectionGuid::OnDestroy() {
    if (m_Subscribed) UnsubscribeGameEvent(UIRoleMoveDirArgs::EventId(), Handler(this));
    m_Subscribed = false;
    // The handle is checked because the arrow may already be gone.
    if (engine::GameObject* arrow = DirObj.Get()) engine::Object::Destroy(arrow);
}

void RoleDirectionGuid::OnRoleMoveDir(void*, const fw::GameEventArgs& e) {
    const auto& request = static_cast<const UIRoleMoveDirArgs&>(e);
    switch (request.eventType) {
    case BattleRoleForwardTipsEnum::SET_DIR:
        // Setting the goal moves nothing; the arrow turns to it at the next SHOW_DIR.
        GuidePoint = request.DirObject;
        break;
    case BattleRoleForwardTipsEnum::SHOW_DIR:
        ShowDir(request.FollowObj.Get());
        break;
    case BattleRoleForwardTipsEnum::CLOSE_DIR:
        CloseDir();
        break;
    }
}

void RoleDirectionGuid::ShowDir(engine::GameObject* followObj) {
    engine::GameObject* arrow = DirObj.Get();
    if (arrow == nullptr) return;
    engine::GameObject* goal = GuidePoint.Get();
    // The goal is tested before the followed object: a missing goal hides the arrow, while a
    // missing object leaves it as it was.
    if (goal == nullptr) {
        arrow->SetActive(false);
        return;
    }
    if (followObj == nullptr) {
        fw::Log::Error("玩家方向，没有显示的对象");
        return;
    }
    arrow->SetActive(true);
    const engine::Vector3 from = followObj->GetTransform().Position();
    const engine::Vector3 direction = (goal->GetTransform().Position() - from).Normalized();
    engine::Transform& t = arrow->GetTransform();
    // An object standing on the goal gives no direction to look along, so the arrow keeps its last
    // rotation.
    if (direction.SqrMagnitude() > 0.f) t.SetRotation(engine::Quaternion::LookRotation(direction));
    // With OffsetDis 3, an object at (0, 0, 0) and a goal at (10, 0, 0), the arrow stands at (3,
    // 0, 0).
    t.SetPosition(from + direction * OffsetDis);
}

void RoleDirectionGuid::CloseDir() {
    if (engine::GameObject* arrow = DirObj.Get()) arrow->SetActive(false);
}

} // namespace game
