/*
 * Fills three mall entries and wires each to the offer or form it opens. GiftBagPanel::Init binds
 * the children once and hands every GiftBagItem its picture, text and action. Open then subscribes
 * the red dots found by Init and refreshes the controller, and Close withdraws the same tags.
 */
#include "game/shop/ui/GiftBagPanel.h"

#include <utility>

#include "game/core/GameEntry.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetText;

constexpr int SoundGo = 40201;

// The id is captured by value, so the action stays valid after Init returns; GameEntry::UI() is
// read at the click, not when the action is made.
std::function<void()> OpenForm(UIFormId id) {
    return [id] { UIExtension::OpenUIForm(GameEntry::UI(), id); };
}

} // namespace

void GiftBagItem::Init(uikit::GComponent* root, const std::string& name, const std::string& details,
                       std::function<void()> action) {
    if (root == nullptr) return;
    if (auto* loader = At<uikit::Loader>(root, "name"))
        loader->SetUrl(CommonUtilityUI::GetLocalizationImgUrl(name));
    SetText(root, "details", LocalizedText(details));
    // The button and the whole entry get their own copies of this closure, so the entry still
    // reacts when goBtn is missing.
    auto run = [action = std::move(action)] {
        PlayFormSound(SoundGo);
        if (action) action();
    };
    if (auto* go = At<uikit::Button>(root, "goBtn")) {
        go->SetTitle(LocalizedText("text_shop_1_GO"));
        go->SetClick(run);
    }
    root->SetClick(run);
    m_RedTag = root->FindByPath("redTag.effect");
}

void GiftBagItem::SubscribeRedTag(int tag) {
    RedTagBinding::Subscribe(tag, m_RedTag);
}

void GiftBagItem::UnSubscribeRedTag(int tag) {
    RedTagBinding::UnSubscribe(tag);
}

void GiftBagPanel::Init(uikit::GComponent* root) {
    if (root == nullptr) return;
    uikit::GComponent* panel = root->ComponentByPath("panel");
    m_Title.Init(At<uikit::GComponent>(root, "title"), "GiftBag", "#8f5b85");
    m_OpenAni = root->GetTransition("OpenAni");
    m_Ctrl = panel != nullptr ? panel->GetController("AdGift") : nullptr;
    m_Items[0].Init(At<uikit::GComponent>(panel, "gift_0"), "Ad-freegiftpack", "text_shop_1_AdfreeTips",
                    [] { PermanentManager::Instance().OpenUiPermanentAdForm(1); });
    m_Items[1].Init(At<uikit::GComponent>(panel, "gift_1"), "Mainlinebattlepass", "text_shop_1_WarorderTips",
                    OpenForm(UIFormId::BattlePass));
    m_Items[2].Init(At<uikit::GComponent>(panel, "gift_2"), "GrowthFund", "text_shop_1_fundTips",
                    OpenForm(UIFormId::UpFund));
}

// Needs Init first, since the items' red dots are found there. Pair it with Close, which drops the
// subscriptions made here.
void GiftBagPanel::Open() {
    for (size_t i = 0; i < m_Items.size(); ++i)
        m_Items[i].SubscribeRedTag(m_RedTags[i]);
    Refresh();
}

void GiftBagPanel::Refresh() {
    if (m_Ctrl == nullptr) return;
    // Either condition alone gives page 0: a bought gift, or a VIP level of 2 with the gift
    // unbought. Level 1 and unbought gives page 1.
    const bool offer =
        !PermanentManager::Instance().GetIsBuyGift() && !VipManager::Instance().IsVipLevelGreaterThan(1);
    m_Ctrl->SetSelectedIndex(offer ? 1 : 0);
}

void GiftBagPanel::Close() {
    for (size_t i = 0; i < m_Items.size(); ++i)
        m_Items[i].UnSubscribeRedTag(m_RedTags[i]);
}

int GiftBagPanel::AdGiftPage() const {
    return m_Ctrl != nullptr ? m_Ctrl->SelectedIndex() : -1;
}

} // namespace game
