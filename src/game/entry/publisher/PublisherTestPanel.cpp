/*
 * Drives the bridge and service calls from a table of named operations and records what comes
 * back. OnStart builds the buttons and connects to both hubs before it starts the SDK. A click and
 * a direct call meet in Press, which finds the name in kButtons and runs its function. Answers
 * arrive separately, through the hubs' signals, and end in Heard, which logs them and appends them
 * to m_Answers. Each connection leaves an undo function in m_Disconnects for OnDestroy or the
 * destructor to run.
 */
#include "game/entry/publisher/PublisherTestPanel.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/core/JsonText.h"
#include "engine/core/Ref.h"
#include "framework/Log.h"
#include "game/sdk/SDKConstant.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"
#include "game/sdk/services/DrumvelMobileEditor.h"
#include "game/sdk/services/DrumvelMobileServices.h"
#include "game/sdk/services/DrumvelMobileServicesManger.h"
#include "uikit/GComponent.h"
#include "uikit/Stage.h"
#include "uikit/UIPanel.h"

namespace game {

namespace {

using Bridge = DrumvelMobileEditor;
using Services = DrumvelMobileServicesEditor;

// One row of the table. The press functions are lambdas without captures, which is what lets them
// convert to a plain function pointer, and the names view string literals, so they stay valid for
// the whole run.
struct Button {
    std::string_view name;
    void (*press)();
};

// What each button does, with the test values it sends.
const Button kButtons[] = {
    {"loadVideo", [] { Bridge::_LoadRewardedVideoAd(); }},
    {"showVideo", [] { Bridge::_ShowRewardedVideoAd(); }},
    {"loadInters", [] { Bridge::_LoadInterstitialAd(); }},
    {"showInters", [] { Bridge::_ShowInterstitialAd(); }},
    {"loadBanner", [] { Bridge::_LoadAndShowBannerAd(DrumvelMobileBase::AdPosition::BottomCenter); }},
    {"loadAppOpen", [] { Bridge::_LoadAppOpenAd(); }},
    {"showAppOpen", [] { Bridge::_ShowAppOpenAd(); }},
    {"loadInterstitialRewarded", [] { Bridge::_LoadRewardedInterstitialAd(); }},
    {"showInterstitialRewarded", [] { Bridge::_ShowRewardedInterstitialAd(); }},
    {"InternalPay",
     [] { Bridge::_InternalPay(SDKConstant::ProtectIDs().front(), "", "brimlea", "brimlea"); }},
    {"gameCenterLogin", [] { Bridge::_LoginUseGoogleInClient(); }},
    {"loadGame", [] { Bridge::_LoadGame(); }},
    {"uploadGame", [] { Bridge::_SavedGame("{}"); }},
    // The cloud slot's delete, list and conflict calls and the share have no off-device form.
    {"deleGame", [] {}},
    {"loadAllGame", [] {}},
    {"resloveGame", [] {}},
    {"shareFB", [] {}},
    {"sev_login", [] { Services::_userLogin("test-mark", 1, "tester", ""); }},
    {"sev_UploadScore", [] { Services::_userUploadScore(100, "test", "rank-1"); }},
    {"sev_GetUserRank", [] { Services::_userGetUserRank("rank-1"); }},
    {"sev_DedeemConsume", [] { Services::_dedeemConsume("TESTCODE"); }},
    {"sev_HeartBeat", [] { Services::_userHeartbeat(); }},
    {"sev_PayGetAppVersion", [] { Services::_channelPayGetAppVersion(1); }},
    {"sev_getActivitiesWithChannel", [] { Services::_getActivitiesWithChannel(1, "en"); }},
    {"sev_channelPayOrder", [] { Services::_channelPayOrder(1, "goods-1"); }},
    {"sev_userSync", [] { Services::_userSync("{}", 1); }},
    {"sev_feedback", [] { Services::_FeedBackSubmit("test feedback", "", ""); }},
    {"sev_userResumePurchase", [] { Services::_userResumepurchase(); }},
    {"sev_userConsume", [] { Services::_userConsume("goods-1", "order-1"); }},
    {"sev_redeemConsume", [] { Services::_redeemConsume("TESTCODE", 1); }},
    {"sev_userQueryOrder", [] { Services::_userQueryOrder("goods-1", "order-1"); }},
    {"sev_configSync", [] { Services::_configSync("0", 0); }},
    {"sev_redeemUserConsume", [] { Services::_redeemUserConsume("TESTCODE", 1, "client-1"); }},
    {"sev_Serverinfo", [] { Services::_Serverinfo(); }},
};

// Each name in the button list expands to +1, so the assertion compares the table's size with 0 +1
// +1 and so on. It catches a button added in one place only, but not a different order or
// spelling, and BuildButtons relies on the order.
#define PUBLISHER_TEST_PANEL_COUNT(name) +1
static_assert(std::size(kButtons) == 0 PUBLISHER_TEST_PANEL_BUTTONS(PUBLISHER_TEST_PANEL_COUNT),
              "one operation per button");
#undef PUBLISHER_TEST_PANEL_COUNT

// A service answer's code, or "?" when the answer is not of the hub's shape.
std::string CodeOf(const std::string& answer) {
    // The code is returned as JSON text: {"code":1} gives 1, while a string code keeps its quotes.
    // Text that doesn't parse, a document that isn't an object and an object without a code all
    // end at "?".
    try {
        const nlohmann::json document = engine::JsonText::Parse(answer);
        if (document.is_object() && document.contains("code")) return document["code"].dump();
    } catch (const engine::JsonTextError&) {
    }
    return "?";
}

} // namespace

PublisherTestPanel::PublisherTestPanel() = default;

// Covers a panel that is destroyed without OnDestroy having run. After OnDestroy the list is empty
// and this loop does nothing.
PublisherTestPanel::~PublisherTestPanel() {
    for (auto& disconnect : m_Disconnects)
        disconnect();
}

// Returns null without a running engine. Otherwise the caller gets the new component and can still
// change the labels and PlaySearchStr, which are read in OnStart.
PublisherTestPanel* PublisherTestPanel::Open() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        fw::Log::Error("PublisherTestPanel: there is no running engine; the panel is not opened.");
        return nullptr;
    }
    engine::GameObject& go = engine->GetWorld().CreateObject(ObjectName);
    engine->GetWorld().KeepAcrossSceneLoads(go);
    return &go.AddComponent<PublisherTestPanel>();
}

std::vector<std::string_view> PublisherTestPanel::ButtonNames() {
    std::vector<std::string_view> names;
    for (const Button& b : kButtons)
        names.push_back(b.name);
    return names;
}

// The name must match exactly, case included. True means that a row was found and its function
// called, not that the operation succeeded: "shareFB" has an empty function and still returns
// true.
bool PublisherTestPanel::Press(std::string_view name) {
    for (const Button& b : kButtons) {
        if (b.name != name) continue;
        fw::Log::Info("Ptest: " + std::string(name));
        b.press();
        return true;
    }
    return false;
}

void PublisherTestPanel::OnStart() {
    const engine::Screen& screen = engine::Screen::Main();
    fw::Log::Info("Ptest: screen " + std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) +
                  ", dpi " + std::to_string(static_cast<int>(screen.Dpi())));
    BuildButtons();
    // Connecting comes before InitializeSdk and the product query, so an event raised during
    // either call is heard.
    Listen();
    // The old setting has to be saved before withLogDebug(true) changes it, since OnDestroy puts
    // this value back.
    m_DebugBefore = DrumvelMobileBase::isDebug;
    Bridge::withLogDebug(true);
    Bridge::InitializeSdk();
    Bridge::_querySkuDetail(PlaySearchStr);
}

void PublisherTestPanel::OnDestroy() {
    for (auto& disconnect : m_Disconnects)
        disconnect();
    // Clearing keeps the destructor from running the same disconnects again. The debug setting
    // below is restored only after a start, because until then m_DebugBefore holds its default and
    // not a saved value.
    m_Disconnects.clear();
    // The bridge's debug log is on while the panel is open.
    if (HasStarted()) DrumvelMobileBase::isDebug = m_DebugBefore;
}

void PublisherTestPanel::Heard(std::string line) {
    // Logged before the move, which leaves line without its text.
    fw::Log::Info("Ptest: " + line);
    m_Answers.push_back(std::move(line));
}

void PublisherTestPanel::Listen() {
    DrumvelMobileServicesBase::InitManager();
    // Callbacks hold this reference and not a bare this. Each one asks it for the panel first, so
    // a signal that arrives once the panel is gone does nothing.
    engine::Ref<PublisherTestPanel> self(this);
    if (DrumvelMobileManger* hub = DrumvelMobileManger::Instance()) {
        engine::Ref<DrumvelMobileManger> hubRef(hub);
// Expands to one block per hub event. The braces give each block its own id, and the const
// auto&... parameter accepts whatever arguments the event carries; they are dropped and only the
// event's name is recorded. The stored disconnect looks the hub up again through hubRef, so it
// does nothing if the hub has gone first.
#define PUBLISHER_TEST_PANEL_LISTEN(name, ...)                                                               \
    {                                                                                                        \
        const engine::SignalConnection id = hub->name.Connect([self](const auto&...) {                       \
            if (PublisherTestPanel* panel = self.Get()) panel->Heard(#name);                                 \
        });                                                                                                  \
        m_Disconnects.push_back([hubRef, id] {                                                               \
            if (DrumvelMobileManger* h = hubRef.Get()) h->name.Disconnect(id);                               \
        });                                                                                                  \
    }
        DRUMVEL_HUB_EVENTS(PUBLISHER_TEST_PANEL_LISTEN)
#undef PUBLISHER_TEST_PANEL_LISTEN
    }
    if (DrumvelMobileServicesManger* hub = DrumvelMobileServicesManger::Instance()) {
        engine::Ref<DrumvelMobileServicesManger> hubRef(hub);
        for (const DrumvelMobileServicesManger::NamedEvent& e : hub->Events()) {
            // Copied into a string that the callback owns, so it doesn't depend on the entry of
            // this loop when an answer comes later.
            const std::string name(e.name);
            const engine::SignalConnection id = e.event.Connect([self, name](const std::string& answer) {
                if (PublisherTestPanel* panel = self.Get()) panel->Heard(name + " code = " + CodeOf(answer));
            });
            // A raw pointer to the signal, used only after hubRef has shown that the hub still
            // exists.
            engine::Signal<std::string>* event = &e.event;
            m_Disconnects.push_back([hubRef, event, id] {
                if (hubRef.Get() != nullptr) event->Disconnect(id);
            });
        }
    }
}

void PublisherTestPanel::BuildButtons() {
    uikit::Stage* stage = uikit::Stage::Current();
    // Without a stage no buttons are built, but OnStart goes on, so Press by name and the
    // listening still work.
    if (stage == nullptr) return;
    // A package of one component: the buttons in a column, each titled by its label field.
    const std::vector<const std::string*> labels = {
#define PUBLISHER_TEST_PANEL_LABEL(name) &name,
        PUBLISHER_TEST_PANEL_BUTTONS(PUBLISHER_TEST_PANEL_LABEL)
#undef PUBLISHER_TEST_PANEL_LABEL
    };
    nlohmann::json children = nlohmann::json::array();
    // Row i starts at 20 + 52 * i, so the third button (i = 2) is at 124. Each is 48 high, which
    // leaves a gap of 4 before the next.
    for (size_t i = 0; i < std::size(kButtons); ++i)
        children.push_back({{"name", std::string(kButtons[i].name)},
                            {"type", "button"},
                            {"xy", {20, 20 + ButtonHeight * float(i)}},
                            {"size", {520, ButtonHeight - 4}},
                            {"title", *labels[i]}});
    const nlohmann::json descriptor = {{"format", "uipkg/1"},
                                       {"name", PackageName},
                                       {"id", "ptest01"},
                                       {"items",
                                        {{{"name", ComponentName},
                                          {"id", "p1"},
                                          {"type", "component"},
                                          {"size", {560, 40 + ButtonHeight * float(std::size(kButtons))}},
                                          {"exported", true},
                                          {"children", children}}}}};
    // The package is added once under its name. A panel opened while it is still registered uses
    // the existing one, along with the titles it was built with.
    if (stage->Packages().ByName(PackageName) == nullptr)
        stage->Packages().AddPackage(descriptor.dump(), "", nullptr, "PublisherTestPanel");
    auto& panel = GetGameObject().AddComponent<uikit::UIPanel>();
    panel.SetSource(PackageName, ComponentName);
    panel.SetSortingOrder(10000, true);
    uikit::GComponent* root = panel.Root();
    engine::Ref<PublisherTestPanel> self(this);
    for (const Button& b : kButtons) {
        // Found by the same name that was written into the descriptor. A missing root or child is
        // skipped, so the other buttons still get their click handlers.
        uikit::GObject* button = root != nullptr ? root->Child(b.name) : nullptr;
        if (button == nullptr) continue;
        const std::string name(b.name);
        // The click goes through Press and not straight to b.press, so a tap is logged just like a
        // call by name.
        button->AddClick([self, name] {
            if (PublisherTestPanel* p = self.Get()) p->Press(name);
        });
    }
}

} // namespace game
