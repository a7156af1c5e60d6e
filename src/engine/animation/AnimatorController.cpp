/*
 * Turns "animctl/1" JSON text into a controller of parameters, clips and layers, and looks clips
 * up by name. Load resolves the asset path and reuses a cached controller while the file's write
 * time is unchanged; otherwise it reads the text and hands it to Parse. Parse walks the document
 * from the top through small typed readers that stop at the first bad member by throwing
 * ContentError with the source and the member's path. A controller is therefore returned complete
 * or not at all, and a failed parse leaves the cache as it was.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/ContentError.h"
#include "engine/core/JsonText.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& what) {
    throw ContentError(source + ": " + where + ": " + what);
}

// An explicit null counts as missing, so {"length":null} reads like a clip with no length. The
// pointer refers into j and lasts only as long as j does.
const nlohmann::json* Member(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

// A missing optional member gives an empty text, the same as an authored "". The required flag
// rejects only a missing or null member; an empty text passes.
std::string Text(const nlohmann::json& j, const char* name, const std::string& source,
                 const std::string& where, bool required) {
    const nlohmann::json* m = Member(j, name);
    if (!m) {
        if (required) Fail(source, where + "." + name, "missing");
        return {};
    }
    if (!m->is_string()) Fail(source, where + "." + name, "expected a text");
    return m->get<std::string>();
}

// The fallback stands in only for a missing or null member. A value of another type, or one that
// JsonText::Float gives no result for, throws instead of falling back.
float Number(const nlohmann::json& j, const char* name, const std::string& source, const std::string& where,
             float fallback) {
    const nlohmann::json* m = Member(j, name);
    if (!m) return fallback;
    if (!m->is_number()) Fail(source, where + "." + name, "expected a number");
    auto v = JsonText::Float(*m);
    if (!v) Fail(source, where + "." + name, "expected a finite number");
    return *v;
}

int Integer(const nlohmann::json& j, const char* name, const std::string& source, const std::string& where) {
    const nlohmann::json* m = Member(j, name);
    if (!m) return 0;
    // The bounds are those of a 32-bit int, so the cast below cannot lose anything.
    auto v = JsonText::Integer(*m, INT32_MIN, INT32_MAX);
    if (!v) Fail(source, where + "." + name, "expected a 32-bit whole number");
    return static_cast<int>(*v);
}

// Here where is a prefix joined directly to the name, while Text and Number put the dot in
// themselves. Callers pass "" at the top level and "clips[0]." further down, which gives
// "clips[0].events". Null means there is nothing to walk, so a missing list is accepted as an
// empty one.
const nlohmann::json* List(const nlohmann::json& j, const char* name, const std::string& source,
                           const std::string& where) {
    const nlohmann::json* m = Member(j, name);
    if (m && !m->is_array()) Fail(source, where + name, "expected an array");
    return m;
}

struct CacheEntry {
    std::filesystem::file_time_type stamp;
    std::shared_ptr<const AnimatorController> controller;
};

// Allocated once and never deleted, so no static destructor can take the map away from code still
// running at exit. It has no lock of its own: calls to Load must not overlap.
std::map<std::string, CacheEntry>& Cache() {
    static auto* cache = new std::map<std::string, CacheEntry>();
    return *cache;
}

} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const std::string& source) {
    nlohmann::json j;
    // Syntax errors are rethrown as ContentError, so callers handle one type for malformed JSON
    // and for wrong members alike.
    try {
        j = JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        throw ContentError(source + ": " + e.what());
    }
    if (!j.is_object()) Fail(source, "file", "expected an object");
    // Checked before any other member, so text in another format is rejected by its tag and not by
    // some later mismatch.
    std::string format = Text(j, "format", source, "file", true);
    if (format != "animctl/1") Fail(source, "format", "expected \"animctl/1\", found \"" + format + "\"");

    auto c = std::make_shared<AnimatorController>();
    c->m_Source = source;
    if (const auto* params = List(j, "parameters", source, "")) {
        for (size_t i = 0; i < params->size(); ++i) {
            std::string where = "parameters[" + std::to_string(i) + "]";
            const auto& p = (*params)[i];
            if (!p.is_object()) Fail(source, where, "expected an object");
            AnimatorParameter param;
            param.name = Text(p, "name", source, where, true);
            std::string type = Text(p, "type", source, where, true);
            // The match is exact and case-sensitive. Unknown text must throw, or the parameter
            // would silently keep the struct's default type, Float.
            if (type == "float")
                param.type = AnimatorParameterType::Float;
            else if (type == "int")
                param.type = AnimatorParameterType::Int;
            else if (type == "bool")
                param.type = AnimatorParameterType::Bool;
            else if (type == "trigger")
                param.type = AnimatorParameterType::Trigger;
            else
                Fail(source, where + ".type", "expected float, int, bool or trigger, found \"" + type + "\"");
            c->m_Parameters.push_back(std::move(param));
        }
    }
    if (const auto* clips = List(j, "clips", source, "")) {
        for (size_t i = 0; i < clips->size(); ++i) {
            std::string where = "clips[" + std::to_string(i) + "]";
            const auto& cl = (*clips)[i];
            if (!cl.is_object()) Fail(source, where, "expected an object");
            AnimationClipInfo clip;
            clip.name = Text(cl, "name", source, where, true);
            clip.length = Number(cl, "length", source, where, 0.f);
            // Zero is allowed and is also what a missing length gives.
            if (clip.length < 0.f) Fail(source, where + ".length", "must not be negative");
            if (const auto* loop = Member(cl, "loop")) {
                if (!loop->is_boolean()) Fail(source, where + ".loop", "expected true or false");
                clip.loop = loop->get<bool>();
            }
            // Events keep their authored order, and their times are not compared with the clip's
            // length.
            if (const auto* events = List(cl, "events", source, where + ".")) {
                for (size_t k = 0; k < events->size(); ++k) {
                    std::string ew = where + ".events[" + std::to_string(k) + "]";
                    const auto& e = (*events)[k];
                    if (!e.is_object()) Fail(source, ew, "expected an object");
                    AnimationClipEvent ev;
                    ev.time = Number(e, "time", source, ew, 0.f);
                    ev.function = Text(e, "function", source, ew, true);
                    ev.floatValue = Number(e, "float", source, ew, 0.f);
                    ev.intValue = Integer(e, "int", source, ew);
                    ev.stringValue = Text(e, "string", source, ew, false);
                    clip.events.push_back(std::move(ev));
                }
            }
            c->m_Clips.push_back(std::move(clip));
        }
    }
    if (const auto* layers = List(j, "layers", source, "")) {
        for (size_t i = 0; i < layers->size(); ++i) {
            std::string where = "layers[" + std::to_string(i) + "]";
            const auto& l = (*layers)[i];
            if (!l.is_object()) Fail(source, where, "expected an object");
            AnimatorLayerInfo layer;
            layer.name = Text(l, "name", source, where, false);
            // Kept as a name, as are each state's clip and next; none of them is matched here
            // against the states or clips listed.
            layer.defaultState = Text(l, "default", source, where, false);
            if (const auto* states = List(l, "states", source, where + ".")) {
                for (size_t k = 0; k < states->size(); ++k) {
                    std::string sw = where + ".states[" + std::to_string(k) + "]";
                    const auto& s = (*states)[k];
                    if (!s.is_object()) Fail(source, sw, "expected an object");
                    AnimatorStateInfo state;
                    state.name = Text(s, "name", source, sw, true);
                    state.clip = Text(s, "clip", source, sw, false);
                    state.next = Text(s, "next", source, sw, false);
                    if (const auto* when = List(s, "when", source, sw + ".")) {
                        for (size_t w = 0; w < when->size(); ++w) {
                            const auto& cond = (*when)[w];
                            std::string cw = sw + ".when[" + std::to_string(w) + "]";
                            // The size test has to come before the indexing, since reading past
                            // the end of a const JSON array is undefined. For example
                            // ["Speed",">",0.1] becomes parameter "Speed", op ">" and value 0.1;
                            // the third element is taken as it is, whatever its type.
                            if (!cond.is_array() || cond.size() != 3 || !cond[0].is_string() ||
                                !cond[1].is_string())
                                Fail(source, cw, "expected [parameter, operator, value]");
                            state.when.push_back(
                                {cond[0].get<std::string>(), cond[1].get<std::string>(), cond[2]});
                        }
                    }
                    layer.states.push_back(std::move(state));
                }
            }
            c->m_Layers.push_back(std::move(layer));
        }
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const AssetDatabase& assets,
                                                                   std::string_view assetPath) {
    std::filesystem::path file = assets.Resolve(assetPath);
    std::error_code ec;
    // The write time is taken before the text is read. If the file changes in between, the new
    // content is stored under the old time, and the next Load sees a different time and parses
    // again.
    auto stamp = std::filesystem::last_write_time(file, ec);
    std::string key = file.string();
    // Without a write time the cache is neither searched nor filled, but the asset is still read
    // and parsed.
    if (!ec) {
        auto it = Cache().find(key);
        if (it != Cache().end() && it->second.stamp == stamp) return it->second.controller;
    }
    auto text = assets.ReadText(assetPath);
    if (!text) throw ContentError(std::string(assetPath) + ": the animator controller cannot be read");
    auto controller = Parse(*text, std::string(assetPath));
    // Replaces an entry with another write time. Holders of the earlier controller keep it alive
    // through their shared pointers.
    if (!ec) Cache()[key] = CacheEntry{stamp, controller};
    return controller;
}

// The pointer refers into m_Clips, so it ends with the controller or when clips are added or
// removed through EditableClips.
const AnimationClipInfo* AnimatorController::FindClip(std::string_view name) const {
    for (const auto& clip : m_Clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

// A result of 0 can mean an unknown name or a clip whose length is 0; FindClip tells them apart.
float AnimatorController::ClipLength(std::string_view name) const {
    const AnimationClipInfo* clip = FindClip(name);
    return clip ? clip->length : 0.f;
}

} // namespace engine
