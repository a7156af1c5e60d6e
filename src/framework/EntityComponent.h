#pragma once
// The entity manager: entity groups, showing and hiding entities from their data, entity logic hooks.
// Filled by the entity module; for now it holds no entities, and hiding all of them does nothing.
#include "framework/FrameworkComponent.h"

namespace fw {

class EntityComponent : public FrameworkComponent {
public:
    EntityComponent() = default;

    // Cancels every entity still loading. No entity loads yet.
    void HideAllLoading() {}
    // Hides every shown entity. No entity is shown yet.
    void HideAllShown() {}

    FrameworkStage Stage() const override { return FrameworkStage::Entities; }
};

} // namespace fw
