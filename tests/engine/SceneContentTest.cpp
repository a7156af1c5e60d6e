/*
 * Writes scenes, prefabs, materials and texts into a temporary content root and checks what the
 * engine makes of them. Loading has two stages: the asset database parses a file into a cached
 * template, and the world then builds objects and components from it. Errors of either stage
 * arrive as a ContentError whose text must name the file and the place in it. The fixture's engine
 * has to exist, with its component type registered, before content is read. The last two tests
 * need no files and cover layer masks and the component registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentError.h"
#include "engine/Layers.h"
#include "engine/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectBox.h"

using namespace engine;
using namespace enginetest;
namespace fs = std::filesystem;

namespace {

// A component type known only to this test. It keeps one value from its "fields" block, which
// shows that custom fields reach Load; an absent TriggerName gives an empty string.
struct SceneObjectTrigger : Behaviour {
    std::string triggerName;
    void Load(const nlohmann::json& fields) override { triggerName = fields.value("TriggerName", ""); }
};

// A content root in a fresh temporary folder, and an engine reading it.
struct ContentFixture : ::testing::Test {
    // The run's random seed and the test's name go into the folder name, so that tests of one run
    // do not share files.
    fs::path root = fs::temp_directory_path() /
                    ("engine_content_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        // Clears what an earlier, interrupted run may have left under the same name, since a stale
        // file could be read in place of a missing one.
        fs::remove_all(root);
        fs::create_directories(root / "content");
        Services s;
        s.contentRoot = root / "content";
        s.dataRoot = root / "data";
        engine = std::make_unique<Engine>(FrameConfig{}, s);
        // Must come before a scene is built, because an unknown component type makes loading fail.
        engine->Components().Register<SceneObjectTrigger>("GameMain.SceneObjectTrigger");
    }
    void TearDown() override {
        // The engine goes first, so that nothing of it still uses the folder when it is deleted.
        engine.reset();
        fs::remove_all(root);
    }
    // Without a base the file goes into the content root; a base is given to place a file in the
    // data root instead.
    void Write(const std::string& asset, const std::string& text, const fs::path& base = {}) {
        fs::path p = (base.empty() ? root / "content" : base) / asset;
        fs::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the caller loads it.
        std::ofstream(p) << text;
    }
    AssetDatabase& Assets() { return engine->Assets(); }
    World& GetWorld() { return engine->GetWorld(); }
};

// A layer's number is its position in "layers", empty names included: Player is 8, Enemy 9 and Top
// 31. The Rocks entry places a prefab and overrides part of it, naming no layer of its own.
const char* kStartScene = R"({"format":"scene/1", "name":"GameMain",
  "layers":["Default","TransparentFX","","","","UI","","","Player","Enemy","","","","","","","","","","","","","","","","","","","","","","Top"],
  "tags":["Untagged","MainCamera","VirtualCamera"],
  "layerMatrix":{"Player":["Enemy"]},
  "framework":{"procedures":["GameMain.ProcedureLaunch"],"uiGroups":{"Top":3,"Base":1}},
  "roots":[
    {"name":"Main Camera","tag":"MainCamera","layer":"Default",
     "components":[{"type":"Camera","main":true,"fov":40}],
     "children":[{"name":"Point_0","pos":[1,2,3]}]},
    {"name":"BornPosRoot","layer":"Player","rot":[0,90,0],
     "components":[{"type":"GameMain.SceneObjectTrigger","fields":{"TriggerName":"T1"}}],
     "children":[{"name":"Group1","active":false,"children":[{"name":"Point_0","pos":[3,0,5]}]}]},
    {"name":"Rocks","prefab":"Assets/GameMain/Prefabs/Rocks01.prefab","pos":[9,0,0],
     "components":[{"type":"Image","alpha":0.5}]}
  ],
  "navigation":{"cellSize":0.25}})";

// Uses layer "Top", which is known only once a scene has declared it; a test without that scene
// has to replace the name.
const char* kRocksPrefab = R"({"format":"prefab/1","root":{"name":"Rocks01","layer":"Top","pos":[1,1,1],
  "components":[{"type":"Image","color":[1,0,0,1],"fillAmount":0.25},{"type":"RectBox","size":[10,20]}],
  "children":[{"name":"Stone"}]}})";

} // namespace

TEST_F(ContentFixture, StartSceneLoadsObjectsLayersAndRawBlocks) {
    Write("Assets/GameMain/Scenes/GameMain.scene", kStartScene);
    Write("Assets/GameMain/Prefabs/Rocks01.prefab", kRocksPrefab);
    auto tmpl = Assets().LoadScene("Assets/GameMain/Scenes/GameMain.scene");
    // Compares the returned pointers, so a second parse giving an equal template would fail.
    EXPECT_EQ(tmpl, Assets().LoadScene("Assets/GameMain/Scenes/GameMain.scene")) << "parsed once and cached";
    Scene& scene = GetWorld().LoadScene(*tmpl);

    EXPECT_EQ(Layers::IndexOf("Enemy"), 9);
    EXPECT_EQ(Layers::IndexOf("Nope"), -1);
    EXPECT_EQ(Layers::NameOf(31), "Top");
    // The unknown name adds no bit: 256 | 512 = 768, and no error.
    EXPECT_EQ(Layers::Mask("Player", "Enemy", "Unknown"), (1u << 8) | (1u << 9));
    EXPECT_EQ(Layers::Mask("Top"), 0x80000000u);
    EXPECT_TRUE(engine->Layers().Collide(8, 9));
    // The file lists only Player against Enemy; the pair must collide when asked in either order.
    EXPECT_TRUE(engine->Layers().Collide(9, 8));
    EXPECT_FALSE(engine->Layers().Collide(0, 8));
    EXPECT_EQ(scene.Extra("framework")["procedures"][0], "GameMain.ProcedureLaunch");
    // A JSON object with sorted keys would give "Base" first, so the block has to be kept in an
    // order-preserving form.
    EXPECT_EQ(scene.Extra("framework")["uiGroups"].begin().key(), "Top") << "file order is kept";
    EXPECT_TRUE(scene.Extra("missing").is_null());
    EXPECT_EQ(scene.Navigation()["cellSize"], 0.25);
    EXPECT_TRUE(scene.Lighting().is_null());

    Camera* cam = Camera::Main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 40);
    EXPECT_EQ(cam->GetGameObject().Tag(), "MainCamera");

    GameObject* born = GetWorld().FindActive("BornPosRoot");
    ASSERT_NE(born, nullptr);
    EXPECT_EQ(born->Layer(), 8);
    EXPECT_EQ(born->GetComponent<SceneObjectTrigger>()->triggerName, "T1");
    EXPECT_NEAR(born->GetTransform().EulerAngles().y, 90.f, 1e-3);
    // A path search from a transform finds children below an inactive object, while FindActive
    // gives null for the same point.
    Transform* point = born->GetTransform().FindPath("Group1/Point_0");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(GetWorld().FindActive("BornPosRoot/Group1/Point_0"), nullptr) << "Group1 is inactive";

    // The placed prefab: its root takes the placement's name, position and component fields.
    GameObject* rocks = GetWorld().FindActive("Rocks");
    ASSERT_NE(rocks, nullptr);
    // The placement names no layer, so the prefab's "Top" stays.
    EXPECT_EQ(rocks->Layer(), 31);
    EXPECT_EQ(rocks->GetTransform().LocalPosition(), Vector3(9, 0, 0));
    auto* image = rocks->GetComponent<ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->color.r, 1.f);
    // Both files describe an Image, and the placement's fields are laid over the prefab's: alpha
    // becomes 0.5, while red 1 and fill 0.25 survive. It must stay one component, as the count
    // below checks.
    EXPECT_FLOAT_EQ(image->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_EQ(rocks->GetComponent<ui::RectBox>()->size, Vector2(10, 20));
    EXPECT_NE(rocks->GetTransform().FindPath("Stone"), nullptr);
    EXPECT_EQ(rocks->GetComponents<ui::Image>().size(), 1u);
}

TEST_F(ContentFixture, PrefabInstantiatesFromTemplate) {
    std::string text = kRocksPrefab;
    // Swaps the five characters of "Top", quotes included, for the default layer, as no scene has
    // declared "Top" in this test.
    text.replace(text.find("\"Top\""), 5, "\"Default\"");
    Write("Assets/GameMain/Prefabs/Rocks01.prefab", text);
    auto prefab = Assets().LoadPrefab("Assets/GameMain/Prefabs/Rocks01.prefab");
    GameObject& a = GetWorld().Instantiate(prefab->root);
    GameObject& b = GetWorld().Instantiate(prefab->root, &a.GetTransform());
    EXPECT_EQ(a.Name(), "Rocks01");
    EXPECT_EQ(b.GetTransform().Parent(), &a.GetTransform());
    // Two copies make two boxes; the loaded prefab is only a template and adds no component to the
    // world.
    EXPECT_EQ(GetWorld().CountOf<ui::RectBox>(), 2);
}

TEST_F(ContentFixture, BrokenContentFailsNamingFileAndPosition) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> fragments;
    };
    // Byte positions count from 1: in the first case the brace standing where a value is due is
    // byte 40. The number cases fail at different stages. 1e400 overflows a double in the parser,
    // 1e300 fits a double but not the float of a position, and 4294967296 is 2^32, which cut to 32
    // bits would pass as layer 0.
    const Case cases[] = {
        {"invalid JSON",
         R"({"format":"prefab/1", "root": {"name": }})",
         {"Bad.prefab", "invalid JSON at byte 40"}},
        {"wrong format", R"({"format":"scene/1","roots":[]})", {"Bad.prefab", "prefab/1"}},
        {"unknown component",
         R"({"format":"prefab/1","root":{"name":"R","children":[{"name":"C",
            "components":[{"type":"GameMain.Missing"}]}]}})",
         {"Bad.prefab", "object \"R/C\"", "unknown component type \"GameMain.Missing\""}},
        {"bad member",
         R"({"format":"prefab/1","root":{"name":"R","pos":[1,2]}})",
         {"Bad.prefab", "object \"R\"", "'pos'"}},
        {"unknown layer",
         R"({"format":"prefab/1","root":{"name":"R","layer":"Nowhere"}})",
         {"Bad.prefab", "unknown layer \"Nowhere\""}},
        {"missing nested prefab",
         R"({"format":"prefab/1","root":{"name":"R","prefab":"Assets/GameMain/Prefabs/None.prefab"}})",
         {"Bad.prefab", "object \"R\"", "None.prefab", "cannot read"}},
        {"self-including prefab",
         R"({"format":"prefab/1","root":{"name":"R","prefab":"Assets/GameMain/Prefabs/Bad.prefab"}})",
         {"Bad.prefab", "includes itself"}},
        {"number beyond a double",
         R"({"format":"prefab/1","root":{"name":"R","pos":[1e400,0,0]}})",
         {"Bad.prefab", "invalid JSON at byte", "number overflow"}},
        {"number beyond a float",
         R"({"format":"prefab/1","root":{"name":"R","pos":[1e300,0,0]}})",
         {"Bad.prefab", "object \"R\"", "'pos'"}},
        {"layer beyond an int",
         R"({"format":"prefab/1","root":{"name":"R","layer":4294967296}})",
         {"Bad.prefab", "layer 4294967296 is out of 0..31"}},
    };
    for (const Case& c : cases) {
        // The cases reuse one path, so a prefab cached from an earlier round would otherwise hide
        // the new text.
        Assets().ClearCache();
        Write("Assets/GameMain/Prefabs/Bad.prefab", c.text);
        try {
            Assets().LoadPrefab("Assets/GameMain/Prefabs/Bad.prefab");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ContentError& e) {
            // Each fragment is looked for on its own, so the wording between them may change
            // without breaking the test.
            for (auto& f : c.fragments)
                EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST_F(ContentFixture, ASceneNested100000DeepAnywhereIsRefusedNamingTheFile) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The nesting sits in a known block, in an unknown one and in a component's fields. All must
    // be refused while the JSON is parsed, since code that walks or frees such a tree recursively
    // could run out of stack.
    for (const std::string& text :
         {R"({"format":"scene/1","navigation":)" + deep + "}",
          R"({"format":"scene/1","battle":)" + deep + "}",
          R"({"format":"scene/1","roots":[{"name":"a","components":[{"type":"Camera","fields":{"x":)" + deep +
              "}}]}]}"}) {
        Assets().ClearCache();
        Write("Assets/GameMain/Scenes/Deep.scene", text);
        try {
            Assets().LoadScene("Assets/GameMain/Scenes/Deep.scene");
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Assets/GameMain/Scenes/Deep.scene: invalid JSON at byte"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(ContentFixture, ComponentRejectingItsFieldsFailsTheSceneLoadCleanly) {
    Write("Assets/GameMain/Scenes/Chapter_01.scene", R"({"format":"scene/1","roots":[
        {"name":"Ok"},
        {"name":"Cams","children":[{"name":"Cam","components":[{"type":"Camera","fov":"wide"}]}]}]})");
    // Parsing succeeds although "fov" holds a text, because a component checks its fields only
    // when the world builds it. With no "name" in the file the scene takes the file's name,
    // Chapter_01.
    auto tmpl = Assets().LoadScene("Assets/GameMain/Scenes/Chapter_01.scene");
    EXPECT_EQ(tmpl->name, "Chapter_01");
    try {
        GetWorld().LoadScene(*tmpl);
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("Chapter_01.scene"), std::string::npos) << what;
        EXPECT_NE(what.find("object \"Cams/Cam\""), std::string::npos) << what;
        EXPECT_NE(what.find("'fov'"), std::string::npos) << what;
    }
    // "Ok" comes before the failing camera in the file, so it may already exist when the error is
    // raised; a failed load must leave neither the scene nor such objects behind.
    EXPECT_TRUE(GetWorld().LoadedSceneNames().empty());
    EXPECT_EQ(GetWorld().FindActive("Ok"), nullptr);
}

TEST_F(ContentFixture, UpdatedResourceCopyWinsAndPathsStayInside) {
    Write("Assets/GameMain/Configs/a.txt", "shipped");
    EXPECT_EQ(Assets().ReadText("Assets/GameMain/Configs/a.txt"), "shipped");
    Write("resources/Assets/GameMain/Configs/a.txt", "updated", root / "data");
    // The same path now gives the copy under data/resources, without a cache clear in between.
    EXPECT_EQ(Assets().ReadText("Assets/GameMain/Configs/a.txt"), "updated");
    // A path that climbs out with ".." and a missing file both give an empty result, not an
    // exception.
    EXPECT_FALSE(Assets().ReadText("Assets/../../etc/passwd").has_value());
    EXPECT_FALSE(Assets().ReadText("Assets/GameMain/none.txt").has_value());
}

TEST_F(ContentFixture, MaterialFileParsesPropertiesAndKeywords) {
    Write("Assets/GameMain/Materials/Line.mat", R"({"format":"material/1","shader":"MyShader/SimpleLine",
        "floats":{"_Speed":2.5},"colors":{"_Color":[0,1,0]},"textures":{"_MainTex":"Assets/GameMain/Textures/line.png"},
        "keywords":["GLOW"]})");
    auto m = Assets().LoadMaterial("Assets/GameMain/Materials/Line.mat");
    EXPECT_EQ(m->ShaderName(), "MyShader/SimpleLine");
    EXPECT_FLOAT_EQ(m->GetFloat("_Speed"), 2.5f);
    EXPECT_FLOAT_EQ(m->GetColor("_Color").g, 1.f);
    // The file gives three colour numbers; the missing alpha becomes 1, which is opaque.
    EXPECT_FLOAT_EQ(m->GetColor("_Color").a, 1.f);
    EXPECT_TRUE(m->HasProperty("_MainTex"));
    EXPECT_FALSE(m->HasProperty("_Other"));
    EXPECT_TRUE(m->IsKeywordEnabled("GLOW"));
    Material copy(*m);
    // Changing the copy must not reach the loaded material, which may be shared through the cache.
    copy.SetFloat("_Speed", 1.f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Speed"), 2.5f) << "a copy is independent";

    // The error has to name the inner member by its path, 'floats._Speed', not just the block that
    // holds it.
    Write("Assets/GameMain/Materials/Bad.mat", R"({"format":"material/1","floats":{"_Speed":"fast"}})");
    try {
        Assets().LoadMaterial("Assets/GameMain/Materials/Bad.mat");
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad.mat: member 'floats._Speed'"), std::string::npos)
            << e.what();
    }
}

TEST(LayerMasks, ContainsWorksOnEveryBitIncludingThirtyOne) {
    EXPECT_TRUE(Layers::Contains(0x80000000u, 31));
    EXPECT_FALSE(Layers::Contains(0x7FFFFFFFu, 31));
    EXPECT_TRUE(Layers::Contains(1u, 0));
    // Layers outside 0..31 are in no mask, even a full one. They need a range check, as shifting a
    // 32-bit value by 32 or by -1 is undefined in C++.
    EXPECT_FALSE(Layers::Contains(0xFFFFFFFFu, 32));
    EXPECT_FALSE(Layers::Contains(0xFFFFFFFFu, -1));
    EXPECT_EQ(Layers::Bit(31), 0x80000000u);
}

TEST(ComponentRegistryNames, DuplicateThrowsMissIsNullAndNamesKeepOrder) {
    EngineHarness h;
    ComponentRegistry& reg = h.engine.Components();
    // "Camera" is already registered by the engine itself; a second registration must throw, not
    // replace the first.
    EXPECT_THROW(reg.Register<Camera>("Camera"), std::logic_error);
    EXPECT_EQ(reg.Find("GameMain.Nope"), nullptr);
    auto names = reg.Names();
    // Has to stop the test when it fails, because begin() + 7 below is undefined for a shorter
    // list.
    ASSERT_GE(names.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 7),
              (std::vector<std::string>{"Camera", "RectBox", "Image", "Label", "Group", "Toggle",
                                        "TouchJoystick"}));
    EXPECT_NE(reg.Find("SphereCollider"), nullptr);
    EXPECT_NE(reg.Find("Animator"), nullptr);
    auto made = reg.Create("Label");
    ASSERT_NE(made, nullptr);
    // The created component reports the name it was registered under, so a type can be traced back
    // to its content name.
    EXPECT_EQ(made->ContentType(), "Label");
}
