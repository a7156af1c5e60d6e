/*
 * Lists the chapters of one difficulty and marks which are open, newest or locked. RefreshShow
 * loads the chapter list and picks the selected index, then sets the item count; OnItemRenderer
 * draws each item from those two members. Lock states are not stored but asked of ChapterManager
 * whenever an item is drawn or clicked.
 */
#include "game/menu/ChapterSelectForm.h"

#include <string>

#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/core/UIEffectComponent.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UISelectChapterEventArgs.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

namespace {

// Every chapter query here uses this difficulty, so the list, the selection and the lock states
// agree.
constexpr int NormalDifficulty = 1;

// isSelect's pages.
constexpr int OtherPage = 0;
constexpr int SelectedPage = 1;
constexpr int LockedPage = 2;

// Shared by the renderer and RefreshShow, which keeps both placements the same.
float ZigzagX(int index) {
    return index % 2 == 1 ? ChapterSelectForm::ItemOffsetX : -ChapterSelectForm::ItemOffsetX;
}

void PlaySound(int id) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, id);
}

} // namespace

void ChapterSelectForm::OnInit(const std::any& userData) {
    BackplaneForm::OnInit(userData);
    if (UI == nullptr) return;
    // A child that is missing or of another type casts to null, and the form opens without the
    // effect.
    if (auto* effect = dynamic_cast<uikit::GGraph*>(UI->ChildByPath("effect")))
        if (UIEffectComponent* effects = GameEntry::UIEffect())
            effects->ShowUIEffect(EffectId, *effect, nullptr);
    m_List = dynamic_cast<uikit::ListView*>(UI->ChildByPath("chapterList"));
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRenderer(index, item); });
    m_TipsImage = UI->ChildByPath("tipsImage");
    if (uikit::GObject* back = UI->ChildByPath("btnReturn")) back->AddClick([this] { OnReturn(); });
}

void ChapterSelectForm::OnOpen(const std::any& userData) {
    BackplaneForm::OnOpen(userData);
    RefreshShow();
}

// The list and m_SelectIndex must be ready before SetItemCount, since the renderer reads both.
// With chapter ids 1, 2, 3 and 2 the highest open, the index becomes 1: the items show pages 0, 1
// and 2.
void ChapterSelectForm::RefreshShow() {
    const ChapterManager& chapters = ChapterManager::Instance();
    m_VOChapterInfoList = chapters.GetAllVOChapterInfo(NormalDifficulty);
    const int highest = chapters.GetHighestUnlockChapterId(NormalDifficulty);
    // Stays 0, the first item, when the highest open chapter is not in the list.
    m_SelectIndex = 0;
    for (size_t i = 0; i < m_VOChapterInfoList.size(); ++i)
        if (m_VOChapterInfoList[i].ChapterId == highest) m_SelectIndex = static_cast<int>(i);
    if (m_List == nullptr) return;
    m_List->SetItemCount(static_cast<int>(m_VOChapterInfoList.size()));
    // The list lays its items out after rendering them: the zigzag goes on top of its column.
    for (int i = 0; i < m_List->ItemCount(); ++i)
        if (uikit::GObject* item = m_List->ChildAt(i)) item->SetXY(ZigzagX(i), item->Y());
    m_List->ScrollTo(m_SelectIndex);
}

void ChapterSelectForm::OnItemRenderer(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr || index < 0 || index >= static_cast<int>(m_VOChapterInfoList.size())) return;
    const VOChapterInfo& chapter = m_VOChapterInfoList[static_cast<size_t>(index)];
    com->SetXY(ZigzagX(index), com->Y());
    if (uikit::Controller* select = com->GetController("isSelect")) {
        const bool open = ChapterManager::Instance().IsChapterUnlock(chapter.ChapterId, NormalDifficulty);
        // Locked is tested first, so an item at the selected index still shows as locked when its
        // chapter is not open, as can happen with the fallback index 0.
        select->SetSelectedIndex(!open ? LockedPage : index == m_SelectIndex ? SelectedPage : OtherPage);
    }
    if (auto* icon = dynamic_cast<uikit::Loader*>(com->ChildByPath("icon")))
        icon->SetUrl(chapter.ChapterIcon);
    if (auto* name = dynamic_cast<uikit::TextField*>(com->ChildByPath("chapter")))
        name->SetText(chapter.ChapterName);
    if (auto* id = dynamic_cast<uikit::TextField*>(com->ChildByPath("chapterIndex")))
        id->SetText(std::to_string(chapter.ChapterId));
}

void ChapterSelectForm::OnClickItem(uikit::GObject* item) {
    PlaySound(ItemSound);
    if (m_List == nullptr || item == nullptr) return;
    // The item is mapped back to its chapter by its place in the list; an object that yields no
    // valid position ends the call after the sound.
    const int index = m_List->IndexOf(item);
    if (index < 0 || index >= static_cast<int>(m_VOChapterInfoList.size())) return;
    const int chapterId = m_VOChapterInfoList[static_cast<size_t>(index)].ChapterId;
    // Asked again at click time instead of read from the page drawn, which may date from before an
    // unlock.
    if (!ChapterManager::Instance().IsChapterUnlock(chapterId, NormalDifficulty)) {
        if (fw::LocalizationComponent* localization = GameEntry::Localization())
            CommonUtilityUI::FlyUIText(localization->GetString("text_chapter_1_prompt_unlockchapter"));
        return;
    }
    // Carries the chapter id, not the list index, so listeners need not know this form's order.
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(this, UISelectChapterEventArgs::Create(chapterId));
    Close();
}

void ChapterSelectForm::OnReturn() {
    PlaySound(ReturnSound);
    Close();
}

} // namespace game
