#pragma once
// An engine whose publisher platform is the off-device fake, with a framework root carrying the event
// pool, the launch page, the SDK component and the game entry.
#include <string>

#include "engine/App.h"
#include "engine/DeviceInfo.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/GameObject.h"
#include "engine/PlatformBridge.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "game/core/GameEntry.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/SDKComponent.h"
#include "support/EntryHarness.h"
#include "support/TestPaths.h"

namespace game::test {

// An engine with the platform played by the fake bridge, and a framework root carrying the SDK and
// the launch page.
struct SdkRig {
    test::EntryHarness h;
    engine::App app{engine::DeviceEnvironment{}, test_paths::SourceContent(), h.data};
    engine::PlatformMessageQueue queue;
    engine::FakePublisherPlatform platform{&queue};
    SDKComponent* sdk = nullptr;
    LaunchPageComponent* page = nullptr;
    int callbacks = 0;

    SdkRig() {
        h.engine.MutableServices().bridge = &platform;
        queue.Attach(h.engine);
        platform.Attach(h.engine);
        engine::GameObject& root = h.engine.GetWorld().CreateObject("GameFramework");
        root.AddComponent<fw::BaseComponent>();
        root.AddComponent<fw::EventComponent>();
        page = &root.AddComponent<LaunchPageComponent>();
        sdk = &root.AddComponent<SDKComponent>();
        root.AddComponent<GameEntry>();
        Frames(1); // the launch page is up long before any sign-in
    }
    void Start() {
        sdk->InitSDK([this] { ++callbacks; });
    }
    void Frames(int n) { h.engine.Frames().StepFrames(n); }
};

} // namespace game::test
