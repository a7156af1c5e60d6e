#pragma once
// A destructible scene object: it takes fixed injuries from skills and blasts (the scene's damage
// controls are the ones the game ships). The hit tests find it on the injurable layer.
namespace game {

class IBeInjure {
public:
    virtual ~IBeInjure() = default;
    virtual void BeInjure(float value) = 0;
};

} // namespace game
