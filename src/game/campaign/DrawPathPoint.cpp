/*
 * Equips a stage point with the mesh and material its manager holds, through DrawPointMesh or,
 * failing that, at start, and afterwards switches two floats of its material. The stored renderer
 * marks the set-up as done, and both setters do nothing until it exists.
 */
#include "game/campaign/DrawPathPoint.h"

#include "engine/GameObject.h"
#include "game/campaign/BattleLineManager.h"

namespace game {

void DrawPathPoint::OnStart() {
    if (m_Renderer) return;
    if (BattleLineManager* owner = GetGameObject().FindInParents<BattleLineManager>(true))
        DrawPointMesh(*owner);
}

void DrawPathPoint::DrawPointMesh(BattleLineManager& owner) {
    // Taken before the early return, so a point that keeps its mesh still follows the new manager.
    manager = &owner;
    if (m_Renderer) return;
    engine::GameObject& go = GetGameObject();
    engine::MeshFilter& filter = go.AddComponent<engine::MeshFilter>();
    filter.mesh = owner.PointMesh();
    engine::MeshRenderer& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = owner.PointMaterial();
    m_Filter = &filter;
    m_Renderer = &renderer;
}

void DrawPathPoint::PointColSet() {
    if (engine::MeshRenderer* renderer = m_Renderer.Get())
        renderer->material().SetFloat("_PointState", pointState == PathPointState::Unlock ? 1.f : 0.f);
}

void DrawPathPoint::SetActive(bool value) {
    if (engine::MeshRenderer* renderer = m_Renderer.Get())
        renderer->material().SetFloat("_PointActive", value ? 1.f : 0.f);
}

} // namespace game
