/*
 * Implements the timing and effects shared by the hero pop-ups. RenderPropertyBanner fills a cell,
 * then hands its delayed appearance and its counting number to the caller's TweenSet, so one
 * KillAll stops both. The callbacks hold plain pointers to cells, so the set must be killed before
 * those cells go away.
 */
#include "game/ui/role/RolePopupParts.h"

#include <cmath>

#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/UIEffectComponent.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/GGraph.h"
#include "uikit/TextField.h"

namespace game::rolepopup {

void ShowEffect(uikit::GComponent* parent, std::string_view path, int effectId) {
    auto* graph = childviews::At<uikit::GGraph>(parent, path);
    if (graph == nullptr) return;
    if (UIEffectComponent* effects = GameEntry::UIEffect()) effects->ShowUIEffect(effectId, *graph, nullptr);
}

void TweenSet::After(float seconds, std::function<void()> fn) {
    // Without a delay fn runs inside this call, needs no tween manager and leaves nothing to
    // cancel.
    if (seconds <= 0.f) {
        fn();
        return;
    }
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    tween::Sequence wait = tweens->NewSequence();
    wait.Clock(tween::Clock::Unscaled);
    wait.AppendInterval(seconds);
    wait.AppendCall(std::move(fn));
    Keep(wait);
}

void TweenSet::KillAll() {
    // Finished tweens stay in the list until this call, hence the activity test before each kill.
    for (tween::Tween& t : m_Tweens)
        if (t.IsActive()) t.Kill();
    m_Tweens.clear();
}

void RenderPropertyBanner(TweenSet& tweens, int index, uikit::GComponent* cell, const PropertyRow& row) {
    if (cell == nullptr) return;
    childviews::SetText(cell, "title", row.title);
    childviews::SetText(cell, "original", FloatText(row.original));
    auto* now = childviews::At<uikit::TextField>(cell, "now");
    if (now != nullptr) now->SetText("");
    // Hiding has to come before After: for index 0 the delay is 0, so the cell is shown again
    // within that call.
    cell->SetVisible(false);
    const float shownAt = BannerStagger * static_cast<float>(index);
    tweens.After(shownAt, [cell] {
        cell->SetVisible(true);
        childviews::PlayTransition(cell, "OpenAni");
    });
    if (now == nullptr) return;
    // For index 2 the banner appears at 0.2 s, and the count starts at 0.45 s and runs for 0.6 s.
    // A value of 12.7 counts up to 12.
    tween::Tween count = UIExtension::TweenTextValue(*now, 0, static_cast<int>(std::trunc(row.now)),
                                                     BannerCountTime, shownAt + BannerCountDelay, "", "");
    count.Clock(tween::Clock::Unscaled);
    tweens.Keep(count);
}

std::string FloatText(float value) {
    return fw::Text::FloatToString(value);
}

} // namespace game::rolepopup
