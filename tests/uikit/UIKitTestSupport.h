/*
 * Gives the UI tests a ready engine, stage and tween manager, together with a window package as
 * inline text. A test makes a StageHarness, passes descriptor text to Add, creates objects from
 * the stage's packages and steps the engine's frames to move time on.
 */
#pragma once
// An engine with its stage and a tween manager, and descriptors written inline.
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "tween/TweenManager.h"
#include "uikit/Stage.h"

namespace uikittest {

// Member order matters: the sink refers to log and is in place before the engine is built, and
// stage is looked up from the finished engine. Destruction runs the other way, so tweens goes
// before the engine it was attached to.
struct StageHarness {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    tween::TweenManager tweens;
    uikit::Stage& stage = *uikit::Stage::ForEngine(engine);

    // Attached in the body, when the engine and the manager both exist.
    StageHarness() { tweens.Attach(engine); }

    // Packages land in the stage's own registry, the one that CreateObject is later called on.
    uikit::Package& Add(const std::string& text, const std::string& source = "Test_fui.bytes") {
        return stage.Packages().AddPackage(std::string_view(text), "Assets/Test/", nullptr, source);
    }
};

// A window with a close button, a page-switched extra panel and a fade-in.
inline const char* WindowPackage = R"({"format":"uipkg/1","name":"Ui_Test","id":"pk01","items":[
  {"name":"Window","id":"w1","type":"component","size":[800,600],
   "controllers":[{"name":"mode","pages":["one","two"],"selected":0}],
   "transitions":[{"name":"OpenAni","duration":0.5,"labels":{"half":0.25},
                   "tracks":[{"target":"bg","prop":"alpha","time":0,"duration":0.5,"from":0,"to":1,"ease":"Linear"}]}],
   "children":[
     {"name":"bg","type":"image"},
     {"name":"frame","type":"component","src":"Ui_Test/Frame","xy":[10,20]},
     {"name":"extra","type":"component","onPages":{"controller":"mode","visible":[1],"xy":{"1":[5,6]}}},
     {"name":"list","type":"list","item":"ui://Ui_Test/Cell"}]},
  {"name":"Frame","id":"f1","type":"component","children":[
     {"name":"title","type":"text","text":"[color=#ff0000]Hi[/color]","markup":true},
     {"name":"btnClose","type":"button","title":"X"}]},
  {"name":"Cell","id":"c1","type":"component","children":[{"name":"count","type":"text"}]}]})";

} // namespace uikittest
