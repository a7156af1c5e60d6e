#pragma once
// Red-dot notification tags of the menu. Saves and menu panels ask for a refresh; the refresh runs in
// the component's frame update, at most every half second of game time, only while checking is on (the
// menu turns it on, a battle turns it off) and only after something asked for it. A request made while
// checking is off waits until it is on again.
// So far the component keeps the switch, the requests and the refresh pacing; the red-dot tree and its
// checks join with the menu.
#include "framework/FrameworkComponent.h"

namespace game {

class RedTagComponent : public fw::FrameworkComponent {
public:
    // Seconds of game time between two refreshes at the most.
    static constexpr float RefreshInterval = 0.5f;

    RedTagComponent();
    ~RedTagComponent() override;

    // Builds the red-dot tags (once the tables and the hero manager are ready), lets the player-database
    // saves ask for refreshes from now on, and asks for a first refresh. Safe to call again.
    void Init();
    bool IsInit() const { return m_IsInit; }

    // Checking on (menu) and off (battle).
    void OpenRedCheck() { m_IsCheck = true; }
    void CloseRedCheck() { m_IsCheck = false; }
    bool IsRedCheckOpen() const { return m_IsCheck; }

    // Asks for a refresh at the next chance.
    void RefreshRedTag();
    bool IsRefreshRequested() const { return m_Refresh; }
    // Requests made since the component was created, and refreshes run.
    int RefreshRequestCount() const { return m_RequestCount; }
    int RefreshCount() const { return m_RefreshCount; }

    // One frame of the refresh loop with the frame's scaled time.
    void UpdateRefresh(float deltaTime);

    void OnFrameUpdate() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ReleaseSaveHandler();

    bool m_IsInit = false;
    bool m_Refresh = false;
    // Game time counted since the last refresh, while checking is on.
    float m_RefreshTime = 0.f;
    bool m_IsCheck = false;
    int m_RequestCount = 0;
    int m_RefreshCount = 0;
};

} // namespace game
