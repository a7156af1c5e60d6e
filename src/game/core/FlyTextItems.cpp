/*
 * Works out how each kind of floating text fades, scales and moves, and applies that to its text
 * object. Showing an item has its class fill four tracks in Build, settles them and takes the
 * longest as the item's length. Each advance then samples the tracks at the elapsed time and
 * redraws. The layer size is shared by all items.
 */
#include "game/core/FlyTextItems.h"

#include <algorithm>

#include "uikit/TextField.h"

namespace game {

namespace {
// Fast at first, then slowing: half the time covers 0.75 of the way.
float EaseOutQuad(float p) {
    return p * (2.f - p);
}
float g_LayerWidth = 1080.f, g_LayerHeight = 1920.f;
} // namespace

// Sorts by start time, keeping the order of adding for equal starts, then reads each starting
// value with count cut to the tweens before it. In a damage number drifting right, the x tween to
// 5 has run 0.625 of its time when the next starts at 0.125 s; eased, that is 0.859, so the next
// starts from about 4.3 and the motion does not jump.
void FlyTextTrack::Settle() {
    std::stable_sort(tweens.begin(), tweens.begin() + count,
                     [](const Tween& a, const Tween& b) { return a.at < b.at; });
    for (int i = 0; i < count; ++i) {
        // A tween takes the value the track has when it starts, from the tweens before it.
        const int saved = count;
        count = i;
        tweens[static_cast<size_t>(i)].from = At(tweens[static_cast<size_t>(i)].at);
        count = saved;
    }
}

float FlyTextTrack::At(float t) const {
    float value = start;
    for (int i = 0; i < count; ++i) {
        const Tween& tw = tweens[static_cast<size_t>(i)];
        // Relies on the sorted order: the first tween still ahead ends the search. A tween without
        // duration jumps straight to its target.
        if (t < tw.at) break;
        const float p = tw.duration > 0.f ? std::min(1.f, (t - tw.at) / tw.duration) : 1.f;
        value = tw.from + (tw.to - tw.from) * EaseOutQuad(p);
    }
    return value;
}

float FlyTextTrack::End() const {
    float end = 0.f;
    for (int i = 0; i < count; ++i)
        end = std::max(end, tweens[static_cast<size_t>(i)].at + tweens[static_cast<size_t>(i)].duration);
    return end;
}

FlyTextItemBase::~FlyTextItemBase() = default;

void FlyTextItemBase::OnInit(std::shared_ptr<uikit::TextField> text) {
    m_Text = std::move(text);
    if (m_Text) {
        m_Text->SetVisible(true);
        m_Text->SetScale(1.f, 1.f);
    }
}

void FlyTextItemBase::OnShow(const FlyTextData& data) {
    m_Data = data;
    m_HasData = true;
    m_Color = ColorOf(data.FlyTextColor);
    m_Elapsed = 0.f;
    Build();
    for (FlyTextTrack* track : {&m_Alpha, &m_Scale, &m_X, &m_Y})
        track->Settle();
    // For a heal, alpha and y end at 1.25 s and scale at 0.45 s, so the length is 1.25 s.
    m_Length = std::max({m_Alpha.End(), m_Scale.End(), m_X.End(), m_Y.End()});
    m_Playing = true;
    if (m_Text) {
        m_Text->SetVisible(true);
        m_Text->SetText(data.FlyText);
        m_Text->SetColor(m_Color);
    }
    Draw();
}

void FlyTextItemBase::OnHide() {
    m_Playing = false;
    m_HasData = false;
    m_Data = FlyTextData{};
    if (m_Text) m_Text->SetVisible(false);
}

bool FlyTextItemBase::Advance(float elapsed) {
    if (!m_Playing) return false;
    // Clamped so that the last draw shows the tracks' exact end values.
    m_Elapsed = std::min(m_Length, m_Elapsed + elapsed);
    Draw();
    return !(m_Elapsed < m_Length);
}

void FlyTextItemBase::Draw() const {
    if (!m_Text) return;
    // The layer's units run up from its centre; the text objects' run down from its top left.
    m_Text->SetXY(g_LayerWidth * 0.5f + X(), g_LayerHeight * 0.5f - Y());
    m_Text->SetAlpha(Alpha());
    m_Text->SetScale(Scale(), Scale());
}

std::string FlyTextItemBase::ColorOf(FlyTextColorEnum color) {
    switch (color) {
    case FlyTextColorEnum::RED:
        return "#e33548";
    case FlyTextColorEnum::GREEN:
        return "#5fcf79";
    case FlyTextColorEnum::YELLOW:
        return "#fda632";
    case FlyTextColorEnum::WHITE:
        return "#FFFFFF";
    case FlyTextColorEnum::GOLD:
        return "#fed133";
    }
    return "#000000";
}

void FlyTextItemBase::SetLayerSize(float width, float height) {
    g_LayerWidth = width;
    g_LayerHeight = height;
}

// Items are reused, so each Build begins every track with Reset; otherwise tweens of earlier
// showings would pile up past the four a track holds.
void FlyTextItemAddHp::Build() {
    m_Alpha.Reset(0.f);
    m_Alpha.Add(0.f, 0.25f, 1.f);
    m_Alpha.Add(0.75f, 0.5f, 0.f);
    m_Scale.Reset(m_Multiple);
    m_Scale.Add(0.f, 0.25f, 3.f * m_Multiple);
    m_Scale.Add(0.25f, 0.2f, 1.5f * m_Multiple);
    m_X.Reset(0.f);
    m_Y.Reset(0.f);
    m_Y.Add(0.75f, 0.5f, 40.f);
}

void FlyTextItemReduceHp::Build() {
    const float dir = static_cast<float>(m_Data.FlyDirection);
    m_Alpha.Reset(0.f);
    m_Alpha.Add(0.f, 0.125f, 1.f);
    m_Alpha.Add(0.5f, 0.25f, 0.f);
    m_Scale.Reset(2.f * m_Multiple);
    m_Scale.Add(0.5f, 0.25f, m_Multiple);
    m_X.Reset(0.f);
    m_X.Add(0.f, 0.2f, 5.f * dir);
    m_X.Add(0.125f, 0.4f, 21.f * dir);
    m_Y.Reset(0.f);
    m_Y.Add(0.f, 0.2f, 6.f);
    // Takes over from the rise at 0.125 s, so the number hops up about 5 units and then falls to
    // 12 below its start.
    m_Y.Add(0.125f, 0.4f, -12.f);
}

void FlyTextItemReduceHpCrit::Build() {
    // The group's alpha: the text itself keeps its full colour.
    m_Alpha.Reset(0.f);
    m_Alpha.Add(0.f, 0.125f, 1.f);
    m_Alpha.Add(1.f, 0.4f, 0.f);
    m_Scale.Reset(1.f);
    m_Scale.Add(0.f, 0.125f, 3.6f * m_Multiple);
    m_Scale.Add(0.125f, 0.125f, 2.5f * m_Multiple);
    m_Scale.Add(0.25f, 0.125f, 3.6f * m_Multiple);
    m_X.Reset(0.f);
    m_Y.Reset(0.f);
    m_Y.Add(1.f, 0.4f, 50.f);
}

void FlyTextItemInvincible::Build() {
    m_Alpha.Reset(0.f);
    m_Alpha.Add(0.f, 0.25f, 1.f);
    m_Alpha.Add(0.75f, 0.5f, 0.f);
    m_Scale.Reset(m_Multiple);
    m_Scale.Add(0.f, 0.25f, 3.f * m_Multiple);
    m_Scale.Add(0.25f, 0.2f, 1.5f * m_Multiple);
    m_X.Reset(0.f);
    m_Y.Reset(0.f);
    // This track ends last, at 2 s, and so sets how long the item stays in use and further miss
    // texts are ignored.
    m_Y.Add(1.5f, 0.5f, 40.f);
}

} // namespace game
