#pragma once
// The items that draw floating combat texts: one class per kind, each a text object on the texts' layer
// with its own start state and timeline. A timeline is a set of tracks (alpha, scale, x, y); each tween
// of a track starts at its time from the showing, eases out quadratically from the value the track has
// then, and the tween started last decides the track's value. An item's timeline runs in game time and
// its end hands the item back to its pool.
#include <array>
#include <memory>
#include <string>

#include "game/core/FlyTextData.h"

namespace uikit {
class TextField;
}

namespace game {

// A track of one animated value: up to four tweens in order of their start.
struct FlyTextTrack {
    struct Tween {
        float at = 0.f, duration = 0.f, to = 0.f, from = 0.f;
    };
    float start = 0.f;
    std::array<Tween, 4> tweens{};
    int count = 0;

    void Reset(float value) {
        start = value;
        count = 0;
    }
    void Add(float at, float duration, float to) {
        tweens[static_cast<size_t>(count++)] = Tween{at, duration, to, 0.f};
    }
    // Fixes each tween's starting value; called once the tweens are added.
    void Settle();
    float At(float t) const;
    float End() const;
};

class FlyTextItemBase {
public:
    virtual ~FlyTextItemBase();
    virtual FlyTextTypeEnum Type() const = 0;
    // Once, when the item is made from its template.
    virtual void OnInit(std::shared_ptr<uikit::TextField> text);
    // Keeps the data, shows the item with its text and starts its timeline.
    virtual void OnShow(const FlyTextData& data);
    // Stops the timeline, drops the data and hides the item.
    virtual void OnHide();

    // Moves the timeline on; true once it has ended.
    bool Advance(float elapsed);
    // Where the item stands on the layer before its motion, in the layer's units (y up).
    void Place(float x, float y) {
        m_PlaceX = x;
        m_PlaceY = y;
    }

    const FlyTextData* Data() const { return m_HasData ? &m_Data : nullptr; }
    bool IsPlaying() const { return m_Playing; }
    float Elapsed() const { return m_Elapsed; }
    float PlaceX() const { return m_PlaceX; }
    float PlaceY() const { return m_PlaceY; }
    float X() const { return m_PlaceX + m_X.At(m_Elapsed); }
    float Y() const { return m_PlaceY + m_Y.At(m_Elapsed); }
    float Alpha() const { return m_Alpha.At(m_Elapsed); }
    float Scale() const { return m_Scale.At(m_Elapsed); }
    const std::string& ColorHex() const { return m_Color; }
    uikit::TextField* Text() const { return m_Text.get(); }

    // The colour a text of that colour is drawn in; any value outside the five is opaque black.
    static std::string ColorOf(FlyTextColorEnum color);
    // The layer's size and origin the text objects are drawn on.
    static void SetLayerSize(float width, float height);

protected:
    // Each kind's start state and tweens.
    virtual void Build() = 0;
    void Draw() const;

    FlyTextData m_Data;
    bool m_HasData = false;
    bool m_Playing = false;
    float m_Elapsed = 0.f;
    float m_Length = 0.f;
    float m_PlaceX = 0.f, m_PlaceY = 0.f;
    FlyTextTrack m_Alpha, m_Scale, m_X, m_Y;
    std::string m_Color;
    std::shared_ptr<uikit::TextField> m_Text;
};

class FlyTextItemAddHp : public FlyTextItemBase {
public:
    explicit FlyTextItemAddHp(float multiple) : m_Multiple(multiple) {}
    FlyTextTypeEnum Type() const override { return FlyTextTypeEnum::ADD; }

protected:
    void Build() override;
    float m_Multiple;
};

class FlyTextItemReduceHp : public FlyTextItemBase {
public:
    explicit FlyTextItemReduceHp(float multiple) : m_Multiple(multiple) {}
    FlyTextTypeEnum Type() const override { return FlyTextTypeEnum::REDUCE; }

protected:
    void Build() override;
    float m_Multiple;
};

// The critical number fades as a group and plays each showing on a timeline of its own.
class FlyTextItemReduceHpCrit : public FlyTextItemBase {
public:
    explicit FlyTextItemReduceHpCrit(float multiple) : m_Multiple(multiple) {}
    FlyTextTypeEnum Type() const override { return FlyTextTypeEnum::REDUCE_CRIT; }

protected:
    void Build() override;
    float m_Multiple;
};

// "Miss": rises like a heal but later, and follows its hero while it shows.
class FlyTextItemInvincible : public FlyTextItemBase {
public:
    explicit FlyTextItemInvincible(float multiple) : m_Multiple(multiple) {}
    FlyTextTypeEnum Type() const override { return FlyTextTypeEnum::INVINCIBLE; }

protected:
    void Build() override;
    float m_Multiple;
};

} // namespace game
