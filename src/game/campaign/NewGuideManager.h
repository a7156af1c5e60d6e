#pragma once
// The new-player guide: a chain of guide steps (rows of the guide table) that point the player at one
// button after another. It decides which step may start, starts it (opening the guide form), records
// completion (reporting the steps that have an analytics name), follows the chain and keeps the
// joystick off between two steps of one group; the progress (the step to start next, the step started
// last, the completed steps and groups) is saved in the "NewGuide" module after every change. At
// start-up and after a lost or abandoned battle an unfinished step rolls back to the step from which it
// can be replayed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/campaign/NewGuideType.h"
#include "game/campaign/VONewGuideInfo.h"
#include "game/heroes/IHeroGrowthServices.h"

namespace game {

class NewGuideManager : public SingletonBase<NewGuideManager>, public IGuideState {
public:
    // A saved current step with this id loads as RepairedGuideId (with nothing to start next).
    static constexpr int ObsoleteGuideId = 200001;
    static constexpr int RepairedGuideId = 20005;

    // Loads the "NewGuide" module (repairing it against the table), or starts afresh from the table's
    // first step and saves; then rolls an unfinished step back (CheckResetGuide).
    void Init();
    // From the module file (no text) or from a module text (a cloud restore, which saves afterwards).
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    // The table's first step to start next, nothing started, nothing completed.
    void InitData();
    bool SaveData();
    // Not guiding, nothing to start, nothing started, nothing completed; the group stays. Not saved.
    void Clear();

    bool IsComplete(int guideId) const;
    // Completes one step: reports it when it has a report name, runs its complete action (closing the
    // guide form), records it and its group, moves will and current to the row's next step and saves;
    // a next step of the same group turns the joystick off until CheckGuide decides. An id below 1 is
    // ignored; an id without a row logs "引导ID{0}不存在" and changes nothing.
    void CompleteGuide(int guideId);
    // Completes the current step, when there is one.
    void CompleteCurrentGuide();
    // The start-up roll-back: a soft-click step left open counts as done; another unfinished step goes
    // back to its reset step, whose completion and that of the steps after it is forgotten.
    void CheckResetGuide();

    // Starts the guide step unless one runs: saves it as current and shows it (the guide form for the
    // shown kinds; a manual step shows nothing). The step runs until CompleteGuide ends it. An id
    // without a row logs "引导ID{0}不存在".
    void ExecuteGuide(int guideId);
    // With the guide on and no step running: starts the pending step when its start conditions hold
    // (never 9999, which only its battle starts), else gives the joystick back.
    void CheckGuide();
    // The pending step's id when it may start now (not 9999), else 0.
    int FindCanGuideId() const;
    // Whether the step may start: not complete, not manual, its previous step complete and every start
    // condition holding (each refusal logged with the id).
    bool CheckGuideStartCondition(int guideId) const;
    bool CheckSingleStartCondition(const std::vector<std::string>& condition) const;
    // True without a record or conditions; else whether every complete condition holds.
    bool CheckCompleteCondition(const VONewGuideInfo* voGuideInfo) const;
    bool CheckSingleCompleteCondition(const std::vector<std::string>& condition) const;
    VONewGuideInfo GetGuideInfo(int guideId) const { return VONewGuideInfo(guideId); }
    // Switches the joystick input on or off.
    void InputControl(bool value);
    // The analytics name of a step, or none.
    static std::optional<std::string> GetGuidReportName(int guideId);

    // Told of every step started and completed, in order (the test pilot's report); unset: no one.
    using Trace = std::function<void(int guideId, bool completed)>;
    static void SetTrace(Trace trace);

    bool IsGuiding() const { return m_IsGuiding; }
    // The guide is on and a step of it runs.
    bool IsGuideRunning() const override { return IsEnableGuide && m_IsGuiding; }
    // Defined with the manager, so the destructor its interface makes virtual has one home.
    ~NewGuideManager() override;
    int CurrentGuideId() const { return m_CurrentGuideId; }
    int CurrentGuideGroupId() const { return m_CurrentGuideGroupId; }
    const std::vector<int>& CompleteGuideIdList() const { return m_CompleteGuideIdList; }
    const std::vector<int>& CompleteGuideGroupIdList() const { return m_CompleteGuideGroupIdList; }

    // Master switch, set at start-up from the test component; while false no step starts by itself.
    bool IsEnableGuide = false;
    // The step to start next; 0 = none.
    int m_WillGuideId = 0;

private:
    // Forgets the completion of begin and of the steps after it, as far as they are complete.
    void ResetAfterGuide(int begin);
    void RepairAgainstTable();
    void ShowGuide(int guideId);

    int m_CurrentGuideId = 0;
    int m_CurrentGuideGroupId = 0;
    std::vector<int> m_CompleteGuideIdList;
    std::vector<int> m_CompleteGuideGroupIdList;
    bool m_IsGuiding = false;
};

} // namespace game
