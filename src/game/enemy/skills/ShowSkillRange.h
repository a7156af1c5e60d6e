#pragma once
// The warning area on the ground before a skill lands: a rectangle (its line renderer runs from the area's
// position RangeNumber_1 ahead, its width the sideways scale RangeNumber_2) or a sector (its mesh scaled to
// the radius, the material told the angle and whether it is more than a half circle). It fills over
// CompleteTime seconds ("_OrthogonRange" and "_RoundRange" go from 0 to 1) and then hides itself.
#include "game/entity/GameEntity.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
class Material;
} // namespace engine

namespace game {

class ShowSkillRangeData;

class ShowSkillRange : public SceneEntity {
public:
    static constexpr const char* OrthogonRange = "_OrthogonRange";
    static constexpr const char* RoundRange = "_RoundRange";
    static constexpr const char* Angle = "_Angle";
    static constexpr const char* IsRound = "_isRound";

    float ShowTime() const { return m_ShowTime; }
    // What the area was shown with (its shape, ranges and fill time).
    const std::shared_ptr<ShowSkillRangeData>& RangeData() const { return m_RangeData; }
    engine::LineRenderer* LineRender() const { return m_LineRender; }
    engine::MeshRenderer* MeshRender() const { return m_MeshRender; }
    // The sector's own material (made at init when the asset has none).
    engine::Material* MeshMaterial() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void SetProgress(float progress);

    std::shared_ptr<ShowSkillRangeData> m_RangeData;
    float m_ShowTime = 0.f;
    engine::LineRenderer* m_LineRender = nullptr;
    engine::MeshRenderer* m_MeshRender = nullptr;
};

} // namespace game
