#pragma once
// Form 218, hero recruitment: the open banners on two tabs with their rate-up heroes, the tickets and
// diamonds held, the free-draw countdown and the free, single and ten-draw buttons. A successful draw
// plays the chest reveal (217), the hero reveal (216) when heroes came, and the reward form (111).
//
// The draw lock (`m_IsClick`) holds the draw buttons from a click until the draw is answered: a
// FAILURE answer, the confirmation's opening, the reward form's closing, and every real open clear it,
// so that a form reopened after an unanswered draw draws again. With no banner open the form warns,
// hides both banner panels, the tabs and the draw buttons, and throws nothing; a tab without a banner
// is ignored.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/relics/VORecruitCardInfo.h"
#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Button;
class Controller;
class GComponent;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class RecruitFormPermanentPanel;
class RecruitFormTimeLimitPanel;
class RecruitFormTabBar;
class RecruitFormTopPanel;
class RecruitFormConsumeItem;

class RecruitForm : public UIFormBase {
public:
    static constexpr const char* NoOpenGroupMessage = "当前没有可招募卡池!";

    RecruitForm();
    RecruitForm(const RecruitForm& other);
    ~RecruitForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void BindFunc() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    void OnBtnDetailClick();
    void OnBtnOneClick();
    void OnBtnTenClick();
    void OnBtnFreeClick();
    void OnTabClick(int index);
    void OnShowRoleDetail(int roleId);
    void OnToShop();

    bool IsClick() const { return m_IsClick; }
    int CurCardIndex() const { return m_CurCardIndex; }
    const std::vector<VORecruitCardInfo>& RecruitCardInfos() const { return m_RecruitCardInfos; }
    uikit::Button* BtnFree() const { return m_BtnFree; }
    uikit::Button* BtnOne() const { return m_BtnOne; }
    uikit::Button* BtnTen() const { return m_BtnTen; }
    uikit::GComponent* FreeTimeCd() const { return m_CptFreeTimeCd; }
    uikit::TextField* FreeTimeCdText() const { return m_TextFreeTimeCd; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void InitData();
    void RefreshCost();
    void RecruitCard(int n);
    void OnRecruitResponse(void* sender, const fw::GameEventArgs& e);
    void OnItemUpdate(void* sender, const fw::GameEventArgs& e);
    void OnOpenUIFormSuccess(void* sender, const fw::GameEventArgs& e);
    void RecruitShow(const std::vector<VOUIItemInfo>& origin, const std::vector<VOUIItemInfo>& fresh);
    void ShowRecruitGetRewardForm(const std::vector<VOUIItemInfo>& origin,
                                  const std::vector<VOUIItemInfo>& fresh);
    // Shows or hides what only an open banner can drive: the banner panels, the tabs, the draw buttons.
    void ShowGroupParts(bool shown);
    const VORecruitCardInfo* ShownCard() const;

    RecruitFormPermanentPanel* m_PermanentPanel = nullptr;
    RecruitFormTimeLimitPanel* m_TimeLimitPanel = nullptr;
    RecruitFormTabBar* m_TabBar = nullptr;
    std::unique_ptr<RecruitFormTabBar> m_TabBarOwned;
    RecruitFormTopPanel* m_TopPanel = nullptr;
    RecruitFormConsumeItem* m_ConsumeItemOne = nullptr;
    RecruitFormConsumeItem* m_ConsumeItemTen = nullptr;
    uikit::TextField* m_TextTenTips = nullptr;
    uikit::Button* m_BtnFree = nullptr;
    uikit::Button* m_BtnOne = nullptr;
    uikit::Button* m_BtnTen = nullptr;
    uikit::Button* m_BtnDetails = nullptr;
    uikit::GComponent* m_CptFreeTimeCd = nullptr;
    uikit::TextField* m_TextFreeTimeCd = nullptr;
    uikit::Controller* m_CtrlMode = nullptr;
    std::vector<uikit::Transition*> transList;
    std::vector<VORecruitCardInfo> m_RecruitCardInfos;
    int m_CurCardIndex = 0;
    bool m_IsClick = false;
    bool m_HasGroup = false;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
