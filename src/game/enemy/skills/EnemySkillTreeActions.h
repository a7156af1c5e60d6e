#pragma once
// The tree actions of an enemy's cast: EnemyUseSkill turns to the target, releases the skill with its
// clip, shows the skill's warning area (at the start or at the end of the wind-up) and runs through
// the wind-up, played at PlayAnimationSpeed; the rest of the clip's time goes to EndTime, which
// EnemyUseSkillEndAction waits out before the kind's end-of-skill hook.
#include <map>
#include <string>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"

namespace game {

class Enemy;

// The warning areas the casts of the run have shown, by monster skill id.
class EnemyWarningTally {
public:
    static void Count(int skillId);
    static const std::map<int, int>& All();
    static void Reset();
};

class EnemyUseSkill : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    // ---- Designer parameters, in order ----
    bt::SharedGameObject target;
    bt::SharedInt skill_id;
    std::string ActionName;
    bt::SharedString ReturnActionName;
    float CrossFadeTime = 0.f;
    float PlayAnimationSpeed = 1.f;
    float StartPro = 0.2f;
    bt::SharedFloat EndTime;
    bt::SharedBool IsEndNow;
    bool IsShowSkillRange = false;
    bool IsStartShowRange = true;
    float ShowRangeStartPro = 0.f;
    float ShowRangeOffsetTime = 0.f;
    int ShowType = 1;
    float StartTime = 0.f;

    // The warning area's time as last shown (the wind-up left plus the offset).
    float LastWarningTime() const { return m_LastWarningTime; }

private:
    void ShowRange();

    engine::Ref<Enemy> m_Enemy;
    bool m_Looked = false;
    bool m_IsShowRange = false;
    float m_LastWarningTime = 0.f;
};

class EnemyUseSkillEndAction : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("endTime", endTime); }

    bt::SharedFloat endTime;

private:
    engine::Ref<Enemy> m_Enemy;
};

void RegisterEnemySkillTreeActions(bt::TaskRegistry& tasks);

} // namespace game
