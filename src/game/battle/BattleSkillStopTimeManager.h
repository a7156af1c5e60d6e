#pragma once
// A skill's time stop: one side of the battle stands still for a few seconds while the world is grey.
// A hero-side stop (a time-stop item or air drop) freezes the enemies near the caster with the stop
// buff, pauses the battle clock and keeps freezing enemies that walk into the area; an enemy-side stop
// freezes the squad. The particle systems of the frozen side stand still, the world fades to grey
// through the global shader values over about ten frames, the stop time counts only once the world is
// fully grey, and afterwards the buff is taken off and the colour fades back. A new stop is refused
// from the start of one until its fade-out has ended.
#include <vector>

#include "framework/entity/EntityHandle.h"
#include "game/base/SingletonBase.h"

namespace game {

class DRBuff;
class Enemy;
class PlayerSystem;
class TargetableObject;

enum class TimeStopType { Role = 0, Enemy = 1 };

class BattleSkillStopTimeManager : public SingletonBase<BattleSkillStopTimeManager> {
public:
    static constexpr const char* GrayProperty = "_Gray";
    static constexpr const char* ActorGrayProperty = "_ActorGray";
    static constexpr const char* SpeedToggleProperty = "_SpeedToggle";
    // Enemies within this distance of the caster are frozen when a hero-side stop starts.
    static constexpr float StartRange = 100.f;
    // Enemies coming within this distance while the stop lasts are frozen a frame after they are found.
    static constexpr float FollowRange = 50.f;
    // Grey level change per frame of the fade.
    static constexpr float GrayStep = 0.1f;

    // No stop, no fade, no frozen enemies, timers and grey at 0, "_Gray" and "_ActorGray" at 0.
    void Init();
    // Fades and counts the stop with the scaled frame time.
    void Update(float deltaTime, float realDeltaTime);
    // Empties the list of frozen enemies.
    void EndBattle();
    // A hero-side stop: the enemies within StartRange of the caster get the buff `buffId` for `time`
    // seconds of stop and the battle clock pauses for `time`. False, and nothing changes, while a stop
    // runs or fades.
    bool StopEnemyTime(TargetableObject* caster, float time, int buffId);
    // An enemy-side stop: the squad gets the buff. No clock pause. False while a stop runs or fades.
    bool StopRoleTime(TargetableObject* caster, float time, int buffId);
    // Forgets the caster and the buff row.
    void ClearNowCasterAndBuff();

    // ---- Reading ----
    // A stop is in force: from its start until its time has run out.
    bool IsTimeStopingLoigc() const { return m_IsTimeStopingLoigc; }
    bool IsFadeing() const { return m_IsFadeing; }
    bool IsTimeStoping() const { return m_IsTimeStoping; }
    TimeStopType StopType() const { return m_TimeStopType; }
    float Gray() const { return m_Gray; }
    float StopTimer() const { return m_StopTimer; }
    float StopTime() const { return m_StopTime; }
    int BuffId() const { return m_BuffId; }
    const DRBuff* NowBuff() const { return m_NowBuff; }
    // The caster of the current stop while its entity is shown.
    TargetableObject* NowCaster() const;
    // The enemies the current hero-side stop froze (shown ones only).
    std::vector<Enemy*> FrozenEnemies() const;
    // The enemies found in the area this frame, frozen on the next.
    size_t PendingEnemyCount() const { return m_AddNextFrameList.size(); }

    // An enemy-side stop is in force: the squad stands still.
    bool IsRoleTimeStopped() const { return m_IsTimeStopingLoigc && m_TimeStopType == TimeStopType::Enemy; }
    // Seconds left of an enemy-side stop (its whole time until the fade-in is complete).
    float RoleStopTimeLeft() const { return IsRoleTimeStopped() ? m_StopTime - m_StopTimer : 0.f; }
    int RoleStopBuffId() const { return IsRoleTimeStopped() ? m_BuffId : 0; }
    TargetableObject* RoleStopCaster() const;

private:
    // The stop's logical state, which the scene's weather also hears of (no wind while it holds).
    void SetTimeStopingLoigc(bool on);
    bool IsBusy() const { return m_IsTimeStoping || m_IsFadeing; }
    // The buff row of the id; a missing row is logged and the stop runs without a buff.
    const DRBuff* BuffRow(int buffId) const;
    void StopEffect();
    void ResetEffect();
    void GrayWorldColor();
    void ResetWorldColor();
    void AddGray();
    void ReduceGray();
    void SetGray();
    void GrayBossColor(float gray);
    void StopEnemyUpdate();
    void ResetEnemyTime();
    void ResetRoleTime();

    bool m_IsTimeStopingLoigc = false;
    bool m_IsFadeing = false;
    bool m_IsTimeStoping = false;
    int m_BuffId = 0;
    fw::EntityHandle<TargetableObject> m_NowCaster;
    const DRBuff* m_NowBuff = nullptr;
    float m_StopTimer = 0.f;
    float m_StopTime = 0.f;
    float m_Gray = 0.f;
    std::vector<fw::EntityHandle<Enemy>> m_EnemyList;
    fw::EntityHandle<PlayerSystem> m_RoleList;
    TimeStopType m_TimeStopType = TimeStopType::Role;
    std::vector<fw::EntityHandle<Enemy>> m_AddNextFrameList;
};

} // namespace game
