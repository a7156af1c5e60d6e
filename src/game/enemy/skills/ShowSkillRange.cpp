/*
 * Finds the line and mesh renderers once at init, shapes them from the show data, then writes a 0
 * to 1 progress to both on each update until the area hides itself. The line takes its progress
 * through a property block, while the mesh takes it in its material directly, which is why that
 * material must belong to this area alone. Either renderer may be absent, so each use is guarded.
 * Without range data the area takes no shape and its fill stays at 0.
 */
#include "game/enemy/skills/ShowSkillRange.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/enemy/skills/EnemySkillData.h"

namespace game {

engine::Material* ShowSkillRange::MeshMaterial() const {
    return m_MeshRender != nullptr ? m_MeshRender->sharedMaterial.get() : nullptr;
}

void ShowSkillRange::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    m_LineRender = GetGameObject().FindInChildren<engine::LineRenderer>(true);
    m_MeshRender = GetGameObject().FindInChildren<engine::MeshRenderer>(true);
    // Every warning area fills on its own: its material is its own, not the asset's shared one.
    if (m_MeshRender != nullptr)
        m_MeshRender->sharedMaterial = m_MeshRender->sharedMaterial
                                           ? std::make_shared<engine::Material>(*m_MeshRender->sharedMaterial)
                                           : std::make_shared<engine::Material>("Skill/Notice");
}

void ShowSkillRange::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_RangeData = EntityDataAs<ShowSkillRangeData>(userData);
    m_ShowTime = 0.f;
    if (!m_RangeData) return;
    engine::Transform& transform = CachedTransform();
    if (m_RangeData->RangeType == SkillDamageCountType::RECTANGLE) {
        if (m_LineRender != nullptr) {
            const engine::Vector3 start = transform.Position();
            m_LineRender->SetPointCount(2);
            m_LineRender->SetPoint(0, start);
            m_LineRender->SetPoint(1, start + transform.Forward() * m_RangeData->RangeNumber_1 +
                                          engine::Vector3::up * 0.1f);
        }
        transform.SetLocalScale(engine::Vector3(m_RangeData->RangeNumber_2, 1.f, 1.f));
    } else if (m_RangeData->RangeType == SkillDamageCountType::SECTOR) {
        // RangeNumber_1 is a radius and the scale is the diameter: a radius of 3 gives a uniform
        // scale of 6.
        transform.SetLocalScale(engine::Vector3(1.f, 1.f, 1.f) * (m_RangeData->RangeNumber_1 * 2.f));
        if (engine::Material* material = MeshMaterial()) {
            // The angle loses its fraction but the half circle test does not: 180.5 sends 180 with
            // the round flag at 1.
            material->SetInt(Angle, static_cast<int>(m_RangeData->RangeNumber_2));
            material->SetFloat(IsRound, m_RangeData->RangeNumber_2 > 180.f ? 1.f : 0.f);
        }
    }
    SetProgress(0.f);
}

void ShowSkillRange::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_RangeData) return;
    m_ShowTime += elapse;
    // With a CompleteTime of 2 the progress is 0.25 after half a second. Zero or less skips the
    // division and counts as full, so the area hides on its first update.
    const float progress =
        m_RangeData->CompleteTime > 0.f ? std::clamp(m_ShowTime / m_RangeData->CompleteTime, 0.f, 1.f) : 1.f;
    SetProgress(progress);
    if (progress >= 1.f) HideSelf();
}

void ShowSkillRange::OnHide(bool isShutdown, const std::any& userData) {
    SetProgress(0.f);
    SceneEntity::OnHide(isShutdown, userData);
}

void ShowSkillRange::SetProgress(float progress) {
    if (m_LineRender != nullptr) {
        // Changes one value in the block already set, so its other properties survive.
        engine::MaterialPropertyBlock block = m_LineRender->GetPropertyBlock();
        block.SetFloat(OrthogonRange, progress);
        m_LineRender->SetPropertyBlock(block);
    }
    if (engine::Material* material = MeshMaterial()) material->SetFloat(RoundRange, progress);
}

} // namespace game
