#pragma once
// Form 269, the chest opening: the chest of the opened colour, then the drawn cards one by one. Each
// card's count runs from what the player held before it to what they hold with it; a hero or weapon
// fragment fills a bar towards its next star. A tap skips the running stage; after the last card the
// common reward form opens with the opening's reward (the extra-draw panel) and this form closes.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/ui/FGuiForm.h"
#include "tween/Tween.h"

namespace uikit {
class Controller;
class GObject;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

// What the chest opening shows: the chest's position (its colour) and the reward of the opening.
class VOMallOpenBoxGiftForm {
public:
    int BoxIndex = 0;
    std::shared_ptr<CommonGetRewardFormData> Reward;
};

class MallOpenBoxGiftForm : public FGuiForm {
public:
    static constexpr const char* NAME[3] = {"Green", "Blue", "Gold"};
    static constexpr int OpenEffectId = 10066;
    static constexpr int SoundOpen = 70205;
    // The bar's x when empty; full at 0.
    static constexpr float ProgressEmptyX = -233.f;

    MallOpenBoxGiftForm() = default;
    MallOpenBoxGiftForm(const MallOpenBoxGiftForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // A tap on the background.
    void OnTap();

    // The counts of the card on show: from, to and the star-up cost (0 for a plain item).
    struct Counts {
        int start = 0;
        int end = 0;
        int limit = 0;
    };
    const Counts& Current() const { return m_Counts; }
    int CardsLeft() const { return static_cast<int>(m_Reward.size()); }
    bool FormOpenAnimPlaying = false;
    bool BoxOpenAnimPlaying = false;
    bool CardOpenAnimPlaying = false;
    // The bar's x for that count of the limit.
    static float ProgressX(int count, int limit);

private:
    void PlayFormOpenAnim();
    void ShowNextCard();
    void OpenBox();
    void BoxOpened();
    void OpenCard();
    void CardShown();
    void HideCard();
    void PlayTextAnims();

    uikit::Transition* m_FormOpenAnim = nullptr;
    uikit::Transition* m_BoxOpenAnim = nullptr;
    uikit::Transition* m_CardOpenAnim = nullptr;
    uikit::Transition* m_CardHideAnim = nullptr;
    uikit::Transition* m_TextOpenAnim0 = nullptr;
    uikit::Transition* m_TextOpenAnim1 = nullptr;
    uikit::Transition* m_TextOpenAnim2 = nullptr;
    engine::Ref<engine::ParticleSystem> m_OpenParticle;
    uikit::Loader* m_Box[4] = {};
    uikit::TextField* m_BoxAmount = nullptr;
    uikit::Loader* m_ItemIcon = nullptr;
    uikit::TextField* m_ItemName = nullptr;
    uikit::TextField* m_ItemAmount = nullptr;
    uikit::Controller* m_ItemType = nullptr;
    uikit::Loader* m_NormalIcon = nullptr;
    uikit::TextField* m_NormalAmount = nullptr;
    uikit::Controller* m_CtrlMax = nullptr;
    uikit::GObject* m_Progress = nullptr;
    uikit::TextField* m_MaxAmount = nullptr;
    uikit::TextField* m_Tip = nullptr;
    std::function<void()> m_PlayTextAnimFunc;
    tween::Tween m_TextTween;
    tween::Tween m_BarTween;
    VOMallOpenBoxGiftForm m_ViewData;
    std::vector<VOUIItemInfo> m_Reward;
    Counts m_Counts;
    int m_Shown = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace game
