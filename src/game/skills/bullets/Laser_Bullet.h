#pragma once
// The laser line of skill 1009: a beam from one unit above the squad to one unit above its target point,
// drawn by the first line renderer among its children, its end marked by the first child of its first
// child. It deals no damage itself; it lives for the level row's BulletLifeTile.
//
// An asset without a line renderer, or without the end marker, is an authoring fault: the laser logs it,
// naming the asset and the class, and hides.
#include "game/skills/bullets/SkillBulletBase.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Laser_Bullet : public SkillBulletBase {
public:
    static constexpr const char* ClassName = "Laser_Bullet";

    // The beam's line, looked up at every show.
    engine::LineRenderer* line_render = nullptr;

protected:
    void OnShow(const std::any& userData) override;
    // The base update alone ages the laser: once a frame, so it hides after the whole of its lifetime.
    void OnUpdate(float elapse, float realElapse) override;
    // Each physics step: the end marker at the target point, the line from the squad to it.
    void OnPhysicsStep() override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    engine::Transform* EndMarker() const;
};

} // namespace game
