#pragma once
// Form 235, the stages of one daily dungeon (opened with its VODailyMissionInfo): challenge the next
// stage, fight a won stage again, or sweep the highest won stage after an advertisement or for a
// ticket. Each stage cell's "state" page tells what it offers: 4 locked, 0 open, 5 won with no free
// challenge left today, 6 won with the next stage won too, 2 the sweep, 1 the sweep that can be paid
// neither by a ticket nor by a video now.
#include <any>
#include <string>

#include "game/activities/VODailyMissionInfo.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/FGuiForm.h"
#include "tween/Sequence.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GObject;
class ListView;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class DailyMissionDetailsForm : public FGuiForm {
public:
    // The advertisement position of the sweep.
    static constexpr int SweepAdPos = 1005;

    DailyMissionDetailsForm();
    // A clone starts with no view and no scroll target, bound at its own Init.
    DailyMissionDetailsForm(const DailyMissionDetailsForm& other);
    ~DailyMissionDetailsForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The advertisement's placement name of a sweep in a dungeon of the type; empty for other types.
    static std::string SweepName(int type);

    const VODailyMissionInfo& View() const { return m_VODailyMissionInfo; }
    uikit::ListView* List() const { return m_List; }
    // The index of the cell the list scrolls to at an opening, -1 for none.
    int ScrollTarget() const { return m_CurrentSweep; }
    bool IsSubscribed() const { return m_Subscriptions.IsSubscribed(); }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void Refresh();
    void RenderItem(int index, uikit::GObject* item);
    // The cell's page from the stage and the next one (the sweep's payment aside).
    int StagePage(int index) const;
    void PlayEntryAni();
    // False, with the energy form opened for the mode, when the energy is short.
    static bool CheckEnergy(DailyMissionType mode);
    static void OpenReadyBattle(const VODailyMissionStageInfo& stage);
    void OnFightAgain(const VODailyMissionStageInfo& stage);
    void OnAdSweep(uikit::Button* button, const VODailyMissionStageInfo& stage);
    void OnChallenge(const VODailyMissionStageInfo& stage);
    // The energy first, then the sweep; a sweep the manager refuses gives the energy back.
    static void Sweep(const VODailyMissionStageInfo& stage);

    void OnRefresh(void* sender, const fw::GameEventArgs& e);
    void OnChallengeTimes(void* sender, const fw::GameEventArgs& e);
    void OnItemUpdate(void* sender, const fw::GameEventArgs& e);
    void OnSwipe(void* sender, const fw::GameEventArgs& e);

    VODailyMissionInfo m_VODailyMissionInfo;
    uikit::ListView* m_List = nullptr;
    uikit::Controller* m_Admission = nullptr;
    uikit::Controller* m_IsHideTime = nullptr;
    uikit::Loader* m_Icon = nullptr;
    uikit::Loader* m_MainTitle = nullptr;
    uikit::TextField* m_TimesText = nullptr;
    uikit::TextField* m_TimesNumber = nullptr;
    int m_CurrentSweep = -1;
    tween::Sequence m_Sq;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
