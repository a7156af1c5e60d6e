/*
 * Runs the chest opening as a chain of transitions: the form's opening, then for a card the box
 * opening, the card's reveal and a running count. The end of one stage starts the next, and a
 * stage whose transition is absent from the layout passes on at once. Three public flags tell
 * OnTap which stage is running and so what a tap cuts short. ShowNextCard fills in the card and
 * stores its count as a function that CardShown runs later, so a card has to be filled in before
 * its reveal ends. Callbacks of transitions and effects hold a weak token and do nothing once the
 * form is destroyed.
 */
#include "game/shop/ui/MallOpenBoxGiftForm.h"

#include <algorithm>

#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRNewWeaponStar.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "tween/Tweens.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;

// Pages of the "type" controller, which picks between the "normal" amount and the "levelUp" bar.
constexpr int PagePlain = 0;
constexpr int PageFragment = 1;
// A count runs 0.15 s per unit and is held between 0.15 s and 1 s: 4 units take 0.6 s, while 7
// would take 1.05 s and are cut to 1 s.
constexpr float SecondsPerCard = 0.15f;
constexpr float LongestCount = 1.f;
// Must match the size of m_Box, which is indexed up to this bound.
constexpr int BoxLoaders = 4;

// Null for a missing component or too few transitions, which the stages below take as "already
// finished".
uikit::Transition* TransitionAt(uikit::GComponent* com, int index) {
    return com != nullptr && index < com->TransitionCount() ? com->TransitionAt(index) : nullptr;
}

bool Playing(const uikit::Transition* t) {
    return t != nullptr && t->IsPlaying();
}

// The star-up cost towards the next star of the fragment's owner (hero id = item id / 10).
int StarLimit(const VOUIItemInfo& card) {
    // Integer division drops the last digit, so item 10012 belongs to hero 1001.
    const int roleId = card.ID / 10;
    NewRoleManager& roles = NewRoleManager::Instance();
    if (card.Type == UIItemTypeEnum::RoleDebris) {
        const DRNewRoleStar* star = roles.GetDrRoleStar(roleId);
        // Without a star row the cost is 0, which ShowNextCard shows as the "max" page and
        // ProgressX as a full bar.
        return star != nullptr ? star->RoleStarCostFirst() : 0;
    }
    const DRNewWeaponStar* star = roles.GetDrWeaponStar(roleId);
    return star != nullptr ? star->WeaponStarCostFirst() : 0;
}

std::string OfLimit(int value, int limit) {
    return std::to_string(value) + "/" + std::to_string(limit);
}

} // namespace

// The bar is moved, not scaled. With 15 of 20 the share is 0.75 and x is 0.25 * -233 = -58.25. The
// share is clamped, so a count above the limit stays at 0, and a limit of 0 gives a full bar
// without dividing by it.
float MallOpenBoxGiftForm::ProgressX(int count, int limit) {
    const float share =
        limit > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(limit), 0.f, 1.f) : 1.f;
    return (1.f - share) * ProgressEmptyX;
}

void MallOpenBoxGiftForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    if (uikit::GObject* bg = UI->FindByPath("bg")) bg->SetClick([this] { OnTap(); });
    uikit::GComponent* main = At<uikit::GComponent>(UI, "mainPanel");
    // Transitions are taken by position, so their order in the layout's mainPanel has to stay as
    // it is here.
    m_FormOpenAnim = TransitionAt(main, 0);
    m_BoxOpenAnim = TransitionAt(main, 1);
    m_CardOpenAnim = TransitionAt(main, 2);
    m_CardHideAnim = TransitionAt(main, 3);
    m_TextOpenAnim0 = TransitionAt(main, 4);
    if (m_BoxOpenAnim != nullptr) {
        std::weak_ptr<bool> alive = m_Alive;
        // This label lets the card start before the box transition has ended; BoxOpened sorts out
        // which of the two signals comes first.
        m_BoxOpenAnim->OnLabel("PlayNextAnim", [this, alive] {
            if (!alive.expired()) BoxOpened();
        });
    }
    if (UIEffectComponent* effects = GameEntry::UIEffect())
        if (auto* graph = At<uikit::GGraph>(main, "effect")) {
            std::weak_ptr<bool> alive = m_Alive;
            // The effect arrives through a callback, so OpenBox checks m_OpenParticle before
            // playing it and opens the box without particles if there are none.
            effects->ShowUIEffect(OpenEffectId, *graph, [this, alive](engine::GameObject* effect) {
                if (alive.expired() || effect == nullptr) return;
                m_OpenParticle = effect->GetComponent<engine::ParticleSystem>();
            });
        }
    for (int i = 0; i < BoxLoaders; ++i)
        m_Box[i] = At<uikit::Loader>(main, "box_" + std::to_string(i));
    m_BoxAmount = At<uikit::TextField>(main, "boxAmount");
    m_ItemIcon = At<uikit::Loader>(main, "item.icon");
    m_ItemName = At<uikit::TextField>(main, "itemName");
    m_ItemAmount = At<uikit::TextField>(main, "itemAmount");
    if (auto* have = At<uikit::GComponent>(main, "haveAmount")) {
        m_ItemType = have->GetController("type");
        if (auto* normal = At<uikit::GComponent>(have, "normal")) {
            m_NormalIcon = At<uikit::Loader>(normal, "icon");
            m_NormalAmount = At<uikit::TextField>(normal, "amount");
            m_TextOpenAnim1 = TransitionAt(normal, 0);
        }
        if (auto* levelUp = At<uikit::GComponent>(have, "levelUp")) {
            m_CtrlMax = levelUp->GetController("max");
            m_Progress = levelUp->FindByPath("progress.normal");
            m_MaxAmount = At<uikit::TextField>(levelUp, "amount");
            m_Tip = At<uikit::TextField>(levelUp, "tip");
            m_TextOpenAnim2 = TransitionAt(levelUp, 0);
        }
    }
    if (m_Tip != nullptr) m_Tip->SetText(LocalizedText("text_shop_1_RisingTips"));
}

void MallOpenBoxGiftForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    // The pointer form of any_cast gives null instead of throwing when the user data has another
    // type; the form then opens with no cards.
    const auto* data = std::any_cast<VOMallOpenBoxGiftForm>(&userData);
    m_ViewData = data != nullptr ? *data : VOMallOpenBoxGiftForm{};
    // NAME has three entries, so a position outside 0 to 2 takes the nearest colour.
    const int colour = std::clamp(m_ViewData.BoxIndex, 0, 2);
    for (int i = 0; i < BoxLoaders; ++i)
        if (m_Box[i] != nullptr)
            m_Box[i]->SetUrl("ui://Ui_MallOpenBoxGift/box_" + std::string(NAME[colour]) + std::to_string(i));
    // A copy, because ShowNextCard removes cards from it while m_ViewData.Reward must stay whole
    // for the reward form at the end.
    m_Reward = m_ViewData.Reward ? m_ViewData.Reward->OriginUIItemInfos : std::vector<VOUIItemInfo>{};
    if (m_BoxAmount != nullptr) m_BoxAmount->SetText(std::to_string(m_Reward.size()));
    // The form may have been closed in mid-stage, so flags left from the previous opening are
    // cleared before the first stage starts.
    FormOpenAnimPlaying = BoxOpenAnimPlaying = CardOpenAnimPlaying = false;
    PlayFormOpenAnim();
    PlayFormSound(SoundOpen);
}

void MallOpenBoxGiftForm::OnClose(bool isShutdown, const std::any& userData) {
    // The tweens write to this form's texts and bar, so they end with the page.
    m_TextTween.Kill();
    m_BarTween.Kill();
    FGuiForm::OnClose(isShutdown, userData);
}

void MallOpenBoxGiftForm::PlayFormOpenAnim() {
    FormOpenAnimPlaying = true;
    std::weak_ptr<bool> alive = m_Alive;
    auto done = [this, alive] {
        if (alive.expired()) return;
        // The card is filled in before the box opens: with no transitions in the layout OpenBox
        // runs straight through to CardShown, which needs this card's count function.
        ShowNextCard();
        OpenBox();
    };
    if (m_FormOpenAnim != nullptr)
        m_FormOpenAnim->Play(done);
    else
        done();
}

void MallOpenBoxGiftForm::ShowNextCard() {
    if (m_Reward.empty()) return;
    // Copied before the erase, which would leave a reference to the front element pointing at
    // something else.
    const VOUIItemInfo card = m_Reward.front();
    m_Reward.erase(m_Reward.begin());
    if (m_BoxAmount != nullptr) m_BoxAmount->SetText(std::to_string(m_Reward.size()));
    if (m_ItemIcon != nullptr) m_ItemIcon->SetUrl(card.Icon);
    if (m_ItemName != nullptr) m_ItemName->SetText(card.ItemName);
    if (m_ItemAmount != nullptr) m_ItemAmount->SetText("x" + std::to_string(card.Number()));
    // The cards are granted already: the count runs up to what is held less the cards still to come.
    const int held = ItemManager::Instance().GetItemNum(card.ID);
    int later = 0;
    for (const VOUIItemInfo& next : m_Reward)
        if (next.ID == card.ID) later += next.Number();
    // Holding 50 after drawing 10, 10 and 5 of one item, the first card runs 25 to 35 (50 - 15 -
    // 10), the second 35 to 45 and the third 45 to 50, so the counts join up.
    m_Counts = {held - later - card.Number(), held - later, 0};
    const float time =
        std::clamp(static_cast<float>(card.Number()) * SecondsPerCard, SecondsPerCard, LongestCount);
    const int start = m_Counts.start;
    const int end = m_Counts.end;
    std::weak_ptr<bool> alive = m_Alive;
    if (card.Type == UIItemTypeEnum::RoleDebris || card.Type == UIItemTypeEnum::WeaponDebris) {
        if (m_ItemType != nullptr) m_ItemType->SetSelectedIndex(PageFragment);
        const int limit = StarLimit(card);
        m_Counts.limit = limit;
        if (m_CtrlMax != nullptr) m_CtrlMax->SetSelectedIndex(end >= limit ? 1 : 0);
        if (m_MaxAmount != nullptr) m_MaxAmount->SetText(OfLimit(start, limit));
        if (m_Progress != nullptr) m_Progress->SetXY(ProgressX(start, limit), m_Progress->Y());
        // The numbers are captured by value, so the stored function keeps this card's range until
        // CardShown runs it.
        m_PlayTextAnimFunc = [this, alive, start, end, limit, time] {
            if (alive.expired()) return;
            m_Shown = start;
            m_TextTween = tween::To([this] { return m_Shown; },
                                    [this, alive, limit](int value) {
                                        if (alive.expired()) return;
                                        m_Shown = value;
                                        if (m_MaxAmount != nullptr)
                                            m_MaxAmount->SetText(OfLimit(value, limit));
                                        PlayTextAnims();
                                    },
                                    end, time);
            if (m_Progress != nullptr)
                m_BarTween = UIExtension::TweenMoveX(*m_Progress, ProgressX(end, limit), time);
        };
        return;
    }
    if (m_ItemType != nullptr) m_ItemType->SetSelectedIndex(PagePlain);
    if (m_NormalIcon != nullptr) m_NormalIcon->SetUrl("ui://CommonRes/c_icon_" + std::to_string(card.ID));
    if (m_NormalAmount != nullptr) m_NormalAmount->SetText(std::to_string(start));
    m_PlayTextAnimFunc = [this, alive, start, end, time] {
        if (alive.expired()) return;
        m_Shown = start;
        m_TextTween = tween::To([this] { return m_Shown; },
                                [this, alive](int value) {
                                    if (alive.expired()) return;
                                    m_Shown = value;
                                    if (m_NormalAmount != nullptr)
                                        m_NormalAmount->SetText(std::to_string(value));
                                    PlayTextAnims();
                                },
                                end, time);
    };
}

void MallOpenBoxGiftForm::PlayTextAnims() {
    // Called on each value the count passes through; while the first text animation is still
    // running a new value doesn't restart the set.
    if (Playing(m_TextOpenAnim0)) return;
    for (uikit::Transition* t : {m_TextOpenAnim0, m_TextOpenAnim1, m_TextOpenAnim2})
        if (t != nullptr) t->Play();
}

void MallOpenBoxGiftForm::OpenBox() {
    FormOpenAnimPlaying = false;
    BoxOpenAnimPlaying = true;
    if (engine::ParticleSystem* particles = m_OpenParticle.Get()) particles->Play();
    if (m_BoxOpenAnim == nullptr) {
        OpenCard();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    m_BoxOpenAnim->Play([this, alive] {
        if (!alive.expired()) BoxOpened();
    });
}

// In a full run both the label and the transition's end arrive here. OpenCard clears the flag, so
// the second arrival does nothing.
void MallOpenBoxGiftForm::BoxOpened() {
    // The label starts the card; a box opening stopped before its label starts it at its end.
    if (BoxOpenAnimPlaying) OpenCard();
}

void MallOpenBoxGiftForm::OpenCard() {
    BoxOpenAnimPlaying = false;
    CardOpenAnimPlaying = true;
    std::weak_ptr<bool> alive = m_Alive;
    auto shown = [this, alive] {
        if (!alive.expired()) CardShown();
    };
    if (m_CardOpenAnim != nullptr)
        m_CardOpenAnim->Play(shown);
    else
        shown();
}

void MallOpenBoxGiftForm::CardShown() {
    CardOpenAnimPlaying = false;
    // An earlier card's count may still be running; two tweens writing m_Shown and the same text
    // would fight over them.
    if (m_TextTween.IsActive()) m_TextTween.Kill();
    if (m_BarTween.IsActive()) m_BarTween.Kill();
    if (m_PlayTextAnimFunc) m_PlayTextAnimFunc();
}

void MallOpenBoxGiftForm::HideCard() {
    if (m_Reward.empty()) {
        // The reward form is asked for before this one closes, and is left out when the opening
        // carried no reward.
        if (m_ViewData.Reward) CommonUtilityUI::ShowGetReward(m_ViewData.Reward);
        Close();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    auto next = [this, alive] {
        if (!alive.expired()) ShowNextCard();
    };
    if (m_CardHideAnim != nullptr)
        m_CardHideAnim->Play(next);
    else
        next();
    // Doesn't wait for the hide transition: the old card leaves while the box opens again, and
    // ShowNextCard swaps the content once the card is hidden.
    OpenBox();
}

void MallOpenBoxGiftForm::OnTap() {
    PlayFormSound(SoundOpen);
    // The opening of the form can't be cut short; such a tap just makes its sound.
    if (FormOpenAnimPlaying) return;
    if (BoxOpenAnimPlaying) {
        // The order matters. Finishing the box starts the card's reveal, finishing the hide fills
        // in the next card, and finishing the reveal then starts the count with that card's
        // numbers. Playing is asked anew at each turn, so the reveal started by the first stop is
        // caught too.
        for (uikit::Transition* t : {m_BoxOpenAnim, m_CardHideAnim, m_CardOpenAnim})
            if (Playing(t)) t->Stop(true, true);
        return;
    }
    // Finishing the reveal runs CardShown, and the same tap then moves on to the next card or to
    // the closing.
    if (CardOpenAnimPlaying && Playing(m_CardOpenAnim)) m_CardOpenAnim->Stop(true, true);
    HideCard();
}

} // namespace game
