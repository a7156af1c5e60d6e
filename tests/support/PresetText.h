#pragma once
// Look-preset files for tests: every member of the class at a plain value (false, 0, null textures,
// zero vectors, opaque black), with the members a test cares about set on top.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/data/sceneconfig/IStyleScene.h"
#include "game/data/sceneconfig/IVcamSetting.h"
#include "game/data/sceneconfig/IWeather.h"

namespace game::presettest {

namespace presettext {
inline nlohmann::ordered_json Plain(const bool*) {
    return false;
}
inline nlohmann::ordered_json Plain(const float*) {
    return 0;
}
inline nlohmann::ordered_json Plain(const std::string*) {
    return nullptr;
}
inline nlohmann::ordered_json Plain(const engine::Vector2*) {
    return {0, 0};
}
inline nlohmann::ordered_json Plain(const engine::Vector3*) {
    return {0, 0, 0};
}
inline nlohmann::ordered_json Plain(const engine::Vector4*) {
    return {0, 0, 0, 0};
}
inline nlohmann::ordered_json Plain(const engine::Color*) {
    return {0, 0, 0, 1};
}
} // namespace presettext

#define GAME_TEST_PLAIN_MEMBER(type, name)                                                                   \
    fields[#name] = presettext::Plain(static_cast<const type*>(nullptr));

// The "fields" of a preset of the class with every member at its plain value.
inline nlohmann::ordered_json PlainPresetFields(std::string_view cls) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    if (cls == IStyleScene::Class) {
        GAME_ISTYLESCENE_MEMBERS(GAME_TEST_PLAIN_MEMBER)
    }
    if (cls == IWeather::Class) {
        GAME_IWEATHER_MEMBERS(GAME_TEST_PLAIN_MEMBER)
    }
    if (cls == IVcamSetting::Class) {
        GAME_IVCAMSETTING_MEMBERS(GAME_TEST_PLAIN_MEMBER)
    }
    return fields;
}

#undef GAME_TEST_PLAIN_MEMBER

// A whole preset file of the class: the plain fields with `set` merged over them.
inline std::string PresetText(std::string_view cls,
                              const nlohmann::ordered_json& set = nlohmann::ordered_json::object()) {
    nlohmann::ordered_json fields = PlainPresetFields(cls);
    for (auto it = set.begin(); it != set.end(); ++it)
        fields[it.key()] = it.value();
    nlohmann::ordered_json file = {{"format", "preset/1"}, {"class", std::string(cls)}, {"fields", fields}};
    return file.dump(2);
}

} // namespace game::presettest
