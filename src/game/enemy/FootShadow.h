#pragma once
// The blob shadow under a monster's feet, carried by the monster's own object: it lies at that object's
// pose, moved by its offset and stretched by its scale, so a monster needs no object of its own for it.
// The shadow's look is the shared enemy body's (its mesh and shadow material); the monster only says
// whether it shows.
//
// Authored fields: "offset" ([x, y, z] in the object's space, (0, 0, 0)) and "scale" ([x, y, z],
// (1, 1, 1)).
#include "engine/Component.h"
#include "engine/math/Math.h"

namespace game {

class FootShadow : public engine::Component {
public:
    FootShadow() = default;
    FootShadow(const FootShadow& other) = default;

    // Off until the monster shows it.
    bool IsShown() const { return m_Shown; }
    void SetShown(bool shown) { m_Shown = shown; }

    // Where the shadow lies and how large it is, from the object's world pose.
    engine::Vector3 Position() const;
    engine::Vector3 Scale() const;

    void Load(const nlohmann::json& fields) override;

    engine::Vector3 offset{0.f, 0.f, 0.f};
    engine::Vector3 scale{1.f, 1.f, 1.f};

private:
    bool m_Shown = false;
};

} // namespace game
