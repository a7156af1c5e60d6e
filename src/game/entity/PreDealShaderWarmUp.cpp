/*
 * Warms up drawing for one enemy model as its scene starts. OnStart resolves the authored path to
 * the instanced animation, then starts the WarmUp routine, which enables the model, plays the clip
 * through an AnimController, waits and pushes the object out of view.
 */
#include "game/entity/PreDealShaderWarmUp.h"

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/InstancedAnimation.h"
#include "framework/Log.h"
#include "game/entity/AnimController.h"

namespace game {

void PreDealShaderWarmUp::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "m_AnimaInstancing", m_InstancingPath, engine::content::ReadString);
}

void PreDealShaderWarmUp::OnStart() {
    // A reference that is already set wins over the path; a path that finds nothing leaves it
    // empty, and WarmUp then skips the playing.
    if (!m_AnimaInstancing && !m_InstancingPath.empty())
        if (engine::Transform* at = GetTransform().FindPath(m_InstancingPath))
            m_AnimaInstancing = at->GetGameObject().GetComponent<engine::InstancedAnimation>();
    StartRoutine(WarmUp());
}

engine::Routine PreDealShaderWarmUp::WarmUp() {
    if (engine::InstancedAnimation* instancing = m_AnimaInstancing.Get()) {
        instancing->SetEnabled(true);
        auto* controller = GetGameObject().GetComponent<AnimController>();
        if (controller == nullptr) controller = &GetGameObject().AddComponent<AnimController>();
        controller->BindAnimInstance(instancing);
        controller->PlayEnemyAnim(WarmUpClip, 0.f);
        fw::Log::Info("MonsterGPU渲染");
    }
    // The wait lets frames be drawn while the model is still in view; moving it at once would
    // leave nothing to warm up.
    co_await engine::WaitSeconds{InViewSeconds};
    engine::Vector3 p = GetTransform().LocalPosition();
    p.z = OutOfViewZ;
    GetTransform().SetLocalPosition(p);
    fw::Log::Info("处理shader.createGPUProgram耗时较高的问题1");
}

} // namespace game
