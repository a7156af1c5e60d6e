#pragma once
// The fade-out parts of an effect (components on the effect's objects): fade out over a time, and come
// back fully visible.
namespace game {

class IEffectFadeOut {
public:
    virtual ~IEffectFadeOut() = default;
    virtual void Reset() = 0;
    virtual void FadeOut(float fadeTime) = 0;
};

} // namespace game
