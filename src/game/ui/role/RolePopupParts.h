#pragma once
// Small pieces the hero screens' pop-ups share: calls after a delay of real time that a form cancels
// when it goes away, the property banners of the result lists (a title, the value before, and the
// value after counting up) and the glow and star effects of the success pop-ups.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/ChildViews.h"
#include "tween/Tween.h"
#include "uikit/GComponent.h"

namespace game::rolepopup {

// The UI effect shown on the graph child at path (nothing without it): the success pop-ups' glow on
// the form and the star effect on its star banner.
void ShowEffect(uikit::GComponent* parent, std::string_view path, int effectId);
inline constexpr int EffectGlow = 10017;
inline constexpr int EffectStar = 10040;

// One row of a result list: the property's shown title and its values before and after.
struct PropertyRow {
    std::string title;
    float original = 0.f;
    float now = 0.f;
};

// The tweens a form started, killed together when it reopens or closes.
class TweenSet {
public:
    TweenSet() = default;
    TweenSet(const TweenSet&) = delete;
    TweenSet& operator=(const TweenSet&) = delete;
    ~TweenSet() { KillAll(); }

    void Keep(tween::Tween t) { m_Tweens.push_back(std::move(t)); }
    // Runs fn once after the delay in real time (at once for none).
    void After(float seconds, std::function<void()> fn);
    void KillAll();

private:
    std::vector<tween::Tween> m_Tweens;
};

// A property banner of a result list: "title" and "original" at once, "now" emptied and the banner
// hidden; index × 0.1 s later (real time) it shows and plays its "OpenAni"; "now" counts in whole
// numbers from 0 to the value after (truncated) over 0.6 s, starting index × 0.1 + 0.25 s after.
void RenderPropertyBanner(TweenSet& tweens, int index, uikit::GComponent* cell, const PropertyRow& row);
inline constexpr float BannerStagger = 0.1f;
inline constexpr float BannerCountDelay = 0.25f;
inline constexpr float BannerCountTime = 0.6f;

// A float in its plain text form ("12.5", "3").
std::string FloatText(float value);

} // namespace game::rolepopup
