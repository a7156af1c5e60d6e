// The looks of the menu and map scenes: the menu's style switch and its followers (sun, sky, particle
// tags, night lights), the point-light arrays the shaders read, the night neon's blinking, the chapter
// map's easing toward its colour preset with the facility toggle, and the shader keywords the battle
// report lists.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Toggle.h"
#include "game/data/sceneconfig/IMainUIAmbient.h"
#include "game/scene_art/NavSceneSetting.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "game/scene_art/styles/LightSets.h"
#include "game/scene_art/styles/MenuLooks.h"
#include "support/EntryHarness.h"
#include "support/TestPaths.h"

namespace game {
namespace {

// Seconds per frame. The step counts below depend on it: Step(200) runs 4 s, and a blink of 0.2 s
// spans ten steps.
constexpr float LookFrame = 0.02f;
constexpr const char* SkyDusk = "Assets/GameMain/Materials/Skybox/Sky_Dusk.mat";

// Asks for the current globals on each call, so no reference is carried over from one harness to
// the next.
engine::ShaderGlobals& Shaders() {
    return engine::ShaderGlobals::Current();
}

// Compares red, green and blue only. A test that cares about alpha has to check it separately, as
// the easing table does.
void ExpectColor(const engine::Color& got, const engine::Color& want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
}

class Looks : public ::testing::Test {
protected:
    // The style is static and outlives the harness, so it is reset before and after each test;
    // otherwise a test that ends at Night would hand Night to the next one.
    Looks() { MainUISceneSetting::sceneStyle = SceneStyle::Daytime; }
    ~Looks() override { MainUISceneSetting::sceneStyle = SceneStyle::Daytime; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            h.engine.Frames().Step(LookFrame);
    }
    // The menu test scene, loaded and started.
    void LoadMenu() {
        std::ifstream in(std::string(test_paths::TestData()) + "/scene-looks/MenuLooks.scene");
        std::stringstream text;
        text << in.rdbuf();
        auto scene = h.engine.Assets().ParseScene(text.str(), "MenuLooks.scene");
        h.engine.GetWorld().SetActiveScene(h.engine.GetWorld().LoadScene(*scene));
        // One frame runs here, so what the tests read after LoadMenu is the state after the first
        // frame. A style that should be in force from the beginning has to be set before LoadMenu
        // is called.
        Step();
    }
    engine::GameObject& At(const char* path) {
        engine::GameObject* found = h.engine.GetWorld().FindActive(path);
        if (found == nullptr) {
            ADD_FAILURE() << "no object " << path;
            return *h.engine.GetWorld().FindActive("SceneSetting");
        }
        return *found;
    }
    // Looks the component up on each call, so it stays correct when a scene is loaded, but it
    // needs LoadMenu to have run.
    MainUISceneSetting& Menu() { return *At("SceneSetting").GetComponent<MainUISceneSetting>(); }

    test::EntryHarness h;
};

TEST_F(Looks, TheMenuAtDuskTurnsTheSunSwitchesTheSkyAndShowsOnlyTheDuskParticles) {
    LoadMenu();
    std::vector<SceneStyle> told;
    // The listener is added after the menu has started, so the list holds only the changes this
    // test makes and can be compared with exactly one Dusk.
    Menu().SceneStyleChangeEvent.Add([&](SceneStyle s) { told.push_back(s); });
    EXPECT_EQ(Shaders().Skybox(), "Assets/GameMain/Materials/Skybox/Sky_Morn.mat");
    EXPECT_EQ(engine::Camera::Main()->ClearMode(), engine::CameraClearMode::Skybox);

    Menu().SetSceneStyle(SceneStyle::Dusk);
    Step(2);

    EXPECT_EQ(told, std::vector<SceneStyle>{SceneStyle::Dusk});
    // The preset list is ordered by style: Dusk takes entry 1 here, and the test of a menu loaded
    // at Night expects entry 2. Reordering the list changes which look a style shows.
    EXPECT_EQ(Menu().CurrStyle, Menu().styleScenes[1]);
    ExpectColor(At("Sun").GetComponent<engine::Light>()->LightColor(), Menu().styleScenes[1]->lightColor,
                "the dusk preset's light");
    const engine::Vector3 sun = At("Sun").GetTransform().EulerAngles();
    const engine::Vector3 dusk = At("Sun").GetComponent<MainLightDir>()->duskLightDir;
    // Compared as rotations, because different Euler angles can describe the same turn: a yaw of
    // -10 and one of 350 are equal, yet would fail a check of the single angles.
    EXPECT_NEAR(engine::Quaternion::Angle(engine::Quaternion::Euler(sun), engine::Quaternion::Euler(dusk)),
                0.f, 0.01f);
    EXPECT_EQ(Shaders().Skybox(), SkyDusk);
    for (const char* style : {"Daytime", "Dusk", "Night"}) {
        engine::GameObject& fx = At((std::string("StyleFX/FX_") + style).c_str());
        // The std::string makes this a comparison of the text; two const char pointers would be
        // compared by address.
        const bool shown = std::string(style) == "Dusk";
        EXPECT_EQ(fx.GetComponent<engine::ParticleSystem>()->IsPlaying(), shown) << style;
        // The renderer is checked beside the particle system because stopping the particles alone
        // would leave the mesh below the tag visible.
        EXPECT_EQ(fx.FindInChildren<engine::MeshRenderer>(true)->Enabled(), shown) << style;
    }

    // A value outside the three styles applies the preset in force again and keeps the sun at its default.
    Menu().SetSceneStyle(7);
    Step();
    EXPECT_EQ(Menu().CurrStyle, Menu().styleScenes[1]);
    // Listeners receive the raw 7 even though no preset belongs to it, so a follower has to cope
    // with a value that matches none of the three styles.
    EXPECT_EQ(told.back(), static_cast<SceneStyle>(7));
    EXPECT_EQ(Shaders().Skybox(), SkyDusk) << "no sky for a style outside the three";
}

TEST_F(Looks, AMenuLoadedAgainShowsTheStyleItHadLast) {
    // Set before the load, in place of the style an earlier menu would have left in the static. No
    // SetSceneStyle call follows, so everything checked below comes from the menu's own start.
    MainUISceneSetting::sceneStyle = SceneStyle::Night;
    LoadMenu();
    EXPECT_EQ(Menu().CurrStyle, Menu().styleScenes[2]);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("NightON"));
    EXPECT_EQ(Shaders().Skybox(), "Assets/GameMain/Materials/Skybox/Sky_Night.mat");
    Step();
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_LitCount"), 3.f) << "the lamps light without a change of style";
}

TEST_F(Looks, ThreePointLightsFillThreeEntriesOfTheTenAndTheRestStayZero) {
    engine::World& world = h.engine.GetWorld();
    // The list is filled on a local object that is handed to AddComponent afterwards, so the
    // component has its lights before its first frame.
    MultiLitsSet authored;
    const engine::Vector3 at[] = {{1.f, 2.f, 3.f}, {-4.f, 0.5f, 6.f}, {0.f, 7.f, -1.f}};
    // Position, red, range and shake strength differ from lamp to lamp, so swapped entries would
    // show. Lamp 2 has red 0.3, range 6 and shake 0.5 and must arrive as position (0, 7, -1, 0.5)
    // and colour (0.3, 0.5, 1, 6): the w of the position carries the shake, the w of the colour
    // the range.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& lamp = world.CreateObject("Lamp_" + std::to_string(i));
        lamp.GetTransform().SetPosition(at[i]);
        auto& light = lamp.AddComponent<engine::Light>();
        light.SetType(engine::LightType::Point);
        light.SetColor({0.1f * (i + 1), 0.5f, 1.f, 1.f});
        light.SetRange(4.f + i);
        lamp.AddComponent<MultiLitsTag>().shakeStrength = 0.25f * i;
        authored.pointLits.emplace_back(&lamp.GetTransform());
    }
    world.CreateObject("Lights").AddComponent<MultiLitsSet>(authored);
    Step();

    EXPECT_FLOAT_EQ(Shaders().GetFloat("_LitCount"), 3.f);
    const std::vector<engine::Vector4> positions = Shaders().GetVectorArray("_LitPosList");
    const std::vector<engine::Vector4> colours = Shaders().GetVectorArray("_LitColList");
    // Both arrays have the full ten entries although three lamps are set. These are ASSERTs
    // because the loops below index up to entry 9 and would read past the end of a shorter vector.
    ASSERT_EQ(positions.size(), 10u);
    ASSERT_EQ(colours.size(), 10u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(positions[i], engine::Vector4(at[i], 0.25f * i)) << i;
        // An exact comparison works here because the expected red comes from the same float
        // expression that set the light.
        EXPECT_EQ(colours[i], engine::Vector4(0.1f * (i + 1), 0.5f, 1.f, 4.f + i)) << i;
    }
    for (int i = 3; i < 10; ++i) {
        EXPECT_EQ(positions[i], engine::Vector4()) << i;
        EXPECT_EQ(colours[i], engine::Vector4()) << i;
    }
}

TEST_F(Looks, ASetOfMoreThanTenLightsLightsTheFirstTenAndSaysSo) {
    engine::World& world = h.engine.GetWorld();
    MultiLitsSet authored;
    // These lamps carry no MultiLitsTag, which shows that a light without a tag still counts
    // toward the ten.
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& lamp = world.CreateObject("Lamp_" + std::to_string(i));
        lamp.AddComponent<engine::Light>();
        authored.pointLits.emplace_back(&lamp.GetTransform());
    }
    MultiLitsSet& set = world.CreateObject("Lights").AddComponent<MultiLitsSet>(authored);
    Step();
    // Twelve lamps go in and ten are kept. The component's count and the shader's agree, so a loop
    // up to _LitCount stays inside the ten entries of the array.
    EXPECT_EQ(set.LightCount(), 10);
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_LitCount"), 10.f);
    EXPECT_EQ(Shaders().GetVectorArray("_LitPosList").size(), 10u);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "only the first 10 are lit"));
}

TEST_F(Looks, NightSetsUploadOnlyAtNight) {
    // The menu's lamps follow the menu's style.
    LoadMenu();
    Step();
    // Checks that the value is absent, not that it is zero: by day the lamps write nothing at all.
    EXPECT_FALSE(Shaders().HasFloat("_LitCount")) << "daytime: the menu's lamps are not lit";
    Menu().SetSceneStyle(SceneStyle::Night);
    Step();
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_LitCount"), 3.f);
    EXPECT_EQ(Shaders().GetVectorArray("_LitPosList")[2], engine::Vector4(8.f, 3.f, 4.f, 1.f));
    EXPECT_EQ(Shaders().GetVectorArray("_LitPosList")[1].w, 0.5f) << "a tag's default shake strength";

    // A battle scene's container follows its style setting: Night, or a preset with its night lights on.
    engine::World& world = h.engine.GetWorld();
    // The day preset fills all three slots of the list below, so the presets look alike for every
    // style and only the requested style itself can make it night.
    auto day = std::make_shared<IStyleScene>("Day");
    auto lit = std::make_shared<IStyleScene>("Lit");
    lit->lightSwitch = true;
    StyleScenesSetting authoredStyle;
    authoredStyle.styleScenes = {day, day, day};
    auto& style = world.CreateObject("SceneStyle").AddComponent<StyleScenesSetting>(authoredStyle);
    MultiLitsContainer authored;
    authored.pointLits.emplace_back(&At("Lamps/Lamp_0").GetTransform());
    auto& container = world.CreateObject("Container").AddComponent<MultiLitsContainer>(authored);
    // The container gets one frame before the first switch. After that no frame is needed: each
    // isNight below is read directly after SetSceneStyle and must already have changed.
    Step();
    style.SetSceneStyle(SceneStyle::Dusk);
    EXPECT_FALSE(container.isNight);
    // Passes a preset instead of a style. No Night is requested here, so its lightSwitch alone has
    // to turn the container to night.
    style.SetSceneStyle(std::shared_ptr<const IStyleScene>(lit));
    EXPECT_TRUE(container.isNight);
    // Back to day between the two night cases, so that the last check shows Night setting the flag
    // by itself and not a value left over from the lit preset.
    style.SetSceneStyle(SceneStyle::Daytime);
    EXPECT_FALSE(container.isNight);
    style.SetSceneStyle(SceneStyle::Night);
    EXPECT_TRUE(container.isNight);
}

TEST_F(Looks, ANightNeonBlinksOffForAFifthOfASecondEveryThreeSeconds) {
    engine::World& world = h.engine.GetWorld();
    auto day = std::make_shared<IStyleScene>("Day");
    StyleScenesSetting authored;
    authored.styleScenes = {day, day, day};
    auto& style = world.CreateObject("SceneStyle").AddComponent<StyleScenesSetting>(authored);
    engine::GameObject& neonObject = world.CreateObject("Neon");
    auto& light = neonObject.AddComponent<engine::Light>();
    const engine::Color start{1.f, 0.4f, 0.8f, 1.f};
    light.SetColor(start);
    auto& neon = neonObject.AddComponent<NeonLightColControl>();
    Step();
    // Together with the step above this gives 21 frames, 0.42 s by day, during which the neon must
    // leave the light alone.
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_FALSE(neon.isNight);
    ExpectColor(light.LightColor(), start, "by day the neon keeps its colour");

    style.SetSceneStyle(SceneStyle::Night);
    // Fatal on failure, because the blink loop below says nothing about a neon that is not in its
    // night state.
    ASSERT_TRUE(neon.isNight);
    // Each frame runs one physics step, at the frame's time.
    std::vector<float> darkEnds;
    float flickerMax = 0.f;
    // Runs to 9.5 s so that the blink starting at 9 s, which lasts 0.2 s, is complete.
    while (engine::Time::TimeSinceSceneLoad() < 9.5f) {
        Step();
        const float t = engine::Time::TimeSinceSceneLoad();
        const float a = Shaders().GetFloat("_neonTimeA");
        flickerMax = std::max(flickerMax, Shaders().GetFloat("_neonTimeB"));
        // _neonTimeA is 0 during a blink, and _neonTimeB is above 0 during the flicker. The
        // light's colour is checked only while _neonTimeB is 0, as the flicker changes it in
        // between.
        if (a == 0.f) {
            darkEnds.push_back(t);
            // The 1e-3 carries a time that rounding left just below a multiple of 3 over the mark.
            // At t = 2.9999 the remainder is 0.0009; without the shift it would be 2.9999 and
            // fail. The limit is widened by 2e-3 to take in the shift and some rounding.
            EXPECT_LE(std::fmod(t + 1e-3f, 3.f), 0.2f + 2e-3f) << "dark at " << t;
        } else if (Shaders().GetFloat("_neonTimeB") == 0.f) {
            ExpectColor(light.LightColor(), start, "lit at " + std::to_string(t));
        }
        if (a == 0.f && Shaders().GetFloat("_neonTimeB") == 0.f)
            ExpectColor(light.LightColor(), engine::Color(), "off at " + std::to_string(t));
    }
    // The blinks at 3 s and 6 s and 9 s, ten steps of 0.02 s each (within one step at its edges).
    for (float blink : {3.f, 6.f, 9.f}) {
        // Counts the dark steps from 0.1 s before the blink to 0.5 s after its start. The blinks
        // are 3 s apart, so these windows cannot overlap and a step counts for one blink at most.
        int steps = 0;
        for (float t : darkEnds)
            if (t > blink - 0.1f && t < blink + 0.5f) ++steps;
        EXPECT_GE(steps, 9) << blink;
        EXPECT_LE(steps, 11) << blink;
    }
    // The maximum starts at 0 and is taken over the whole run, so a value above 0 proves that the
    // flicker ran at least once.
    EXPECT_GT(flickerMax, 0.f) << "the flicker every 5 s";
    EXPECT_LE(flickerMax, 1.f);
}

TEST_F(Looks, TheBendRecruitmentRoomAndCityLooksWriteTheirShaderValues) {
    engine::World& world = h.engine.GetWorld();
    // The world bend: on while enabled, "_Bend" zero once disabled, the keyword kept.
    Shaders().EnableKeyword("STYLEFOG_ON");
    MainUIGlobalSet bendAuthored;
    bendAuthored.bend = {0.f, -0.002f, 0.f, 0.f};
    // The checks follow without a frame, so the keywords and the vector have to be written as soon
    // as the component is added.
    auto& bend = world.CreateObject("Bend").AddComponent<MainUIGlobalSet>(bendAuthored);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("BEND_ON"));
    EXPECT_FALSE(Shaders().IsKeywordEnabled("STYLEFOG_ON"));
    EXPECT_EQ(Shaders().GetVector("_Bend"), bendAuthored.bend);
    bend.SetEnabled(false);
    EXPECT_EQ(Shaders().GetVector("_Bend"), engine::Vector4());
    EXPECT_TRUE(Shaders().IsKeywordEnabled("BEND_ON"));

    // The recruitment scene: its style once, "_Playerpos" at the look-at point each frame.
    auto style = std::make_shared<IStyleScene>("Lottery");
    // This switch is what makes NightON the sign that the recruitment preset has been applied.
    style->lightSwitch = true;
    engine::GameObject& point = world.CreateObject("LookatPoint");
    point.GetTransform().SetPosition({2.f, 0.f, 5.f});
    LotterySceneSetting lotteryAuthored;
    lotteryAuthored.styleScene = style;
    lotteryAuthored.Load(nlohmann::json{{"lookatPoint", "LookatPoint"}});
    world.CreateObject("Lottery").AddComponent<LotterySceneSetting>(lotteryAuthored);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("NightON")) << "the recruitment style is applied";
    Step();
    EXPECT_EQ(Shaders().GetVector("_Playerpos"), engine::Vector4(2.f, 0.f, 5.f, 0.f));

    // A room's renderers' materials take its colour and area; a city piece's renderers its light.
    engine::GameObject& room = world.CreateObject("Room");
    auto& wall = world.CreateObject("Wall", &room.GetTransform()).AddComponent<engine::MeshRenderer>();
    // The material is in place before the room component is added, because its values are read
    // back without a frame in between.
    wall.sharedMaterial = std::make_shared<engine::Material>("MyShader/Room");
    RoomArtsSetting roomAuthored;
    // No child is called "Missing". The record must pass over that name and still write to Wall,
    // and the error count at the end of the test requires that it logs no error for it.
    roomAuthored.roomDatas.push_back({{"Wall", "Missing"}, {0.4f, 0.5f, 0.6f, 1.f}, {1.f, 2.f, 3.f, 4.f}});
    room.AddComponent<RoomArtsSetting>(roomAuthored);
    EXPECT_EQ(wall.sharedMaterial->GetColor("_RoomCol"), engine::Color(0.4f, 0.5f, 0.6f, 1.f));
    EXPECT_EQ(wall.sharedMaterial->GetVector("_Room"), engine::Vector4(1.f, 2.f, 3.f, 4.f));

    engine::GameObject& city = world.CreateObject("City");
    auto& house = world.CreateObject("House", &city.GetTransform()).AddComponent<engine::MeshRenderer>();
    engine::GameObject& lamp = world.CreateObject("Lamp", &city.GetTransform());
    lamp.GetTransform().SetPosition({-3.f, 4.f, 1.f});
    CityPrefabLightSet cityAuthored;
    // Only the 0.75 of simpleLight survives. The lamp's position replaces the three zeros, which
    // gives (-3, 4, 1, 0.75).
    cityAuthored.Load(nlohmann::json{{"lightPos", "Lamp"}, {"simpleLight", {0, 0, 0, 0.75}}});
    city.AddComponent<CityPrefabLightSet>(cityAuthored);
    Step(2);
    // Read from the renderer's property block, whereas the room writes to the shared material and
    // so reaches every renderer that uses it.
    EXPECT_EQ(house.GetPropertyBlock().GetVector("_SimpleLight"), engine::Vector4(-3.f, 4.f, 1.f, 0.75f));

    // The snow keyword goes off when the switch starts.
    Shaders().EnableKeyword("TOP_ON");
    world.CreateObject("Top").AddComponent<MaterialTopInitial>();
    Step();
    EXPECT_FALSE(Shaders().IsKeywordEnabled("TOP_ON"));
    EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(Looks, BrokenLookFieldsFailTheirLoadNamingTheMember) {
    struct Case {
        const char* what;
        // Wrapped in a function so that the load runs inside the try below; called while the table
        // is being built, it would throw out of the test.
        std::function<void()> load;
        // Text the error message has to contain. In the last row it is the file name of the preset
        // instead of the member, so that message must name the asset.
        const char* member;
    } cases[] = {
        {"a style name",
         [] {
             SceneStyleFXTag().Load(nlohmann::json{{"_sceneStyle", "Noon"}});
         },
         "_sceneStyle"},
        {"a missing sky",
         [] {
             MainUISkyboxSetting().Load(nlohmann::json{{"_sky_Dusk", "Assets/None.mat"}});
         },
         "_sky_Dusk"},
        {"a style list",
         [] {
             MainUISceneSetting().Load(nlohmann::json{{"styleScenes", "Style_Day"}});
         },
         "styleScenes"},
        {"a room record",
         [] {
             RoomArtsSetting().Load(nlohmann::json{{"roomDatas", {1}}});
         },
         "roomDatas"},
        {"light paths",
         [] {
             MultiLitsSet().Load(nlohmann::json{{"pointLits", 3}});
         },
         "pointLits"},
        {"a map preset of another class",
         [] {
             NavSceneSetting().Load(
                 nlohmann::json{{"ambient", "Assets/GameMain/Configs/Presets/Style_Day.asset"}});
         },
         "Style_Day.asset"},
    };
    for (const Case& c : cases) {
        try {
            c.load();
            // Reached only when the load did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

class MapLooks : public Looks {
protected:
    // The shade enters every colour, though not in the same channel, so the presets built with 0.2
    // and 0.9 differ in each colour and a mix-up of two colours shows.
    std::shared_ptr<IMainUIAmbient> Preset(const char* name, float shade) {
        auto p = std::make_shared<IMainUIAmbient>(name);
        p->lightCol = {shade, 1.f - shade, 0.5f, 1.f};
        p->addLightCol = {0.1f, shade, 0.2f, 1.f};
        p->baseCol = {shade, shade, shade, 1.f};
        p->maskCol = {0.3f, 0.2f, shade, 1.f};
        p->fogCol = {shade, 0.6f, 0.7f, 1.f};
        p->backgroundCol = {0.9f, shade, 0.1f, 1.f};
        p->backgroundColB = {0.2f, 0.8f, shade, 1.f};
        p->textCol = {1.f, shade, 1.f, 1.f};
        // The blue of 1.5 lies above 1 on purpose of the check: ambient light that was clamped to
        // 1 on its way would fail.
        p->ambientColor = {shade, 0.5f, 1.5f, 1.f};
        p->pathCol = {1.f, 0.8f, shade, 1.f};
        p->switchSpeed = 2.f;
        return p;
    }
    // The map's setting with all four displays, a directional sun and the facility toggle.
    void MakeMap(bool displays) {
        engine::World& world = h.engine.GetWorld();
        engine::GameObject& sun = world.CreateObject("Sun");
        // Nothing below hands this light to the setting, so the map has to find it by itself. The
        // object and its tag exist before the setting is added.
        sun.SetTag("MainLight");
        sunLight = &sun.AddComponent<engine::Light>();
        engine::GameObject& holder = world.CreateObject("Map");
        NavSceneSetting authored;
        if (displays) {
            authored.bgSpriteA =
                &world.CreateObject("A", &holder.GetTransform()).AddComponent<engine::SpriteRenderer>();
            authored.bgSprite_Bg =
                &world.CreateObject("Bg", &holder.GetTransform()).AddComponent<engine::SpriteRenderer>();
            authored.bgSprite_Font =
                &world.CreateObject("Font", &holder.GetTransform()).AddComponent<engine::SpriteRenderer>();
            authored.chapterText =
                &world.CreateObject("Text", &holder.GetTransform()).AddComponent<engine::Text3D>();
        }
        map = &holder.AddComponent<NavSceneSetting>(authored);
        // The easy preset is the target from the start and matches the toggle's off state, so a
        // test can wait for it before touching the toggle.
        map->SetAmbient(easy);
        engine::GameObject& toggleObject = world.CreateObject("Difficulty");
        toggle = &toggleObject.AddComponent<engine::ui::Toggle>();
        FacilitySet facility;
        facility.esayAmbient = easy;
        facility.hardAmbient = hard;
        facility.setting = map;
        // FacilitySet gets the map and both presets but no reference to the toggle. It only shares
        // the toggle's object, which is why the toggle is added first.
        toggleObject.AddComponent<FacilitySet>(facility);
        Step();
    }
    // Every eased value of the map at the preset's targets.
    void ExpectAt(const IMainUIAmbient& p, bool displays, const std::string& when) {
        ExpectColor(sunLight->LightColor(), p.lightCol, when + ": light");
        EXPECT_TRUE(Shaders().IsAmbientFlat()) << when;
        ExpectColor(Shaders().AmbientColor(), p.ambientColor, when + ": ambient");
        ExpectColor(Shaders().FogColor(), p.fogCol, when + ": fog");
        ExpectColor(Shaders().GetColor("_SimpleModelBaseCol"), p.baseCol, when + ": base");
        ExpectColor(Shaders().GetColor("_SimpleModeAddCol"), p.addLightCol, when + ": add");
        ExpectColor(Shaders().GetColor("_SimpleModeMaskCol"), p.maskCol, when + ": mask");
        ExpectColor(Shaders().GetColor("_SimpleMainCol"), p.pathCol, when + ": path");
        // Without displays the four references below are empty, so they must not be followed.
        if (!displays) return;
        ExpectColor(map->bgSpriteA.Get()->color, p.backgroundCol, when + ": background A");
        ExpectColor(map->bgSprite_Bg.Get()->color, p.backgroundColB, when + ": background");
        // The lettering shares backgroundColB with the background; only sprite A uses
        // backgroundCol.
        ExpectColor(map->bgSprite_Font.Get()->color, p.backgroundColB, when + ": lettering");
        ExpectColor(map->chapterText.Get()->color, p.textCol, when + ": text");
    }

    // Preset reads no member of the fixture, so it can be called here while the fixture is still
    // being constructed.
    std::shared_ptr<IMainUIAmbient> easy = Preset("Easy", 0.2f);
    std::shared_ptr<IMainUIAmbient> hard = Preset("Hard", 0.9f);
    // Null until MakeMap has run. The world owns the light, the map and the toggle, and these
    // pointers only refer to them.
    engine::Light* sunLight = nullptr;
    NavSceneSetting* map = nullptr;
    engine::ui::Toggle* toggle = nullptr;
};

TEST_F(MapLooks, TheFacilityToggleEasesTheMapToTheHardPresetAndBack) {
    MakeMap(true);
    Step(200);
    ExpectAt(*easy, true, "easy");

    toggle->SetIsOn(true);
    // Read before any frame: the toggle changes the target at once, and only the colours need time
    // to follow.
    EXPECT_EQ(map->Ambient(), hard.get());
    Step();
    // The fog's red goes from 0.2 to 0.9. A frame of 0.02 s at speed 2 covers 4 % of the way,
    // which gives about 0.228, strictly between both ends.
    EXPECT_GT(Shaders().FogColor().r, easy->fogCol.r) << "under way";
    EXPECT_LT(Shaders().FogColor().r, hard->fogCol.r) << "eased, not jumped";
    // At 4 % per frame a gap of 0.7 falls below 0.01 after about 105 frames and then snaps, so 200
    // frames are enough. Without the snap about 0.0002 would remain, more than the 1e-5 that
    // ExpectColor allows.
    Step(200);
    ExpectAt(*hard, true, "hard");

    toggle->SetIsOn(false);
    Step(200);
    ExpectAt(*easy, true, "easy again");
}

TEST_F(MapLooks, WithoutItsDisplaysTheMapStillEasesItsLightFogAndColours) {
    MakeMap(false);
    Step(200);
    ExpectAt(*easy, false, "easy");
}

TEST_F(MapLooks, AColourEasesByFrameTimeTimesSpeedAndSnapsWithinAHundredth) {
    // EaseColor is given only a speed and takes the time from the engine's last frame. This step
    // sets it to 0.02 s, so speed 2 yields the factor 0.04.
    h.engine.Frames().Step(0.02f);
    struct Case {
        // The snap needs red, green and blue all within 0.01 and then takes the whole target. In
        // the third row only alpha differs, so it jumps from 0 to 1. In the last row green and
        // blue have arrived but red is 0.26 away, so the colour eases: 0.26 * 0.04 = 0.0104.
        engine::Color from, to, want;
        const char* what;
    } cases[] = {
        {{0.f, 0.f, 0.f, 1.f}, {1.f, 1.f, 1.f, 1.f}, {0.04f, 0.04f, 0.04f, 1.f}, "4 % of the way"},
        {{0.995f, 0.f, 0.5f, 1.f}, {1.f, 0.f, 0.5f, 1.f}, {1.f, 0.f, 0.5f, 1.f}, "within 0.01: snaps"},
        {{0.5f, 0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.5f, 1.f}, {0.5f, 0.5f, 0.5f, 1.f}, "alpha is not compared"},
        {{0.2f, 0.3f, 0.4f, 1.f}, {0.2f, 0.3f, 0.4f, 1.f}, {0.2f, 0.3f, 0.4f, 1.f}, "already there"},
        {{0.f, 0.5f, 0.5f, 1.f},
         {0.26f, 0.5f, 0.5f, 1.f},
         {0.0104f, 0.5f, 0.5f, 1.f},
         "one channel still far"},
    };
    for (const Case& c : cases) {
        const engine::Color got = look::EaseColor(c.from, c.to, 2.f);
        ExpectColor(got, c.want, c.what);
        // ExpectColor leaves alpha out, and the third row depends on it.
        EXPECT_NEAR(got.a, c.want.a, 1e-5f) << c.what;
    }
}

TEST_F(Looks, TheMenuLooksOfTheShippedMenuSceneLoadAndStart) {
    auto scene = h.engine.Assets().LoadScene("Assets/GameMain/Scenes/MainUIAnimTest.scene");
    h.engine.GetWorld().SetActiveScene(h.engine.GetWorld().LoadScene(*scene));
    Step(3);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("BEND_ON"));
    EXPECT_FALSE(Shaders().IsKeywordEnabled("STYLEFOG_ON")) << "the bend switches the style fog off";
    EXPECT_EQ(Shaders().Skybox(), "Assets/GameMain/Materials/Skybox/Sky_Morn.mat");
    NavSceneSetting* map = h.engine.GetWorld().FindFirst<NavSceneSetting>();
    // Fatal on failure, because the lines below follow the pointer.
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->Ambient(), nullptr);
    // In the other map tests these references are set by hand; here they have to be resolved from
    // the scene file.
    EXPECT_TRUE(map->bgSpriteA && map->bgSprite_Bg && map->bgSprite_Font && map->chapterText);
    // Counts errors from the load as well as from the three frames, so a field that logs an error
    // on either path fails the test.
    EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace game
