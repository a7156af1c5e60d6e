#pragma once
// The shipped platform adapter: drives the publisher's platform through the engine's platform bridge
// and listens to its answers on the scene object "DrumvelMobile".
// For now: sign-in, custom events and the cloud-save download; purchases and advertisements keep the
// harmless defaults of SDKBase until the shop needs them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/PlatformBridge.h"
#include "engine/core/Ref.h"
#include "game/sdk/DrumvelMobileAndroid.h"
#include "game/sdk/SDKBase.h"

namespace game {

class DrumvelMobileManger;

class SDKBrimlea : public SDKBase {
public:
    static constexpr int SuccessCode = 200;
    static constexpr float WarningHeight = 300.f;

    explicit SDKBrimlea(engine::IPlatformBridge& bridge);
    ~SDKBrimlea() override;
    SDKBrimlea(const SDKBrimlea&) = delete;
    SDKBrimlea& operator=(const SDKBrimlea&) = delete;

    // Keeps callBack, starts the platform, listens on the hub and asks for the sign-in. callBack runs
    // on every successful sign-in answer (code 200), never here.
    void InitBase(std::function<void()> callBack) override;
    void DownGameDBInfo(const std::string& name) override;
    void CustomEvent(const std::string& eventId, const SDKLabels& labels, bool isAds) override;
    // With advertisements switched on the platform's answer; with them off always ready.
    bool HasRewardedVideo() override;
    // Keeps the callbacks (a new request replaces the old ones) and shows the ready video; without one,
    // lose with "没有缓存好的广告".
    void ShowAds(std::function<void()> succeed, std::function<void(const std::string&)> lose,
                 const std::string& pos) override;

    // The platform's answers, as the hub hands them over.
    void OnLoginGame(const std::string& payload);
    void OnLoadGame(const std::string& payload);
    // The video granted its reward; it closed (early when no reward came before).
    void OnRewardedVideoReward();
    void OnRewardedVideoClosed();

    int SignInSuccessCount() const { return m_SignInSuccessCount; }

private:
    void OnHubMessage(std::string_view method, const std::string& payload);

    DrumvelMobileAndroid m_Platform;
    std::function<void()> m_CallBack;
    engine::Ref<DrumvelMobileManger> m_Hub;
    int m_SignInSuccessCount = 0;
    std::function<void()> m_Succeed;
    std::function<void(const std::string&)> m_Lose;
    bool m_IsPlaySucceed = false;
    std::string m_AdsPos;
    // Cleared when the adapter goes, so a hub that outlives it drops the answers.
    std::shared_ptr<SDKBrimlea*> m_Self;
};

} // namespace game
