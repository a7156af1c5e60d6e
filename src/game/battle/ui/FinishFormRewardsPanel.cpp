/*
 * Fills the reward list and builds one tween sequence that reveals its rows in turn. SetInfo
 * stores the rows, starts a fresh sequence and sets the item count; OnItemRender fills each row
 * and either shows it at once or appends its pop to that sequence, which SetInfo then plays. The
 * sequence is therefore shared state between the two, and it is stopped before a new fill, on
 * closing and on destruction. Each row keeps a copy of its item as data, which the click handler
 * reads.
 */
#include "game/battle/ui/FinishFormRewardsPanel.h"

#include <string>

#include "game/core/GameEntry.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/shop/AdOffer.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropInfoFormData.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {
namespace {

// A child that is absent or of another type is skipped, so a row layout may lack the field.
void SetText(uikit::GComponent& row, const char* name, std::string text) {
    if (auto* field = dynamic_cast<uikit::TextField*>(row.Child(name))) field->SetText(std::move(text));
}

void SetIcon(uikit::GComponent& row, const char* name, std::string url) {
    if (auto* loader = dynamic_cast<uikit::Loader*>(row.Child(name))) loader->SetUrl(std::move(url));
}

} // namespace

FinishFormRewardsPanel::~FinishFormRewardsPanel() {
    *m_Alive = false;
    // The queued calls hold raw row and list pointers, so they are killed before the panel goes.
    StopPops();
}

void FinishFormRewardsPanel::OnInitUI(uikit::GComponent* root) {
    if (root == nullptr) return;
    m_RewardList = dynamic_cast<uikit::ListView*>(root->Child("RewardsList"));
    trans = root->TransitionAt(0);
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRender(index, item); });
}

void FinishFormRewardsPanel::OnClose() {
    StopPops();
    UIPanelLogicBase::OnClose();
}

void FinishFormRewardsPanel::StopPops() {
    if (m_ItemAni.IsActive()) m_ItemAni.Kill();
    // Dropping the killed handle leaves an inactive sequence, which OnItemRender takes as the sign
    // to show rows without a pop.
    m_ItemAni = tween::Sequence();
}

void FinishFormRewardsPanel::SetInfo(const std::vector<VOUIItemInfo>& list, bool doubleAni) {
    m_ItemInfoList = list;
    m_DoubleAni = doubleAni;
    // A new fill owns the rows: the pops of an earlier fill must not touch them again.
    StopPops();
    // Must come before the item count is set, because rendering appends to this sequence. Without
    // a tween manager it stays inactive and the rows simply appear.
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
        m_ItemAni = tweens->NewSequence();
        m_ItemAni.Clock(tween::Clock::Unscaled);
        // Pops follow each other every PopTime: in a plain fill row 0 starts at 1.6 s, row 1 at
        // 1.7 s and row 5 at 2.1 s. With doubleAni the first doubled copy starts at 0.2 s, as the
        // earlier rows add nothing to the sequence.
        m_ItemAni.Delay(doubleAni ? DoubleStartDelay : StartDelay);
    }
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(static_cast<int>(m_ItemInfoList.size()));
    if (m_ItemAni.IsActive()) m_ItemAni.Play();
}

void FinishFormRewardsPanel::PlayAni() {
    if (trans != nullptr) trans->Play();
}

void FinishFormRewardsPanel::OnItemRender(int index, uikit::GObject* item) {
    auto* row = item != nullptr ? item->AsCom() : nullptr;
    if (row == nullptr || index < 0 || static_cast<size_t>(index) >= m_ItemInfoList.size()) return;
    const VOUIItemInfo& info = m_ItemInfoList[static_cast<size_t>(index)];
    SetText(*row, "DoubleText", LocalizedText("text_interface_Double"));
    // Diamonds are written out digit by digit; other counts go through UIExtension::GetString.
    SetText(*row, "NumText",
            info.ID == static_cast<int>(ItemIdEnum::Diamond) ? std::to_string(info.Number())
                                                             : UIExtension::GetString(info.Number()));
    SetIcon(*row, "PropBgIcon", "ui://Icon_Common/bg_prop_" + std::to_string(info.Quality));
    SetIcon(*row, "PropIcon", info.Icon);
    if (uikit::Controller* doubled = row->GetController("DoubleCtrl"))
        doubled->SetSelectedIndex(info.IsDouble() ? 0 : 1);
    if (uikit::GObject* vip = row->Child("isVip")) vip->SetVisible(info.IsVip);
    row->SetData(std::any(info));
    row->SetClick([this, row] { OnClickItem(row); });
    // A pop killed halfway can leave a reused row larger than normal, so the scale is reset on
    // each render.
    row->SetScale(1.f, 1.f);
    if (m_DoubleAni && !info.IsDouble()) {
        // Shown before the double.
        row->SetVisible(true);
        return;
    }
    // Hidden until its turn in the sequence; the call appended below makes it visible again.
    row->SetVisible(false);
    if (!m_ItemAni.IsActive()) {
        row->SetVisible(true);
        return;
    }
    // The call holds only a weak reference, so it does not keep the flag alive and returns early
    // once the panel's members are gone.
    std::weak_ptr<bool> alive = m_Alive;
    uikit::ListView* list = m_RewardList;
    m_ItemAni.AppendCall([alive, list, row, index] {
        if (alive.expired()) return;
        // True for rows 0, 11, 22 and so on, and only when the row itself pops: in a double fill
        // of four shown rows and four copies, the copies are rows 4 to 7 and nothing scrolls.
        if (index % ScrollEvery == 0 && list != nullptr) list->ScrollTo(index, false);
        row->SetScale(PopScale, PopScale);
        row->SetVisible(true);
        PlayFormSound(PopSound);
    });
    m_ItemAni.Append(uikit::UITween::Scale(*row, engine::Vector2(1.f, 1.f), PopTime));
}

void FinishFormRewardsPanel::OnClickItem(uikit::GObject* item) {
    PlayFormSound(ClickSound);
    if (item == nullptr) return;
    const auto* info = std::any_cast<VOUIItemInfo>(&item->Data());
    // Item types other than OtherItem only play the click sound.
    if (info == nullptr || info->Type != UIItemTypeEnum::OtherItem) return;
    PropInfoFormData data;
    data.ItemInfo = *info;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PropInfoForm, std::any(data));
}

} // namespace game
