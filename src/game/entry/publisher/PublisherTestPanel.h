#pragma once
// The developer test panel of the publisher bridge and its game services (builds with the publisher test
// tools only, opened by game-test-panel --publisher-test-panel FILE). It lays out one button per
// advertisement flow, platform call and service operation, listens to every event of both hubs and
// writes each answer to its log list and to the log: the event's name and, for a service answer, its
// code, never the text (which may hold the login token or a decrypted payload).
//
// On start it logs the screen's resolution and DPI, switches the bridge's debug log on (until it is
// destroyed), starts the SDK and asks for the products of PlaySearchStr. A button is tapped as
// "ui:PublisherTest/Panel.<name>".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace game {

// The buttons, in their order on the panel: X(name).
#define PUBLISHER_TEST_PANEL_BUTTONS(X)                                                                      \
    X(loadVideo)                                                                                             \
    X(showVideo)                                                                                             \
    X(loadInters)                                                                                            \
    X(showInters)                                                                                            \
    X(loadBanner)                                                                                            \
    X(loadAppOpen)                                                                                           \
    X(showAppOpen)                                                                                           \
    X(loadInterstitialRewarded)                                                                              \
    X(showInterstitialRewarded)                                                                              \
    X(InternalPay)                                                                                           \
    X(gameCenterLogin)                                                                                       \
    X(loadGame)                                                                                              \
    X(uploadGame)                                                                                            \
    X(deleGame)                                                                                              \
    X(loadAllGame)                                                                                           \
    X(resloveGame)                                                                                           \
    X(shareFB)                                                                                               \
    X(sev_login)                                                                                             \
    X(sev_UploadScore)                                                                                       \
    X(sev_GetUserRank)                                                                                       \
    X(sev_DedeemConsume)                                                                                     \
    X(sev_HeartBeat)                                                                                         \
    X(sev_PayGetAppVersion)                                                                                  \
    X(sev_getActivitiesWithChannel)                                                                          \
    X(sev_channelPayOrder)                                                                                   \
    X(sev_userSync)                                                                                          \
    X(sev_feedback)                                                                                          \
    X(sev_userResumePurchase)                                                                                \
    X(sev_userConsume)                                                                                       \
    X(sev_redeemConsume)                                                                                     \
    X(sev_userQueryOrder)                                                                                    \
    X(sev_configSync)                                                                                        \
    X(sev_redeemUserConsume)                                                                                 \
    X(sev_Serverinfo)

class PublisherTestPanel : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "PublisherTestPanel";
    static constexpr const char* PackageName = "PublisherTest";
    static constexpr const char* ComponentName = "Panel";
    static constexpr float ButtonHeight = 52.f;

    // The button labels (each its name unless changed before the panel starts).
#define PUBLISHER_TEST_PANEL_FIELD(name) std::string name = #name;
    PUBLISHER_TEST_PANEL_BUTTONS(PUBLISHER_TEST_PANEL_FIELD)
#undef PUBLISHER_TEST_PANEL_FIELD
    // The products asked for at start.
    std::vector<std::string> PlaySearchStr;

    PublisherTestPanel();
    ~PublisherTestPanel() override;

    // Makes the panel on a new scene object of the current engine that survives scene loads.
    static PublisherTestPanel* Open();

    // The buttons' names, in order.
    static std::vector<std::string_view> ButtonNames();
    // Runs a button's operation; false for a name the panel has no button for.
    bool Press(std::string_view name);
    // The answers heard, in order ("UserLoginResponsesEvent code = 1", "MOnRewardedVideoShownEvent").
    const std::vector<std::string>& Answers() const {
        return m_Answers;
    }

    void OnStart() override;
    void OnDestroy() override;

private:
    void Listen();
    void Heard(std::string line);
    void BuildButtons();

    std::vector<std::string> m_Answers;
    std::vector<std::function<void()>> m_Disconnects;
    bool m_DebugBefore = false;
};

} // namespace game
