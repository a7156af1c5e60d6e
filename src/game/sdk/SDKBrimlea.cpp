/*
 * Sends the game's requests to the publisher's platform and turns the hub's later messages back
 * into callbacks and calls on the game. InitBase must come first, because it installs the handler
 * that leads to OnHubMessage, which picks the answer's method by name. Sign-in and cloud-save
 * answers are JSON objects judged by their "Code". Video messages are handled without their
 * payload, so ShowAds leaves its callbacks and placement in members for them, and there is room
 * for one video request at a time.
 */
#include "game/sdk/SDKBrimlea.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/sdk/DrumvelMobileManger.h"

namespace game {

namespace {

// A platform answer as a JSON object; null (with a warning naming the answer) when it is not one.
nlohmann::json ParseAnswer(std::string_view answerName, const std::string& payload) {
    nlohmann::json doc;
    try {
        doc = engine::JsonText::Parse(payload);
    } catch (const engine::JsonTextError&) {
        // Broken JSON and valid JSON of another shape, such as a list, then share the one warning
        // below.
        doc = nullptr;
    }
    if (!doc.is_object()) {
        fw::Log::Warning("The platform's " + std::string(answerName) +
                         " answer is not a JSON object: " + engine::JsonText::Cut(payload));
        return nullptr;
    }
    return doc;
}

// Other kinds come back as their JSON text, so a numeric UserID of 42 reads as "42".
std::string StringMember(const nlohmann::json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The answer's "Code"; a missing or non-numeric code counts as a failure (0).
long long CodeOf(const nlohmann::json& doc) {
    auto it = doc.find("Code");
    if (it == doc.end()) return 0;
    if (it->is_number_integer()) return it->get<long long>();
    if (it->is_string()) {
        try {
            // Both the number 200 and the text "200" count as success. Text without a leading
            // number, or one too large for long long, throws and becomes 0.
            return std::stoll(it->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

} // namespace

SDKBrimlea::SDKBrimlea(engine::IPlatformBridge& bridge)
    : m_Platform(bridge), m_Self(std::make_shared<SDKBrimlea*>(this)) {}

SDKBrimlea::~SDKBrimlea() {
    *m_Self = nullptr;
}

void SDKBrimlea::InitBase(std::function<void()> callBack) {
    // Stored before the platform starts, so a sign-in answer finds it.
    m_CallBack = std::move(callBack);
    m_Platform.InitializeSdk();
    fw::Log::Info("初始化SDK!");
    // The hub is there before the first answer can come back.
    if (DrumvelMobileManger* hub = DrumvelMobileManger::Ensure()) {
        m_Hub = engine::Ref<DrumvelMobileManger>(hub);
        std::weak_ptr<SDKBrimlea*> self = m_Self;
        hub->SetHandler([self](std::string_view method, const std::string& payload) {
            // Two checks: lock() fails once the shared cell is gone, and *token is null when the
            // cell has outlived the adapter.
            auto token = self.lock();
            if (token && *token) (*token)->OnHubMessage(method, payload);
        });
    } else {
        fw::Log::Error("No engine is running: the platform's answers have nowhere to go.");
    }
    // Comes after SetHandler, since the hub drops a message that finds no handler.
    m_Platform.GameLogin();
}

void SDKBrimlea::OnHubMessage(std::string_view method, const std::string& payload) {
    // Reward and close each have two accepted names that lead to the same method.
    if (method == "loginGame")
        OnLoginGame(payload);
    else if (method == "loadGame")
        OnLoadGame(payload);
    else if (method == "onRewardedVideoCompleted" || method == "rewardedVideoAdShouldReward")
        OnRewardedVideoReward();
    else if (method == "onRewardedVideoClosed" || method == "rewardedVideoDidDisappear")
        OnRewardedVideoClosed();
    else
        fw::Log::Debug("Platform answer " + std::string(method) + " is not used yet: " + payload);
}

void SDKBrimlea::OnLoginGame(const std::string& payload) {
    if (payload.empty()) return;
    fw::Log::Info("登录回调：\n" + payload);
    nlohmann::json doc = ParseAnswer("sign-in", payload);
    // An answer that is no object gets code 0 and so takes the failure path, with an empty
    // message.
    long long code = doc.is_object() ? CodeOf(doc) : 0;
    if (code == SuccessCode) {
        ++m_SignInSuccessCount;
        // Kept: a later successful sign-in runs it again.
        if (m_CallBack) {
            // The copy keeps the function alive if it calls InitBase and so replaces m_CallBack.
            std::function<void()> callBack = m_CallBack;
            callBack();
        }
        fw::Log::Info("登录成功\n UserID:{0},\nCode:{1},\nUserEmail:{2},\nUserName:{3},\nPictureURL:{4}",
                      StringMember(doc, "UserID"), SuccessCode, StringMember(doc, "UserEmail"),
                      StringMember(doc, "UserName"), StringMember(doc, "PictureURL"));
        return;
    }
    std::string msg = doc.is_object() ? StringMember(doc, "Msg") : std::string();
    fw::Log::Warning("登录失败\n Code:{0},\nMsg:{1}", code, msg);
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ShowWarring("Google Login failed,\n " + msg, WarningHeight);
}

void SDKBrimlea::OnLoadGame(const std::string& payload) {
    if (payload.empty()) return;
    nlohmann::json doc = ParseAnswer("cloud download", payload);
    ISDKCalls* sdk = GameEntry::SDKCalls();
    long long code = doc.is_object() ? CodeOf(doc) : 0;
    if (code == SuccessCode) {
        std::string data = StringMember(doc, "Data");
        fw::Log::Info("存档下载成功:doWData:{0}", data);
        // Code 200 with an empty or missing "Data" passes false and "", just as a failed download
        // does.
        if (sdk) sdk->DealArchives(!data.empty(), data);
        return;
    }
    fw::Log::Warning("存档下载失败\n Code:{0},\nMsg:{1}", code,
                     doc.is_object() ? StringMember(doc, "Msg") : std::string());
    if (sdk) sdk->DealArchives(false, std::string());
}

void SDKBrimlea::DownGameDBInfo(const std::string& name) {
    m_Platform.LoadGame(name);
    fw::Log::Info("下载存档-" + name);
}

void SDKBrimlea::CustomEvent(const std::string& eventId, const SDKLabels& labels, bool isAds) {
    (void)isAds;
    m_Platform.CustomEvent(eventId, labels);
}

bool SDKBrimlea::HasRewardedVideo() {
    return AdsSwitch ? m_Platform.HasRewardedVideo() : true;
}

void SDKBrimlea::ShowAds(std::function<void()> succeed, std::function<void(const std::string&)> lose,
                         const std::string& pos) {
    // Set before the video is shown, because the reward and close messages read these members.
    m_Succeed = std::move(succeed);
    m_Lose = std::move(lose);
    m_AdsPos = pos;
    if (HasRewardedVideo()) {
        CustomEvent("AdsBtnClick", {{"AdsBtnClick", "广告按钮点击"}, {"埋点位置", pos}}, true);
        m_Platform.ShowRewardedVideoAd();
        return;
    }
    fw::Log::Warning("没有缓存好的广告！");
    if (m_Lose) m_Lose("没有缓存好的广告");
}

void SDKBrimlea::OnRewardedVideoReward() {
    if (m_Succeed) {
        // Emptied before the call, so a second reward message cannot run it again, and a ShowAds
        // made inside succeed keeps its new callback.
        std::function<void()> succeed = std::move(m_Succeed);
        m_Succeed = nullptr;
        succeed();
    }
    // Tells the close message that follows that the reward was earned.
    m_IsPlaySucceed = true;
    CustomEvent("AdsShowSuccess", {{"AdsShowSuccess", "广告展示成功"}, {"埋点位置", m_AdsPos}}, true);
}

void SDKBrimlea::OnRewardedVideoClosed() {
    fw::Log::Info("关闭广告");
    // Reward then close ends quietly here and resets the flag for the next video; a close with no
    // reward before it goes on to lose and the failure event.
    if (m_IsPlaySucceed) {
        m_IsPlaySucceed = false;
        return;
    }
    if (m_Lose) m_Lose("广告提前关闭");
    CustomEvent("AdsShowFail", {{"AdsShowFail", "广告展示失败"}, {"埋点位置", m_AdsPos}}, true);
}

} // namespace game
