#pragma once
// The recommended-gift form (253): one page per open offer, with its title, hero, countdown, rewards
// (three, and the rest on a second line), its buy button and its free bonus. Page buttons and dots move
// between the offers; the form refreshes on purchases and on offer changes and closes when none is open.
#include <any>
#include <memory>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/shop/VORecommendGiftData.h"
#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class GComponent;
class GObject;
class ListView;
class TextField;
} // namespace uikit

namespace game {

class RecommendGiftForm : public UIFormBase {
public:
    static constexpr int FreeGiftEffectId = 10051;
    static constexpr int GuideGiftId = 31001;

    RecommendGiftForm();
    RecommendGiftForm(const RecommendGiftForm& other);
    ~RecommendGiftForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    void Refresh();
    // Each countdown text shows the time left of its offer.
    void RefreshTime();
    // Moves by delta pages, kept between the first and the last.
    void MovePage(int delta);

    const std::vector<std::shared_ptr<VORecommendGiftData>>& Data() const { return m_Data; }
    int CurrentPage() const { return m_Page; }
    uikit::ListView* Gifts() const { return m_GListGift; }
    uikit::ListView* Dots() const { return m_GListPage; }
    uikit::Button* LeftButton() const { return m_BtnLeft; }
    uikit::Button* RightButton() const { return m_BtnRight; }
    // The cell showing that offer, or null.
    uikit::GComponent* CellOf(int giftId) const;

private:
    void OnGiftListRender(int index, uikit::GObject* item);
    void RefreshPageState();
    void ShowPage(int page);
    void FreeGiftBtn(const std::shared_ptr<VORecommendGiftData>& data);
    void BuyBtn(const std::shared_ptr<VORecommendGiftData>& data);
    void OnBuyComplet(void* sender, const fw::GameEventArgs& e);
    void OnRefreshEvent(void* sender, const fw::GameEventArgs& e);

    float m_GameTimer = 0.f;
    bool m_TimerOn = false;
    uikit::ListView* m_GListGift = nullptr;
    uikit::ListView* m_GListPage = nullptr;
    uikit::Button* m_BtnLeft = nullptr;
    uikit::Button* m_BtnRight = nullptr;
    std::vector<std::pair<uikit::TextField*, std::shared_ptr<VORecommendGiftData>>> m_TextTiming;
    std::vector<std::shared_ptr<VORecommendGiftData>> m_Data;
    int m_Page = 0;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
