// UIExtension: number texts, value tweens, counting texts and the small looks and places of the UI.
#include <cmath>
#include <string>
#include <utility>

#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/ui/UIExtension.h"
#include "tween/Tweens.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/GObject.h"
#include "uikit/Image.h"
#include "uikit/TextField.h"
#include "uikit/UITween.h"

namespace game {

// Scales by a power of ten, drops the fraction and scales back: 1.99 with 1 decimal becomes 19.9,
// then 19, then 1.9. Nothing is rounded up, so 9.99 reads 9.9 and not 10.
float UIExtension::Truncate(float value, int decimals) {
    const float scale = std::pow(10.f, static_cast<float>(decimals));
    // std::trunc keeps every magnitude; an int cast would break beyond the int range.
    return std::trunc(value * scale) / scale;
}

// The unit is chosen from the uncut value and the cut comes after the division: 12345 with 1
// decimal is 12.345, shown as 12.3K, and 9999999 with 0 decimals stays 9999K. Exactly 10000 is
// still plain. A negative value passes the first test whatever its size, so it is written without
// a unit.
std::string UIExtension::GetString(float value, int decimals) {
    if (value <= 10000.f) return fw::Text::FloatToString(Truncate(value, decimals));
    if (value < 10000000.f) return fw::Text::FloatToString(Truncate(value / 1000.f, decimals)) + "K";
    if (value < 10000000000.f) return fw::Text::FloatToString(Truncate(value / 1000000.f, decimals)) + "M";
    return fw::Text::FloatToString(Truncate(value / 1000000000.f, decimals)) + "B";
}

// Works on the formatted text, so even the smallest int needs no negation that would overflow. The
// minus sign is left out of the digit count: with a comma, -1234 has 4 digits and becomes -1,234,
// while -123 returns unchanged.
std::string UIExtension::GetString(int value, const std::string& separator) {
    const std::string text = fw::Text::Format("{0}", value);
    const size_t digitsFrom = value < 0 ? 1 : 0;
    const size_t digits = text.size() - digitsFrom;
    if (digits <= 3) return text;
    std::string out = text.substr(0, digitsFrom);
    for (size_t i = 0; i < digits; ++i) {
        // A separator goes in where the digits still to write are a multiple of three: for 1234567
        // at i = 1 (6 left) and i = 4 (3 left). The i > 0 test keeps a six-digit number from
        // starting with one.
        if (i > 0 && (digits - i) % 3 == 0) out += separator;
        out += text[digitsFrom + i];
    }
    return out;
}

tween::Tween UIExtension::TweenMove(uikit::GObject& obj, const engine::Vector2& end, float duration) {
    return uikit::UITween::Move(obj, end, duration);
}

tween::Tween UIExtension::TweenMoveX(uikit::GObject& obj, float end, float duration) {
    return uikit::UITween::MoveX(obj, end, duration);
}

tween::Tween UIExtension::TweenMoveY(uikit::GObject& obj, float end, float duration) {
    return uikit::UITween::MoveY(obj, end, duration);
}

tween::Tween UIExtension::TweenPath(uikit::GObject& obj, std::vector<engine::Vector3> points,
                                    const std::vector<float>& durations) {
    return uikit::UITween::Path(obj, std::move(points), durations);
}

tween::Tween UIExtension::TweenFill(uikit::Image& image, float end, float duration) {
    return uikit::UITween::Fill(image, end, duration);
}

tween::Tween UIExtension::TweenAlpha(uikit::GObject& obj, float end, float duration) {
    return uikit::UITween::Alpha(obj, end, duration);
}

tween::Tween UIExtension::TweenScale(uikit::GObject& obj, const engine::Vector2& end, float duration) {
    return uikit::UITween::Scale(obj, end, duration);
}

tween::Tween UIExtension::TweenRotate(uikit::GObject& obj, float end, float duration) {
    return uikit::UITween::Rotate(obj, end, duration);
}

namespace {

// The counting tween: the value runs from start to end and each step writes its text; a step at or
// past the end writes the end's text. The text field is the target, so its tweens end with it.
template <class T, class Show>
tween::Tween CountText(uikit::TextField& text, T start, T end, float duration, float delay, Show show) {
    text.MarkTweened();
    uikit::TextField* target = &text;
    // The count begins at the given start, not at the number the field shows now. In a count from
    // 0 to 100 a step at 40 writes show(40), and a step at 100 or beyond writes show(100). The
    // lambdas capture by value because the steps run after this call has returned.
    tween::Tween tw =
        tween::To([start] { return start; },
                  [target, end, show](T v) { target->SetText(show(v >= end ? end : v)); }, end, duration);
    // The setter holds a raw pointer to the text field, so this link must stay: without it a later
    // step could write to a destroyed field.
    tw.Delay(delay).Target(tween::TargetKey::Of(static_cast<const uikit::GObject*>(target)));
    return tw;
}

// The format when the formatter takes it, else the plain text (with an error naming the format).
std::string CheckedFormat(const std::string& format, const fw::Text::FormatArg& sample) {
    // One trial with the start value finds a format the formatter throws on before the tween
    // exists; otherwise the exception would come out of the setter during a step. The empty string
    // returned on failure selects the plain text, so the count still runs.
    try {
        fw::Text::FormatValue(sample, format);
        return format;
    } catch (const std::exception& e) {
        fw::Log::Error("UIExtension: the number format '" + format + "' is not valid (" + e.what() +
                       "); the plain number is shown.");
        return {};
    }
}

} // namespace

tween::Tween UIExtension::TweenTextValue(uikit::TextField& text, int start, int end, float duration,
                                         float delay, const std::string& suffix, const std::string& format) {
    const std::string checked = CheckedFormat(format, fw::Text::MakeArg(start));
    return CountText(text, start, end, duration, delay, [suffix, checked](int v) {
        return fw::Text::FormatValue(fw::Text::MakeArg(v), checked) + suffix;
    });
}

tween::Tween UIExtension::TweenTextValue(uikit::TextField& text, float start, float end, float duration,
                                         float delay, const std::string& suffix, const std::string& format) {
    // The trial uses a float argument as the steps do, so it tests the same kind of formatting.
    const std::string checked = CheckedFormat(format, fw::Text::MakeArg(start));
    return CountText(text, start, end, duration, delay, [suffix, checked](float v) {
        return fw::Text::FormatValue(fw::Text::MakeArg(v), checked) + suffix;
    });
}

tween::Tween UIExtension::TweenTextValue1(uikit::TextField& text, int start, int end, float duration,
                                          float delay, const std::string& suffix) {
    // A count to 12500 shows plain numbers up to 10000 and ends on 12K followed by the suffix.
    return CountText(text, start, end, duration, delay, [suffix](int v) { return GetString(v) + suffix; });
}

tween::Tween UIExtension::TweenTextValue1(uikit::TextField& text, float start, float end, float duration,
                                          float delay, const std::string& suffix, int decimals) {
    // The decimals apply to the shortened value: a step at 15250 with 1 decimal reads 15.2K.
    return CountText(text, start, end, duration, delay,
                     [suffix, decimals](float v) { return GetString(v, decimals) + suffix; });
}

void UIExtension::AddFlowLightEffect(uikit::GGraph& graph, float time) {
    (void)time;
    // The shader itself marks a graph that has the sheen, so a repeated call leaves shader and
    // material as they are.
    if (graph.Shader() == uikit::ImageSheenShader) return;
    graph.SetShader(uikit::ImageSheenShader);
    ScreenEffectComponent* screenEffect = GameEntry::ScreenEffect();
    graph.SetMaterial(screenEffect != nullptr ? screenEffect->GetFlashMat() : nullptr);
}

namespace {

// Both GuidePointChange overloads end here. Unless the pivot is the anchor, half the size is added
// to reach the centre: a target of 100 by 40 with the point (10, 20) gives (60, 40). The result is
// in the space of the window's parent, the one the window's own position is given in. The shift
// must come before the conversion, since the size is measured in the target's parent's space.
engine::Vector2 ToGuideSpace(const uikit::GObject& target, engine::Vector2 point,
                             const uikit::GObject& window) {
    if (!target.PivotAsAnchor())
        point = engine::Vector2(point.x + target.Width() / 2.f, point.y + target.Height() / 2.f);
    const uikit::GObject* to = window.Parent();
    if (const uikit::GObject* from = target.Parent()) return from->ToSpaceOf(point, to);
    // A target at the top of its tree is in the screen's space already.
    return to != nullptr ? to->ToLocal(point) : point;
}

} // namespace

engine::Vector2 UIExtension::GuidePointChange(const uikit::GObject& target, const engine::Vector2& point,
                                              const uikit::GObject& window) {
    return ToGuideSpace(target, point, window);
}

engine::Vector2 UIExtension::GuidePointChange(const uikit::GObject& target, const uikit::GObject& window,
                                              bool addDisplayOffset) {
    engine::Vector2 point(target.X(), target.Y());
    if (addDisplayOffset) {
        // A target at (10, 20) whose display lies at (5, -3) gives the point (15, 23), before any
        // shift to the centre.
        const engine::Vector2 display = target.DisplayLocalPosition();
        point = engine::Vector2(point.x + display.x, point.y - display.y);
    }
    return ToGuideSpace(target, point, window);
}

} // namespace game
