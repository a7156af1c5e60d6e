#pragma once
// A skill's time stop: the stopped side stands still for a while and the screen fades to grey.
// Shell: the heroes' timed stop and the grey shader values; stopping enemies and the fade come with the
// skills.
#include <vector>

#include "framework/entity/EntityHandle.h"
#include "game/base/SingletonBase.h"

namespace game {

class Enemy;
class TargetableObject;

class BattleSkillStopTimeManager : public SingletonBase<BattleSkillStopTimeManager> {
public:
    static constexpr const char* GrayProperty = "_Gray";
    static constexpr const char* ActorGrayProperty = "_ActorGray";

    // No time stop, no fading, no stopped enemies, timers and grey at 0, and the shader's "_Gray" and
    // "_ActorGray" set to 0.
    void Init();
    // Counts a running stop down by the scaled frame time. Nothing before Init.
    void Update(float deltaTime, float realDeltaTime);
    // Empties the list of stopped enemies.
    void EndBattle();
    // Stops the heroes for `time` seconds as if `caster` cast the time-stop buff `buffId`. False (and
    // nothing stopped) before Init or for a time not above 0; a new stop replaces a running one.
    bool StopRoleTime(TargetableObject* caster, float time, int buffId);

    bool IsRoleTimeStopped() const { return m_RoleStopTime > 0.f; }
    float RoleStopTimeLeft() const { return m_RoleStopTime; }
    int RoleStopBuffId() const { return m_RoleStopBuffId; }
    // The caster while its entity is shown.
    TargetableObject* RoleStopCaster() const;
    const std::vector<fw::EntityHandle<Enemy>>& StoppedEnemies() const { return m_StoppedEnemies; }
    float GrayValue() const { return m_GrayValue; }

private:
    bool m_Inited = false;
    float m_RoleStopTime = 0.f;
    int m_RoleStopBuffId = 0;
    fw::EntityHandle<TargetableObject> m_RoleStopCaster;
    std::vector<fw::EntityHandle<Enemy>> m_StoppedEnemies;
    float m_GrayValue = 0.f;
};

} // namespace game
