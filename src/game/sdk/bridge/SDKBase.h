#pragma once
// What the SDK component asks of a publisher platform. Every operation has a harmless default, so an
// adapter overrides only what its platform offers. A default that does nothing never calls the
// callbacks handed to it. The operations are in the platform contract's order.
#include <functional>
#include <string>

#include "game/core/ISDKCalls.h"

namespace game {

class SDKBase {
public:
    using Callback = std::function<void()>;
    using LoseCallback = std::function<void(const std::string&)>;
    using PayCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~SDKBase() = default;

    // Starts the platform; the default has nothing to wait for and calls callBack at once.
    virtual void InitBase(Callback callBack) {
        if (callBack) callBack();
    }
    // Called every frame by the SDK component.
    virtual void OnUpdate() {}
    virtual void LoadGameDBInfo() {}
    // Asks for the cloud-saved game data of the slot `name` (the default slot when empty).
    virtual void DownGameDBInfo(const std::string& name) { (void)name; }
    // Uploads the game data to the slot `name` (the default slot when empty).
    virtual void UpLoadGameDBInfo(const std::string& data, const std::string& name) {
        (void)data;
        (void)name;
    }
    virtual void UpLoadGameDBInfoCallBack() {}
    // Starts the advertisement module.
    virtual void InitAds() {}
    // Whether purchase pages may be offered.
    virtual bool GetInpSwitch() { return true; }
    virtual void ProblemFeedback() {}
    virtual void PrivacyPolicy() {}
    virtual void UserAgreement() {}
    virtual void MoreGame() {}
    // Which variant of the settings page the settings form shows.
    virtual int GetSettingPanel() { return 0; }
    virtual void PayNoAds() {}
    virtual void PreferentialBuyNoAds() {}
    virtual void DiscountBuyNoAds() {}
    virtual void FirstFlushBuy() {}
    // Buys the store product `productId` (a prefixed store identifier).
    virtual void Pay(const std::string& productId) { (void)productId; }
    virtual void Pay(const std::string& productId, PayCallback buyCallBack) {
        (void)productId;
        (void)buyCallBack;
    }
    // Drops the pending purchase's callback: its result, should it still come, is then handled as a
    // purchase made outside a pending one.
    virtual void ForgetPayCallBack() {}
    // The store's price text of a product number; empty when the store has not reported one.
    virtual std::string GetGoodsPrice(int id) {
        (void)id;
        return {};
    }
    // The store product id of a purchase that finished while the game was not waiting for it; empty
    // when there is none.
    virtual std::string CheckRecover() { return {}; }
    // Forgets the recover record of a product once it has been granted.
    virtual void RemoveRecoverData(const std::string& item) { (void)item; }
    virtual std::string GetCurrencyCode() { return {}; }
    // Whether a rewarded video is ready to be shown.
    virtual bool HasRewardedVideo() { return true; }
    // Shows a rewarded video for the placement: succeed once the reward is earned, lose with the
    // reason when it is not.
    virtual void ShowAds(Callback succeed, LoseCallback lose, const std::string& pos) {
        (void)succeed;
        (void)lose;
        (void)pos;
    }
    virtual void ShowInterstitialAds(Callback succeed, LoseCallback lose, const std::string& pos) {
        (void)succeed;
        (void)lose;
        (void)pos;
    }
    // The in-app review prompt.
    virtual void LaunchReview() {}
    // An adapter without a review callback of its own hands the request over and answers at once, so
    // the caller's finish always runs.
    virtual void LaunchReview(std::function<void(bool)> callBack) {
        LaunchReview();
        if (callBack) callBack(true);
    }
    // Sends a custom analytics event with its labels.
    virtual void CustomEvent(const std::string& enevtID, const SDKLabels& lable, bool isADS) {
        (void)enevtID;
        (void)lable;
        (void)isADS;
    }
    virtual void CustomEvent(const std::string& enevtID, const SDKObjectLabels& lable, bool isADS) {
        (void)enevtID;
        (void)lable;
        (void)isADS;
    }
    virtual void CustomEvent(const std::string& eventID) { (void)eventID; }
    virtual void LoadRewardedVideoAd() {}
};

// An adapter that keeps every default: the platform of a run without one.
class SDKDevelop : public SDKBase {};

} // namespace game
