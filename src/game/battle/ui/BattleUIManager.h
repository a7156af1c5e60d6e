#pragma once
// The battle side's single entry to the battle screen. The modes, phases, enemies and skills call it to
// open the battle, plot and finish forms, to report enemy counts, distance and boss health, and to hide or
// show the battle form; it forwards display updates to the open battle form, which it learns of from the
// form-opened event (every forward is skipped while no battle form is known). It also counts the kills,
// sums the heroes' poison changes into one screen-wide poison state, fills the four report values of the
// end-of-battle analytics report in the data nodes, and holds the battle speed-up factor.
//
// The speed-up goes through the framework's game speed, so a pause and its resume (a skill choice, a
// chest) keep it: the battle runs at the factor exactly while the form's button shows it on.
//
// Alongside, it keeps what the battle asked of the screen (finish requests, boss warnings, talk bubble
// times, the pause button and the cooldown display, the removed cooldown icons), whether or not a form
// was open to take it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/base/SingletonBase.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/VOStageInfo.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class BattleForm;

class BattleUIManager : public SingletonBase<BattleUIManager> {
public:
    struct BossWarning {
        int type = 0;
        int bossId = 0;
    };
    struct FinishRequest {
        BattleFinishResultEnum result = BattleFinishResultEnum::NONE;
        int stageId = 0;
    };
    // Answers whether the battle speed-up privilege is held, and its factor.
    using SpeedUpQuery = std::function<bool(float& factor)>;

    BattleUIManager();

    // Kills and air drops from 0, the four report nodes "0", then the five subscriptions (form opened,
    // enemy death, poison change, hero creation and compose requests).
    void Init();
    // Unsubscribes; kills, poison and air drops back to 0, and the left and target numbers too, so the
    // next battle's form shows 0 until that battle reports its first count.
    void Clear();
    void Update(float elapseSeconds, float realElapseSeconds);
    bool IsInited() const { return m_IsInited; }

    // ---- Forms ----
    void OpenBattleForm(const VOStageInfo& stageInfo);
    void OpenBattleForm(const VOStageInfo& stageInfo, const std::function<void()>& callBack);
    void ShowBattleForm(bool isShow);
    void ShowPlotGroup(int groupId, const std::function<void()>& callBack);
    void ShowPlotGroup(int groupId, const std::vector<int>& roleIdList, std::function<void()> callBack);
    void OpenFinishForm(BattleFinishResultEnum finishResult, bool isFirstPass, const VOStageInfo& stageInfo);
    // The battle form known to the manager, or null (it stays known after Clear).
    BattleForm* Form() const;

    // ---- Counters ----
    void SetTargetEnemyNumber(int number) { m_TargetEnemyNumber = number; }
    int GetTargetEnemyNumber() const { return m_TargetEnemyNumber; }
    int GetKilledEnemyNumber() const { return m_TargetEnemyNumber - m_LeftEnemyNumber; }
    int LeftEnemyNumber() const { return m_LeftEnemyNumber; }
    void UpdateLeftEnemyNumber(int number);
    void UpdateSpiderProgress(int left);
    void UpdateActiveEnemyNumber(int number);
    void UpdateDistance(float distance);
    int GlobalPoisoningState() const { return m_GlobalPoisoningState; }
    int AirDropCount() const { return m_AirDropCount; }

    // ---- Display forwards ----
    void RemoveSkillCDIcon(int signId);
    void CloseBossBloodBar();
    void OpenBossBloodBar();
    void HideBtnPause();
    void ShowBtnPause();
    void ShowTalkPanel(float time);
    void ShowTalkPanel(const std::vector<std::string>& talkKeys, const std::string& titleKey,
                       const std::string& roleId);
    void CloseSkilCDPanel();
    void OpenSkilCDPanel();
    // No warning in the story and road-of-trial battles. Type 0 warns of a boss, 1 of an elite, both with
    // their monster; 2 of a horde of enemies (monster 0).
    void OpenBossWarningForm(int type, int bossId);
    // The log line of a warning: "Boss warning for monster 10040", "Elite warning for monster 10030",
    // "Horde warning".
    static std::string WarningLogLine(int type, int bossId);
    void UpdateBossHpShow(int bossId, int hp, int maxHp, bool isAddHp);

    // ---- Speed-up ----
    // Privilege 21: when held, Speed becomes its factor and the answer is true; else Speed is 1.
    bool CheckIfShowSpeedUp();
    // The game speed becomes Speed when speedUp, else 1; a paused game stays paused and resumes at it.
    void SwitchSpeed(bool speedUp);
    void ResetBattleSpeed();
    float Speed() const { return m_Speed; }
    // Replaces the VIP manager's answer (an empty query puts it back).
    void SetSpeedUpQuery(SpeedUpQuery query) { m_SpeedUpQuery = std::move(query); }

    // ---- What the battle asked ----
    const std::vector<FinishRequest>& FinishRequests() const { return m_FinishRequests; }
    const std::vector<BossWarning>& BossWarnings() const { return m_BossWarnings; }
    const std::vector<float>& TalkPanelTimes() const { return m_TalkPanelTimes; }
    const std::vector<int>& RemovedSkillCDIcons() const { return m_RemovedSkillCDIcons; }
    bool IsPauseButtonShown() const { return m_IsPauseButtonShown; }
    bool IsSkillCDRunning() const { return m_IsSkillCDRunning; }
    bool IsBattleFormShown() const { return m_IsBattleFormShown; }
    // The battle asked for the battle form since Init.
    bool IsBattleFormRequested() const { return m_IsBattleFormRequested; }

    // Enemies killed in this battle (every enemy-death event counts one); the star skills read it.
    int KillEnemyNum = 0;

    void OnOpenUIFormSuccess(void* sender, const fw::GameEventArgs& e);
    void OnEnemyDead(void* sender, const fw::GameEventArgs& e);
    void OnRolePoisoningUpdate(void* sender, const fw::GameEventArgs& e);
    void OnRoleCreateRequest(void* sender, const fw::GameEventArgs& e);
    void OnRoleComposeRequest(void* sender, const fw::GameEventArgs& e);
    // A monster on stage asks for its warning.
    void OnBossWarningRequest(void* sender, const fw::GameEventArgs& e);
    // A boss that died after the finish draws the camera.
    void OnCameraFollowBossRequest(void* sender, const fw::GameEventArgs& e);

private:
    void Subscribe(bool on);
    void SetReportNode(const char* name, const std::string& value);
    std::string ReportNode(const char* name) const;
    void ApplyGameSpeed(float speed);

    float m_Speed = 1.f;
    bool m_IsInited = false;
    engine::Ref<BattleForm> m_BattleForm;
    int m_TargetEnemyNumber = 0;
    int m_LeftEnemyNumber = 0;
    int m_GlobalPoisoningState = 0;
    int m_AirDropCount = 0;
    SpeedUpQuery m_SpeedUpQuery;

    std::vector<FinishRequest> m_FinishRequests;
    std::vector<BossWarning> m_BossWarnings;
    std::vector<float> m_TalkPanelTimes;
    std::vector<int> m_RemovedSkillCDIcons;
    bool m_IsPauseButtonShown = true;
    bool m_IsSkillCDRunning = true;
    bool m_IsBattleFormShown = true;
    bool m_IsBattleFormRequested = false;
};

} // namespace game
