#pragma once
// An animator controller asset ("Assets/GameMain/Animations/Controllers/{name}.controller"):
//
//     {"format":"animctl/1", "parameters":[{"name":"IsDead","type":"bool"}],
//      "clips":[{"name":"Attack", "length":0.833, "loop":false,
//                "events":[{"time":0.30, "function":"OnStartFire", "float":0, "int":0, "string":""}]}],
//      "layers":[{"name":"Base", "default":"Idle", "states":[
//         {"name":"Attack", "clip":"Attack", "next":"Idle"},
//         {"name":"Run", "clip":"Run", "when":[["IsMove","==",true]]}]}]}
//
// Clip lengths decide game timing (attack cycles, skill durations, death countdowns).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonBox.h"

namespace engine {

class AssetDatabase;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
};

struct AnimationClipEvent {
    float time = 0.f;
    std::string function;
    float floatValue = 0.f;
    int intValue = 0;
    std::string stringValue;
};

struct AnimationClipInfo {
    std::string name;
    float length = 0.f; // seconds
    bool loop = false;
    std::vector<AnimationClipEvent> events;
};

struct AnimatorCondition {
    std::string parameter;
    std::string op;                // "==", "!=", ">", "<"
    JsonBox<nlohmann::json> value; // a number or true/false
};

struct AnimatorStateInfo {
    std::string name;
    std::string clip;
    std::string next; // taken at the clip's end; empty for none
    std::vector<AnimatorCondition> when;
};

struct AnimatorLayerInfo {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorStateInfo> states;
};

class AnimatorController {
public:
    // Parses controller text; throws ContentError naming sourceName and the member (or the JSON
    // byte position) at fault.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text,
                                                           const std::string& sourceName);
    // Reads and parses an asset, reusing an earlier parse of the same unchanged file. Throws
    // ContentError when the file is missing or broken.
    static std::shared_ptr<const AnimatorController> Load(const AssetDatabase& assets,
                                                          std::string_view assetPath);

    const std::string& SourceName() const { return m_Source; }
    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    // In authored order.
    const std::vector<AnimationClipInfo>& Clips() const { return m_Clips; }
    const std::vector<AnimatorLayerInfo>& Layers() const { return m_Layers; }

    // The first clip of that name, or null.
    const AnimationClipInfo* FindClip(std::string_view name) const;
    // The length of the first clip of that name, or 0.
    float ClipLength(std::string_view name) const;

    // A copy of its own whose clips may change (one animator's added events).
    std::shared_ptr<AnimatorController> Copy() const { return std::make_shared<AnimatorController>(*this); }
    std::vector<AnimationClipInfo>& EditableClips() { return m_Clips; }

private:
    std::string m_Source;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimationClipInfo> m_Clips;
    std::vector<AnimatorLayerInfo> m_Layers;
};

} // namespace engine
