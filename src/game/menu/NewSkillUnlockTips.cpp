/*
 * Fills a form with the skills a stage unlocks and reveals the items one after another. OnInit
 * attaches a renderer to each of the two lists; OnOpen picks the unlock entries, lets
 * CheckComSkill pick out the compound ones and then sets the item counts. Both renderers look
 * their entry up through RowOf and end in RevealLater, whose timers are kept so that reopening or
 * closing can cancel them.
 */
#include "game/menu/NewSkillUnlockTips.h"

#include <optional>
#include <string>

#include "game/campaign/ChapterManager.h"
#include "game/core/GameTimer.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/ChildViews.h"
#include "game/ui/LocalizedText.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using childviews::At;
using childviews::SetShown;
using childviews::SetText;
using childviews::SetUrl;

struct SkillRow {
    int id = 0;
    int sign = 0;
    std::vector<int> compound;
};

// The row of an unlock entry; nothing for another kind or a missing row.
std::optional<SkillRow> RowOf(const std::vector<int>& entry) {
    // Guards the two index reads below, and through them the callers, which take an empty result
    // as an entry without a skill.
    if (entry.size() < 2) return std::nullopt;
    if (entry[0] == NewSkillUnlockTips::SkillKind) {
        if (const DRNewSkillPPF* row = DataTableUtility::GetNewSkillByID(entry[1]))
            return SkillRow{row->Id(), row->SkillSignID(), row->CompoundID()};
    } else if (entry[0] == NewSkillUnlockTips::BuffKind) {
        if (const DRGlobalAttributeControlPPF* row =
                DataTableUtility::GetGlobalAttributeControlByID(entry[1]))
            return SkillRow{row->Id(), row->SkillSignID(), row->CompoundID()};
    }
    return std::nullopt;
}

std::string SignTitle(int sign) {
    return LocalizedText("title_level_" + std::to_string(sign));
}

} // namespace

void NewSkillUnlockTips::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    childviews::OnClick(UI, "Close", [this] { CloseBtn(); });
    m_Anim = UI->TransitionAt(0);
    m_SkillItemList = At<uikit::ListView>(UI, "ItemList");
    if (m_SkillItemList != nullptr)
        m_SkillItemList->SetItemRenderer([this](int i, uikit::GObject* item) { OnItemRenderer(i, item); });
    m_ComSkillItemList = At<uikit::ListView>(UI, "ComList");
    if (m_ComSkillItemList != nullptr)
        m_ComSkillItemList->SetItemRenderer(
            [this](int i, uikit::GObject* item) { OnComItemRenderer(i, item); });
}

void NewSkillUnlockTips::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    CancelReveals();
    if (m_Anim != nullptr) m_Anim->Play();
    // The pointer form of any_cast gives null for empty or differently typed data instead of
    // throwing. A list that was passed in is used even when it is empty; the stage lookup serves
    // only the other case.
    if (const auto* list = std::any_cast<std::vector<std::vector<int>>>(&userData)) {
        m_UnLockSkills = *list;
    } else {
        m_UnLockSkills.clear();
        try {
            const int stageId = ChapterManager::Instance().GetPassHighestStageId(1);
            if (stageId != 0) m_UnLockSkills = DataTableUtility::GetDRChapterStage(stageId).UnLockSkills();
        } catch (const std::exception&) {
            // No stage table to read (or a stage without a row): nothing unlocked to show.
        }
    }
    // Has to come before the counts and the visibility below, since it fills m_UnLockComSkills and
    // isHaveComSkill from the new unlock list.
    CheckComSkill();
    if (m_SkillItemList != nullptr) m_SkillItemList->SetItemCount(static_cast<int>(m_UnLockSkills.size()));
    if (m_ComSkillItemList != nullptr)
        m_ComSkillItemList->SetItemCount(static_cast<int>(m_UnLockComSkills.size()));
    for (const char* child : {"ComList", "Comtitle", "ComTitleBack"})
        SetShown(UI, child, isHaveComSkill);
    SetText(UI, "Comtitle", LocalizedText("text_Fusion"));
    SetText(UI, "title", LocalizedText("text_unlockskills"));
}

void NewSkillUnlockTips::OnClose(bool isShutdown, const std::any& userData) {
    CancelReveals();
    FGuiForm::OnClose(isShutdown, userData);
}

bool NewSkillUnlockTips::CheckComSkill() {
    m_UnLockComSkills.clear();
    isHaveComSkill = false;
    for (const std::vector<int>& entry : m_UnLockSkills) {
        // Proves that the entry has both numbers, a known kind and a row before it is indexed.
        // With {0,5}, {1,7}, {2,9}, the entry {1,7} drops out here because 1 is neither kind. Note
        // that the info object takes the id first and the kind second, the reverse of the entry.
        if (!RowOf(entry)) continue;
        const VOGlobalSkillInfo info(entry[1], entry[0]);
        if (!info.IsCompoundSkill) continue;
        m_UnLockComSkills.push_back({entry[0], entry[1]});
        isHaveComSkill = true;
    }
    return isHaveComSkill;
}

void NewSkillUnlockTips::CloseBtn() {
    Close();
}

void NewSkillUnlockTips::OnItemRenderer(int index, uikit::GObject* item) {
    if (item == nullptr || index < 0 || index >= static_cast<int>(m_UnLockSkills.size())) return;
    const std::optional<SkillRow> row = RowOf(m_UnLockSkills[static_cast<size_t>(index)]);
    // An entry without a row still keeps its place, with sign 0 and empty texts, so that item
    // indices go on matching m_UnLockSkills.
    const int sign = row ? row->sign : 0;
    item->SetName("skill_" + std::to_string(index));
    SetUrl(item, "Icon", DataTableUtility::GetSkillIcon(sign, false));
    SetText(item, "Title", row ? SignTitle(sign) : "");
    SetText(item, "Content", row ? LocalizedText("content_" + std::to_string(row->id)) : "");
    RevealLater(index, item);
}

void NewSkillUnlockTips::OnComItemRenderer(int index, uikit::GObject* item) {
    if (item == nullptr || index < 0 || index >= static_cast<int>(m_UnLockComSkills.size())) return;
    const std::optional<SkillRow> row = RowOf(m_UnLockComSkills[static_cast<size_t>(index)]);
    item->SetName("compound_" + std::to_string(index));
    if (row) {
        // The two parts come first and the resulting skill last: compound {11, 12} with sign 30
        // fills Icon1 to Icon3 with 11, 12 and 30. A missing part becomes 0.
        const int signs[3] = {row->compound.size() > 0 ? row->compound[0] : 0,
                              row->compound.size() > 1 ? row->compound[1] : 0, row->sign};
        for (int k = 1; k <= 3; ++k) {
            SetUrl(item, "Icon" + std::to_string(k), DataTableUtility::GetSkillIcon(signs[k - 1], false));
            SetText(item, "Title" + std::to_string(k), SignTitle(signs[k - 1]));
        }
    }
    RevealLater(index, item);
}

void NewSkillUnlockTips::RevealLater(int index, uikit::GObject* item) {
    item->SetVisible(false);
    // The callback holds a bare item pointer that may outlive the item; the token tells it so
    // before the pointer is used.
    std::weak_ptr<const void> life = item->LifeToken();
    auto reveal = [item, life] {
        if (life.expired()) return;
        if (uikit::GComponent* com = item->AsCom())
            if (uikit::Transition* t = com->TransitionAt(0)) t->Play();
        item->SetVisible(true);
    };
    // Item 0 gets no delay and item 3 waits 0.3 seconds at the default showTime of 0.1. If no
    // timer comes back, the item is revealed at once, as it was hidden above and would otherwise
    // stay invisible.
    if (std::shared_ptr<GameTimer> timer =
            CommonUtility::DelayExecute(showTime * static_cast<float>(index), reveal, true))
        m_Reveals.push_back(std::move(timer));
    else
        reveal();
}

void NewSkillUnlockTips::CancelReveals() {
    for (const std::shared_ptr<GameTimer>& timer : m_Reveals)
        if (timer != nullptr && !timer->IsDestroyed()) timer->Destroy();
    m_Reveals.clear();
}

} // namespace game
