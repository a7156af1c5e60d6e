#pragma once
// The battle report: the damage one use of a hero skill deals, summed and shown on the battle form. A
// skill use is bracketed by a start-record and an end-record request; in between every hit that enemies
// take from the skill is recorded. Only the skills the game configuration lists are recorded. Nothing
// in the game sends the start or end request yet, so every damage record is dropped.
#include <list>
#include <map>
#include <memory>

#include "framework/EventHandler.h"

namespace fw {
class GameEventArgs;
}

namespace game {

struct BattleReportRecordInfo {
    BattleReportRecordInfo(int roleId, int skillId, int damage, int enemyEntityId)
        : RoleId(roleId), SkillId(skillId), Damage(damage), EnemyEntityId(enemyEntityId) {}
    int RoleId = 0;
    int SkillId = 0;
    int Damage = 0;
    int EnemyEntityId = 0;
};

// The entry the battle form's report panel queues and shows.
struct BattleReportUIInfo {
    int RoleId = 0;
    int TotalDamage = 0;
};

class BattleReportRecorder {
public:
    bool IsStarted() const { return m_IsStarted; }
    // Started, the records emptied.
    void StartRecord();
    // Takes the record's role when none is set yet, and appends it.
    void RecordDamage(const BattleReportRecordInfo& info);
    void EndRecord() { m_IsStarted = false; }
    int CalculateAllDamage() const;
    // Not started, no records, no role.
    void Clear();
    int RoleId() const { return m_RoleId; }
    const std::list<BattleReportRecordInfo>& Records() const { return m_RecordInfoList; }

private:
    bool m_IsStarted = false;
    std::list<BattleReportRecordInfo> m_RecordInfoList;
    int m_RoleId = 0;
};

class BattleReportManager {
public:
    ~BattleReportManager();
    // An empty report; subscribes the three requests.
    void Init();
    // Unsubscribes them.
    void Clear();

    // A listed skill's recorder is cleared (or made) and started; any other skill gets none.
    void StartRecord(int skillId);
    // Stops the skill's recorder; a total of at least 1 goes to the battle form (role id, total).
    void EndRecord(int skillId);
    // Appends the damage to the skill's started recorder; nothing for a skill id below 1 or a skill
    // without a started recorder.
    void RecordDamage(int skillId, int enemyEntityId, int damage);
    BattleReportRecorder* GetRecorder(int skillId);
    static bool IsRoleSkillNeedReportRecord(int skillId);
    static int GetRoleIdBySkillId(int skillId) { return skillId / 10; }

    void OnStartRecord(void* sender, const fw::GameEventArgs& e);
    void OnEndRecord(void* sender, const fw::GameEventArgs& e);
    void OnRecordDamage(void* sender, const fw::GameEventArgs& e);

private:
    std::map<int, std::unique_ptr<BattleReportRecorder>> m_ReportRecorderDict;
};

} // namespace game
