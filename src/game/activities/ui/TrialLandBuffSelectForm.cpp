/*
 * Offers three talent cards, lets the player redraw them against a refresh rule, and gives the
 * chosen talent to RoleTalentManager once or twice. OnInit binds the children and clicks; OnOpen
 * resets the state of the last opening and makes the first draw. A redraw goes from payment
 * through the refresh transition, whose label swaps the cards. A tap on a card copies its talent
 * into m_SelectTalent and opens the confirm panel, where both receive buttons end in Take. Closing
 * then runs the action that was handed over at opening.
 */
#include "game/activities/ui/TrialLandBuffSelectForm.h"

#include "game/activities/ui/TrialLandChildren.h"
#include <memory>
#include <string>

#include "framework/text/Text.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdsTicketManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "tween/Tween.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {

namespace {

using triallandchildren::FirstController;
using triallandchildren::Need;
using triallandchildren::SetPage;
using triallandchildren::SetText;

uikit::Transition* TransitionOf(uikit::GComponent* com, int index) {
    return com != nullptr ? com->TransitionAt(index) : nullptr;
}

// Without a transition the completion action runs at once, so a step that waits for an animation,
// such as closing after a take, still happens when the descriptor lacks it.
void Play(uikit::Transition* transition, std::function<void()> done = nullptr) {
    if (transition != nullptr) {
        transition->Play(std::move(done));
    } else if (done) {
        done();
    }
}

bool HasTicket() {
    return AdsTicketManager::Instance().GetAdsTicketNum() >= 1;
}

bool HasVideo() {
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    return sdk != nullptr && sdk->HasRewardedVideo();
}

// A rewarded advertisement at the placement; without an SDK front the watch fails.
void ShowAds(const char* pos, std::function<void(bool)> done) {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) {
        done(false);
        return;
    }
    sdk->ShowAds([done = std::move(done)](bool success, const std::string&) { done(success); }, pos,
                 TrialLandBuffSelectForm::AdPosId);
}

// Takes the diamonds, or toasts that there are too few.
bool PayDiamonds(int price) {
    // The amount is checked first, so a shortfall gets a toast and no removal is tried. The
    // removal's own result is passed on, and callers may give the goods only on true.
    ItemManager& items = ItemManager::Instance();
    if (!items.IsEnoughItem(ItemIdEnum::Diamond, price)) {
        CommonUtilityUI::FlyUIText(LocalizedText("text_shop_1_insufficient"));
        return false;
    }
    return items.RemoveItem(ItemIdEnum::Diamond, price, TrialLandBuffSelectForm::DiamondReason, true);
}

} // namespace

// ---- Card ----

void TalentCard::OnInit(uikit::Button* button) {
    // The same binding serves the three choice cards and the one on the confirm panel. A null
    // button leaves the card unbound, and Refresh then returns at once.
    m_Root = button;
    if (button == nullptr) return;
    m_TalentQuality = button->ControllerAt(0);
    m_Name = Need<uikit::TextField>(button, "name");
    m_Content = Need<uikit::TextField>(button, "content");
    uikit::GComponent* role = button->ComponentByPath("role");
    m_RoleCtrl = FirstController(role);
    m_RoleIcon = Need<uikit::Loader>(role, "icon.icon");
    m_TalentIcon = Need<uikit::Loader>(button, "icon");
    if (auto* recommend = Need<uikit::Loader>(button, "recommend"))
        recommend->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("talenttuijian"));
    SetText(role, "all", LocalizedText("text_Backpack_All"));
    SetText(role, "random", LocalizedText("text_talent_questionmark"));
}

// Fills the card from one drawn talent. Texts are looked up by id: talent 7 reads
// text_name_talent_7 and text_des_talent_7, the latter with TalentAddition as its argument. A
// missing widget is skipped and the others are still filled.
void TalentCard::Refresh(const VOTalentSelectCardInfo& info) {
    if (m_Root == nullptr) return;
    SetPage(m_TalentQuality, info.TalentQuality);
    if (m_Name != nullptr)
        m_Name->SetText(LocalizedText(fw::Text::Format("text_name_talent_{0}", info.TalentId)));
    if (m_Content != nullptr)
        m_Content->SetText(
            LocalizedText(fw::Text::Format("text_des_talent_{0}", info.TalentId), info.TalentAddition));
    // TeamTarget and RandomTarget are markers rather than heroes, so they are sorted out before
    // the id goes into an icon name. A hero's name gets a fixed 1 at its end: role 12 asks for
    // icon_role_121.
    if (info.TalentRoleId == RoleTalentManager::TeamTarget) {
        SetPage(m_RoleCtrl, RoleAllPage);
    } else if (info.TalentRoleId == RoleTalentManager::RandomTarget) {
        SetPage(m_RoleCtrl, RoleRandomPage);
    } else {
        SetPage(m_RoleCtrl, RoleHeroPage);
        if (m_RoleIcon != nullptr)
            m_RoleIcon->SetUrl(DataTableUtility::UiItemUrl(
                "Icon_Role", fw::Text::Format("icon_role_{0}1", info.TalentRoleId)));
    }
    if (m_TalentIcon != nullptr)
        m_TalentIcon->SetUrl(
            DataTableUtility::UiItemUrl("Icon_Talent", fw::Text::Format("talent_{0}", info.TalentIconId)));
    m_Root->SetData(info);
}

// ---- The form ----

void TrialLandBuffSelectForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_MainPanel = UI->ComponentByPath("main");
    m_ChangeBtn = Need<uikit::Button>(m_MainPanel, "changeBtn");
    if (m_ChangeBtn != nullptr) {
        m_ChangeCtrl = m_ChangeBtn->ControllerAt(0);
        m_ChangePrice = Need<uikit::TextField>(m_ChangeBtn, "diamond");
        SetText(m_ChangeBtn, "free", LocalizedText("text_shop_1_refresh3"));
        SetText(m_ChangeBtn, "refresh", LocalizedText("text_talent_refresh"));
        m_ChangeBtn->SetClick([this] { ChangeBtn(); });
    }
    uikit::GComponent* titles = m_MainPanel != nullptr ? m_MainPanel->ComponentByPath("title") : nullptr;
    uikit::GComponent* cards = m_MainPanel != nullptr ? m_MainPanel->ComponentByPath("itemCom") : nullptr;
    // Child names count from 0 while texts and controller pages count from 1: i = 0 gives title_0,
    // item_0, text_talent_1 and page 1.
    for (int i = 0; i < static_cast<int>(m_Items.size()); ++i) {
        uikit::GComponent* title =
            titles != nullptr ? titles->ComponentByPath(fw::Text::Format("title_{0}", i)) : nullptr;
        SetText(title, "title", LocalizedText(fw::Text::Format("text_talent_{0}", i + 1)));
        SetPage(FirstController(title), i + 1);
        auto* card = Need<uikit::Button>(cards, fw::Text::Format("item_{0}", i));
        m_Items[static_cast<size_t>(i)].OnInit(card);
        // The captured index picks both the card and the entry of TalentList in SelectTalent, so
        // the two must keep the same order.
        if (card != nullptr) card->SetClick([this, i] { SelectTalent(i); });
    }
    m_Tip = m_MainPanel != nullptr ? m_MainPanel->ChildByPath("tip") : nullptr;
    SetText(m_MainPanel, "tip", LocalizedText("text_talent_refreshprompt"));

    m_ConfirmPanel = UI->ComponentByPath("confirmPanel");
    m_ConfirmCtrl = FirstController(m_ConfirmPanel);
    m_TalentConfirmItem.OnInit(Need<uikit::Button>(m_ConfirmPanel, "confirmItem"));
    if (auto* receive = Need<uikit::Button>(m_ConfirmPanel, "confirmBtn.confirmBtn")) {
        receive->SetTitle(LocalizedText("text_talent_receive"));
        receive->SetClick([this] { ReceiveTalent(); });
    }
    m_DoubleBtn = Need<uikit::Button>(m_ConfirmPanel, "doubleBtn");
    if (m_DoubleBtn != nullptr) {
        m_DoubleBtn->SetTitle(LocalizedText("text_talent_X2"));
        m_DoubleCtrl = m_DoubleBtn->ControllerAt(0);
        m_DoublePrice = Need<uikit::TextField>(m_DoubleBtn, "diamond.number");
        m_DoubleBtn->SetClick([this] { DoubleReceiveTalent(); });
    }
    SetText(UI, "title.title", LocalizedText("text_talent_talentchoice"));

    // Transitions are found by position, so their order in the descriptor matters: on the main
    // panel 0 opens, 1 leads to the confirm panel and 2 refreshes.
    m_FormOpen = TransitionOf(UI, 0);
    m_MainOpen = TransitionOf(m_MainPanel, 0);
    m_MainToConfirm = TransitionOf(m_MainPanel, 1);
    m_Refresh = TransitionOf(m_MainPanel, 2);
    m_ConfirmOpen = TransitionOf(m_ConfirmPanel, 0);
    m_ConfirmClose = TransitionOf(m_ConfirmPanel, 1);
    // The new cards are drawn when the transition reaches its label, not when it starts, so the
    // swap falls inside the animation.
    if (m_Refresh != nullptr) m_Refresh->OnLabel("refresh", [this] { RefreshTalent(); });
}

void TrialLandBuffSelectForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    // The pointer form of any_cast gives null for another type, which leaves an empty action
    // instead of throwing.
    const auto* callBack = std::any_cast<std::function<void()>>(&userData);
    m_CallBack = callBack != nullptr ? *callBack : std::function<void()>();
    // Values from an earlier opening must not carry over: a taken flag still set would block the
    // cards, and an old refresh number would start at the wrong entry of the rule.
    m_RefreshNumber = 0;
    m_CanClick = true;
    m_Taken = false;
    OpenMain();
}

void TrialLandBuffSelectForm::OnClose(bool isShutdown, const std::any& userData) {
    FGuiForm::OnClose(isShutdown, userData);
    if (isShutdown) return;
    // The callback goes on with the layer: it runs once per opening, however the form was closed.
    std::function<void()> callBack = std::move(m_CallBack);
    // The member is emptied before the action runs. If the action opens this form again, the new
    // action stored by OnOpen is neither wiped here nor written over the one still running.
    m_CallBack = nullptr;
    if (callBack) callBack();
}

void TrialLandBuffSelectForm::OpenMain() {
    if (m_MainPanel != nullptr) m_MainPanel->SetVisible(true);
    if (m_ConfirmPanel != nullptr) m_ConfirmPanel->SetVisible(false);
    Play(m_FormOpen);
    Play(m_MainOpen);
    m_ViewData =
        TrialLandManager::Instance().ExtractTalentInfo(static_cast<int>(m_Items.size()), m_RefreshNumber);
    RefreshMain();
}

void TrialLandBuffSelectForm::RefreshMain() {
    // A failed draw offers nothing to choose: the layer goes on without a talent.
    if (!m_ViewData || m_ViewData->TalentList.empty()) {
        m_ViewData.reset();
        Close();
        return;
    }
    // The entry at m_RefreshNumber prices the next refresh: negative is an advertisement, zero is
    // free, positive is diamonds. With {0, 20, -1} the first refresh is free, the second costs 20,
    // the third needs an advertisement, and at number 3 the button and the tip are hidden.
    const std::vector<int>& rule = m_ViewData->RefreshRule;
    const bool refreshLeft = m_RefreshNumber < static_cast<int>(rule.size());
    if (refreshLeft) {
        const int price = rule[static_cast<size_t>(m_RefreshNumber)];
        int page = RefreshFree;
        if (price < 0) {
            page = HasTicket() ? RefreshTicket : HasVideo() ? RefreshVideo : RefreshNoVideo;
        } else if (price > 0) {
            if (m_ChangePrice != nullptr) m_ChangePrice->SetText(std::to_string(price));
            page = ItemManager::Instance().IsEnoughItem(ItemIdEnum::Diamond, price) ? RefreshDiamond
                                                                                    : RefreshDiamondShort;
        }
        SetPage(m_ChangeCtrl, page);
    }
    if (m_ChangeBtn != nullptr) m_ChangeBtn->SetVisible(refreshLeft);
    if (m_Tip != nullptr) m_Tip->SetVisible(refreshLeft);
    // The draw may hold fewer talents than there are cards. Spare cards are hidden and not
    // refreshed, which keeps the index inside TalentList.
    for (size_t i = 0; i < m_Items.size(); ++i) {
        TalentCard& card = m_Items[i];
        const bool shown = i < m_ViewData->TalentList.size();
        if (card.Root() != nullptr) card.Root()->SetVisible(shown);
        if (shown) card.Refresh(m_ViewData->TalentList[i]);
    }
}

// Runs from the transition's label, once the refresh is paid for. The number rises before the
// draw, so the draw gets the new count and RefreshMain shows the price of the following refresh.
void TrialLandBuffSelectForm::RefreshTalent() {
    ++m_RefreshNumber;
    m_ViewData =
        TrialLandManager::Instance().ExtractTalentInfo(static_cast<int>(m_Items.size()), m_RefreshNumber);
    RefreshMain();
}

void TrialLandBuffSelectForm::PlayRefresh() {
    // The refresh button works again when the transition has ended, so a second refresh cannot be
    // paid for while the first still plays. The token is tested before any member is touched, as
    // the callback may arrive after the UI is gone.
    Play(m_Refresh, [this, alive = UI->LifeToken()] {
        if (!alive.expired()) m_CanClick = true;
    });
}

void TrialLandBuffSelectForm::ChangeBtn() {
    if (!m_CanClick || !m_ViewData || m_RefreshNumber >= static_cast<int>(m_ViewData->RefreshRule.size()))
        return;
    // Blocked before payment starts, because an advertisement answers later and another tap would
    // start a second one. Success lifts the block at the end of the transition, failure at once.
    m_CanClick = false;
    PlayFormSound(SoundClick);
    const int price = m_ViewData->RefreshRule[static_cast<size_t>(m_RefreshNumber)];
    // A refresh that is not paid for leaves the button to be tried again.
    auto paid = [this, alive = UI->LifeToken()](bool success) {
        if (alive.expired()) return;
        if (success) {
            PlayRefresh();
        } else {
            m_CanClick = true;
        }
    };
    if (price < 0) {
        // A ticket is used if the button showed the ticket page and one is still held; otherwise
        // the advertisement is played directly.
        if (m_ChangeCtrl != nullptr && m_ChangeCtrl->SelectedIndex() == RefreshTicket && HasTicket()) {
            AdsTicketManager::Instance().OpenTicketFormOrJustUse(
                [paid] { ShowAds(RefreshAdPos, paid); }, [paid] { paid(true); }, [paid] { paid(false); });
        } else {
            ShowAds(RefreshAdPos, paid);
        }
    } else if (price > 0) {
        paid(PayDiamonds(price));
    } else {
        paid(true);
    }
}

void TrialLandBuffSelectForm::SelectTalent(int index) {
    if (!m_ViewData || index < 0 || static_cast<size_t>(index) >= m_ViewData->TalentList.size() || m_Taken)
        return;
    PlayFormSound(SoundClick);
    // Kept as a copy, so the confirm panel and Take still refer to the tapped talent even if
    // m_ViewData is drawn anew.
    m_SelectTalent = m_ViewData->TalentList[static_cast<size_t>(index)];
    OpenConfirm(m_Items[static_cast<size_t>(index)].Root());
}

void TrialLandBuffSelectForm::OpenConfirm(uikit::Button* button) {
    if (m_ConfirmPanel == nullptr || !m_ViewData) return;
    m_ConfirmPanel->SetVisible(true);
    SetPage(m_ConfirmCtrl, m_SelectTalent.Double);
    const int rule = m_ViewData->DoubleRule;
    // A rule of 1 or more is a price in diamonds; anything lower means an advertisement, with a
    // ticket preferred to a video.
    SetPage(m_DoubleCtrl, rule >= 1     ? DoubleDiamond
                          : HasTicket() ? DoubleTicket
                          : HasVideo()  ? DoubleVideo
                                        : DoubleNoVideo);
    if (m_DoublePrice != nullptr) m_DoublePrice->SetText(std::to_string(rule));
    m_TalentConfirmItem.Refresh(m_SelectTalent);
    if (uikit::Button* card = m_TalentConfirmItem.Root(); card != nullptr && button != nullptr) {
        // The tapped card's corner is converted into the confirm panel's coordinates, so the
        // confirm card starts over it and slides to (122, 0) in 0.3 seconds. An earlier move is
        // stopped first, or it would go on changing the position set here.
        const engine::Vector2 from = button->ToSpaceOf({0.f, 0.f}, m_ConfirmPanel);
        uikit::UITween::KillTweensOf(*card);
        card->SetXY(from.x, from.y);
        // The battle is paused behind the form: the card moves on real time.
        uikit::UITween::Move(*card, m_OrgPoint, ConfirmCardMoveTime).Clock(tween::Clock::Unscaled);
    }
    Play(m_MainToConfirm);
    Play(m_ConfirmOpen);
}

void TrialLandBuffSelectForm::ReceiveTalent() {
    if (m_Taken) return;
    PlayFormSound(SoundClick);
    Take(1);
}

void TrialLandBuffSelectForm::DoubleReceiveTalent() {
    if (m_Taken || !m_ViewData) return;
    PlayFormSound(SoundClick);
    const int rule = m_ViewData->DoubleRule;
    if (rule >= 1) {
        // A failed payment takes nothing and leaves m_Taken false, so the talent can still be
        // received once.
        if (PayDiamonds(rule)) Take(2);
        return;
    }
    // A watched advertisement doubles the talent; one that fails still gives it once.
    auto watched = [this, alive = UI->LifeToken()](bool success) {
        // m_Taken is not yet set while the advertisement runs. If the plain receive button is used
        // meanwhile, Take turns this later answer away.
        if (!alive.expired()) Take(success ? 2 : 1);
    };
    if (m_DoubleCtrl != nullptr && m_DoubleCtrl->SelectedIndex() == DoubleTicket && HasTicket()) {
        AdsTicketManager::Instance().OpenTicketFormOrJustUse([watched] { ShowAds(DoubleAdPos, watched); },
                                                             [watched] { watched(true); }, {});
    } else {
        ShowAds(DoubleAdPos, watched);
    }
}

void TrialLandBuffSelectForm::Take(int times) {
    if (m_Taken) return;
    // Set before the talent is added, so a further tap or a late answer cannot add it again.
    // Taking it twice means two AddTalent calls with the same id.
    m_Taken = true;
    for (int i = 0; i < times; ++i)
        RoleTalentManager::Instance().AddTalent(m_SelectTalent.TalentId);
    Play(m_ConfirmClose, [this, alive = UI->LifeToken()] {
        if (!alive.expired()) Close();
    });
}

} // namespace game
