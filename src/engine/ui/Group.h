#pragma once
// A canvas group: one alpha (and input switches) for a widget and its children.
#include "engine/Behaviour.h"

namespace engine::ui {

class Group : public Behaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksInput = true;

    // Authored: alpha, interactable, blocksInput.
    void Load(const nlohmann::json& fields) override;
};

} // namespace engine::ui
