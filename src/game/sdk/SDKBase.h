#pragma once
// What the SDK component asks of a publisher platform. Every operation has a harmless default, so an
// adapter overrides only what its platform offers. A default that does nothing never calls the
// callbacks handed to it.
#include <functional>
#include <string>

#include "game/core/ISDKCalls.h"

namespace game {

class SDKBase {
public:
    virtual ~SDKBase() = default;

    // Whether advertisements are switched on (the install setting); the SDK component sets it.
    bool AdsSwitch = false;

    // Starts the platform; the default has nothing to wait for and calls callBack at once.
    virtual void InitBase(std::function<void()> callBack) {
        if (callBack) callBack();
    }
    // Called every frame by the SDK component.
    virtual void OnUpdate() {}
    // Asks for the cloud-saved game data of the slot `name`.
    virtual void DownGameDBInfo(const std::string& name) { (void)name; }
    // Starts the advertisement module.
    virtual void InitAds() {}
    // Whether purchase pages may be offered.
    virtual bool GetInpSwitch() const { return true; }
    // The store product id of a purchase that finished while the game was not waiting for it; empty
    // when there is none.
    virtual std::string CheckRecover() { return {}; }
    // Forgets the recover record of a product once it has been granted.
    virtual void RemoveRecoverData(const std::string& item) { (void)item; }
    // Whether a rewarded video is ready to be shown.
    virtual bool HasRewardedVideo() { return true; }
    // Shows a rewarded video for the placement: succeed once the reward is earned, lose with the
    // reason when it is not.
    virtual void ShowAds(std::function<void()> succeed, std::function<void(const std::string&)> lose,
                         const std::string& pos) {
        (void)succeed;
        (void)lose;
        (void)pos;
    }
    // Sends a custom analytics event with its labels.
    virtual void CustomEvent(const std::string& eventId, const SDKLabels& labels, bool isAds) {
        (void)eventId;
        (void)labels;
        (void)isAds;
    }
};

} // namespace game
