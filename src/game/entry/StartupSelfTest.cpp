/*
 * Turns setup gaps into lines of text: an empty game entry property, or a name in a scene
 * description that no registry knows. The scene check walks the object tree depth first, so an
 * object's own problems come before those of its children. The checks only collect lines and
 * return them; a caller passes the list to Report, which logs it and tells whether it was empty.
 */
#include "game/entry/StartupSelfTest.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/GameEntry.h"
#include "game/entry/TreeFileCheck.h"

namespace game {

namespace {

void CheckProcedures(const nlohmann::json& fields, const std::string& where,
                     const fw::ClassRegistry<fw::ProcedureBase>& procedures, std::vector<std::string>& out) {
    // Malformed data is passed over here and in CheckObject: a value of the wrong JSON kind yields
    // no line, because only unknown names are collected.
    if (!fields.is_object()) return;
    auto check = [&](const nlohmann::json& name, const char* role) {
        if (name.is_string() && !procedures.Contains(name.get<std::string>())) {
            out.push_back(where + ": " + role + " '" + name.get<std::string>() +
                          "' is not a registered procedure");
        }
    };
    if (auto it = fields.find("availableProcedures"); it != fields.end() && it->is_array()) {
        for (const auto& name : *it)
            check(name, "procedure");
    }
    if (auto it = fields.find("entranceProcedure"); it != fields.end()) check(*it, "entrance procedure");
}

void CheckObject(const nlohmann::json& node, const std::string& path, std::string_view source,
                 const engine::ComponentRegistry& components,
                 const fw::ClassRegistry<fw::ProcedureBase>& procedures, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    // The contains test must come first, since operator[] on a const json object requires the key
    // to exist. A nameless object is shown as "?".
    std::string name =
        node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "?";
    // The path grows with the recursion: a child "Hud" of the root "Canvas" is reported as
    // "Canvas/Hud".
    const std::string here = path.empty() ? name : path + "/" + name;
    const std::string where = std::string(source) + " (" + here + ")";
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const auto& component : *it) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
                continue;
            const std::string type = component["type"].get<std::string>();
            if (!components.Contains(type)) {
                out.push_back(where + ": component type '" + type + "' is not registered");
            }
            if (type == "ProcedureComponent") {
                auto fields = component.find("fields");
                // Procedure names may sit in a nested "fields" object or directly on the
                // component, so the component itself is the fallback.
                CheckProcedures(fields != component.end() ? *fields : component, where, procedures, out);
            }
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const auto& child : *it)
            CheckObject(child, here, source, components, procedures, out);
    }
}

} // namespace

std::vector<std::string> StartupSelfTest::CheckEntryProperties() {
    std::vector<std::string> out;
    for (const auto& p : GameEntry::Properties()) {
        if (!p.present) {
            out.push_back("GameEntry." + std::string(p.name) +
                          " is empty: the framework root object has no " + std::string(p.className));
        }
    }
    return out;
}

std::vector<std::string>
StartupSelfTest::CheckSceneNames(const nlohmann::json& scene, std::string_view sourceName,
                                 const engine::ComponentRegistry& components,
                                 const fw::ClassRegistry<fw::ProcedureBase>& procedures) {
    std::vector<std::string> out;
    // find returns end() when the scene is not a JSON object, so such a scene gives an empty list,
    // as does one without roots.
    if (auto it = scene.find("roots"); it != scene.end() && it->is_array()) {
        for (const auto& root : *it)
            CheckObject(root, "", sourceName, components, procedures, out);
    }
    return out;
}

std::vector<std::string> StartupSelfTest::CheckTreeNames(const std::filesystem::path& folder,
                                                         std::string_view assetFolder,
                                                         const bt::TaskRegistry& tasks) {
    return TreeFileCheck::CheckFolder(folder, assetFolder, tasks);
}

bool StartupSelfTest::Report(const std::vector<std::string>& problems) {
    for (const auto& line : problems)
        engine::Logger::Write(engine::LogLevel::Error, "Start-up self-test: " + line);
    // The summary adds one line to the details, so three problems make four log entries; an empty
    // list logs nothing.
    if (!problems.empty()) {
        engine::Logger::Write(engine::LogLevel::Error, "Start-up self-test failed with " +
                                                           std::to_string(problems.size()) + " problem(s).");
    }
    return problems.empty();
}

} // namespace game
