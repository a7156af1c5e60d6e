#pragma once
// An action hung under a scene trigger (on the trigger's object or below it). The trigger calls its
// three slots when a collider it watches enters, stays in or leaves it; the base does nothing. A
// one-shot action clears isEnabled when it fires and ignores later calls while it is clear.
//
// Object references are authored as slash paths (see ScenePaths.h) and found when the action starts.
// A required reference that is not there is logged as an error naming the object, the action and the
// field, and the action then does nothing at all, so the rest of the scene goes on.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class SceneObjectExecuter : public engine::Behaviour {
public:
    SceneObjectExecuter() = default;
    SceneObjectExecuter(const SceneObjectExecuter& other) = default;

    virtual void OnTriggerEnterExecute() {}
    virtual void OnTriggerUpdateExecute() {}
    virtual void OnTriggerExitExecute() {}

    // A required reference was missing at start: the action does nothing.
    bool IsBroken() const { return m_Broken; }

    bool isEnabled = true;

protected:
    // The object at the path (inactive ones too); null for an empty path or none there.
    engine::GameObject* Find(std::string_view path) const;
    // The required reference `field` at `path`; when it is not there, logs the error and marks the
    // action broken.
    engine::GameObject* Require(std::string_view field, std::string_view path);
    void MarkMissing(std::string_view field);
    // Counts one run of the enter action for the report.
    void CountRun() const;

private:
    bool m_Broken = false;
};

} // namespace game
