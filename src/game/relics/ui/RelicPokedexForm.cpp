/*
 * Draws the relic codex and lets the player browse it by quality and by star. The form wires its
 * panels and buttons in OnInit, and OnOpen then has the main panel read the rows and fill its
 * list. A click on a relic travels from the list entry through the callback given to the main
 * panel back to the form, which opens the pop-up on it. The pop-up then collects the relic's lower
 * stars, so that its star buttons swap between records already at hand.
 */
#include "game/relics/ui/RelicPokedexForm.h"

#include <string>
#include <utility>

#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/relics/RelicManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

constexpr int SoundClick = 10001;
// Star indexes count from 0, so 2 is the third star.
constexpr int TopStar = 2;

// The relic one star below: the row's previous level (none on a star-1 row; the content check holds
// every star-3 row to a chain of three rows).
std::optional<VORelicItemInfo> Previous(const VORelicItemInfo& relic) {
    const DRRelicStarLevelLib& row = DataTableUtility::GetDRRelicStarLevelLibById(relic.Id);
    if (row.Previouslevel() == 0) return std::nullopt;
    return VORelicItemInfo(DataTableUtility::GetDRRelicStarLevelLibById(row.Previouslevel()));
}

} // namespace

// ---------------------------------------------------------------- main panel

void RelicPokedexMainPanel::Init(uikit::GComponent* root,
                                 std::function<void(const VORelicItemInfo&)> onRelicClick) {
    // Stored before the null check, so the callback is set even when the panel has no root.
    m_OnRelicClick = std::move(onRelicClick);
    if (root == nullptr) return;
    childviews::SetUrl(root, "title", CommonUtilityUI::GetLocalizationImgUrl("yiwutujian"));
    m_List = At<uikit::ListView>(root, "list");
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRender(index, item); });
}

// m_Open is true just while SetItemCount runs, so that OnItemRender can tell an opening from a
// filter change. This relies on the list rendering its first entries inside that call.
void RelicPokedexMainPanel::Open() {
    m_Open = true;
    // The codex rows never change while the game runs: they are read once.
    if (!m_AllData) m_AllData = RelicManager::Instance().GetRelicPokedexInfo();
    // Cleared first, because with fewer than three rows a slot would otherwise keep the transition
    // of an earlier opening.
    m_OpenAnim.fill(nullptr);
    m_ViewData = *m_AllData;
    if (m_List != nullptr) m_List->SetItemCount(static_cast<int>(m_ViewData.size()));
    for (uikit::Transition* t : m_OpenAnim)
        if (t != nullptr) t->Play();
    m_Open = false;
}

// Filters from m_AllData, not from the rows on show, so one tab can follow another. Before the
// first Open there is no data and the list becomes empty. With type 3, the quality 3 row moves to
// index 0 of m_ViewData.
void RelicPokedexMainPanel::ShowType(int type) {
    m_ViewData.clear();
    if (m_AllData)
        for (const VORelicPokedexInfo& row : *m_AllData)
            if (type == 0 || row.Quality == type) m_ViewData.push_back(row);
    if (m_List != nullptr) m_List->SetItemCount(static_cast<int>(m_ViewData.size()));
}

void RelicPokedexMainPanel::OnItemRender(int index, uikit::GObject* item) {
    // The index counts within the filtered rows, so m_ViewData must be complete before
    // SetItemCount is called.
    const VORelicPokedexInfo& row = m_ViewData[static_cast<size_t>(index)];
    auto* com = item->AsCom();
    auto* content = com != nullptr && com->ChildCount() > 0 ? com->ChildAt(0)->AsCom() : nullptr;
    if (content == nullptr) return;
    if (m_Open && index < 3) m_OpenAnim[static_cast<size_t>(index)] = content->TransitionAt(0);
    SetText(content, "nameCom.name", LocalizedText("text_Atlas_" + std::to_string(row.Quality)));
    auto* relics = At<uikit::ListView>(content, "relicList");
    if (relics == nullptr) return;
    // The handlers below outlive this call, while ShowType and Open replace m_ViewData. They
    // therefore hold a copy of the list, not a reference into the row.
    const std::vector<VORelicItemInfo> list = row.RelicList;
    relics->SetItemRenderer([this, list](int i, uikit::GObject* entry) {
        const VORelicItemInfo& relic = list[static_cast<size_t>(i)];
        entry->SetData(relic);
        entry->SetClick([this, relic] {
            if (m_OnRelicClick) m_OnRelicClick(relic);
        });
        // The pool is keyed by the entry object: Init runs when an entry is first seen, and a
        // later render of the same entry just shows another relic.
        auto [it, made] = m_Pool.try_emplace(entry);
        if (made) it->second.Init(entry->AsCom(), false);
        it->second.Show(relic);
    });
    relics->SetItemCount(static_cast<int>(list.size()));
}

// ---------------------------------------------------------------- pop-up

void RelicPokedexItemPopupPanel::Init(uikit::GComponent* root) {
    RelicInfoPopupPanelBase::Init(root);
    if (m_Panel != nullptr && m_Panel->ControllerCount() > 0) m_StarCtrl = m_Panel->ControllerAt(0);
    for (int k = 0; k < 3; ++k)
        if (auto* button = At<uikit::GObject>(m_Panel, "star_" + std::to_string(k))) {
            button->SetData(k);
            button->SetClick([this, k] { OnStarBtn(k); });
        }
}

void RelicPokedexItemPopupPanel::Open(const VORelicItemInfo& relic, bool showWear) {
    (void)showWear;
    // The base runs first because m_PropertyData is read right after it to fill the top slot.
    RelicInfoPopupPanelBase::Open(relic, false);
    // Empties the slots so that no star of the relic shown before can still be chosen.
    m_RelicList.fill(std::nullopt);
    m_RelicList[2] = m_PropertyData;
    RelicManager& relics = RelicManager::Instance();
    // Walks down the chain. If row 103 names 102 as its previous level and 102 names 101, slots 2,
    // 1 and 0 hold 103, 102 and 101. A relic without a previous level leaves slots 1 and 0 empty,
    // and OnStarBtn ignores them.
    if (std::optional<VORelicItemInfo> one = Previous(relic)) {
        m_RelicList[1] = relics.GetRelicPopupInfo(*one);
        if (std::optional<VORelicItemInfo> two = Previous(*one))
            m_RelicList[0] = relics.GetRelicPopupInfo(*two);
    }
    if (m_StarCtrl != nullptr) m_StarCtrl->SetSelectedIndex(TopStar);
}

void RelicPokedexItemPopupPanel::OnStarBtn(int star) {
    if (star < 0 || star > 2 || !m_RelicList[static_cast<size_t>(star)]) return;
    const VORelicPropertyInfo& record = *m_RelicList[static_cast<size_t>(star)];
    // A click on the star already shown ends here, without sound or redraw.
    if (m_PropertyData && m_PropertyData->RelicItem == record.RelicItem) return;
    PlayFormSound(SoundClick);
    // A copy, so m_RelicList stays whole and the player can switch back.
    m_PropertyData = record;
    if (m_StarCtrl != nullptr) m_StarCtrl->SetSelectedIndex(star);
    Refresh();
}

// Gives -1 when the panel has no star controller.
int RelicPokedexItemPopupPanel::StarPage() const {
    return m_StarCtrl != nullptr ? m_StarCtrl->SelectedIndex() : -1;
}

// ---------------------------------------------------------------- the form

void RelicPokedexForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_MainPanel.Init(At<uikit::GComponent>(UI, "mainPanel"),
                     [this](const VORelicItemInfo& relic) { OnRelicClick(relic); });
    m_RelicInfoPopup.Init(At<uikit::GComponent>(UI, "relicPopup"));
    auto* bottom = At<uikit::GComponent>(UI, "bottom");
    if (auto* all = At<uikit::Button>(bottom, "all")) {
        all->SetData(0);
        all->SetTitle(LocalizedText("text_Atlas_ALL"));
        all->SetClick([this] { OnTypeBtn(0); });
    }
    // k picks the button, its text and the filter value alike: type_3 shows text_Atlas_3 and
    // filters for quality 3.
    for (int k = 1; k <= 5; ++k)
        if (auto* button = At<uikit::Button>(bottom, "type_" + std::to_string(k))) {
            button->SetData(k);
            button->SetTitle(LocalizedText("text_Atlas_" + std::to_string(k)));
            button->SetClick([this, k] { OnTypeBtn(k); });
        }
    if (auto* back = At<uikit::GObject>(UI, "returnBtn")) {
        SetText(back, "BtnText", LocalizedText("text_role_1_btn_return"));
        back->SetClick([this] {
            PlayFormSound(SoundClick);
            Close();
        });
    }
}

void RelicPokedexForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload stops here, before the codex rows are read or an animation plays.
    if (IsPreLoadUI || UI == nullptr) return;
    m_MainPanel.Open();
    PlayOpenAni();
}

void RelicPokedexForm::PlayOpenAni() {
    if (UI != nullptr && UI->TransitionCount() > 0) UI->TransitionAt(0)->Play();
}

void RelicPokedexForm::OnTypeBtn(int type) {
    PlayFormSound(SoundClick);
    m_MainPanel.ShowType(type);
}

void RelicPokedexForm::OnRelicClick(const VORelicItemInfo& relic) {
    PlayFormSound(SoundClick);
    m_RelicInfoPopup.Open(relic, false);
}

} // namespace game
