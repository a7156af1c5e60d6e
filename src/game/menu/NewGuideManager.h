#pragma once
// The new-player guide: a chain of guide steps (rows of the guide table) that point the player at one
// button after another. This part keeps the guide's progress: the step to start next, the step started
// last, the completed steps and groups, saved in the "NewGuide" module after every change; it completes
// steps and follows the chain, and at start-up and after a lost or abandoned battle rolls an unfinished
// step back to the step from which it can be replayed.
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/menu/NewGuideType.h"

namespace game {

class NewGuideManager : public SingletonBase<NewGuideManager> {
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
    // Completes one step: records it and its group, moves will and current to the row's next step and
    // saves. An id below 1 is ignored; an id without a row logs "引导ID{0}不存在" and changes nothing.
    void CompleteGuide(int guideId);
    // The start-up roll-back: a soft-click step left open counts as done; another unfinished step goes
    // back to its reset step, whose completion and that of the steps after it is forgotten.
    void CheckResetGuide();

    // Starts the guide step unless one runs; the step runs until CompleteGuide ends it.
    void ExecuteGuide(int guideId);
    // Starts the pending step (m_WillGuideId) when the guide is on and no step runs.
    void CheckGuide();

    bool IsGuiding() const { return m_IsGuiding; }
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

    int m_CurrentGuideId = 0;
    int m_CurrentGuideGroupId = 0;
    std::vector<int> m_CompleteGuideIdList;
    std::vector<int> m_CompleteGuideGroupIdList;
    bool m_IsGuiding = false;
};

} // namespace game
