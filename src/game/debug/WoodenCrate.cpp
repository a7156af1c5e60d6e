/*
 * Bursts a crate once: the first hit scores and deactivates the object.
 */
#include "game/debug/WoodenCrate.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/debug/BaseGame.h"

namespace game {

bool WoodenCrate::Hit() {
    if (m_Exploded) return false;
    m_Exploded = true;
    // Without an engine or a BaseGame the crate still bursts, but no point is added.
    if (engine::Engine* e = engine::Engine::Current())
        if (engine::GameObject* go = e->GetWorld().FindActive(BaseGame::ObjectName))
            if (auto* game = go->GetComponent<BaseGame>()) game->AddPoint();
    GetGameObject().SetActive(false);
    return true;
}

} // namespace game
