/*
 * Keeps a point on top of a followed transform and lets boss-show events choose that transform.
 * While enabled, the component listens for the event; the handler only swaps followTarget, and the
 * next late update does the move.
 */
#include "game/battle/LookatPoint.h"

#include "engine/Transform.h"
#include "framework/EventHandler.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"

namespace game {

namespace {
// Subscribing and unsubscribing both build their handler here, so the two always name the same
// object and method.
fw::EventHandler Handler(LookatPoint* point) {
    return fw::EventHandler::Of(point, &LookatPoint::OnBossShowResponse);
}
} // namespace

void LookatPoint::OnEnable() {
    SubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(), Handler(this));
}

void LookatPoint::OnDisable() {
    UnsubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(), Handler(this));
}

void LookatPoint::OnLateUpdate() {
    // With no target the position is left alone, so one set directly stays.
    if (engine::Transform* target = followTarget.Get()) GetTransform().SetPosition(target->Position());
}

void LookatPoint::OnBossShowResponse(void*, const fw::GameEventArgs& e) {
    // The cast relies on OnEnable subscribing this handler to this event id only.
    const auto& response = static_cast<const BattleBossShowResponseEventArgs&>(e);
    if (response.ExhibitType != BossExhibitEnum::ENTER &&
        response.ExhibitType != BossExhibitEnum::CHANGESTATE)
        return;
    if (response.BattleModeEnum == BattleModeEnum::RUNAWAY ||
        response.BattleModeEnum == BattleModeEnum::ROADOFTRIAL)
        return;
    IBattleEnemyManager* enemies = BattleManager::Instance().BattleEnemyManager();
    if (enemies == nullptr) return;
    for (Enemy* enemy : enemies->GetAllEnemy()) {
        if (enemy->GetEnemyType() == EnemyType::BOSS && enemy->IsActive()) {
            // The first match ends the search; if no boss is active, the earlier target is kept.
            followTarget = &enemy->CachedTransform();
            return;
        }
    }
}

} // namespace game
