/*
 * Turns a JSON script, or calls from code, into entries grouped by frame number, and plays them
 * back as input when ReadFrame asks for a frame. Parse checks the whole text before it replaces
 * the stored entries, and both routes store through Add. Playback keeps no position or pressed
 * state: releases are worked out from the entries of the frame before, so ReadFrame has to be
 * called for consecutive frames or a release is missed.
 */
#include "engine/ScriptedInput.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace engine {

using nlohmann::json;

namespace {
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
} // namespace

FileResult ScriptedInput::Load(const std::filesystem::path& path) {
    std::string text;
    FileResult read = FileSystem::ReadAllText(path, text);
    if (!read) return FileResult::Fail(fmt::format("input script not read: {}", read.error));
    return Parse(text, path.string());
}

FileResult ScriptedInput::Parse(std::string_view text, std::string_view source) {
    json doc;
    try {
        doc = JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        return FileResult::Fail(fmt::format("{}: {}", source, e.what()));
    }
    // Entries collect in this local list and reach m_Frames only after the last check has passed,
    // which is how a failed parse leaves the earlier script in place.
    std::vector<Entry> entries;
    try {
        if (!doc.is_object()) throw ScriptError("the root must be a JSON object");
        if (!doc.contains("format") || doc["format"] != "input/1")
            throw ScriptError("member \"format\" must be \"input/1\"");
        for (auto& [key, value] : doc.items())
            if (key != "format" && key != "frames")
                throw ScriptError(fmt::format("unknown member {}", JsonText::Quoted(key)));
        if (!doc.contains("frames")) throw ScriptError("member \"frames\" is missing");
        const json& frames = doc["frames"];
        if (!frames.is_array()) throw ScriptError("member \"frames\" must be an array");
        for (size_t i = 0; i < frames.size(); ++i) {
            const json& f = frames[i];
            // Errors name the entry's position in the array, counted from 0, not its frame number.
            auto where = [i](std::string_view what) { return fmt::format("frames[{}]: {}", i, what); };
            if (!f.is_object()) throw ScriptError(where("an entry must be an object"));
            auto frame = f.contains("frame") ? JsonText::Integer(f["frame"], 1, INT64_MAX) : std::nullopt;
            if (!frame) throw ScriptError(where("\"frame\" must be a whole number from 1"));
            Entry entry;
            entry.frame = *frame;
            int actions = 0;
            for (auto& [key, value] : f.items()) {
                if (key == "frame") continue;
                if (key == "wait") {
                    // JSON numbers only: a finite float above 0 (NaN and infinities do not parse).
                    auto wait = value.is_number() ? JsonText::Float(value) : std::nullopt;
                    if (!wait || !(*wait > 0.f))
                        throw ScriptError(where("\"wait\" must be a positive number of seconds"));
                    entry.wait = *wait;
                    continue;
                }
                // "frame" and "wait" have been skipped by now, so an entry holding nothing else
                // keeps a count of 0 and is refused below.
                ++actions;
                if (key == "axis") {
                    // The array's size is tested before its elements are read, so a wrong type, a
                    // wrong length and a bad number all end as an empty optional and share one
                    // error.
                    auto x = value.is_array() && value.size() == 2 ? JsonText::Float(value[0]) : std::nullopt;
                    auto y = value.is_array() && value.size() == 2 ? JsonText::Float(value[1]) : std::nullopt;
                    if (!x || !y) throw ScriptError(where("\"axis\" must be [x, y]"));
                    entry.axis = std::pair{*x, *y};
                } else if (key == "tap") {
                    if (!value.is_string() || value.get<std::string>().empty())
                        throw ScriptError(where("\"tap\" must name a target"));
                    entry.tap = value.get<std::string>();
                } else if (key == "click") {
                    // Window pixels, as JSON numbers; finite and not below 0.
                    auto x = value.is_array() && value.size() == 2 ? JsonText::Float(value[0]) : std::nullopt;
                    auto y = value.is_array() && value.size() == 2 ? JsonText::Float(value[1]) : std::nullopt;
                    if (!x || !y || !(*x >= 0.f) || !(*y >= 0.f))
                        throw ScriptError(where("\"click\" must be [x, y], a window point in pixels"));
                    entry.click = std::pair{*x, *y};
                } else if (key == "touch") {
                    // A point of the UI's virtual screen, as JSON numbers; finite and not below 0.
                    auto x = value.is_array() && value.size() == 2 ? JsonText::Float(value[0]) : std::nullopt;
                    auto y = value.is_array() && value.size() == 2 ? JsonText::Float(value[1]) : std::nullopt;
                    if (!x || !y || !(*x >= 0.f) || !(*y >= 0.f))
                        throw ScriptError(where("\"touch\" must be [x, y], a point of the UI's screen"));
                    entry.touch = std::pair{*x, *y};
                } else if (key == "open") {
                    if (!value.is_string() || value.get<std::string>().empty())
                        throw ScriptError(where("\"open\" must name a form"));
                    // Names are checked while parsing, so a check set after Load does not apply to
                    // entries already loaded.
                    if (m_OpenNames && !m_OpenNames(value.get<std::string>()))
                        throw ScriptError(where(fmt::format("\"open\" names no form: {}",
                                                            JsonText::Quoted(value.get<std::string>()))));
                    entry.open = value.get<std::string>();
                } else if (key == "key") {
                    if (!value.is_string() || value.get<std::string>().empty())
                        throw ScriptError(where("\"key\" must name a key"));
                    entry.key = value.get<std::string>();
                } else {
                    throw ScriptError(where(fmt::format("unknown member {}", JsonText::Quoted(key))));
                }
            }
            if (actions == 0)
                throw ScriptError(where("the entry does nothing (no axis, tap, click, touch, open or key)"));
            // True when tap and click are both present or both missing. With a tap alone it
            // compares false with true and passes; with both it compares false with false, and
            // with neither true with true, and the entry is refused.
            if (entry.wait > 0 && entry.tap.empty() == !entry.click)
                throw ScriptError(where("\"wait\" needs one \"tap\" or \"click\""));
            entries.push_back(std::move(entry));
        }
    } catch (const ScriptError& e) {
        return FileResult::Fail(fmt::format("{}: {}", source, e.what()));
    } catch (const json::exception& e) {
        return FileResult::Fail(fmt::format("{}: {}", source, JsonText::Cut(e.what())));
    }
    // A successful parse replaces everything, including entries added earlier from code.
    m_Frames.clear();
    for (Entry& e : entries)
        Add(std::move(e));
    return FileResult::Ok();
}

void ScriptedInput::Add(Entry entry) {
    // The map sorts by frame, so entries may be added in any frame order; those of one frame keep
    // the order in which they were added.
    m_Frames[entry.frame].push_back(std::move(entry));
}

void ScriptedInput::AddAxis(int64_t frame, float x, float y) {
    Entry e;
    e.frame = frame;
    e.axis = std::pair{x, y};
    Add(std::move(e));
}

void ScriptedInput::AddTap(int64_t frame, std::string target) {
    Entry e;
    e.frame = frame;
    e.tap = std::move(target);
    Add(std::move(e));
}

// A wait of 0 or less makes this an ordinary tap, since ReadFrame puts a tap among the held ones
// only when its wait is above 0.
void ScriptedInput::AddHeldTap(int64_t frame, std::string target, double wait) {
    Entry e;
    e.frame = frame;
    e.tap = std::move(target);
    e.wait = wait;
    Add(std::move(e));
}

void ScriptedInput::AddKey(int64_t frame, std::string key) {
    Entry e;
    e.frame = frame;
    e.key = std::move(key);
    Add(std::move(e));
}

// Appends to the lists in out without clearing them. Releases go in before presses, so a key
// scripted on frames 5 and 6 gives a press on 5, then a release and a new press on 6, and a last
// release on 7.
void ScriptedInput::ReadFrame(int64_t frame, InputFrame& out) {
    // Keys pressed and points touched on the frame before are released now.
    if (auto prev = m_Frames.find(frame - 1); prev != m_Frames.end())
        for (const Entry& e : prev->second) {
            if (!e.key.empty()) out.keysUp.push_back(e.key);
            if (e.touch) out.pointerButtons.push_back({0, false});
        }
    auto it = m_Frames.find(frame);
    if (it == m_Frames.end()) return;
    for (const Entry& e : it->second) {
        // The axis is written just on frames that have an axis entry; on others the values already
        // in out stay, so holding the stick between entries depends on the caller keeping them.
        // With two axis entries on one frame the later one wins.
        if (e.axis) {
            out.axisX = e.axis->first;
            out.axisY = e.axis->second;
        }
        if (!e.tap.empty()) {
            if (e.wait > 0)
                out.heldTaps.push_back({e.tap, e.wait});
            else
                out.taps.push_back(e.tap);
        }
        if (e.click) out.clicks.push_back({e.click->first, e.click->second, e.wait});
        if (!e.key.empty()) out.keysDown.push_back(e.key);
        if (e.touch) {
            // Several touches on one frame leave the last point in pointerX and pointerY, but each
            // adds its own press and its own touchTaps point.
            out.pointerX = e.touch->first;
            out.pointerY = e.touch->second;
            out.pointerButtons.push_back({0, true});
            out.touchTaps.push_back({e.touch->first, e.touch->second});
        }
        if (!e.open.empty()) out.opens.push_back(e.open);
    }
}

size_t ScriptedInput::EntryCount() const {
    size_t n = 0;
    for (const auto& [frame, entries] : m_Frames)
        n += entries.size();
    return n;
}

// Checking the highest frame is enough, because a release from an earlier frame comes no later
// than that frame. A key on 311 as the last entry gives 312, and a plain tap there gives 311; the
// seconds of a held tap or click are not counted.
int64_t ScriptedInput::LastFrame() const {
    if (m_Frames.empty()) return 0;
    const auto& [frame, entries] = *m_Frames.rbegin();
    for (const Entry& e : entries)
        if (!e.key.empty() || e.touch) return frame + 1;
    return frame;
}

} // namespace engine
