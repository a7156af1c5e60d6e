#pragma once
// A stage point of a chapter map: a child of the chapter asset's root, whose BattleLineManager gives it
// its mesh and material. Its material's "_PointState" shows whether the stage is still ahead (Unlock)
// and "_PointActive" whether the point is shown (1) or hidden (0).
#include "engine/Behaviour.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/core/Ref.h"
#include "game/campaign/PathPointState.h"

namespace game {

class BattleLineManager;

class DrawPathPoint : public engine::Behaviour {
public:
    DrawPathPoint() = default;
    DrawPathPoint(const DrawPathPoint& other) = default;

    PathPointState pointState = PathPointState::Lock;
    engine::Ref<BattleLineManager> manager;

    // Takes the manager and adds a mesh filter with its point mesh and a mesh renderer with its point
    // material; a point that has them already keeps them.
    void DrawPointMesh(BattleLineManager& owner);
    // Writes the state to the material ("_PointState" 1 Unlock, 0 Lock); nothing without a renderer.
    void PointColSet();
    // Shows (1) or hides (0) the point through "_PointActive"; nothing without a renderer.
    void SetActive(bool value);
    engine::MeshRenderer* Renderer() const { return m_Renderer.Get(); }

protected:
    // A point made without its manager's set-up (placed by hand) finds the manager above it.
    void OnStart() override;

private:
    engine::Ref<engine::MeshFilter> m_Filter;
    engine::Ref<engine::MeshRenderer> m_Renderer;
};

} // namespace game
