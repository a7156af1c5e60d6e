#pragma once
// Input from a script (--input FILE), frame by frame:
//   {"format":"input/1", "frames":[{"frame":120,"axis":[0,1]}, {"frame":300,"axis":[0,0]},
//    {"frame":310,"tap":"ui:Ui_Battle/BattleForm.btnPause"}, {"frame":311,"key":"Escape"}]}
// An axis entry sets the joystick from that frame on (a release is [0,0]); a tap goes to the tap
// handler; a key is pressed on its frame and released on the next. A tap may carry "wait": S (seconds,
// above 0): it is then held until its target is shown, touchable and enabled, for at most S unscaled
// seconds, and then lands or reports its miss once. {"frame":400, "click":[270,820]} is a person's click
// at a point of the window (pixels from its top left); only a window run has a window to take it, and
// it may carry "wait" too (see InputFrame::Click). {"frame":500, "touch":[540,960]} touches a point of the
// UI's virtual screen: pointer 0 goes down there and up on the next frame, and the UI hit-tests the
// point. {"frame":600, "open":"RecruitForm"} opens a form by name without data; the names the script
// may use are checked at load when a name check is set.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/InputSource.h"

namespace engine {

class ScriptedInput : public IInputSource {
public:
    struct Entry {
        int64_t frame = 0;
        std::optional<std::pair<float, float>> axis;
        std::string tap;
        std::string key;
        std::optional<std::pair<float, float>> click; // a window point
        double wait = 0; // a held tap's or click's longest wait in unscaled seconds; 0: an ordinary one
        std::optional<std::pair<float, float>> touch; // a point of the UI's virtual screen
        std::string open;                             // a form's name
    };
    // Whether a name may follow "open"; without a check every non-empty name loads.
    using NameCheck = std::function<bool(std::string_view name)>;
    void SetOpenNames(NameCheck check) { m_OpenNames = std::move(check); }

    // A broken script fails with its path and the position of the error (byte offset, or the entry
    // and member); the script then keeps what it had.
    FileResult Load(const std::filesystem::path& path);
    FileResult Parse(std::string_view text, std::string_view source);

    // Scripting from code (the test pilot).
    void AddAxis(int64_t frame, float x, float y);
    void AddTap(int64_t frame, std::string target);
    void AddHeldTap(int64_t frame, std::string target, double wait);
    void AddKey(int64_t frame, std::string key);

    void ReadFrame(int64_t frame, InputFrame& out) override;

    size_t EntryCount() const;
    // The last frame the script does something in (the key release included), or 0.
    int64_t LastFrame() const;

private:
    void Add(Entry entry);
    std::map<int64_t, std::vector<Entry>> m_Frames; // by frame, in script order within a frame
    NameCheck m_OpenNames;
};

} // namespace engine
