// The shipped skills can be shown: each skill and evolution row names its own effect row, whose bullet is
// on the bullet layer and shaped for how it hits, each row holds what its controller class reads, and
// every hero model has the fire point and the upper-body attack state the skills use; and none of them
// runs on a stand-in controller that fires nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/animation/AnimatorController.h"
#include "game/core/AssetUtility.h"
#include "game/data/ContentCheck.h"
#include "game/data/DRGameEffect.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "support/CombatHarness.h"
#include "support/TestPaths.h"

namespace game {
namespace {

// What a skill's first effect must be for its bullets: a one-component trigger sphere for the bullets that
// hit by contact; for those that hit by area (the flame emitter, the shotgun, the strikes, the boomerangs,
// the fire bottles, the delayed blast), for the summons, the auras and the squad's own bursts and buffs no
// collider at all; for the chain lightning no collider and a line renderer below the root.
enum class BulletAsset { TriggerSphere, Area, Line };

BulletAsset AssetOfSign(int sign) {
    switch (sign) {
    case 1003:
    case 1004:
    case 1006:
    case 1007:
    case 1010:
    case 1011:
    case 1012:
    case 1016:
    case 1017:
    case 1018:
    case 1019:
    case 1020:
    case 1021:
    case 1023:
    case 1024:
    case 1027:
    case 4002:
    case 4003:
        return BulletAsset::Area;
    case 1036:
        return BulletAsset::Line;
    default:
        return BulletAsset::TriggerSphere;
    }
}

bool HasCollider(const engine::ObjectTemplate& object) {
    for (const auto& component : object.components)
        if (component.type.find("Collider") != std::string::npos) return true;
    for (const engine::ObjectTemplate& child : object.children)
        if (HasCollider(child)) return true;
    return false;
}

bool HasLine(const engine::ObjectTemplate& object) {
    for (const auto& component : object.components)
        if (component.type == "LineRenderer") return true;
    for (const engine::ObjectTemplate& child : object.children)
        if (HasLine(child)) return true;
    return false;
}

TEST(ShippedSkillContent, EachSkillRowNamesItsOwnBulletOnTheBulletLayerShapedForHowItHits) {
    combattest::CombatHarness h;
    heroestest::LoadShipped<DRNewSkillPPF>(h.tables, "NewSkillPPF");
    heroestest::LoadShipped<DRNewMaxSkillPPF>(h.tables, "NewMaxSkillPPF");
    std::map<int, BulletAsset> effects;
    for (const DRNewSkillPPF* row : DataTableUtility::Rows<DRNewSkillPPF>()) {
        ASSERT_FALSE(row->SkillEffectSourcesID().empty()) << row->Id();
        effects.emplace(row->SkillEffectSourcesID().front(), AssetOfSign(row->SkillSignID()));
    }
    for (const DRNewMaxSkillPPF* row : DataTableUtility::Rows<DRNewMaxSkillPPF>()) {
        ASSERT_FALSE(row->SkillEffectSourcesID().empty()) << row->Id();
        EXPECT_TRUE(
            effects.emplace(row->SkillEffectSourcesID().front(), AssetOfSign(row->SkillSignID())).second)
            << "evolution " << row->Id();
    }
    const int bulletLayer = h.engine.Layers().IndexOf("Bullet");
    for (const auto& [id, kind] : effects) {
        const DRGameEffect* effect = DataTableUtility::LenientRow<DRGameEffect>(id);
        ASSERT_NE(effect, nullptr) << id;
        for (const std::string& asset : {effect->AssetName(), effect->LowAssetName()}) {
            auto prefab = h.engine.Assets().LoadPrefab(AssetUtility::GetEffectAsset(asset));
            ASSERT_NE(prefab, nullptr) << asset;
            EXPECT_EQ(prefab->root.layer, bulletLayer) << asset;
            if (kind != BulletAsset::TriggerSphere) {
                EXPECT_FALSE(HasCollider(prefab->root)) << asset;
                EXPECT_EQ(HasLine(prefab->root), kind == BulletAsset::Line) << asset;
                continue;
            }
            ASSERT_EQ(prefab->root.components.size(), 1u) << asset;
            EXPECT_EQ(prefab->root.components[0].type, "SphereCollider") << asset;
            EXPECT_EQ((*prefab->root.components[0].fields).value("isTrigger", false), true) << asset;
        }
    }
}

TEST(ShippedSkillContent, EverySkillRowHoldsWhatItsControllerClassReads) {
    combattest::CombatHarness h;
    heroestest::LoadShipped<DRNewSkillPPF>(h.tables, "NewSkillPPF");
    heroestest::LoadShipped<DRNewMaxSkillPPF>(h.tables, "NewMaxSkillPPF");
    RoleSkillControllerRegistry registry;
    skills::RegisterClasses(registry);
    EXPECT_EQ(ShortSkillRows(registry), std::vector<std::string>{});
}

TEST(ShippedSkillContent, NoSkillTheShippedHeroesCanBeOfferedRunsOnAStandIn) {
    RoleSkillControllerRegistry registry;
    skills::RegisterClasses(registry);
    ContentCheck::Settings settings;
    settings.standInControllers = registry.StandInNames();
    std::string lines;
    for (const ContentViolation& v : ContentCheck::CheckContent(test_paths::CompiledContent(), settings))
        lines += v.ToString() + "\n";
    EXPECT_EQ(lines, "");
}

TEST(ShippedSkillContent, BulletsDoNotTriggerOnBulletsAndEveryOtherLayerPairStays) {
    combattest::CombatHarness h;
    const engine::LayerTable& layers = h.engine.Layers();
    const int bullet = layers.IndexOf("Bullet");
    EXPECT_FALSE(layers.Collide(bullet, bullet));
    for (const char* other : {"Default", "Enemy", "Elite", "Boss", "Player", "EnvRigidbody"}) {
        EXPECT_TRUE(layers.Collide(bullet, layers.IndexOf(other))) << other;
        EXPECT_TRUE(layers.Collide(layers.IndexOf(other), layers.IndexOf(other))) << other;
    }
    EXPECT_TRUE(layers.Collide(layers.IndexOf("Enemy"), layers.IndexOf("Player")));
}

TEST(ShippedSkillContent, EveryHeroModelHasAFirePointAndAnAttackStateOnTheSecondLayer) {
    combattest::CombatHarness h;
    for (int hero : {1001, 1002, 1004}) {
        auto prefab = h.engine.Assets().LoadPrefab("Assets/GameMain/Prefabs/Role/Player/Player" +
                                                   std::to_string(hero) + ".prefab");
        ASSERT_NE(prefab, nullptr) << hero;
        bool firePos = false;
        for (const engine::ObjectTemplate& child : prefab->root.children)
            firePos = firePos || child.name == "FirePos";
        EXPECT_TRUE(firePos) << hero;
        ASSERT_FALSE(prefab->root.components.empty()) << hero;
        const std::string controller = (*prefab->root.components[0].fields).value("controller", "");
        auto animator = engine::AnimatorController::Load(h.engine.Assets(), controller);
        ASSERT_GE(animator->Layers().size(), 2u) << hero;
        bool attack = false;
        for (const engine::AnimatorStateInfo& state : animator->Layers()[1].states)
            attack = attack || (state.name == "Attack" && animator->FindClip(state.clip) != nullptr);
        EXPECT_TRUE(attack) << hero;
    }
}

} // namespace
} // namespace game
