/*
 * Registers the panel component, skipping a name the registry already holds, so repeated calls are
 * allowed.
 */
#include "uikit/UIKitRegistration.h"

#include "engine/ComponentRegistry.h"
#include "uikit/UIPanel.h"

namespace uikit {

void RegisterComponents(engine::ComponentRegistry& registry) {
    if (!registry.Contains("UIPanel")) registry.Register<UIPanel>("UIPanel");
}

} // namespace uikit
