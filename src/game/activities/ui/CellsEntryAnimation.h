#pragma once
// The daily dungeons' forms open their lists alike: the "admission" controller goes to page 0, every
// cell of the list starts hidden 200 units to the left, and after a tenth of a second the cells slide
// and fade in one after another (`cellTween` long, `cellPause` apart); the controller turns to page 1
// once the last has started. The list and controller are read through the form's own members when each
// step runs, so a form that drops them on close leaves the steps doing nothing; the form keeps the
// sequence and kills it on close.
#include "engine/math/Ease.h"
#include "tween/TweenManager.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/UITween.h"

namespace game {

inline void PlayCellsEntry(tween::Sequence& sq, uikit::ListView* const& list,
                           uikit::Controller* const& admission, float cellTween, float cellPause) {
    if (sq.IsActive()) sq.Kill(true);
    if (admission != nullptr) admission->SetSelectedIndex(0);
    if (list == nullptr) return;
    for (int i = 0; i < list->ItemCount(); ++i) {
        uikit::GObject* cell = list->ChildAt(i);
        cell->SetAlpha(0.0f);
        cell->SetXY(-200.0f, cell->Y());
    }
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    sq = tweens->NewSequence();
    sq.AppendDelay(0.1f);
    for (int i = 0; i < list->ItemCount(); ++i) {
        sq.AppendCall([&list, i, cellTween] {
            uikit::GObject* cell = list != nullptr ? list->FindChildAt(i) : nullptr;
            if (cell == nullptr) return;
            uikit::UITween::MoveX(*cell, 0.0f, cellTween);
            uikit::UITween::Alpha(*cell, 1.0f, cellTween).Ease(engine::Ease::Linear);
        });
        sq.AppendDelay(cellPause);
    }
    sq.AppendCall([&admission] {
        if (admission != nullptr) admission->SetSelectedIndex(1);
    });
}

} // namespace game
