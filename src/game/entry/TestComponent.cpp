#include "game/entry/TestComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

TestComponent::TestComponent() : LaunchSettings::TestSwitches(LaunchSettings::Installed().Test) {
    SetFrameworkPriority(CustomComponentOrder::Of("TestComponent"));
}

} // namespace game
