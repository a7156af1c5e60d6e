#pragma once
// Object trees as content: the parsed form of scene and prefab files, ready to instantiate.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonBox.h"

namespace engine {

struct ComponentTemplate {
    std::string type;               // registry name: "Camera", "GameMain.X"
    JsonBox<nlohmann::json> fields; // what the component's Load reads
};

struct ObjectTemplate {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    std::array<float, 3> pos{0.f, 0.f, 0.f};
    std::array<float, 3> rot{0.f, 0.f, 0.f}; // Euler angles in degrees
    std::array<float, 3> scale{1.f, 1.f, 1.f};
    std::vector<ComponentTemplate> components;
    std::vector<ObjectTemplate> children;
    // For messages: the file the tree came from and the slash path of this object in it.
    std::string sourceFile;
    std::string path;
};

// The layer and tag settings of the start scene.
struct LayerSettings {
    std::array<std::string, 32> names{};
    std::vector<std::string> tags;
    // Row i: the mask of layers that layer i collides with; all set when the scene has none.
    std::array<uint32_t, 32> matrix{};
    bool present = false;
};

struct SceneTemplate {
    std::string name;
    std::string sourceFile;
    std::vector<ObjectTemplate> roots;
    JsonBox<nlohmann::json> navigation; // null when absent
    JsonBox<nlohmann::json> lighting;   // null when absent
    // Every other top-level member, in file order (the framework block of the start scene); null when
    // there is none.
    JsonBox<nlohmann::ordered_json> extras;
    LayerSettings layers; // present only in the start scene
};

struct PrefabTemplate {
    std::string sourceFile;
    ObjectTemplate root;
};

} // namespace engine
