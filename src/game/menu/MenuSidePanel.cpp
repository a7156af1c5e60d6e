/*
 * Fills a foldable side panel of entry buttons: one entry becomes the head button, the rest become
 * rows of a list. Init finds the widgets and has to come first; Open and Refresh then take the
 * entries, pick the head, fill the buttons through SetBtnData and bind their red dots. SetUnFold
 * sizes the list from the entries left after the head is taken out. The red tag ids subscribed
 * here are remembered, so that Refresh and Close can release them.
 */
#include "game/menu/MenuSidePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/UIEffectComponent.h"
#include "game/heroes/FuncitonBtnEnum.h"
#include "game/shop/VaultManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagBinding.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/UITween.h"

namespace game {

namespace {

// The entries whose buttons the guide and the level-up tips find, by picture.
struct GuideEntry {
    const char* icon;
    FuncitonBtnEnum function;
};
// SetBtnData compares an entry's icon with these names; a match files its button under the
// function, from where GetFunctionBtn hands it out.
constexpr GuideEntry GuideEntries[] = {
    {"main_Icon_renwu", FuncitonBtnEnum::Task},
    {"main_Icon_qiandao", FuncitonBtnEnum::Signin},
    {"main_Icon_shouchong", FuncitonBtnEnum::DaisyGift},
    {"main_btn_growthfund", FuncitonBtnEnum::Fund},
    {"main_Icon_Skip-ADS", FuncitonBtnEnum::RemoveAd},
    {"main_Icon_yueka", FuncitonBtnEnum::SuperCard},
    {"main_Icon_heroGift", FuncitonBtnEnum::HeroPackage},
    {"main_btn_7dayads", FuncitonBtnEnum::SevenDayAds},
    {"main_Icon_zhanlin", FuncitonBtnEnum::BattlePass},
    {"main_btn_vault", FuncitonBtnEnum::Vault},
    {"main_Btn_LBP", FuncitonBtnEnum::LushBenefitPackage},
};

constexpr const char* GiftButtonName = "Gift";
constexpr const char* HeadButtonName = "first";
constexpr const char* DaricGiftIcon = "main_Icon_DaricGift";
constexpr const char* RecommendGiftIcon = "main_Icon_liwu";
constexpr const char* VipIcon = "main_Icon_vip";
constexpr const char* VaultIcon = "main_btn_vault";

// Gives null for a missing parent, a missing child or a child of another type, so callers need a
// single null check.
template <class T> T* At(uikit::GComponent* com, const char* path) {
    return com != nullptr ? dynamic_cast<T*>(com->ChildByPath(path)) : nullptr;
}

void Show(uikit::GObject* obj, bool visible) {
    if (obj != nullptr) obj->SetVisible(visible);
}

} // namespace

// The renderer and click handlers set here capture this, so the panel has to outlive their use by
// the widgets.
void MenuSidePanel::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    m_BtnHead = At<uikit::Button>(root, "first");
    m_GListBtn = At<uikit::ListView>(root, "itemList");
    m_BtnUnfold = At<uikit::Button>(root, "unfoldBtn");
    m_CtrlNum = root->GetController("num");
    if (m_GListBtn != nullptr)
        m_GListBtn->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRenderer(index, item); });
    // The unfold button is a check button: a click turns its selected state, which the list follows.
    if (m_BtnUnfold != nullptr)
        m_BtnUnfold->SetClick([this] {
            m_BtnUnfold->SetSelected(!m_BtnUnfold->Selected());
            SetUnFold(m_BtnUnfold->Selected(), true);
        });
    SetBtnEffect(m_BtnHead);
    Show(m_BtnHead, false);
}

void MenuSidePanel::Open(std::vector<VoMenuSidePanelInfo> data, bool isUnFold) {
    m_IsOpen = true;
    // Cleared before Refresh, which files the new buttons through SetBtnData.
    m_GuideBtns.clear();
    Refresh(std::move(data));
    Show(m_BtnHead, true);
    // Comes after Refresh because the unfolded height depends on the number of list entries, which
    // is known only once the head is taken out.
    SetUnFold(isUnFold, false);
    if (m_BtnUnfold != nullptr) m_BtnUnfold->SetSelected(isUnFold);
}

void MenuSidePanel::Refresh(std::vector<VoMenuSidePanelInfo> data) {
    // Released first, while m_RedTagIds still holds the ids of the old entries.
    UnSubscribeRedTags();
    m_ViewData = std::move(data);
    m_HeadData.clear();
    // These point into buttons filled from the old data; SetBtnData sets them again only if a
    // matching entry is present.
    m_GTextGiftRefreshTitle = nullptr;
    m_GTextVaultEndTitle = nullptr;
    m_GTextVaultNumTitle = nullptr;
    m_VaultBg = nullptr;
    // With no entries there is no head to pick, and std::prev of end below would be invalid.
    if (m_ViewData.empty()) {
        Show(m_Root, false);
        return;
    }
    Show(m_Root, true);
    // The head: the last gift pack, else the last entry.
    auto head = std::find_if(m_ViewData.rbegin(), m_ViewData.rend(),
                             [](const VoMenuSidePanelInfo& e) { return e.isShowEff; });
    // A reverse iterator's base is one past its element, hence the std::prev. With entries A, B,
    // C, D where B and C have isShowEff, the search stops at C and base is D, so C becomes the
    // head and the list keeps A, B, D. With no such entry, D is the head.
    const auto at = head != m_ViewData.rend() ? std::prev(head.base()) : std::prev(m_ViewData.end());
    // Moved out before the erase, which destroys the element and makes the iterator invalid.
    m_HeadData.push_back(std::move(*at));
    m_ViewData.erase(at);
    if (m_CtrlNum != nullptr) m_CtrlNum->SetSelectedIndex(m_ViewData.empty() ? 0 : 1);
    if (m_BtnHead != nullptr) SetBtnData(m_BtnHead, m_HeadData.front());
    if (m_GListBtn != nullptr) m_GListBtn->SetItemCount(static_cast<int>(m_ViewData.size()));
    // Comes after the list is given its count, as the dots are looked up on the list's children.
    SubscribeRedTags();
}

void MenuSidePanel::SubscribeRedTags() {
    const auto bind = [this](const VoMenuSidePanelInfo& entry, uikit::GObject* button) {
        auto* dot = At<uikit::GObject>(button != nullptr ? button->AsCom() : nullptr, "redTag.effect");
        // Id 0 means the entry has no red tag, so its dot is hidden instead of bound; a reused
        // button could still show one.
        if (entry.RedTagId != 0) {
            RedTagBinding::Subscribe(entry.RedTagId, dot);
            m_RedTagIds.push_back(entry.RedTagId);
        } else {
            Show(dot, false);
        }
    };
    if (!m_HeadData.empty()) bind(m_HeadData.front(), m_BtnHead);
    // A row without a child is still bound, with a null button and so a null dot.
    for (size_t i = 0; i < m_ViewData.size(); ++i)
        bind(m_ViewData[i], m_GListBtn != nullptr && static_cast<int>(i) < m_GListBtn->ChildCount()
                                ? m_GListBtn->ChildAt(static_cast<int>(i))
                                : nullptr);
}

void MenuSidePanel::UnSubscribeRedTags() {
    for (int id : m_RedTagIds)
        RedTagBinding::UnSubscribe(id);
    // Emptying the list makes a repeated call do nothing, as when Close is followed by Open.
    m_RedTagIds.clear();
}

void MenuSidePanel::OnItemRenderer(int index, uikit::GObject* item) {
    auto* btn = dynamic_cast<uikit::Button*>(item);
    if (btn == nullptr || index < 0 || index >= static_cast<int>(m_ViewData.size())) return;
    const VoMenuSidePanelInfo& data = m_ViewData[static_cast<size_t>(index)];
    // The name has to be set before SetBtnEffect, which decides by name whether the button glows.
    btn->SetName(data.isShowEff ? GiftButtonName : data.Icon);
    SetBtnEffect(btn);
    SetBtnData(btn, data);
}

void MenuSidePanel::SetBtnEffect(uikit::Button* btn) {
    if (btn == nullptr) return;
    const std::string& name = btn->Name();
    if (name != GiftButtonName && name != HeadButtonName && name != DaricGiftIcon) return;
    // Renamed once started, so a button object glows once however often it is filled.
    auto* effect = dynamic_cast<uikit::GGraph*>(btn->Child("effect1"));
    if (effect == nullptr) return;
    effect->SetName("effect");
    if (UIEffectComponent* effects = GameEntry::UIEffect())
        effects->ShowUIEffect(m_BtnEffect1, *effect, nullptr);
    if (btn == m_BtnHead) firstEff = effect;
}

// Buttons are refilled with other entries, so each optional part is set or hidden explicitly;
// otherwise the previous entry's texts or click would remain.
void MenuSidePanel::SetBtnData(uikit::Button* btn, const VoMenuSidePanelInfo& data) {
    for (const GuideEntry& entry : GuideEntries)
        if (data.Icon == entry.icon) m_GuideBtns[entry.function] = btn;
    if (auto* loader = At<uikit::Loader>(btn, "icon"))
        loader->SetUrl(CommonUtilityUI::GetLocalizationImgUrl(data.Icon));
    // Hidden for every entry first; the vault branch at the end shows it again.
    Show(btn->Child("icon1"), false);
    if (data.BtnCallBack)
        btn->SetClick(data.BtnCallBack);
    else
        btn->ClearClick();
    if (uikit::Controller* first = btn->ControllerAt(0)) first->SetSelectedIndex(data.ShowEffect ? 1 : 0);
    auto* name = At<uikit::TextField>(btn, "name");
    if (name != nullptr) {
        name->SetVisible(!data.Name.empty());
        if (!data.Name.empty()) name->SetText(LocalizedText(data.Name));
    }
    auto* title = At<uikit::TextField>(btn, "title");
    if (data.Icon == RecommendGiftIcon) {
        m_GTextGiftRefreshTitle = title;
        Show(title, true);
    } else {
        Show(title, false);
    }
    auto* vip = At<uikit::TextField>(btn, "VipTxt");
    if (data.Icon == VipIcon && vip != nullptr) {
        vip->SetVisible(true);
        vip->SetText(fw::Text::Format("VIP{0}", VipManager::Instance().GetPlayerCurrentVipGrade()));
    } else {
        Show(vip, false);
    }
    auto* number = At<uikit::TextField>(btn, "title1");
    auto* vaultBg = At<uikit::Image>(btn, "vaultBg");
    if (data.Icon != VaultIcon) {
        Show(vaultBg, false);
        Show(number, false);
        return;
    }
    m_GTextVaultNumTitle = number;
    m_VaultBg = vaultBg;
    icon = At<uikit::Image>(btn, "icon1");
    Show(number, true);
    Show(vaultBg, true);
    Show(icon, true);
    VaultManager& vault = VaultManager::Instance();
    // A full vault shows the finished text in the number field and blanks the name set above. Its
    // title, hidden earlier as for other icons, is shown again but empty, and m_GTextVaultEndTitle
    // keeps it. Otherwise the number is the current diamond count and that pointer is null.
    if (vault.IsCurrentVaultFull()) {
        m_GTextVaultEndTitle = title;
        if (title != nullptr) {
            title->SetVisible(true);
            title->SetText("");
        }
        if (number != nullptr) number->SetText(LocalizedText("text_safeMain_Finish"));
        if (name != nullptr) name->SetText("");
    } else {
        m_GTextVaultEndTitle = nullptr;
        if (number != nullptr) number->SetText(std::to_string(vault.GetCurrentDiamondNum()));
    }
}

void MenuSidePanel::SetUnFold(bool isOpen, bool ani) {
    m_IsUnfold = isOpen;
    if (m_GListBtn == nullptr) return;
    m_GListBtn->SetVisible(isOpen);
    // Three list entries give 3 * ItemHeight; folded gives 0. The head is not counted.
    const float height = isOpen ? static_cast<float>(m_ViewData.size()) * ItemHeight : 0.f;
    // A running height tween would go on changing the list and overwrite the height set below.
    uikit::UITween::KillTweensOf(*m_GListBtn);
    if (ani)
        uikit::UITween::Height(*m_GListBtn, height, FoldSeconds);
    else
        m_GListBtn->SetSize(m_GListBtn->Width(), height);
}

void MenuSidePanel::Close() {
    m_IsOpen = false;
    UnSubscribeRedTags();
    m_GuideBtns.clear();
}

// Merges into the caller's map: entries for the same function are replaced, others stay. The
// buttons remain owned by the UI.
void MenuSidePanel::GetFunctionBtn(std::map<FuncitonBtnEnum, uikit::GObject*>& map) const {
    for (const auto& [function, button] : m_GuideBtns)
        map[function] = button;
}

} // namespace game
