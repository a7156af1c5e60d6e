#pragma once
// Form 234, the daily dungeons: one cell per dungeon with its state, red dot, texts, pictures and
// rewards, and a countdown to the next daily refresh. A click on an open dungeon opens its details
// (235), or the trial-land form (274) for the trial land. Opened by the menu's adventure tab; start-up
// may preload it, which does nothing.
#include <any>
#include <memory>
#include <vector>

#include "game/activities/VODailyMissionInfo.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/FGuiForm.h"
#include "tween/Sequence.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Controller;
class GObject;
class ListView;
class TextField;
} // namespace uikit

namespace game {

class GameTimer;

class DailyMissionForm : public FGuiForm {
public:
    DailyMissionForm();
    // A clone starts without cells or timer, bound at its own Init.
    DailyMissionForm(const DailyMissionForm& other);
    ~DailyMissionForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // A click on cell index: nothing unless the dungeon is open.
    void OnItemClick(int index);

    uikit::ListView* List() const { return m_MissionList; }
    const std::vector<VODailyMissionInfo>& Views() const { return m_VODailyMissionInfos; }
    // The countdown while the form is open, else null.
    const std::shared_ptr<GameTimer>& Timer() const { return m_GameTimer; }
    bool IsSubscribed() const { return m_Subscriptions.IsSubscribed(); }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void RefreshList();
    void RenderItem(int index, uikit::GObject* item);
    void StartCountdown();
    void RefreshTime();
    void PlayEntryAni();
    void OnMissionChange(void* sender, const fw::GameEventArgs& e);

    uikit::ListView* m_MissionList = nullptr;
    uikit::Controller* m_Admission = nullptr;
    uikit::TextField* m_RefreshText = nullptr;
    std::vector<VODailyMissionInfo> m_VODailyMissionInfos;
    std::shared_ptr<GameTimer> m_GameTimer;
    tween::Sequence m_Sq;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
