// The battle scene's look: styles by enum and by preset, the weather by level and by preset, the
// lightning flashes with their thunder, the one scene particle, and the particle followers of the
// style, all read back from the shaders' globals, the main light, the ambient colour and the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/ParticleSystem.h"
#include "engine/ShaderGlobals.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/VirtualCamera.h"
#include "engine/World.h"
#include "framework/DataTableComponent.h"
#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DRGameSound.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/scene_art/SceneFXLitControl.h"
#include "game/scene_art/SceneLook.h"
#include "game/scene_art/ScenesFXControl.h"
#include "game/scene_art/StyleScenesSetting.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

// A 64th of a second is exact in binary floating point, so summed frame times carry no rounding
// error. Frame counts turn into seconds by dividing by 64: 22 frames are 0.34375 s, and 64 * 7
// frames are 7 s.
constexpr float Frame = 1.f / 64.f;
constexpr const char* Particle = "Assets/GameMain/Effects/Scene/Rain.prefab";

using Style = std::shared_ptr<IStyleScene>;
using Weather = std::shared_ptr<IWeather>;

// Most fields are derived from the shade, so two styles made with different shades differ in those
// fields and a value left over from the wrong style shows up. Shade 0.75 gives fog range 7.5,
// light intensity 1.5, gray 0.375 and effect brightness 2.75. Neon and night lights keep their
// defaults here; the fixture turns them on for one style.
Style MakeStyle(const std::string& name, float shade) {
    auto s = std::make_shared<IStyleScene>(name);
    s->isFog = true;
    s->fogRange = 10.f * shade;
    s->heightFogColor = {shade, 0.f, 0.f, 1.f};
    s->heightFogLum = shade;
    s->heightFogTexture = name + "_fog.png";
    s->heightFogTile = {1.f, 2.f, 3.f, shade};
    s->windNoise = name + "_noise.png";
    s->windDir = {1.f, 0.f, shade};
    s->windPow = shade;
    s->isActiveSFX = true;
    // The alpha does not follow the shade: it is expected back as the main light's shadow
    // strength, not as part of the visible colour.
    s->lightColor = {shade, shade, 1.f, 0.5f};
    s->ambientColor = {0.5f, shade, 0.2f, 1.f};
    s->lightIntensity = 2.f * shade;
    s->lightDir = {40.f, 10.f * shade, 0.f};
    s->cameraCol = {0.2f, 0.3f, shade, 1.f};
    s->gray = shade / 2.f;
    s->monsterBrightness = 1.f + shade;
    s->effectBrightness = 2.f + shade;
    return s;
}

// The wind differs from that of every fixture style: it blows along z where the styles have x = 1,
// and its power 0.7 is none of 0.25, 0.5 or 0.75. A test can therefore tell from the shader
// globals whether the style or the weather set the wind last. There is no particle, which matters
// to a custom weather, because one without a particle ends at once.
Weather MakeWeather(const std::string& name) {
    auto w = std::make_shared<IWeather>(name);
    w->windDir = {0.f, 0.f, 1.f};
    w->windPow = 0.7f;
    w->snowIntensity = 0.8f;
    w->timeRange = {3.f, 6.f};
    w->monsterBrightness = 0.6f;
    return w;
}

// The columns are separated by tabs. The three asset names share the beginning Thunder0, so the
// flash test can search for that part and pass whichever of the rows is played.
const char* const GameSoundText =
    "#\tGameSound\n"
    "#\tId\t\tAssetName\tPriority\tLoop\tVolume\tSpatialBlend\tMaxDistance\tInterval\n"
    "#\tint\t\tstring\tint\tbool\tfloat\tfloat\tfloat\tfloat\n"
    "\t11020\tthunder\tThunder01\t5\tFalse\t0.9\t0\t30\t0\n"
    "\t11021\tthunder\tThunder02\t5\tFalse\t0.9\t0\t30\t0\n"
    "\t11022\tthunder\tThunder03\t5\tFalse\t0.9\t0\t30\t0\n";

// The raw pointers refer to components in the harness's world, and setting stays null until a test
// calls Make. The presets are held through shared pointers, so a test can alter one after the
// setting was made and the setting sees the change.
class StyleScenes : public ::testing::Test {
protected:
    StyleScenes() {
        // The flash timers and the time-stop flag are not part of the fixture and outlive it, so
        // they are cleared before each test as well as after it. A time stop left running would
        // keep the wind at 0 in the next test.
        look::FlashTimers::Reset();
        look::SetTimeStopRunning(false);
        engine::World& world = h.engine.GetWorld();
        engine::GameObject& eye = world.CreateObject("Main Camera");
        eye.GetTransform().SetPosition({0.f, 18.f, -14.f});
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetMain(true);
        engine::GameObject& sun = world.CreateObject("Sun");
        sun.SetTag("MainLight");
        light = &sun.AddComponent<engine::Light>();
        styles = {MakeStyle("Day", 0.25f), MakeStyle("Dusk", 0.5f), MakeStyle("Night", 0.75f)};
        // Only the third style has the night lights. This is what makes setting it as a preset
        // send the Night event, while setting the first style as a preset sends none.
        styles[2]->isNeon = true;
        styles[2]->lightSwitch = true;
        weathers = {MakeWeather("Rain"), MakeWeather("Snow"), MakeWeather("Storm")};
        // Each weather takes a different path: the first turns on SURFACENORMAL_ON, the second
        // turns on TOP_ON and raises the snow event, and the third raises the hurricane event.
        // Levels count from 1, so level 2 is the weather at index 1.
        weathers[0]->isRain = true;
        weathers[0]->isFlowMap = true;
        weathers[1]->isSnow = true;
        weathers[2]->heightFogRange = true;
    }
    ~StyleScenes() override {
        look::FlashTimers::Reset();
        look::SetTimeStopRunning(false);
        // The flash test registers components that belong to the harness's world. This body runs
        // before the member h is destroyed, so the global pointers are dropped while what they
        // point to still exists.
        GameEntry::SetSound(nullptr);
        DataTableUtility::SetComponent(nullptr);
    }

    // The scene's setting, made with the three styles and three weathers or with none; at creation it
    // takes the first style and starts the first weather.
    void Make(bool presets) {
        StyleScenesSetting authored;
        if (presets) {
            authored.styleScenes.assign(styles.begin(), styles.end());
            authored.weathers.assign(weathers.begin(), weathers.end());
        }
        setting = &h.engine.GetWorld().CreateObject("SceneStyle").AddComponent<StyleScenesSetting>(authored);
        // The handlers are added only after the component exists, so whatever it announces while
        // being created is not counted. The list of changes and both counters therefore start a
        // test empty even when presets are given.
        setting->SceneStyleChangeEvent.Add([this](SceneStyle s) { changes.push_back(s); });
        setting->SnowEvent.Add([this] { ++snows; });
        setting->FuracanEvent.Add([this] { ++hurricanes; });
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            h.engine.Frames().Step(Frame);
    }
    engine::ShaderGlobals& Shaders() { return engine::ShaderGlobals::Current(); }

    test::EntryHarness h;
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    StyleScenesSetting* setting = nullptr;
    std::vector<Style> styles;
    std::vector<Weather> weathers;
    std::vector<SceneStyle> changes;
    int snows = 0;
    int hurricanes = 0;
};

// The small tolerance allows for rounding in colours that were multiplied on the way, such as
// those dimmed by rain. The last argument names the property, so a failure shows which colour was
// wrong.
void ExpectColor(const engine::Color& got, const engine::Color& want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
}

TEST_F(StyleScenes, ANightStyleAppliesTheThirdPresetTellsTheFollowersAndAppliesTheWeatherAgain) {
    Make(true);
    // The flag is written directly and the level is left alone, so it is the style call below that
    // brings the weather in, after the style's own values.
    setting->weatherStart = true;
    setting->SetSceneStyle(SceneStyle::Night);

    const IStyleScene& night = *styles[2];
    EXPECT_EQ(setting->CurrStyle.get(), &night);
    EXPECT_EQ(setting->LastAppliedStyle(), "Night");
    EXPECT_EQ(changes, std::vector<SceneStyle>{SceneStyle::Night});
    EXPECT_TRUE(Shaders().IsKeywordEnabled("STYLEFOG_ON"));
    ExpectColor(Shaders().GetColor("_HeightFogColor"), night.heightFogColor, "_HeightFogColor");
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_HeightFogLum"), night.heightFogLum);
    EXPECT_EQ(Shaders().GetTexture("_HeightFogTexture"), "Night_fog.png");
    EXPECT_EQ(Shaders().GetVector("_HeightFogTextureTrans"), night.heightFogTile);
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_FogRange"), night.fogRange);
    EXPECT_EQ(Shaders().GetTexture("_NoisTex"), "Night_noise.png");
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_Gray"), night.gray);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("NEON_ON"));
    EXPECT_TRUE(Shaders().IsKeywordEnabled("NightON"));
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_EffectBrightness"), night.effectBrightness);
    ExpectColor(camera->Background(), night.cameraCol, "camera background");
    EXPECT_FLOAT_EQ(light->Intensity(), night.lightIntensity);
    EXPECT_FLOAT_EQ(light->ShadowStrength(), 0.5f) << "the light colour's alpha";
    EXPECT_NEAR(light->GetGameObject().GetTransform().LocalEulerAngles().y, night.lightDir.y, 1e-3f);
    // The weather by level (level 1, rain) comes after the style.
    EXPECT_EQ(setting->CurrWeather.get(), weathers[0].get());
    // Red goes from 0.75 to 0.675. The shadow strength checked above stays at the undimmed 0.5, so
    // the dimming touches the light's colour and not its shadow.
    ExpectColor(light->LightColor(), night.lightColor * 0.9f, "rain dims the light");
    ExpectColor(Shaders().AmbientColor(), night.ambientColor * 0.9f, "rain dims the ambient");
    EXPECT_TRUE(Shaders().IsAmbientFlat());
    // The weather's 0.6 replaces the style's 1.75, just as its wind power 0.7 replaces 0.75 below.
    // The effect brightness checked earlier remains the style's own 2.75.
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_Monsterbrightness"), weathers[0]->monsterBrightness);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("SURFACENORMAL_ON"));
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_WindPow"), weathers[0]->windPow);
    EXPECT_EQ(Shaders().GetVector("_windDir"), engine::Vector4(0.f, 0.f, 1.f, 0.f));

    // Daytime has neither neon nor night lights, so this shows that applying a style also switches
    // off keywords the previous one had switched on.
    setting->SetSceneStyle(SceneStyle::Daytime);
    EXPECT_FALSE(Shaders().IsKeywordEnabled("NEON_ON"));
    EXPECT_FALSE(Shaders().IsKeywordEnabled("NightON"));
    EXPECT_EQ(changes.back(), SceneStyle::Daytime);
}

TEST_F(StyleScenes, OnlyThreePresetsOrNoneWithACustomStyleApplyAStyle) {
    Make(false);
    const engine::Color untouched = camera->Background();
    struct Case {
        size_t presets;
        bool applied;
    };
    // With no presets the custom style is used, and with three the Dusk value picks index 1. Both
    // are the same object here, so one expected colour serves both cases. One or two presets apply
    // nothing, even though a custom style is set and, with two, index 1 exists.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.presets);
        // Each round starts again from the untouched background. Without this, the colour applied
        // with 0 presets would still be there in the round with 1 preset, and the check that
        // nothing was applied would fail.
        camera->SetBackground(untouched);
        setting->CurrStyle.reset();
        setting->customStyle = styles[1];
        setting->styleScenes.assign(styles.begin(), styles.begin() + static_cast<long>(c.presets));
        changes.clear();
        setting->SetSceneStyle(SceneStyle::Dusk);
        EXPECT_EQ(changes, std::vector<SceneStyle>{SceneStyle::Dusk}) << "the event comes either way";
        if (c.applied)
            ExpectColor(camera->Background(), styles[1]->cameraCol, "applied");
        else
            ExpectColor(camera->Background(), untouched, "nothing applied");
    }
}

TEST_F(StyleScenes, AStylePresetTellsTheFollowersOnlyWhenItsNightLightsAreOn) {
    Make(false);
    // Unlike the enum call, which raises the event even when no style is applied, the preset call
    // applies the style and stays silent unless its night lights are on.
    setting->SetSceneStyle(styles[0]);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(setting->CurrStyle.get(), styles[0].get());
    ExpectColor(camera->Background(), styles[0]->cameraCol, "applied");
    setting->SetSceneStyle(styles[2]);
    EXPECT_EQ(changes, std::vector<SceneStyle>{SceneStyle::Night});
    setting->SetSceneStyle(std::shared_ptr<const IStyleScene>());
    EXPECT_EQ(setting->CurrStyle.get(), styles[2].get()) << "none given: nothing";
}

TEST_F(StyleScenes, APresetsParticleReplacesTheOneInForceTenUnitsInFrontOfTheCamera) {
    Make(false);
    styles[0]->sceneParticle = Particle;
    styles[1]->sceneParticle = Particle;
    setting->SetSceneStyle(styles[0]);
    engine::ParticleSystem* first = StyleScenesSetting::SceneParticle();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    engine::Transform& eye = camera->GetGameObject().GetTransform();
    EXPECT_EQ(first->GetGameObject().GetTransform().Parent(), &eye);
    // The expected place is worked out in world space from the camera's own position and
    // direction, so the check does not depend on how the particle's local offset is stored under
    // its parent.
    const engine::Vector3 want = eye.Position() + eye.Forward() * 10.f;
    EXPECT_LT((first->GetGameObject().GetTransform().Position() - want).Magnitude(), 1e-4f);

    setting->SetSceneStyle(styles[2]); // no particle: the first stays
    EXPECT_EQ(StyleScenesSetting::SceneParticle(), first);
    // Both styles name the same prefab, yet a new instance must appear. The old one is stopped and
    // its particles cleared, but the object still exists at this point, so the test can go on
    // reading it.
    setting->SetSceneStyle(styles[1]);
    engine::ParticleSystem* second = StyleScenesSetting::SceneParticle();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->IsStopped());
    EXPECT_GT(first->ClearCount(), 0);
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(StyleScenes, TheWeatherLevelIsClampedToThePresetsAndWrittenBack) {
    Make(true);
    setting->weatherStart = true;
    // Three weathers allow the levels 1 to 3, so 9 becomes 3 and selects index 2. The corrected
    // number is also written back to the field, not just used for the lookup.
    setting->weatherLevel = 9;
    setting->SetSceneStyle(SceneStyle::Daytime);
    EXPECT_EQ(setting->weatherLevel, 3);
    EXPECT_EQ(setting->CurrentWeatherLevel, 3);
    EXPECT_EQ(setting->CurrWeather.get(), weathers[2].get());
    EXPECT_EQ(hurricanes, 1);

    setting->SetWeatherLevel(2);
    // With 0 as the argument the level set just before decides: level 2 selects index 1, the snow.
    // The top range then reads 0.8, which is that weather's snow intensity.
    setting->SetSceneWeather(0);
    EXPECT_EQ(setting->CurrWeather.get(), weathers[1].get());
    EXPECT_EQ(snows, 1);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("TOP_ON"));
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_TopRange"), 0.8f);
    setting->SetSceneWeather(0);
    EXPECT_EQ(snows, 1) << "the same level tells nobody again";
}

TEST_F(StyleScenes, WeatherOffEndsTheWeatherBackToTheStylesLook) {
    Make(true);
    setting->weatherStart = true;
    setting->SetWeatherLevel(2);
    setting->SetSceneStyle(SceneStyle::Dusk);
    ASSERT_TRUE(Shaders().IsKeywordEnabled("TOP_ON"));
    // Moving from snow to rain means that both TOP_ON and SURFACENORMAL_ON have been on during the
    // test. The checks at the end therefore cover what either weather could leave behind, not only
    // the last one.
    setting->SetWeatherLevel(1);
    setting->SetSceneWeather(0);
    ASSERT_TRUE(Shaders().IsKeywordEnabled("SURFACENORMAL_ON"));

    setting->SetWeatherStart(false);
    setting->SetSceneWeather(0);
    const IStyleScene& dusk = *styles[1];
    ExpectColor(light->LightColor(), dusk.lightColor, "light");
    ExpectColor(Shaders().AmbientColor(), dusk.ambientColor, "ambient");
    // 3 is the value without snow, in place of the 0.8 that the snow weather had set.
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_TopRange"), 3.f);
    EXPECT_FALSE(Shaders().IsKeywordEnabled("TOP_ON"));
    EXPECT_FALSE(Shaders().IsKeywordEnabled("SURFACENORMAL_ON"));
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_WindPow"), dusk.windPow);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("STYLEFOG_ON")) << "the style has fog";
}

TEST_F(StyleScenes, ACustomWeatherWithoutParticleEndsAtOnceAndOneWithItStays) {
    Make(false);
    setting->SetSceneStyle(styles[0]);
    // The weather does start, as the snow event shows, and is then ended within the same call
    // because it names no particle. It still remains stored as the custom weather.
    setting->SetIWeather(weathers[1]);
    EXPECT_EQ(setting->customWeather.get(), weathers[1].get());
    EXPECT_EQ(snows, 1);
    EXPECT_FALSE(Shaders().IsKeywordEnabled("TOP_ON")) << "no particle: ended at once";
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_TopRange"), 3.f);

    // This edits the very object the setting already holds; passing it in again starts it anew,
    // and this time it stays in force.
    weathers[1]->weatherParticle = Particle;
    setting->SetIWeather(weathers[1]);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("TOP_ON"));
    ASSERT_NE(StyleScenesSetting::SceneParticle(), nullptr);
    EXPECT_TRUE(StyleScenesSetting::SceneParticle()->IsPlaying());
}

TEST_F(StyleScenes, NoWindBlowsWhileATimeStopRunsWhenAWeatherStartsOrEnds) {
    Make(false);
    setting->SetSceneStyle(styles[0]);
    look::SetTimeStopRunning(true);
    // Without the time stop the start would set the weather's 0.7 and the end the style's 0.25.
    // Both must write 0 while it runs. After the flag is cleared, the test ends the weather once
    // more before it expects 0.25 again.
    look::StartWeather(*weathers[0], styles[0].get());
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_WindPow"), 0.f);
    look::EndWeather(*weathers[0], styles[0].get());
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_WindPow"), 0.f);
    look::SetTimeStopRunning(false);
    look::EndWeather(*weathers[0], styles[0].get());
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_WindPow"), styles[0]->windPow);
}

TEST(SceneFlash, TheFlickerFollowsTheCurveAndCountsNotANumberAsDark) {
    struct Case {
        float phase;
        float brightness;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The curve does not simply fade. As the phase falls from 1 to 0.75 the brightness drops from
    // about 0.94 to 0.45, rises to full at 0.5, and is dark from 0.33 down, negative phases
    // included. Not a number needs its own case because every ordered comparison with it is false,
    // so range checks alone can let it through.
    for (const Case c : {Case{1.f, 0.93939f}, Case{0.75f, 0.45455f}, Case{0.5f, 1.f}, Case{0.4f, 0.42424f},
                         Case{0.33f, 0.f}, Case{0.1f, 0.f}, Case{-0.5f, 0.f}, Case{nan, 0.f}})
        EXPECT_NEAR(look::FlashBrightness(c.phase), c.brightness, 1e-3f) << c.phase;
}

TEST_F(StyleScenes, FlashesStartAtOnceWithThunderThenAfterAPauseWithinTheRange) {
    Make(false);
    fw::DataTableComponent& tables =
        h.engine.GetWorld().CreateObject("Tables").AddComponent<fw::DataTableComponent>();
    // The sound table has to be registered and filled before the first step, because the first
    // flash asks for its thunder in that very step.
    DataTableUtility::SetComponent(&tables);
    ASSERT_EQ(DataTableExtension::ParseText(*tables.CreateTable<DRGameSound>(), "GameSound", GameSoundText),
              "");
    nlohmann::json groups = nlohmann::json::array();
    for (const char* name : {"Master", "Music", "Sound", "ZombieSound", "EnvSound", "UISound"})
        groups.push_back({{"name", name}, {"agents", 4}});
    const nlohmann::json fields = {{"groups", groups}, {"groupFadeSeconds", 3}};
    auto* sound = static_cast<fw::SoundComponent*>(
        &h.engine.GetWorld().CreateObject("Sound").Attach(std::make_unique<fw::SoundComponent>(), &fields));
    GameEntry::SetSound(sound);

    weathers[0]->isFlash = true;
    // The state is written straight into the fields, so no weather is started through a call, and
    // the flash on the next step comes from the setting's own frame update.
    setting->weathers = {weathers[0]};
    setting->CurrWeather = weathers[0];
    setting->weatherStart = true;
    setting->addWeatherFlash = true;
    Step();
    EXPECT_EQ(setting->FlashesStarted(), 1);
    EXPECT_TRUE(Shaders().IsKeywordEnabled("FLASHON"));
    ASSERT_FALSE(sound->GetAllLoadingSoundSerialIds().empty());
    // The thunder is looked up among the sounds still loading, as it was requested only in the
    // step just run. The last serial id is the latest request.
    const fw::SoundRequest* thunder = sound->FindSound(sound->GetAllLoadingSoundSerialIds().back());
    ASSERT_NE(thunder, nullptr);
    EXPECT_EQ(thunder->groupName, "EnvSound");
    EXPECT_NE(thunder->assetPath.find("GameSound/Thunder0"), std::string::npos) << thunder->assetPath;
    // The pause before the next flash has already been drawn when the first one starts. It is
    // copied here to compare with the measured gap, and lies within the weather's time range of 3
    // to 6 seconds.
    const float pause = look::FlashTimers::intervalTime;
    EXPECT_GE(pause, 3.f);
    EXPECT_LE(pause, 6.f);

    Step(8); // the flicker runs
    EXPECT_GT(Shaders().GetFloat("_FlashTime"), 0.f);
    Step(14); // a third of a second in: dark
    EXPECT_FLOAT_EQ(Shaders().GetFloat("_FlashTime"), 0.f);
    // The 8 and 14 steps already run since the flash make 22. The loop stops at the second flash
    // or at 448 frames, which is 7 s and so beyond the longest pause of 6 s; a flash that never
    // comes fails the check instead of hanging the test.
    int frames = 22;
    while (setting->FlashesStarted() == 1 && frames < 64 * 7) {
        Step();
        ++frames;
    }
    EXPECT_EQ(setting->FlashesStarted(), 2);
    // A pause of 4 s is 256 frames, so the second flash is expected near a count of 257. Two
    // frames, 0.03125 s, are allowed for the step in which the timer runs out.
    EXPECT_NEAR(static_cast<float>(frames - 1) * Frame, pause, 2.f * Frame);

    setting->SetWeatherFlash(false);
    Step();
    EXPECT_FALSE(Shaders().IsKeywordEnabled("FLASHON"));
    EXPECT_FALSE(setting->endAddWeather);
    // The keyword is turned on by hand to show that the setting does not clear it every frame:
    // once endAddWeather is false, later steps leave it alone.
    Shaders().EnableKeyword("FLASHON");
    Step();
    EXPECT_TRUE(Shaders().IsKeywordEnabled("FLASHON")) << "switched off once only";
}

TEST_F(StyleScenes, TheParticleFollowersFollowTheNightLightsTheWeatherAndTheHurricane) {
    Make(true);
    engine::World& world = h.engine.GetWorld();
    engine::GameObject& lamps = world.CreateObject("Lamps");
    auto& lampParticles = lamps.AddComponent<engine::ParticleSystem>();
    lamps.AddComponent<SceneFXLitControl>();
    engine::GameObject& leaves = world.CreateObject("Leaves");
    auto& leafParticles = leaves.AddComponent<engine::ParticleSystem>();
    ScenesFXControl& leafControl = leaves.AddComponent<ScenesFXControl>();
    leafControl.ringbuffMode = engine::ParticleRingBufferMode::LoopUntilReplaced;
    engine::GameObject& sand = world.CreateObject("Sand");
    auto& sandParticles = sand.AddComponent<engine::ParticleSystem>();
    sand.AddComponent<ScenesFXControl>().furacanUse = true;
    Step(); // the followers start and subscribe
    // All three are stopped by hand, so that any of them found playing later was started by an
    // event and not by its own start.
    for (auto* p : {&lampParticles, &leafParticles, &sandParticles})
        p->Stop(true);

    setting->SetSceneStyle(SceneStyle::Night);
    EXPECT_TRUE(lampParticles.IsPlaying());
    EXPECT_TRUE(leafParticles.IsPlaying());
    EXPECT_EQ(leafParticles.RingBufferMode(), engine::ParticleRingBufferMode::LoopUntilReplaced);
    EXPECT_TRUE(sandParticles.IsStopped());
    setting->SetSceneStyle(SceneStyle::Daytime);
    EXPECT_TRUE(lampParticles.IsStopped());

    setting->weatherStart = true;
    // The same style is set again because its event is what brings the followers up to date; the
    // leaves then read that weather is on, stop, and give up their ring buffer mode.
    setting->SetSceneStyle(SceneStyle::Daytime);
    EXPECT_TRUE(leafParticles.IsStopped()) << "weather on";
    EXPECT_EQ(leafParticles.RingBufferMode(), engine::ParticleRingBufferMode::Disabled);
    EXPECT_TRUE(leafControl.weatherStart);

    setting->SetSceneWeather(weathers[2]); // a hurricane weather
    // The hurricane only marks the follower; its particles start in the next frame update. This is
    // why the state is checked on both sides of the step.
    EXPECT_TRUE(sandParticles.IsStopped());
    Step();
    EXPECT_TRUE(sandParticles.IsPlaying());
}

TEST(BattleCameraPreset, EachStepSetsTheFramingsDistanceAndDampingAndACameraWithoutFramingIsLeftAlone) {
    test::EntryHarness h;
    IVcamSetting preset("Vcam.asset");
    preset.cameraDamping = {1.f, 2.f, 3.f};
    preset.cameraDistance = 20.f;
    preset.cameraDistance_max = 26.f;
    auto& vcam = h.engine.GetWorld().CreateObject("CM vcam1").AddComponent<engine::VirtualCamera>();
    vcam.SetHasFraming(true);
    struct Case {
        const char* step;
        void (*apply)(const IVcamSetting&, engine::VirtualCamera*);
        float distance;
        engine::Vector3 damping;
    };
    // The cases run in order on one camera. The start removes the damping, the main step sets the
    // preset's, and the skill takes ten times that: (1, 2, 3) becomes (10, 20, 30). The end of the
    // skill brings the distance back from 26 to 20 but keeps the tenfold damping.
    for (const Case& c : {Case{"start", look::IntiMainVcamValue, 20.f, {0.f, 0.f, 0.f}},
                          Case{"main", look::SetMainVcamValue, 20.f, {1.f, 2.f, 3.f}},
                          Case{"skill 2 starts", look::SetStartSkill2VcamValue, 26.f, {10.f, 20.f, 30.f}},
                          Case{"skill 2 ends", look::SetEndSkill2VcamValue, 20.f, {10.f, 20.f, 30.f}}}) {
        c.apply(preset, &vcam);
        EXPECT_FLOAT_EQ(vcam.Distance(), c.distance) << c.step;
        EXPECT_EQ(vcam.Damping(), c.damping) << c.step;
    }
    // The distance would be 20 whether or not the call did anything, so it is the damping that
    // proves the camera was left alone: the main step would have put it back to (1, 2, 3).
    vcam.SetHasFraming(false);
    look::SetMainVcamValue(preset, &vcam);
    EXPECT_FLOAT_EQ(vcam.Distance(), 20.f);
    EXPECT_EQ(vcam.Damping(), engine::Vector3(10.f, 20.f, 30.f)) << "no framing: untouched";
    look::SetMainVcamValue(preset, nullptr); // no camera: nothing
}

} // namespace
} // namespace game
