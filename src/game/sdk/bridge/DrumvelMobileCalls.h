/*
 * Lets static bridge operations be called through an object, so that the code using them can be
 * given a different bridge class. IDrumvelMobileCalls is the interface, and DrumvelMobileCallsOf
 * implements it by passing each call on, unchanged, to the static function of the same name in its
 * template argument. It holds no state of its own. Pause, resume, the debug switch and payment
 * statistics are not part of the interface.
 */
#pragma once
// The bridge operations the shipped adapter makes, as one interface: the adapter runs over the device's
// bridge (DrumvelMobileAndroid) unless it is handed another class with the same static operations.
#include <memory>
#include <string>
#include <vector>

#include "game/core/ISDKCalls.h"

namespace game {

class IDrumvelMobileCalls {
public:
    // Needed so that an implementation can be deleted through a pointer to this interface.
    virtual ~IDrumvelMobileCalls() = default;
    virtual void InitializeSdk() = 0;
    virtual void autoLoadAd() = 0;
    virtual bool _HasRewardedVideo() = 0;
    virtual void _ShowRewardedVideoAd() = 0;
    virtual void _ShowInterstitialAd() = 0;
    virtual void _CustomEvent(const std::string& key, const SDKLabels& lable) = 0;
    virtual void _querySkuDetail(const std::vector<std::string>& skus) = 0;
    virtual void QueryPurchases(const std::string& skuType) = 0;
    virtual void CheckPurchases(const std::string& skuType) = 0;
    virtual void _InternalPay(const std::string& productId, const std::string& actId,
                              const std::string& accountId, const std::string& profileId) = 0;
    virtual void _LoadGame() = 0;
    // Both forms are separate virtual functions, so an implementation has to override the two of
    // them; the same holds for _SavedGame.
    virtual void _LoadGame(const std::string& name) = 0;
    virtual void _SavedGame(const std::string& data) = 0;
    virtual void _SavedGame(const std::string& name, const std::string& data) = 0;
    virtual void launchReview() = 0;
};

// The operations of a bridge class with static operations of these names.
template <class Bridge> class DrumvelMobileCallsOf final : public IDrumvelMobileCalls {
public:
    // The call is bound at compile time, so a bridge class that lacks one of these operations
    // fails to build once an adapter object of it is made.
    void InitializeSdk() override { Bridge::InitializeSdk(); }
    void autoLoadAd() override { Bridge::autoLoadAd(); }
    bool _HasRewardedVideo() override { return Bridge::_HasRewardedVideo(); }
    void _ShowRewardedVideoAd() override { Bridge::_ShowRewardedVideoAd(); }
    void _ShowInterstitialAd() override { Bridge::_ShowInterstitialAd(); }
    void _CustomEvent(const std::string& key, const SDKLabels& lable) override {
        Bridge::_CustomEvent(key, lable);
    }
    void _querySkuDetail(const std::vector<std::string>& skus) override { Bridge::_querySkuDetail(skus); }
    void QueryPurchases(const std::string& skuType) override { Bridge::QueryPurchases(skuType); }
    void CheckPurchases(const std::string& skuType) override { Bridge::CheckPurchases(skuType); }
    void _InternalPay(const std::string& productId, const std::string& actId, const std::string& accountId,
                      const std::string& profileId) override {
        // All four are strings, so an exchanged pair would compile unnoticed; the order must stay
        // that of the interface.
        Bridge::_InternalPay(productId, actId, accountId, profileId);
    }
    void _LoadGame() override { Bridge::_LoadGame(); }
    void _LoadGame(const std::string& name) override { Bridge::_LoadGame(name); }
    void _SavedGame(const std::string& data) override { Bridge::_SavedGame(data); }
    void _SavedGame(const std::string& name, const std::string& data) override {
        Bridge::_SavedGame(name, data);
    }
    void launchReview() override { Bridge::launchReview(); }
};

} // namespace game
