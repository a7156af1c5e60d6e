// The elite kinds' own mechanics on their shipped models: the big man's car door and the boomer's
// exploding death.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behavior/Composites.h"
#include "behavior/TaskRegistry.h"
#include "behavior/TreeAsset.h"
#include "behavior/TreeComponent.h"
#include "engine/Renderer.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/EliteKinds.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/SkillManager.h"
#include "game/skills/ResidueBase.h"
#include "support/BattleHarness.h"

namespace game {
namespace elitekindstest {

using battletest::BattleHarness;
using battletest::TestMode;

constexpr int kMonster = 93020;

struct Rig {
    Rig(const char* className, const char* asset, const char* skills = "0", const char* attack = "50") {
        h.tables.Add<DRMonsterBase>(kMonster, {{"ClassName", className},
                                               {"AssetName", asset},
                                               {"MonsterType", "3"},
                                               {"Hp", "1000"},
                                               {"Attack", attack},
                                               {"MoveSpeed1", "3"},
                                               {"ShapeFactor", "1"},
                                               {"Skill", skills}});
        mode = &h.StartBattle(std::make_unique<TestMode>(), {0.f, 0.f, 1.f});
    }
    template <class T> T* Add(float hp = 1000.f, float runSpeed = 3.f) {
        auto data = std::make_shared<EnemyData>(kMonster);
        VOAttributeInfo stats = combattest::Stats(hp);
        stats.SetFloatValue(AttributeTypeEnum::RUN_SPEED, runSpeed);
        data->Attributes().Init(stats);
        T* enemy = h.AddEnemy<T>(*mode, data);
        h.Step();
        return enemy;
    }
    BattleHarness h{1.f / 64.f};
    TestMode* mode = nullptr;
};

std::shared_ptr<DamageInfo> Hit(int damage) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->IgnoreDefenses = true;
    return hit;
}

// A tree that only declares the seek speed, as the big man's does.
const bt::TreeAsset* SeekTree() {
    static bt::TaskRegistry tasks = [] {
        bt::TaskRegistry r;
        bt::RegisterBuiltInTasks(r);
        return r;
    }();
    static std::shared_ptr<const bt::TreeAsset> asset = bt::TreeAsset::Parse(
        R"({"format":"bt/1","name":"Seek","variables":[{"name":"SeekSpeed","type":"float","value":0}],
            "root":{"type":"bt.Sequence"}})",
        "Seek", tasks);
    return asset.get();
}

TEST(EliteKindsTest, TheBigMansRaisedDoorTakesItsShareOfEachHitItMeetsRaisedAndNoneOnceLowered) {
    Rig rig("Elite_BigMan", "Elite_BigMan");
    auto* man = rig.Add<Elite_BigMan>();
    ASSERT_NE(man, nullptr);
    EXPECT_FLOAT_EQ(man->CachedTransform().LocalScale().x, 1.5f);
    man->ShieldVisible(false);
    const struct {
        bool raised;
        int hpAfter;
    } steps[] = {{false, 900}, {true, 840}, {false, 740}, {true, 680}};
    for (const auto& step : steps) {
        if (step.raised)
            man->OpenShield();
        else
            man->ShieldVisible(false);
        man->ApplyDamage(Hit(100));
        EXPECT_EQ(man->CurHp(), step.hpAfter) << (step.raised ? "raised" : "lowered");
    }
}

TEST(EliteKindsTest, TheBigMansDoorLooksWornFromSeventyPercentAndIsLostAtHalfWithTheSeekSpeedDoubled) {
    Rig rig("Elite_BigMan", "Elite_BigMan");
    auto* man = rig.Add<Elite_BigMan>(1000.f, 3.f);
    man->GetBTree()->SetTree(SeekTree());
    ASSERT_TRUE(man->FullShield() != nullptr && man->HalfShield() != nullptr);
    EXPECT_TRUE(man->FullShield()->Enabled());
    EXPECT_FALSE(man->HalfShield()->Enabled());
    man->ConsumeHP(300); // exactly 70 %
    man->FindTarget(&rig.mode->BattleRoleGroup()->GetMainRole()->GetGameObject(), false);
    ASSERT_TRUE(man->IsShieldRaised());
    man->ApplyDamage(Hit(10));
    EXPECT_TRUE(man->IsHalfWorn());
    EXPECT_TRUE(man->HalfShield()->Enabled());
    EXPECT_FALSE(man->FullShield()->Enabled());
    EXPECT_TRUE(man->IsBeShield());

    man->ConsumeHP(man->CurHp() - 500); // exactly 50 %
    ASSERT_EQ(man->CurHp(), 500) << "the door's share is the hit's alone";
    man->ApplyDamage(Hit(10));
    EXPECT_FALSE(man->IsBeShield());
    EXPECT_FALSE(man->IsShieldRaised());
    EXPECT_FLOAT_EQ(man->GetBTree()->GetVariable<float>("SeekSpeed"), 6.f);
    man->OpenShield();
    EXPECT_FALSE(man->IsShieldRaised()) << "a lost door stays down";
    const int before = man->CurHp();
    man->ApplyDamage(Hit(100));
    EXPECT_EQ(man->CurHp(), before - 100);
}

TEST(EliteKindsTest, TheBigMansDoorGoesDownForEverySkill) {
    Rig rig("Elite_BigMan", "Elite_BigMan", "30011");
    auto* man = rig.Add<Elite_BigMan>();
    man->OpenShield();
    ASSERT_TRUE(man->IsShieldRaised());
    man->GetSkillManager()->GetSkillDataByID(30011)->Number = 6.f;
    EXPECT_FLOAT_EQ(man->UseSkill(30011, {}, "Skill_1"), 1.25f);
    EXPECT_FALSE(man->IsShieldRaised());
}

TEST(EliteKindsTest, ABoomerWhoseExplosionIsReadyDiesOnItsExplosionClipAndBlastsTheSquad) {
    Rig rig("Elite_Boomer", "Elite_Boomer", "30042");
    auto* boomer = rig.Add<Elite_Boomer>();
    ASSERT_NE(boomer, nullptr);
    PlayerSystem* squad = rig.mode->BattleRoleGroup()->GetMainRole();
    const int squadHp = squad->CurHp();
    boomer->ApplyDamage(Hit(5000));
    EXPECT_TRUE(boomer->IsSpecialDying());
    EXPECT_FLOAT_EQ(boomer->Skill2TimeLeft(), 1.6f);
    boomer->PlayEffect_Event("Skill_2");
    rig.h.Step();
    EXPECT_FALSE(boomer->Available()) << "hidden by its explosion";
    // trunc(200 x 0.01 x 50), to which the squad's own damage formula adds 0 to 5.
    EXPECT_GE(squadHp - squad->CurHp(), 100);
    EXPECT_LE(squadHp - squad->CurHp(), 105);
    int rings = 0;
    for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
        if (auto* residue = dynamic_cast<ResidueBase*>(entity->Logic()); residue && residue->Available())
            rings += residue->Data()->TypeId == 2006 ? 1 : 0;
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(rig.h.EffectsOf(300131).size(), 1u);
    EXPECT_EQ(rig.h.EffectsOf(300133).size(), 1u);
}

TEST(EliteKindsTest, ABoomerWithoutItsExplosionSkillDiesTheCommonWayAndAnExplodingOneGoesAfterItsClip) {
    {
        Rig rig("Elite_Boomer", "Elite_Boomer");
        auto* boomer = rig.Add<Elite_Boomer>();
        boomer->ApplyDamage(Hit(5000));
        EXPECT_FALSE(boomer->IsSpecialDying());
        EXPECT_TRUE(boomer->IsDeaded());
    }
    Rig rig("Elite_Boomer", "Elite_Boomer", "30042");
    auto* boomer = rig.Add<Elite_Boomer>();
    boomer->ApplyDamage(Hit(5000));
    rig.h.Step(100); // 1.5625 s of the clip's 1.6
    EXPECT_TRUE(boomer->Available());
    rig.h.Step(4);
    EXPECT_FALSE(boomer->Available());
}

} // namespace elitekindstest
} // namespace game
