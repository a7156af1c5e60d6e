/*
 * Shows a skill manual with two lists: compound skills with their two parts, and stages with the
 * skills they unlock. OnInit binds the controls and reads the table rows once; each OnOpen works
 * out the highest passed normal stage, filters the compounds by it and then sets the list counts.
 * The renderers index skillUnlock and stages and read m_HighestPassed, so these must be ready
 * before the counts are set. Every bound icon leads through BindSkill to SkillItemBtn, which fills
 * the shared detail panel.
 */
#include "game/menu/SkillManualForm.h"

#include <string>

#include "framework/DataTableComponent.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/GameEntry.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetText;

constexpr int NormalDifficulty = 1;
// The two part types tell a skill from a buff in the VOGlobalSkillInfo handed to the buttons.
constexpr int PartSkillType = 0;
constexpr int PartBuffType = 2;
// The skill type that is drawn with the max variant of its icon.
constexpr int MaxFormType = 1;

// A skill button shows its icon as the button's icon and on its "icon" loader.
void ShowIcon(uikit::GObject* obj, const std::string& url) {
    if (auto* button = dynamic_cast<uikit::Button*>(obj)) button->SetIcon(url);
    childviews::SetUrl(obj, "icon", url);
}

} // namespace

// Missing children stay null and are checked at each use, so a layout without one of them loses
// only that part. The items themselves come later, when OnOpen sets the counts.
void SkillManualForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    title = At<uikit::Loader>(UI, "Title");
    if (title != nullptr) title->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("jinengtujian"));
    tip = At<uikit::TextField>(UI, "Tip.TipText");
    comList = At<uikit::ListView>(UI, "ComList");
    unlockList = At<uikit::ListView>(UI, "UnlockList");
    closeButton = UI->FindByPath("Close");
    details = At<uikit::GComponent>(UI, "detail");
    detailsTitle = At<uikit::TextField>(details, "Title");
    detailsSkillName = At<uikit::TextField>(details, "skillName");
    detailsIcon = At<uikit::Loader>(details, "icon");
    detailsContent = At<uikit::TextField>(details, "Content");
    detailsClose = details != nullptr ? details->FindByPath("Close") : nullptr;
    // The tables are read once; a run without skill or stage tables lists nothing.
    const fw::DataTableComponent* tables = GameEntry::DataTable();
    // The lists keep pointers to table rows, not copies, so the rows must outlive the form's use
    // of them.
    if (tables != nullptr && tables->HasTable<DRNewSkillPPF>()) comSkills = DataTableUtility::GetComSkill();
    if (tables != nullptr && tables->HasTable<DRChapterStage>())
        stages = DataTableUtility::GetUnLockSkillStage();
    if (closeButton != nullptr) closeButton->SetClick([this] { CloseThis(); });
    if (detailsClose != nullptr)
        detailsClose->SetClick([this] {
            // Hides only the detail panel; the form and its lists stay open.
            if (details != nullptr) details->SetVisible(false);
        });
    if (comList != nullptr)
        comList->SetItemRenderer([this](int i, uikit::GObject* obj) { RenderCompound(i, obj); });
    if (unlockList != nullptr)
        unlockList->SetItemRenderer([this](int i, uikit::GObject* obj) { RenderStage(i, obj); });
}

void SkillManualForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload stops here, before progress is read or any item is requested.
    if (IsPreLoadUI) return;
    if (details != nullptr) details->SetVisible(false);
    if (tip != nullptr) tip->SetText(LocalizedText("text_Pokedex_skills"));
    if (detailsTitle != nullptr) detailsTitle->SetText(LocalizedText("text_Pokedex_details"));
    SetText(closeButton, "BtnText", LocalizedText("text_role_1_btn_return"));
    // The highest passed normal stage names the first stage while none is passed; nothing counts as
    // passed then, so the first stage's skills stay greyed and its compounds unlisted until it is won.
    // Without a stage table nothing is passed.
    m_HighestPassed = 0;
    const fw::DataTableComponent* tables = GameEntry::DataTable();
    if (tables != nullptr && tables->HasTable<DRChapterStage>()) {
        ChapterManager& chapters = ChapterManager::Instance();
        const int highest = chapters.GetPassHighestStageId(NormalDifficulty);
        // The returned id alone does not prove a pass, so it is checked before it counts.
        if (chapters.IsStagePassed(highest)) m_HighestPassed = highest;
    }
    // Rebuilt at each opening, as progress may have changed since the last one. Stage ids are
    // compared as numbers: with 103 as the highest passed, a compound unlocked by 103 is listed
    // and one unlocked by 104 is not.
    skillUnlock.clear();
    for (const DRNewSkillPPF* row : comSkills)
        if (row->UnLockStageID() <= m_HighestPassed) skillUnlock.push_back(row);
    if (comList != nullptr) comList->SetItemCount(static_cast<int>(skillUnlock.size()));
    if (unlockList != nullptr) unlockList->SetItemCount(static_cast<int>(stages.size()));
}

void SkillManualForm::CloseThis() {
    PlayFormSound(ClickSound);
    Close();
}

// Sets the icon and the tap together, so the detail panel opens for the skill the button shows.
// The info is captured by value because callers pass temporaries.
void SkillManualForm::BindSkill(uikit::GObject* button, const VOGlobalSkillInfo& info, bool isMax) {
    if (button == nullptr) return;
    ShowIcon(button, DataTableUtility::GetSkillIcon(info.SignSkillId, isMax));
    button->SetClick([this, info] { SkillItemBtn(info); });
}

void SkillManualForm::RenderCompound(int index, uikit::GObject* obj) {
    uikit::GComponent* item = obj != nullptr ? obj->AsCom() : nullptr;
    if (item == nullptr || index < 0 || index >= static_cast<int>(skillUnlock.size())) return;
    const DRNewSkillPPF& row = *skillUnlock[static_cast<size_t>(index)];
    const std::vector<int>& parts = row.CompoundID();
    // Only the first two parts are shown, as com1 and com2; a shorter list ends the loop early.
    for (size_t i = 0; i < 2 && i < parts.size(); ++i) {
        // The part's sign id decides its kind: ids below AttributeSkillFirstSignId are skills,
        // that id and those above it are buffs.
        const int type =
            parts[i] < DataTableUtility::AttributeSkillFirstSignId ? PartSkillType : PartBuffType;
        BindSkill(item->FindByPath("com" + std::to_string(i + 1)), VOGlobalSkillInfo(parts[i], 1, type),
                  false);
    }
    // The compound itself goes to com3 and is the only one of the three buttons that can get the
    // max icon.
    BindSkill(item->FindByPath("com3"), VOGlobalSkillInfo(row.SkillSignID(), 1, row.SkillType()),
              row.SkillType() == MaxFormType);
}

void SkillManualForm::RenderStage(int index, uikit::GObject* obj) {
    uikit::GComponent* item = obj != nullptr ? obj->AsCom() : nullptr;
    if (item == nullptr || index < 0 || index >= static_cast<int>(stages.size())) return;
    const DRChapterStage& stage = *stages[static_cast<size_t>(index)];
    SetText(item, "Tip.TipText",
            LocalizedText("text_Pokedex_unlocked", std::to_string(stage.Chapter()), " - ",
                          std::to_string(stage.StageNumber())));
    auto* icons = At<uikit::ListView>(item, "UnlockIcon");
    if (icons == nullptr) return;
    const std::vector<std::vector<int>>& unlocks = stage.UnLockSkills();
    // The count is set first so that the children exist; the loop below then pairs child i with
    // unlock entry i.
    icons->SetItemCount(static_cast<int>(unlocks.size()));
    // One answer for the whole row: a stage's icons are all unlocked or all locked. With 103 as
    // the highest passed, stage 103 counts as passed and stage 104 does not.
    const bool passed = m_HighestPassed >= stage.Id();
    for (int i = 0; i < icons->ItemCount(); ++i) {
        uikit::GObject* icon = icons->ChildAt(i);
        const std::vector<int>& entry = unlocks[static_cast<size_t>(i)];
        formchildren::SetPage(icon->AsCom(), "c1", passed ? PageUnlocked : PageLocked);
        // Tap and icon are cleared before the entry is checked, so an entry skipped by a continue
        // below shows no skill and does not keep one from an earlier rendering.
        icon->SetClick({});
        ShowIcon(icon, "");
        // An entry is a kind followed by a row id; a shorter one cannot be resolved.
        if (entry.size() < 2) continue;
        int sign = 0;
        int type = 0;
        if (entry[0] == KindBuff) {
            const DRGlobalAttributeControlPPF* buff =
                DataTableUtility::GetGlobalAttributeControlByID(entry[1]);
            if (buff == nullptr) continue;
            // The entry holds a table row id, while icons and texts go by sign id, so the row is
            // looked up to translate one into the other. An id without a row leaves the icon
            // blank.
            sign = buff->SkillSignID();
            type = PartBuffType;
        } else if (entry[0] == KindSkill) {
            const DRNewSkillPPF* skill = DataTableUtility::GetNewSkillByID(entry[1]);
            if (skill == nullptr) continue;
            sign = skill->SkillSignID();
            type = PartSkillType;
        } else {
            continue;
        }
        // Locked icons are bound as well, so their details can be read before the stage is won.
        BindSkill(icon, VOGlobalSkillInfo(sign, 1, type), false);
    }
}

// Texts are found by keys built from the sign id: 12 gives "title_level_12" for the name and, as
// 12 * 10 + 1, "content_121" for the description. The icon follows the same max rule as in
// RenderCompound, so the panel matches the tapped button.
void SkillManualForm::SkillItemBtn(const VOGlobalSkillInfo& info) {
    if (details != nullptr) details->SetVisible(true);
    PlayFormSound(ClickSound);
    if (detailsIcon != nullptr)
        detailsIcon->SetUrl(DataTableUtility::GetSkillIcon(info.SignSkillId, info.SkillType == MaxFormType));
    if (detailsSkillName != nullptr)
        detailsSkillName->SetText(LocalizedText("title_level_" + std::to_string(info.SignSkillId)));
    if (detailsContent != nullptr)
        detailsContent->SetText(LocalizedText("content_" + std::to_string(info.SignSkillId * 10 + 1)));
}

} // namespace game
