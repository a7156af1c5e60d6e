// The holy fire of the star skill 1009: its values, the carrier that walks with the squad and lays
// patches, and the patches that hurt with the squad's attack for their life.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/battle/ui/BattleUIManager.h"
#include "game/data/heroes/DRStarSkillLib.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/NormalEnemy.h"
#include "game/skills/StarSkill.h"
#include "game/skills/bullets/HolyFire.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

// A monster that records the damage of every hit it takes.
class HitCounter : public NormalEnemy {
public:
    // The damage is noted before the base class handles the hit, so the list holds the figure the
    // attacker sent, whatever the base then makes of it.
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override {
        hits.push_back(damageInfo->Damage);
        NormalEnemy::ApplyDamage(damageInfo);
    }
    std::vector<int> hits;
};

struct FireRig {
    FireRig() {
        h.entityLogics.Register<HitCounter>("GameMain.HitCounter");
        mode = &h.StartBattle();
    }
    // A monster on the enemy layer (the stand-in body is the squad's, on the player layer).
    HitCounter* AddEnemy(const engine::Vector3& at = {}) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100000.f));
        data->Position = at;
        HitCounter* enemy = h.AddEnemy<HitCounter>(*mode, data);
        if (enemy != nullptr) OnEnemyLayer(enemy->CachedTransform());
        return enemy;
    }
    // Sets the layer on the object and then on every descendant, since setting it on the root
    // alone would leave a child body outside a mask of the enemy layer.
    static void OnEnemyLayer(engine::Transform& t) {
        t.GetGameObject().SetLayer(Constant::Layer::EnemyLayerId());
        for (engine::Transform* child : t.Children())
            OnEnemyLayer(*child);
    }
    // Entities of other classes fail the cast and hidden ones are passed over, so an entity still
    // loaded but already hidden does not count. The list is a snapshot of borrowed pointers: ask
    // again after each step.
    template <class T> std::vector<T*> Shown() const {
        std::vector<T*> out;
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(entity->Logic()); logic != nullptr && logic->Visible())
                out.push_back(logic);
        return out;
    }
    // A patch of the values at the position, shown and stepped into play.
    FireMagnet* Patch(float damageCD, float time, float range, const engine::Vector3& at = {}) {
        // Damage stays at 20 whatever the caller asks for, so a hit of another size must have got
        // its figure from elsewhere than the data.
        auto data = std::make_shared<FireData>(std::vector<float>{20.f, damageCD, 1.f, time, range});
        data->SetPath();
        data->Position = at;
        return h.Show<FireMagnet>(data, EntityShow::ShowPropEntity);
    }

    herotest::HeroHarness h;
    battletest::TestMode* mode = nullptr;
};

TEST(HolyFireTest, ItsValuesComeInOrderAndFourAreTooFewForACarrier) {
    FireData defaults;
    EXPECT_FLOAT_EQ(defaults.damage, 20.f);
    EXPECT_FLOAT_EQ(defaults.CD, 1.f);
    EXPECT_FLOAT_EQ(defaults.range, 0.f);
    // Five different numbers, so two values read in the wrong order cannot pass unnoticed.
    FireData values({7.f, 0.5f, 3.f, 2.f, 4.f});
    EXPECT_EQ(values.AssetName, "Scene/NoneEff");
    EXPECT_FLOAT_EQ(values.damage, 7.f);
    EXPECT_FLOAT_EQ(values.damageCD, 0.5f);
    EXPECT_FLOAT_EQ(values.CD, 3.f);
    EXPECT_FLOAT_EQ(values.time, 2.f);
    EXPECT_FLOAT_EQ(values.range, 4.f);
    values.SetPath();
    EXPECT_EQ(values.AssetName, "Scene/HolyFire");
    // The fifth value, the range, has no default to fall back on once a list is given: a short
    // list throws.
    EXPECT_THROW(FireData({1.f, 2.f, 3.f, 4.f}), std::out_of_range);

    FireRig rig;
    // The same short list, now from a table row: the exception must stay inside the skill, ending
    // as a logged error that names the row, with no carrier shown.
    rig.h.tables.Add<DRStarSkillLib>(9, {{"TypeID", "1009"}, {"Data", "1,2,3,4"}, {"Priority", "1"}});
    StarSkill& stars = *BattleManager::Instance().GetStarSkill();
    stars.starSkillList = {9};
    stars.CheckStarSkillData();
    stars.AddStarSkillEvent(true);
    stars.StarSkill1009();
    rig.h.Step(2);
    EXPECT_TRUE(rig.Shown<FireCtrl>().empty());
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "StarSkillLib row 9"));
}

TEST(HolyFireTest, APatchHitsWithTheSquadsAttackAndOnceWhenItLivesShorterThanItsInterval) {
    FireRig rig;
    PlayerSystem* squad = rig.h.ShowHero(1000.f, 1, {}, 105.f);
    ASSERT_EQ(BattleManager::Instance().GetMainRole(), squad);
    // At a range of 2, the monster 1 unit away is inside the patch and the one 10 away is outside.
    HitCounter* near = rig.AddEnemy({1.f, 0.f, 0.f});
    HitCounter* far = rig.AddEnemy({10.f, 0.f, 0.f});
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    rig.h.Step(60); // a second into the battle: a new patch's last hit is long ago
    // The first hit lands at once and the next would be due after 0.5 s, but the patch is gone at
    // 0.3 s, so exactly one hit is left.
    FireMagnet* patch = rig.Patch(0.5f, 0.3f, 2.f);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->da, 105);
    rig.h.Step(60);
    EXPECT_EQ(near->hits, (std::vector<int>{105})) << "one hit, at the squad's attack, not the data's 20";
    EXPECT_TRUE(far->hits.empty());
    EXPECT_FALSE(patch->Visible()) << "gone after its 0.3 s";
}

TEST(HolyFireTest, WithTheSquadGoneTheCarrierStandsAndLaysNoPatchWhileLaidOnesHurtOnAndExpire) {
    FireRig rig;
    rig.h.tables.Add<DRStarSkillLib>(9, {{"TypeID", "1009"}, {"Data", "20,0.5,1,2,3"}, {"Priority", "1"}});
    StarSkill& stars = *BattleManager::Instance().GetStarSkill();
    stars.starSkillList = {9};
    stars.CheckStarSkillData();
    stars.AddStarSkillEvent(true);
    rig.h.Step();
    ASSERT_EQ(rig.Shown<FireCtrl>().size(), 1u);
    // Raising the event a second time, with the other flag, must leave the first carrier alone and
    // add none.
    stars.AddStarSkillEvent(false);
    rig.h.Step();
    ASSERT_EQ(rig.Shown<FireCtrl>().size(), 1u) << "one carrier per battle";
    FireCtrl* carrier = rig.Shown<FireCtrl>()[0];
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    squad->CachedTransform().SetPosition({3.f, 0.f, 2.f});
    // At 60 steps a second this is about 1.17 s: long enough for the first patch, too short for a
    // second, and within the 2 s that the first one lives.
    rig.h.Step(70); // past the first CD: a patch under the squad
    EXPECT_EQ(carrier->CachedTransform().Position(), engine::Vector3(3.f, 0.f, 2.f));
    ASSERT_EQ(rig.Shown<FireMagnet>().size(), 1u);
    HitCounter* victim = rig.AddEnemy({3.f, 0.f, 2.f});
    ASSERT_NE(victim, nullptr);

    squad->HideSelf();
    rig.h.Step();
    ASSERT_EQ(BattleManager::Instance().GetMainRole(), nullptr);
    // Counted only after the squad is gone, so that hits from before its end cannot satisfy the
    // check below.
    const size_t hitsBefore = victim->hits.size();
    // 45 steps are 0.75 s, longer than the 0.5 s between hits, so at least one more hit must fall
    // in this stretch.
    rig.h.Step(45);
    EXPECT_EQ(rig.Shown<FireMagnet>().size(), 1u) << "no new patch";
    EXPECT_EQ(carrier->CachedTransform().Position(), engine::Vector3(3.f, 0.f, 2.f));
    EXPECT_GT(victim->hits.size(), hitsBefore) << "the laid patch hurts on";
    // Another 2 s on top of the 0.75 s: the patch has outlived its 2 s, while the carrier, which
    // has no such end, is still there.
    rig.h.Step(120);
    EXPECT_TRUE(rig.Shown<FireMagnet>().empty()) << "and expires";
    EXPECT_TRUE(carrier->Visible());
}

} // namespace
} // namespace game
