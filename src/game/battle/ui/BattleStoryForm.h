#pragma once
// Form 248, beside the battle form in the story mode's guard (StoryMode 1) and search (2) phases, opened
// anew with BattleStoryFormData at the start of each. The mode feeds it through its operations: the
// guarded car's health, the round count ("{0}/{1}" of the phase and two phases a round), the round's
// progress on the bar of one- or two-round stages, the guard phase's next-wave warning (shown only from 10
// down to 1 s), the search phase's countdown and its collection ("ScrewList", the first `cur` items
// marked).
//
// Authored tree: controller "CtrlMode" (0 guard, 1 search), "NextWaveEnemyTips" with "TimeText",
// "CountDown" with "TimeDescribe" and "Time", "GuardCarPanel", "CollectPanel", "FightingProgress1" and
// "FightingProgress2" (each with "Progress.image"), and "FlyCollection".
#include <any>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/ui/UIFormBase.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class Controller;
class GObject;
class Image;
class ListView;
class TextField;
} // namespace uikit

namespace fw {
class GameEventArgs;
}

namespace game {

struct BattleStoryFormData {
    static constexpr int Guard = 1;
    static constexpr int Search = 2;
    int StoryMode = Guard;
};

// The guarded car's health: "Progress.blood" slides from its authored x (empty) to 0 (full).
class BattleStoryFormGuardCarPanel : public UIPanelLogicBase {
public:
    static constexpr float MoveSeconds = 0.3f;
    using UIPanelLogicBase::UIPanelLogicBase;

    void OnInitUI(uikit::GComponent* root) override;
    void SetCarInfo(int curLife, int maxLife);
    void SetNum(const std::string& text);

    float ZeroX() const { return m_zerox; }
    uikit::GObject* Blood() const { return m_Blood; }

private:
    uikit::GObject* m_Blood = nullptr;
    uikit::TextField* m_ProgressText = nullptr;
    uikit::TextField* m_NumText = nullptr;
    float m_zerox = 0;
};

// The search phase's collection: one list item per collectable, marked (its first controller on 1) once
// collected.
class BattleStoryFormCollectPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;

    void OnInitUI(uikit::GComponent* root) override;
    void UpdateUiCollectInfo(int cur, int max);
    void SetNum(const std::string& text);

    const std::vector<bool>& Collected() const { return m_DataList; }
    uikit::ListView* List() const { return m_List; }
    uikit::GObject* Landing() const { return m_FlyCollection; }

private:
    uikit::ListView* m_List = nullptr;
    uikit::GObject* m_FlyCollection = nullptr;
    uikit::TextField* m_NumText = nullptr;
    std::vector<bool> m_DataList;
};

// The round bar of one-round stages: its image fills to half a round's worth per phase.
class BattleStoryFormPhaseProgressPanel1 : public UIPanelLogicBase {
public:
    static constexpr float PHASE_VALUE = 0.5f;
    using UIPanelLogicBase::UIPanelLogicBase;

    void OnInitUI(uikit::GComponent* root) override;
    void SetProgress(float progress);
    uikit::Image* Bar() const { return m_Image; }

private:
    uikit::Image* m_Image = nullptr;
};

// The round bar of two-round stages: its image slides from `m_ZeroX` (empty) to 0 by a quarter a phase.
class BattleStoryFormPhaseProgressPanel2 : public UIPanelLogicBase {
public:
    static constexpr float PHASE_VALUE = 0.25f;
    static constexpr float MoveSeconds = 0.1f;
    using UIPanelLogicBase::UIPanelLogicBase;

    void OnInitUI(uikit::GComponent* root) override;
    void SetProgress(float progress);
    uikit::GObject* Bar() const { return m_Image; }
    float ZeroX() const { return m_ZeroX; }

private:
    uikit::GObject* m_Image = nullptr;
    float m_ZeroX = 0;
};

class BattleStoryForm : public UIFormBase {
public:
    BattleStoryForm() = default;
    BattleStoryForm(const BattleStoryForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void SetPhaseInfo(int mode, int phaseIndex, int maxRound);
    void SetCarInfo(int curLife, int maxLife);
    void SetGuardNextWaveEnemyCDTime(int cdTime);
    void SetCollectInfo(int cur, int max);
    void UpdateUiCollectInfo(int cur, int max);
    void SetCollectCDTime(int cdTime);
    void SetCurRoundProgress(float progress);

    // A collected item flies from its place on the screen to the collection, where the kept counts
    // show when it lands (1.6 s later), and fades out.
    void OnFlyCollection(const engine::Vector3& world);
    // The flight of a collected item has landed: the kept counts show.
    void OnFlyCollectionLanded();

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    int MaxRound() const { return m_MaxRound; }
    const BattleStoryFormData& FormData() const { return m_FormData; }
    BattleStoryFormGuardCarPanel* GuardCarPanel() const { return m_GuardCarPanel; }
    BattleStoryFormCollectPanel* CollectPanel() const { return m_CollectPanel; }
    BattleStoryFormPhaseProgressPanel1* Progress1() const { return m_Progress1; }
    BattleStoryFormPhaseProgressPanel2* Progress2() const { return m_Progress2; }
    uikit::GObject* NextWaveEnemyTips() const { return m_NextWaveEnemyTips; }
    uikit::TextField* NextWaveText() const { return m_NextWaveText; }
    uikit::TextField* CountDownTime() const { return m_CountDownTime; }
    uikit::GObject* FlyCollection() const { return m_FlyCollection; }

private:
    void OnCollectionGot(void* sender, const fw::GameEventArgs& e);

    BattleStoryFormData m_FormData;
    int m_MaxRound = 0;
    int m_CurCollect = 0;
    int m_MaxCollect = 0;
    uikit::Controller* m_CtrlMode = nullptr;
    uikit::GObject* m_NextWaveEnemyTips = nullptr;
    uikit::TextField* m_NextWaveText = nullptr;
    uikit::TextField* m_CountDownTime = nullptr;
    uikit::GObject* m_FlyCollection = nullptr;
    BattleStoryFormGuardCarPanel* m_GuardCarPanel = nullptr;
    BattleStoryFormCollectPanel* m_CollectPanel = nullptr;
    BattleStoryFormPhaseProgressPanel1* m_Progress1 = nullptr;
    BattleStoryFormPhaseProgressPanel2* m_Progress2 = nullptr;
};

} // namespace game
