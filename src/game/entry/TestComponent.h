#pragma once
// Debug switches. IsGuide turns the new-player guide on or off in every build; the other switches act
// only for testing, most of them only while the master switch IsTestData is on. Their values come from
// the install settings (LaunchSettings.json, "Test").
// Shell: the switches are read, but the test tools (keyboard shortcuts, unlocks, test stages) are not
// implemented yet.
#include <vector>

#include "framework/FrameworkComponent.h"
#include "game/entry/LaunchSettings.h"

namespace game {

class TestComponent : public fw::FrameworkComponent, public LaunchSettings::TestSwitches {
public:
    TestComponent();

    // Guide steps that the guide test completes.
    std::vector<int> m_CompleteGuideList;
    // Scratch list of the list test.
    std::vector<int> intlist;
};

} // namespace game
