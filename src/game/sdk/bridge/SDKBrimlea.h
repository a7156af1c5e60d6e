#pragma once
// The shipped platform adapter: drives the publisher's platform through DrumvelMobileAndroid (or another
// bridge with the same operations, handed to it at construction) and listens to its answers on the event
// hub (DrumvelMobileManger::Instance()). Sign-in, purchases and
// their store prices, rewarded videos and interstitials, the cloud slot, the review prompt and custom
// events; everything else keeps the defaults of SDKBase.
//
// One rewarded video, one interstitial and one purchase are tracked at a time: a new request replaces
// the callbacks of the previous one. The answers are read with the bridge's small JSON.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/sdk/bridge/SDKBase.h"

namespace game {

class DrumvelMobileManger;
class IDrumvelMobileCalls;

class SDKBrimlea : public SDKBase {
public:
    static constexpr long long SuccessCode = 200;
    static constexpr float WarningHeight = 300.f;

    SDKBrimlea();
    explicit SDKBrimlea(std::unique_ptr<IDrumvelMobileCalls> bridge);
    ~SDKBrimlea() override;
    SDKBrimlea(const SDKBrimlea&) = delete;
    SDKBrimlea& operator=(const SDKBrimlea&) = delete;

    // Keeps callBack, starts the platform's SDK, listens for the sign-in, starts purchases (InitPay)
    // and listens for the cloud answers. callBack runs on the first successful sign-in answer, never
    // here.
    void InitBase(Callback callBack) override;
    void DownGameDBInfo(const std::string& name) override;
    void UpLoadGameDBInfo(const std::string& data, const std::string& name) override;
    void InitAds() override;
    int GetSettingPanel() override { return 2; }
    void Pay(const std::string& productId) override;
    void Pay(const std::string& productId, PayCallback buyCallBack) override;
    // A late acknowledgement then goes to the SDK's RecoverBuy.
    void ForgetPayCallBack() override { m_payCallBack = nullptr; }
    // The store's price text; empty (null) when the store has not reported the product.
    std::string GetGoodsPrice(int id) override;
    // With advertisements switched on the platform's answer; with them off always ready.
    bool HasRewardedVideo() override;
    void ShowAds(Callback succeed, LoseCallback lose, const std::string& pos) override;
    // Gated by the rewarded-video test: the bridge has no interstitial query.
    void ShowInterstitialAds(Callback succeed, LoseCallback lose, const std::string& pos) override;
    void LaunchReview() override;
    void CustomEvent(const std::string& enevtID, const SDKLabels& lable, bool isADS) override;
    using SDKBase::CustomEvent;

    // Forwards to the bridge; not part of the platform contract and not used by the game.
    void QueryPurchases(const std::string& skuType);

    // The platform's answers, as the hub raises them.
    void MloginGameEvent(const std::string& text);
    void MOnSkuDetailEvent(const std::string& text);
    void MOnPayResultEvent(const std::string& text);
    void MacknowledgePurchaseEvent(const std::string& text);
    void MOnPurchaseEvent(const std::string& text);
    void MValidateEvent(const std::string& text);
    void MloadGameEvent(const std::string& text);
    void MsaveGameEvent(const std::string& text);
    void MOnRewardedVideoLoadedEvent(const std::string& name);
    void MOnRewardedVideoFailedEvent(const std::string& name, const std::string& reason);
    void MOnRewardedVideoShownEvent(const std::string& name);
    void MOnRewardedVideoReceivedRewardEvent(const std::string& name, const std::string& reward,
                                             float amount);
    void MOnRewardedVideoClosedEvent(const std::string& name);
    void MOnRewardedVideoClickedEvent(const std::string& name);
    void MOnInterstitialFailedEvent(const std::string& first, const std::string& second);
    void MOnInterstitialShownEvent(const std::string& name);
    void MOnInterstitialDismissedEvent(const std::string& name);

    const std::string& BuyProductId() const { return m_BuyProductId; }
    bool HasPayCallBack() const { return static_cast<bool>(m_payCallBack); }

private:
    void InitPay();
    // Connects a handler of this adapter to one of the hub's events; the handler is dropped once the
    // adapter is gone.
    template <class... Args, class F>
    void Listen(engine::Signal<Args...> DrumvelMobileManger::*event, F handler);

    std::map<int, std::string> m_GoodsPrice;
    Callback Succeed;
    LoseCallback Lose;
    Callback InterstitialSuccessed;
    LoseCallback InterstitialLose;
    bool IsPlaySucceed = false;
    std::string m_BuyProductId;
    PayCallback m_payCallBack;
    std::string m_AdsPos;
    Callback m_CallBack;
    std::unique_ptr<IDrumvelMobileCalls> m_Bridge;
    std::vector<std::function<void()>> m_Disconnects;
    std::shared_ptr<SDKBrimlea*> m_Self;
};

} // namespace game
