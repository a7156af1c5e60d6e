#pragma once
// Form 111, the shared reward display: the granted entries appear one by one in a list on unscaled
// time, and the form closes only once the last one is shown. On the offer panel the player may double
// the reward or take one extra item, paid by a rewarded advertisement or a ticket (or free with ad
// removal); the granted copies are appended, marked 3, and only they animate. Opened with a
// CommonGetRewardFormData behind a shared pointer, which the form changes in place.
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "game/heroes/CommonGetRewardFormData.h"
#include "game/shop/AdOffer.h"
#include "game/ui/FGuiForm.h"
#include "tween/Sequence.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class PropItem;

// One of the form's two panels (the plain and the offer panel): its open animations, its window with
// the title, the effect, the tips line and the item list, and the reveal of the last refresh.
class CommonGetRewardPanel {
public:
    // The reveal waits this long before its first step.
    static constexpr float RevealDelay = 0.2f;
    // Every this many entries the list scrolls to the entry being revealed.
    static constexpr int ScrollEvery = 11;
    static constexpr float RevealScale = 1.5f;
    static constexpr float RevealScaleTime = 0.1f;
    static constexpr int RevealSound = 10101;
    static constexpr int WindowEffectId = 10017;

    CommonGetRewardPanel();
    virtual ~CommonGetRewardPanel();
    CommonGetRewardPanel(const CommonGetRewardPanel&) = delete;
    CommonGetRewardPanel& operator=(const CommonGetRewardPanel&) = delete;

    virtual void OnInit(uikit::GComponent* root);
    virtual void Refresh(const CommonGetRewardFormData& data, bool doubleAni);

    void PlayOpenAnis();
    // Stops the running reveal, leaving the cells as they are.
    void StopReveal();
    bool IsAniOver() const { return m_IsAniOver; }
    uikit::ListView* ItemList() const { return m_ItemList; }
    uikit::TextField* Tips() const { return m_Tips; }
    // The cells of the last refresh, in list order.
    const std::vector<PropItem*>& Cells() const { return m_Cells; }

private:
    void ShowItems(bool doubleAni);

    std::vector<uikit::Transition*> m_OpenAnis;
    uikit::GComponent* m_Window = nullptr;
    uikit::ListView* m_ItemList = nullptr;
    uikit::TextField* m_Tips = nullptr;
    std::vector<VOUIItemInfo> m_OriginInfos;
    std::optional<std::vector<VOUIItemInfo>> m_NewInfos;
    std::vector<PropItem*> m_Cells;
    bool m_IsAniOver = false;
    tween::Sequence m_Sequence;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class CommonGetRewardForm : public FGuiForm {
public:
    static constexpr int OpenSound = 10100;
    // The advertisement point of both offers.
    static constexpr int AdPosition = 0;
    // Pages of the offer buttons' first controller.
    static constexpr int PageNone = 0;
    static constexpr int PageAdsOrFree = AdOffer::PageAdsOrFree;
    static constexpr int PageTicket = AdOffer::PageTicket;
    static constexpr int PageNoVideo = AdOffer::PageNoVideo;
    // The entry marker of a copy added by doubling or as the extra.
    static constexpr int AddedSituation = 3;

    CommonGetRewardForm();
    CommonGetRewardForm(const CommonGetRewardForm& other);
    ~CommonGetRewardForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnDoubleClick();
    void OnExtraClick();
    // The background and the receive button: closes once the current panel's reveal is over.
    void OnCloseClick();

    // Runs the doubling / the extra grant (what a paid offer runs).
    void Doubling();
    void ExtraReward();

    CommonGetRewardPanel& CurrentPanel() { return *m_CurPanel; }
    const std::shared_ptr<CommonGetRewardFormData>& Data() const { return m_Data; }
    uikit::Button* DoubleButton() const { return m_DoubleBtn; }
    uikit::Button* ExtraButton() const { return m_ExtraBtn; }
    std::string ExtraNumText() const;
    // The page of a button's first controller (-1 without one), and whether its "title.noAds" shows.
    static int ButtonPage(const uikit::Button* button);
    static bool NoAdsShown(const uikit::Button* button);

private:
    void Refresh(bool doubleAni);
    void SetButtonStates();
    void SetButtonState(uikit::Button* button, bool noneLeft);
    // Pays for an offer through the ticket choice (page 2) or a rewarded advertisement, then runs grant.
    void PayThenRun(uikit::Button* button, std::function<void()> grant);
    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);
    void InitOfferButton(uikit::Button* button, const char* titleKey, void (CommonGetRewardForm::*click)());

    CommonGetRewardPanel m_NormalPanel;
    CommonGetRewardPanel m_DoublePanel;
    CommonGetRewardPanel* m_CurPanel = &m_NormalPanel;
    uikit::Controller* m_DoubleCtrl = nullptr;
    uikit::Controller* m_StatuCtrl = nullptr;
    uikit::Button* m_DoubleBtn = nullptr;
    uikit::Button* m_ExtraBtn = nullptr;
    uikit::TextField* m_ExtraNumText = nullptr;
    std::shared_ptr<CommonGetRewardFormData> m_Data = std::make_shared<CommonGetRewardFormData>();
    bool m_Subscribed = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace game
