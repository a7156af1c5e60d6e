#include "game/ui/role/RolePopupParts.h"

#include <cmath>

#include "framework/text/Text.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/Button.h"
#include "uikit/TextField.h"

namespace game::rolepopup {

void SetText(uikit::GComponent* parent, std::string_view path, const std::string& text) {
    if (parent == nullptr) return;
    uikit::GObject* child = parent->FindByPath(path);
    if (auto* field = dynamic_cast<uikit::TextField*>(child)) {
        field->SetText(text);
    } else if (auto* button = dynamic_cast<uikit::Button*>(child)) {
        button->SetTitle(text);
    }
}

void SetPage(uikit::GComponent* com, std::string_view controller, int page) {
    if (com == nullptr) return;
    uikit::Controller* c = controller.empty() ? com->ControllerAt(0) : com->GetController(controller);
    if (c != nullptr) c->SetSelectedIndex(page);
}

void PlayTransition(uikit::GComponent* com, std::string_view name) {
    if (com == nullptr) return;
    if (uikit::Transition* t = com->GetTransition(name)) t->Play();
}

void OnClick(uikit::GComponent* parent, std::string_view path, std::function<void()> fn) {
    if (parent == nullptr) return;
    if (uikit::GObject* child = parent->FindByPath(path)) child->SetClick(std::move(fn));
}

void TweenSet::After(float seconds, std::function<void()> fn) {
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
    for (tween::Tween& t : m_Tweens)
        if (t.IsActive()) t.Kill();
    m_Tweens.clear();
}

void RenderPropertyBanner(TweenSet& tweens, int index, uikit::GComponent* cell, const PropertyRow& row) {
    if (cell == nullptr) return;
    SetText(cell, "title", row.title);
    SetText(cell, "original", FloatText(row.original));
    auto* now = At<uikit::TextField>(cell, "now");
    if (now != nullptr) now->SetText("");
    cell->SetVisible(false);
    const float shownAt = BannerStagger * static_cast<float>(index);
    tweens.After(shownAt, [cell] {
        cell->SetVisible(true);
        PlayTransition(cell, "OpenAni");
    });
    if (now == nullptr) return;
    tween::Tween count = UIExtension::TweenTextValue(*now, 0, static_cast<int>(std::trunc(row.now)),
                                                     BannerCountTime, shownAt + BannerCountDelay, "", "");
    count.Clock(tween::Clock::Unscaled);
    tweens.Keep(count);
}

std::string FloatText(float value) {
    return fw::Text::FloatToString(value);
}

} // namespace game::rolepopup
