#pragma once
// The hero gift-pack forms: each presents one hero (name, class, starting star, description), its pack's
// contents and value tag and, for the three paid packs, a looping hero video. The Rosalia (259), Jarrow
// (271) and Omega (268) packs are first-charge offers bought for money; the Daric pack (263) is earned by
// watched advertisements. A form shows the reward form and closes itself as soon as a purchase of its
// pack's recharge type succeeds. Whether the hero is owned is not asked: an owned hero is granted as
// fragments.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/shop/VOAdVideoGiftData.h"
#include "game/shop/VOMallBaseInfo.h"
#include "game/ui/UIFormBase.h"

namespace engine {
class VideoPlayer;
}

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class RoleGiftFormBase : public UIFormBase {
public:
    RoleGiftFormBase();
    RoleGiftFormBase(const RoleGiftFormBase& other);
    ~RoleGiftFormBase() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    // The video file in the streaming assets (empty: no video) and the hero presented.
    virtual std::string m_VideoUrl() const = 0;
    virtual int m_RoleId() const = 0;
    int GetRoleEffectId() const { return ROLE_EFFECT_ID; }
    void SetRoleEffectId(int id) { ROLE_EFFECT_ID = id; }

    // The recharge button and "BuyButtonArea".
    virtual void BuyGift();
    virtual void Refresh();

    const std::shared_ptr<VOMallBaseInfo>& Pack() const { return m_VOCommodityInfo; }
    engine::VideoPlayer* Video() const { return m_VideoPlayer; }
    uikit::Button* RechargeButton() const { return m_BtnRecharge; }
    uikit::ListView* Rewards() const { return m_RewardList; }
    // The page of "roleInfo"'s first controller and of the star controller; -1 without them.
    int RoleInfoPage() const;
    int StarPage() const;
    size_t OpenAnimationCount() const { return m_OpenAni.size(); }

protected:
    // The opening transitions, the form's own and its children's, as each form lists them.
    void AddOpenAni(uikit::GComponent* com, const char* name);
    void AddFirstAni(uikit::GComponent* com);
    void ShowEffect(const char* graph, int effectId);
    void StopVideo();
    uikit::TextField* Text(const char* path) const;

    engine::VideoPlayer* m_VideoPlayer = nullptr;
    int ROLE_EFFECT_ID = 0;
    std::vector<uikit::Transition*> m_OpenAni;
    uikit::Loader* m_VideoLoader = nullptr;
    uikit::TextField* m_RoleName = nullptr;
    uikit::Controller* m_Star = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    uikit::GComponent* m_RoleInfoPanel = nullptr;
    uikit::Button* m_BtnRecharge = nullptr;
    uikit::TextField* m_TextDiscount = nullptr;
    uikit::TextField* m_TextRoleType = nullptr;
    uikit::TextField* m_TextRoleContent = nullptr;
    std::shared_ptr<VOMallBaseInfo> m_VOCommodityInfo;
    uikit::Controller* m_Control = nullptr;

private:
    void RenderReward(int index, uikit::GObject* item);
    void OnCommodityBuy(void* sender, const fw::GameEventArgs& e);

    GameEventSubscriptions m_Subscriptions;
};

// A hero pack sold for money through the first-charge module.
class RoleFirstChargeGiftForm : public RoleGiftFormBase {
public:
    struct Labels {
        const char* buyPos;
        const char* purName;
        const char* clickName;
    };

    void OnInit(const std::any& userData) override;
    void BuyGift() override;
    void Refresh() override;

    virtual int PackId() const = 0;
    virtual Labels PurchaseLabels() const = 0;
};

class RosaliaGiftForm : public RoleFirstChargeGiftForm {
public:
    static constexpr int PackOffer = 4001;
    static constexpr int LightEffectId = 10057;

    RosaliaGiftForm() { ROLE_EFFECT_ID = 10059; }
    RosaliaGiftForm(const RosaliaGiftForm& other) = default;

    void OnInit(const std::any& userData) override;
    std::string m_VideoUrl() const override { return "RosaliaGift.mp4"; }
    int m_RoleId() const override { return 1010; }
    int PackId() const override { return PackOffer; }
    Labels PurchaseLabels() const override { return {"罗莎莉亚礼包", "罗莎莉亚礼包", "罗莎莉亚礼包按钮"}; }
};

class RoleJarrowGiftForm : public RoleFirstChargeGiftForm {
public:
    static constexpr int PackOffer = 4002;

    RoleJarrowGiftForm() { ROLE_EFFECT_ID = 10067; }
    RoleJarrowGiftForm(const RoleJarrowGiftForm& other) = default;

    void OnInit(const std::any& userData) override;
    std::string m_VideoUrl() const override { return "JarrowGift.mp4"; }
    int m_RoleId() const override { return 1009; }
    int PackId() const override { return PackOffer; }
    Labels PurchaseLabels() const override { return {"主界面傑洛", "角色禮包-傑洛", "杰洛礼包领取按钮"}; }
};

class RoleOmegaGiftForm : public RoleFirstChargeGiftForm {
public:
    static constexpr int PackOffer = 4003;
    static constexpr int ROLE_EFFECT1_ID = 10065;

    RoleOmegaGiftForm() { ROLE_EFFECT_ID = 10064; }
    RoleOmegaGiftForm(const RoleOmegaGiftForm& other) = default;

    void OnInit(const std::any& userData) override;
    std::string m_VideoUrl() const override { return "OmegaGift.mp4"; }
    int m_RoleId() const override { return 1005; }
    int PackId() const override { return PackOffer; }
    Labels PurchaseLabels() const override { return {"欧米伽礼包", "欧米伽礼包", "欧米伽礼包按钮"}; }
};

// The Daric pack, earned by watching advertisements; opened with the gift's VOAdVideoGiftData.
class RoleDaricGiftForm : public RoleGiftFormBase {
public:
    // The recharge button's advertisement pages.
    static constexpr int AdReady = 0;
    static constexpr int AdLoading = 1;

    RoleDaricGiftForm();
    RoleDaricGiftForm(const RoleDaricGiftForm& other);
    ~RoleDaricGiftForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    std::string m_VideoUrl() const override { return ""; }
    int m_RoleId() const override { return 1001; }
    void BuyGift() override;
    void Refresh() override;

    int AdPage() const;
    bool IsListening() const { return m_DaricSubscriptions.IsSubscribed(); }

private:
    void SetAdState(bool hasVideo);
    void OnGiftRefresh(void* sender, const fw::GameEventArgs& e);
    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);

    uikit::TextField* m_TipsText = nullptr;
    uikit::Controller* m_CheckAds = nullptr;
    GameEventSubscriptions m_DaricSubscriptions;
};

} // namespace game
