#pragma once
// Form 211, the chapters of the normal difficulty over the animated backdrop: one zigzag item per
// chapter ("chapterList", x -25 for even and 25 for odd positions), its controller "isSelect" on page 1
// for the newest open chapter, 0 for the other open ones and 2 for a locked one, the loader "icon", the
// texts "chapter" (name) and "chapterIndex" (id); the list scrolls to the newest open chapter. The
// button "btnReturn" closes it with UI sound 80101; the graph "effect" shows UI effect 10020.
//
// Picking a chapter is not wired: the items have no click, and what a chosen chapter would change is
// not decided, so a tap on one changes nothing.
#include <vector>

#include "game/campaign/VOChapterInfo.h"
#include "game/ui/BackplaneForm.h"

namespace uikit {
class GObject;
class ListView;
} // namespace uikit

namespace game {

class ChapterSelectForm : public BackplaneForm {
public:
    static constexpr int EffectId = 10020;
    static constexpr int ReturnSound = 80101;
    static constexpr int ItemSound = 80100;
    static constexpr float ItemOffsetX = 25.f;

    ChapterSelectForm() = default;
    ChapterSelectForm(const ChapterSelectForm& other) : BackplaneForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void RefreshShow();
    int SelectIndex() const { return m_SelectIndex; }
    const std::vector<VOChapterInfo>& Chapters() const { return m_VOChapterInfoList; }
    // A click on a chapter item: an open chapter is announced (UISelectChapterEventArgs) and the form
    // closes, a locked one answers with its toast. The list does not bind it.
    void OnClickItem(uikit::GObject* item);

private:
    void OnItemRenderer(int index, uikit::GObject* item);
    void OnReturn();

    std::vector<VOChapterInfo> m_VOChapterInfoList;
    uikit::ListView* m_List = nullptr;
    uikit::GObject* m_TipsImage = nullptr;
    int m_SelectIndex = 0;
};

} // namespace game
