// Animator controller assets: parsing, clip lengths by name, and the Animator that holds one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "engine/AssetDatabase.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

using namespace engine;

namespace {

// The list of clips holds "Attack" twice, with lengths 0.833 and 9.0, and state "Run" names a clip
// and a parameter, "IsMove", that no list declares. The text must still parse. The tests below
// read clips, states and parameters by index, so reordering entries here breaks them.
const char* kController = R"({"format":"animctl/1",
  "parameters":[{"name":"IsDead","type":"bool"},{"name":"FowardBack","type":"float"}],
  "clips":[{"name":"Attack","length":0.833,"loop":false,
            "events":[{"time":0.30,"function":"OnStartFire","float":0,"int":2,"string":"x"}]},
           {"name":"Idle","length":1.5,"loop":true},
           {"name":"Attack","length":9.0}],
  "layers":[{"name":"Base","default":"Idle","states":[
     {"name":"Idle","clip":"Idle"},
     {"name":"Attack","clip":"Attack","next":"Idle"},
     {"name":"Run","clip":"Run","when":[["IsMove","==",true]]}]}]})";

// Owns a folder tree for one test: made by the constructor, removed with all its content by the
// destructor. The process id in the name keeps test processes that run side by side apart.
struct ContentFolder {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("animator-test-" + std::to_string(::getpid()));
    ContentFolder() { std::filesystem::create_directories(root / "Assets/GameMain/Animations/Controllers"); }
    ~ContentFolder() {
        // With an error code, a failed removal is stored in ec instead of thrown; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Replaces the file at a path relative to root; its parent folder must exist, as a stream
    // creates none. The stream is a temporary, so the text is flushed and the file closed before
    // the next statement reads it.
    void Write(const std::string& asset, const std::string& text) {
        std::ofstream(root / asset, std::ios::binary) << text;
    }
};

} // namespace

TEST(AnimatorController, ParsesClipsAndGivesLengthsByTheFirstClipOfAName) {
    auto c = AnimatorController::Parse(kController, "Hero.controller");
    // Both "Attack" entries are kept in the list, so the rule that the first one wins belongs to
    // the lookup by name, not to parsing.
    ASSERT_EQ(c->Clips().size(), 3u);
    EXPECT_FLOAT_EQ(c->ClipLength("Attack"), 0.833f); // the first "Attack", not the later one
    EXPECT_FLOAT_EQ(c->ClipLength("Idle"), 1.5f);
    EXPECT_FLOAT_EQ(c->ClipLength("Run"), 0.f);    // a state without a clip entry
    EXPECT_FLOAT_EQ(c->ClipLength("attack"), 0.f); // names are case-sensitive
    const auto& ev = c->Clips()[0].events.at(0);
    EXPECT_EQ(ev.function, "OnStartFire");
    EXPECT_EQ(ev.intValue, 2);
    EXPECT_TRUE(c->Clips()[1].loop);
    ASSERT_EQ(c->Layers().size(), 1u);
    EXPECT_EQ(c->Layers()[0].states[1].next, "Idle");
    // A condition is written as an array of three, and its first element becomes the parameter
    // name.
    EXPECT_EQ(c->Layers()[0].states[2].when.at(0).parameter, "IsMove");
    EXPECT_EQ(c->Parameters()[0].type, AnimatorParameterType::Bool);
}

TEST(AnimatorController, BrokenFilesNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* place;
    };
    // A place is a path with indexes from zero, such as clips[0].length. Text cut off in the
    // middle has no such path and is reported by byte. A wrong format and an absent one both give
    // "format", and the last case has a condition of two elements instead of three.
    const Case cases[] = {
        {R"({"format":"animctl/1", "clips":[{"name":"A","length":1},)", "byte"},
        {R"({"format":"prefab/1"})", "format"},
        {R"({"clips":[]})", "format"},
        {R"({"format":"animctl/1","clips":[{"length":1}]})", "clips[0].name"},
        {R"({"format":"animctl/1","clips":[{"name":"A","length":-1}]})", "clips[0].length"},
        {R"({"format":"animctl/1","parameters":[{"name":"p","type":"vector"}]})", "parameters[0].type"},
        {R"({"format":"animctl/1","layers":[{"states":[{"name":"S","when":[["p","=="]]}]}]})",
         "layers[0].states[0].when[0]"},
    };
    for (const auto& c : cases) {
        try {
            AnimatorController::Parse(c.text, "Assets/GameMain/Animations/Controllers/Bad.controller");
            // Reached only if Parse accepted the broken text. ADD_FAILURE records that and lets
            // the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << c.text;
        } catch (const ContentError& e) {
            std::string m = e.what();
            EXPECT_NE(m.find("Bad.controller"), std::string::npos) << m;
            EXPECT_NE(m.find(c.place), std::string::npos) << m;
        }
    }
}

TEST(AnimatorController, AnimatorLoadsItsControllerByPathAndReloadsAChangedFile) {
    ContentFolder content;
    const std::string asset = "Assets/GameMain/Animations/Controllers/Hero.controller";
    content.Write(asset, kController);
    Services services;
    services.contentRoot = content.root;
    services.dataRoot = content.root / "data";
    Engine engine(FrameConfig{}, services);
    ComponentRegistry registry;
    RegisterAnimationComponents(registry);

    GameObject& hero = engine.GetWorld().CreateObject("hero");
    nlohmann::json fields = {{"controller", asset}};
    // The cast is unchecked; it holds because the registry makes an Animator for this name.
    // Attaching with fields also loads the controller, so the file has to be written and the
    // content root set before this.
    auto& animator = static_cast<Animator&>(hero.Attach(registry.Create("Animator"), &fields));
    ASSERT_TRUE(animator.Controller());
    EXPECT_EQ(animator.ControllerPath(), asset);
    EXPECT_FLOAT_EQ(animator.Controller()->ClipLength("Attack"), 0.833f);
    // No state was played yet, so this is the default of the fixture's layer.
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.Play("Attack");
    EXPECT_EQ(animator.CurrentState(), "Attack");

    // The same unchanged file is parsed once.
    EXPECT_EQ(AnimatorController::Load(engine.Assets(), asset), animator.Controller());
    content.Write(asset, R"({"format":"animctl/1","clips":[{"name":"Attack","length":2}]})");
    // Moves the modification time five seconds ahead, so that the change is visible even if both
    // writes fall within one step of the file system's clock.
    std::filesystem::last_write_time(content.root / asset,
                                     std::filesystem::last_write_time(content.root / asset) +
                                         std::chrono::seconds(5));
    EXPECT_FLOAT_EQ(AnimatorController::Load(engine.Assets(), asset)->ClipLength("Attack"), 2.f);

    nlohmann::json missing = {{"controller", "Assets/GameMain/Animations/Controllers/None.controller"}};
    // The path is well formed but no file is there, and the error comes out of the attach
    // expression itself instead of leaving an Animator with no controller.
    EXPECT_THROW(hero.Attach(registry.Create("Animator"), &missing), ContentError);
}
