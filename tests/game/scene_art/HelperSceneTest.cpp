// The helpers as a scene authors them: one test scene carries the occlusion, bloom, lightning, skill
// range, bending line and after-image components with their fields, registered under their names, and
// each runs with the values the scene gives; a field of the wrong kind fails the load naming it.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/AssetDatabase.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "game/scene_art/ISceneBattleMode.h"
#include "game/scene_art/effects/EffectMotionGhost.h"
#include "game/scene_art/effects/LightAndParticleHelpers.h"
#include "game/scene_art/render/OcclusionTransparent.h"
#include "support/SceneArtRig.h"
#include "support/TestPaths.h"

namespace game {
namespace {

// Returns the raw text, so that a test can alter a field before the scene is parsed. If the file
// cannot be opened the result is an empty string and no error is raised here.
std::string HelperSceneText() {
    std::ifstream in(std::string(test_paths::TestData()) + "/scene-art/Helpers.scene");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the scene's components a fixed battle mode, so the results do not depend on a real battle.
struct ChapterBattle : ISceneBattleMode {
    BattleModeEnum SceneBattleMode() const override { return BattleModeEnum::CHAPTER; }
};

struct HelperScene {
    sceneart::SceneArtRig rig;
    // As a member it exists before the constructor body runs, so it is in place when the scene
    // loads.
    ChapterBattle battle;

    // Parses and loads in one go. An exception from either step leaves the constructor, after the
    // members already built are destroyed, and the wrong-kind test relies on catching it.
    explicit HelperScene(const std::string& text = HelperSceneText()) {
        auto scene = rig.engine.Assets().ParseScene(text, "Helpers.scene");
        rig.engine.GetWorld().LoadScene(*scene);
    }
    // Finds active objects only. A missing or inactive one throws with its path, so callers can
    // use the reference directly and the failure names the object.
    engine::GameObject& At(const char* path) {
        engine::GameObject* go = rig.engine.GetWorld().FindActive(path);
        if (go == nullptr) throw std::runtime_error(std::string("no object ") + path);
        return *go;
    }
};

TEST(HelperSceneTest, EachHelperOfTheTestSceneRunsWithTheValuesTheSceneGivesIt) {
    HelperScene s;
    s.rig.Step();
    auto& wall = *s.At("Wall").GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(wall.sharedMaterial->ShaderName(), OcclusionTransparent::TransparentShader);
    s.rig.Step(29); // half a second crossed: its fadeInTime
    // The comparison is exact on purpose: when the fade time is up the value must land on 0.1, not
    // just near it.
    EXPECT_EQ(wall.sharedMaterial->GetFloat(OcclusionTransparent::FadeProperty), 0.1f);

    auto& camera = *s.At("Main Camera").GetComponent<engine::Camera>();
    EXPECT_EQ(camera.LastOutputImage(), camera.LastFrameImage());

    const auto& range = *s.At("SkillRange").GetComponent<SkillRangeControl>();
    EXPECT_EQ(range.particles.size(), 2u);
    const auto& spread = *s.At("SkillRange")
                              .GetTransform()
                              .FindPath("Spread")
                              ->GetGameObject()
                              .GetComponent<engine::ParticleSystem>();
    // The same results as the worked case in SkillRangeControlTest, reached here from the fields
    // in the scene file.
    EXPECT_FLOAT_EQ(spread.StartSpeedMax(), 20.f);
    EXPECT_FLOAT_EQ(spread.ShapeAngle(), 13.f);

    const auto& line = *s.At("Line").GetComponent<CustomLineInfo>();
    EXPECT_EQ(s.At("Line").GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial->GetInt("_Enable"), 0);
    EXPECT_FLOAT_EQ(line.leftBlend, 0.f);
    // The weight loses a fifteenth a frame, so one that began at 100 would be near 12.6 after
    // these 30 frames. The open range does not tie the test to the scene's starting weight.
    EXPECT_GT(line.rightBlend, 0.f);
    EXPECT_LT(line.rightBlend, 100.f) << "easing out";

    const auto& lightning = *s.At("Thunder").GetComponent<Lightning>();
    // Still the full 5 after half a second of frames, so TimeCount has not counted down by now.
    EXPECT_FLOAT_EQ(lightning.TimeCount(), 5.f) << "the first flash waits nextTimeMin";

    s.rig.Step(30);
    const auto& ghost = *s.At("Enemy").GetComponent<EffectMotionGhost>();
    // Calling front() on an empty list is undefined, so the test must stop here if no image was
    // made.
    ASSERT_FALSE(ghost.Images().empty());
    EXPECT_EQ(ghost.Images().front().material->ShaderName(), "MyShader/Ghost_Test");
    EXPECT_FLOAT_EQ(ghost.Images().front().duration, 2.f);
    EXPECT_EQ(ghost.Images().front().mesh->TriangleCount(), 1);
}

TEST(HelperSceneTest, AFieldOfTheWrongKindFailsTheLoadNamingIt) {
    std::string text = HelperSceneText();
    // The match includes the spacing, so reformatting the scene file makes the ASSERT_NE below
    // fail instead of letting the test run on unchanged text.
    const std::string good = "\"nextTimeMin\": 5";
    const size_t at = text.find(good);
    ASSERT_NE(at, std::string::npos);
    // A quoted word keeps the text well formed, so the error has to come from reading the field's
    // type and not from broken syntax.
    text.replace(at, good.size(), "\"nextTimeMin\": \"five\"");
    try {
        HelperScene s(text);
        // Reached only if the load succeeds. It records a failure without throwing, so the handler
        // below does not see it.
        ADD_FAILURE() << "loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("nextTimeMin"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace game
