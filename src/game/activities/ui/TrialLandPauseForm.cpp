/*
 * Holds the game paused while it is open, lists the talents gained so far with the reward, and
 * lets the player resume or give up. OnOpen copies the data from the managers and then sets the
 * list count; OnRowRender fills a row and its nested talent list, whose cells lead to ShowTips.
 * The close button, a confirmed give-up and OnClose all resume through PauseGame, where m_Paused
 * turns repeated calls into no-ops. The tips panel is shown and hidden by a controller page rather
 * than opened as a form of its own.
 */
#include "game/activities/ui/TrialLandPauseForm.h"

#include "game/activities/ui/TrialLandChildren.h"
#include <string>

#include "framework/BaseComponent.h"
#include "framework/text/Text.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/battle/ui/PauseForm.h"
#include "game/campaign/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ConfirmTipsFormData.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/UIExtension.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using triallandchildren::FirstController;
using triallandchildren::Need;
using triallandchildren::SetPage;
using triallandchildren::SetText;

// Icon 7 gives "talent_7" from the Icon_Talent set.
std::string TalentIcon(int icon) {
    return DataTableUtility::UiItemUrl("Icon_Talent", fw::Text::Format("talent_{0}", icon));
}

} // namespace

void TrialLandPauseForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_OpenAnim = UI->TransitionAt(0);
    m_Panel = UI->ComponentByPath("panel");
    // This controller switches the tips: page 1 shows them and page 0 hides them.
    m_TipsCtrl = FirstController(m_Panel);
    m_TipsPanel = m_Panel != nullptr ? m_Panel->ComponentByPath("tipsPanel") : nullptr;
    m_TipsQuality = FirstController(m_TipsPanel);
    m_TipsName = Need<uikit::TextField>(m_TipsPanel, "name");
    m_TipsDescribe = Need<uikit::TextField>(m_TipsPanel, "describe");
    m_TalentList = Need<uikit::ListView>(m_Panel, "talentList.talentList");
    if (m_TalentList != nullptr)
        m_TalentList->SetItemRenderer([this](int index, uikit::GObject* row) { OnRowRender(index, row); });
    if (auto* close = Need<uikit::GObject>(m_Panel, "tipsCloseBtn")) close->SetClick([this] { CloseTips(); });
    m_RewardItem = m_Panel != nullptr ? m_Panel->ChildByPath("reward.reward") : nullptr;
    if (auto* giveUp = Need<uikit::Button>(m_Panel, "giveUp")) {
        giveUp->SetTitle(LocalizedText("text_trial_quit"));
        giveUp->SetClick([this] { OnGiveUp(); });
    }
    if (auto* close = Need<uikit::Button>(m_Panel, "closeBtn")) close->SetClick([this] { OnCloseBtn(); });
    SetText(m_Panel, "title", LocalizedText("text_trial_pause"));
    SetText(m_Panel, "tip", LocalizedText("text_trial_gaintalent"));
    SetText(m_Panel, "rewardText", LocalizedText("text_trial_getitem"));
}

void TrialLandPauseForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    // Only PauseFormData is accepted. With anything else the callback becomes empty, and giving up
    // then just resumes and closes.
    const auto* data = std::any_cast<PauseFormData>(&userData);
    m_GiveUpCallback = data != nullptr ? data->SkipCallBack : std::function<void()>();
    m_RewardInfo = TrialLandManager::Instance().GetRewardInfo();
    // OnRowRender reads this member, so it must be filled before the item count is set below.
    m_TalentListData = RoleTalentManager::Instance().GetVOHaveTalentInfo();
    if (m_OpenAnim != nullptr) m_OpenAnim->Play();
    // A tip left showing at an earlier close would otherwise still be there on reopening.
    CloseTips();
    if (m_RewardItem != nullptr) {
        // The reward is optional: without one the cell is hidden and the value is never
        // dereferenced.
        m_RewardItem->SetVisible(m_RewardInfo.has_value());
        if (m_RewardInfo)
            if (PropItem* cell = PropItem::On(m_RewardItem)) cell->Refresh(*m_RewardInfo, nullptr, 0);
    }
    if (m_TalentList != nullptr) {
        const int rows = static_cast<int>(m_TalentListData.size());
        m_TalentList->SetItemCount(rows);
        m_TalentList->SetSize(m_TalentList->Width(), static_cast<float>(rows) * RowHeight - ListGap);
    }
    PauseGame(true);
}

void TrialLandPauseForm::OnClose(bool isShutdown, const std::any& userData) {
    // However the form goes, it does not leave the game paused behind it.
    PauseGame(false);
    FGuiForm::OnClose(isShutdown, userData);
}

void TrialLandPauseForm::PauseGame(bool pause) {
    // Only a real change passes. After the close button has resumed the game, the second call from
    // OnClose stops here, so sound and game are not resumed twice.
    if (pause == m_Paused) return;
    m_Paused = pause;
    // Sound runs opposite to the pause: pausing turns it off and resuming turns it on.
    SettingManager::Instance().SetGameSoundActive(!pause);
    if (fw::BaseComponent* base = GameEntry::Base()) {
        if (pause)
            base->PauseGame();
        else
            base->ResumeGame();
    }
}

void TrialLandPauseForm::OnRowRender(int index, uikit::GObject* item) {
    uikit::GComponent* row = item != nullptr ? item->AsCom() : nullptr;
    // An index outside the current data leaves the row untouched.
    if (row == nullptr || index < 0 || static_cast<size_t>(index) >= m_TalentListData.size()) return;
    const VOTrialLandPauseInfo& record = m_TalentListData[static_cast<size_t>(index)];
    // Children are taken by position here and for the talent list below, so reordering them in the
    // layout breaks the row.
    if (auto* hero = dynamic_cast<uikit::GComponent*>(row->ChildAt(1))) {
        // A record for the whole team has no hero icon to load; it selects page 1 instead, and a
        // single hero selects page 0.
        const bool team = record.RoleId == RoleTalentManager::TeamTarget;
        SetPage(FirstController(hero), team ? 1 : 0);
        if (auto* all = dynamic_cast<uikit::TextField*>(hero->ChildAt(2)))
            all->SetText(LocalizedText("text_Backpack_All"));
        // The 1 follows the role id directly, so RoleId 23 gives "icon_role_231".
        if (auto* icon = Need<uikit::Loader>(hero, "icon.icon"); icon != nullptr && !team)
            icon->SetUrl(
                DataTableUtility::UiItemUrl("Icon_Role", fw::Text::Format("icon_role_{0}1", record.RoleId)));
    }
    // Page 0 is for a record without talents and page 1 for one with some.
    SetPage(FirstController(row), record.TalentList.empty() ? 0 : 1);
    SetText(row, "null", LocalizedText("text_trial_none"));
    auto* talents = dynamic_cast<uikit::ListView*>(row->ChildAt(2));
    if (talents == nullptr) return;
    // The nested renderer keeps its own copy, so it can draw cells later even after
    // m_TalentListData has been replaced by another open.
    const std::vector<VORoleHaveTalentListInfo> list = record.TalentList;
    talents->SetItemRenderer([this, list](int i, uikit::GObject* cell) {
        uikit::GComponent* com = cell != nullptr ? cell->AsCom() : nullptr;
        if (com == nullptr || i < 0 || static_cast<size_t>(i) >= list.size()) return;
        const VORoleHaveTalentListInfo& talent = list[static_cast<size_t>(i)];
        // The click handler reads the talent back from the cell, so it shows whatever the cell was
        // last filled with.
        com->SetData(talent);
        SetPage(FirstController(com), talent.Quality);
        if (auto* icon = dynamic_cast<uikit::Loader*>(com->ChildAt(1)))
            icon->SetUrl(TalentIcon(talent.TalentIcon));
        SetText(com, "number", std::to_string(talent.Number));
        com->SetClick([this, com] {
            const auto* shown = std::any_cast<VORoleHaveTalentListInfo>(&com->Data());
            if (shown == nullptr) return;
            PlayFormSound(SoundClick);
            ShowTips(com, *shown);
        });
    });
    // The count is set even when it is 0, so a reused row does not keep the cells of its previous
    // record.
    talents->SetItemCount(static_cast<int>(list.size()));
}

void TrialLandPauseForm::ShowTips(uikit::GObject* item, const VORoleHaveTalentListInfo& talent) {
    if (m_TipsPanel == nullptr || m_Panel == nullptr) return;
    // The cell sits inside nested lists, so its origin is converted to the panel's space before
    // the offset is added. An origin of (200, 300) with an offset of (10, -20) would put the tips
    // at (210, 280).
    const engine::Vector2 at = item->ToSpaceOf({0.f, 0.f}, m_Panel);
    m_TipsPanel->SetXY(at.x + m_TipsPanelOffset.x, at.y + m_TipsPanelOffset.y);
    SetPage(m_TipsCtrl, 1);
    SetPage(m_TipsQuality, talent.Quality);
    if (m_TipsName != nullptr)
        m_TipsName->SetText(LocalizedText(fw::Text::Format("text_name_talent_{0}", talent.TalentId)));
    std::string describe =
        LocalizedText(fw::Text::Format("text_des_talent_{0}", talent.TalentId), talent.Addition);
    // A talent held once shows the plain description; one held three times gets the increase text
    // with 3 appended.
    if (talent.Number > 1) describe += LocalizedText("text_trial_talentincrease", talent.Number);
    if (m_TipsDescribe != nullptr) m_TipsDescribe->SetText(describe);
}

void TrialLandPauseForm::CloseTips() {
    SetPage(m_TipsCtrl, 0);
}

// Asking for confirmation does not resume the game; it stays paused until the confirm callback
// runs, and cancelling only plays a sound.
void TrialLandPauseForm::OnGiveUp() {
    PlayFormSound(SoundClick);
    ConfirmTipsFormData data;
    data.Title = LocalizedText("text_trial_hint1");
    data.Content = LocalizedText("text_trial_hint2");
    data.CancelText = LocalizedText("text_trial_Cancel");
    data.OkText = LocalizedText("text_trial_Sure");
    data.CancelCallback = [] { PlayFormSound(SoundClick); };
    // The dialog may outlive this form, so the callback also carries the UI's life token. The
    // sounds need no member and play either way, but an expired token stops it before anything of
    // the form is touched.
    data.ConfirmCallBack = [this, alive = UI->LifeToken()] {
        PlayFormSound(SoundClick);
        PlayFormSound(SoundGiveUp);
        if (alive.expired()) return;
        // The game resumes before the give-up action, so that action does not run in a paused
        // game.
        PauseGame(false);
        // Calling a copy keeps the running function intact if the member is reassigned meanwhile.
        std::function<void()> giveUp = m_GiveUpCallback;
        if (giveUp) giveUp();
        Close();
    };
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::CommonConfirmTipsForm, std::any(data));
}

void TrialLandPauseForm::OnCloseBtn() {
    PlayFormSound(SoundClick);
    PauseGame(false);
    CloseTips();
    Close();
}

} // namespace game
