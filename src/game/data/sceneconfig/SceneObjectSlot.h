#pragma once
// An object of the open scene that an authoring record points at, together with the name it was saved
// under. An object that the open scene lacks (another variant of the scene, an object renamed since)
// keeps its slot and its name, so saving the record again writes the name back instead of losing it.
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/sceneconfig/AuthoringScene.h"

namespace game {

class SceneObjectSlot {
public:
    SceneObjectSlot() = default;
    SceneObjectSlot(engine::GameObject* object) : m_Object(object), m_Name(object ? object->Name() : "") {}
    SceneObjectSlot(engine::GameObject* object, std::string savedName)
        : m_Object(object), m_Name(object ? object->Name() : std::move(savedName)) {}

    engine::GameObject* Object() const { return m_Object.Get(); }
    explicit operator bool() const { return m_Object.Get() != nullptr; }
    // The object's name while it exists, else the name it was saved under (empty for an empty slot).
    std::string Name() const { return m_Object ? m_Object->Name() : m_Name; }
    bool IsEmpty() const { return Name().empty(); }

    // The active object of that name, remembering the name when there is none.
    static SceneObjectSlot Find(const AuthoringScene& scene, const std::string& name) {
        return SceneObjectSlot(scene.FindActive(name), name);
    }
    // One slot per name, in order, found or not; the list is rebuilt, never appended to.
    static void Fill(std::vector<SceneObjectSlot>& list, const AuthoringScene& scene,
                     const std::vector<std::string>& names) {
        list.clear();
        for (const auto& name : names)
            list.push_back(Find(scene, name));
    }
    // The names of the non-empty slots, in order.
    static std::vector<std::string> Names(const std::vector<SceneObjectSlot>& list) {
        std::vector<std::string> names;
        for (const auto& slot : list)
            if (!slot.IsEmpty()) names.push_back(slot.Name());
        return names;
    }

private:
    engine::Ref<engine::GameObject> m_Object;
    std::string m_Name;
};

} // namespace game
