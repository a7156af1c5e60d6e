/*
 * Gives engine tests a ready engine with short names for its world and frame driver, and a
 * component that turns hook calls into lines such as "A.OnStart". A test can then compare the
 * order of calls as a plain list of strings.
 */
#pragma once
// A fresh engine per test, and a behaviour that writes its hook calls into a shared journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace enginetest {

using Journal = std::vector<std::string>;

struct EngineHarness {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the two references below are taken from this engine.
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    engine::World& world = engine.GetWorld();
    engine::FrameDriver& frames = engine.Frames();
};

class Recorder : public engine::Behaviour {
public:
    Recorder() = default;
    Recorder(Journal* j, std::string tag) : journal(j), label(std::move(tag)) {}

    Journal* journal = nullptr;
    std::string label;
    int updates = 0;

    void Note(const std::string& what) {
        // Without a journal nothing is written, but updates are still counted.
        if (journal) journal->push_back(label + "." + what);
    }
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void OnFrameUpdate() override {
        ++updates;
        Note("OnFrameUpdate");
    }
    void OnLateUpdate() override { Note("OnLateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs&) override {
        Note("msg:" + std::string(name));
        // The message is noted in either case; the name "Unknown" is answered with false so that a
        // test can provoke an unhandled message.
        return name != "Unknown";
    }
};

} // namespace enginetest
