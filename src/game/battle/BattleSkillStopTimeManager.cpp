#include "game/battle/BattleSkillStopTimeManager.h"

#include <algorithm>

#include "engine/ShaderGlobals.h"
#include "game/enemy/Enemy.h"

namespace game {

void BattleSkillStopTimeManager::Init() {
    m_Inited = true;
    m_RoleStopTime = 0.f;
    m_RoleStopBuffId = 0;
    m_RoleStopCaster.Reset();
    m_StoppedEnemies.clear();
    m_GrayValue = 0.f;
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    shaders.SetFloat(GrayProperty, 0.f);
    shaders.SetFloat(ActorGrayProperty, 0.f);
}

void BattleSkillStopTimeManager::Update(float deltaTime, float realDeltaTime) {
    (void)realDeltaTime;
    if (!m_Inited || m_RoleStopTime <= 0.f) return;
    m_RoleStopTime = std::max(0.f, m_RoleStopTime - deltaTime);
    if (m_RoleStopTime <= 0.f) {
        m_RoleStopBuffId = 0;
        m_RoleStopCaster.Reset();
    }
}

TargetableObject* BattleSkillStopTimeManager::RoleStopCaster() const {
    return m_RoleStopCaster.Get();
}

void BattleSkillStopTimeManager::EndBattle() {
    m_StoppedEnemies.clear();
}

bool BattleSkillStopTimeManager::StopRoleTime(TargetableObject* caster, float time, int buffId) {
    if (!m_Inited || !(time > 0.f)) return false;
    m_RoleStopTime = time;
    m_RoleStopBuffId = buffId;
    m_RoleStopCaster = fw::EntityHandle<TargetableObject>(caster);
    return true;
}

} // namespace game
