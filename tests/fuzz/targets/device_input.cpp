// The command-line files: the device environment (--device) and the input script (--input).
#include "FuzzTarget.h"
#include "engine/DeviceInfo.h"
#include "engine/ScriptedInput.h"

FUZZ_TARGET(device_input) {
    const std::string_view text = fuzz::Text(data);
    engine::DeviceEnvironment env;
    if (engine::FileResult result = engine::DeviceEnvironment::Parse(text, "device.json", env); !result)
        fuzz::ExpectNamed(result.error, "device.json");
    engine::ScriptedInput input;
    if (engine::FileResult result = input.Parse(text, "input.json"); !result)
        fuzz::ExpectNamed(result.error, "input.json");
    // What was read is used as the game uses it.
    engine::InputFrame frame;
    for (int64_t f = 0; f <= std::min<int64_t>(input.LastFrame(), 64); ++f)
        input.ReadFrame(f, frame);
}
