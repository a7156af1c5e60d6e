// The shared hit tests: what a sector, a rectangle and a sphere reach, how the area damage treats
// each kind of target, the enemy order, the most-hit pick, the arc points and the debug drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Constant.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/RoleBase.h"
#include "game/entry/TestComponent.h"
#include "support/BattleHarness.h"
#include "support/CombatHarness.h"
#include "support/ConfigFixture.h"

namespace game {
namespace {

using combattest::CombatHarness;

// Each kind of target records the damage it was handed instead of taking it.
template <class Base> class Recorder : public Base {
public:
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override {
        // The reference to the hit is not kept, just its integer Damage at the moment of the call.
        // One entry is added per call, so a target struck twice shows two entries, and since no HP
        // is taken a target never dies between calls.
        hits.push_back(damageInfo->Damage);
    }
    std::vector<int> hits;
};

// A target that works without being shown as an entity: the constructor hands it data with 100
// maximum HP directly. The class and the enemy type are separate inputs, so an Elite or a Boss has
// to be put with its EnemyType as well; without it the data would say NORMAL.
template <class Base> class Kind : public Recorder<Base> {
public:
    explicit Kind(EnemyType type = EnemyType::NORMAL) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
        data->m_EnemyType = type;
        // RoleBase is not an Enemy, so the assignment of m_EnemyData is compiled for enemy bases
        // alone. An Enemy gets the same data in both members, and the type set above is seen
        // through either. The members belong to a base that depends on the template parameter,
        // which is why they need this->.
        if constexpr (std::is_base_of_v<Enemy, Base>) this->m_EnemyData = data;
        this->m_Data = data;
    }
};
using Normal = Kind<NormalEnemy>;
using Elite = Kind<EliteEnemy>;
using Boss = Kind<BossEnemy>;
using Hero = Kind<RoleBase>;

// A scene object that is no fighter: it can be hurt solely through IBeInjure, with a float, so
// what lands here is the obstacle damage of a hit and not its Damage.
class Crate : public engine::Component, public IBeInjure {
public:
    void BeInjure(float value) override { injuries.push_back(value); }
    std::vector<float> injuries;
};

// The order of the members matters. They are built from top to bottom, and config uses h.root and
// a callback that reads special, so both must stand above it. On the way out config is destroyed
// before the harness it was built on.
struct Field {
    Field()
        : config(*h.root, [this](nlohmann::json& document) { document["SpecialDealSkillIds"] = special; }) {
        // The attacker keeps its default place and rotation, the origin facing +z, so the
        // coordinates in the cases read directly as sideways x and forward z.
        attacker = &h.engine.GetWorld().CreateObject("Attacker").GetTransform();
    }

    // A target of class T with a small collider on the layer, at the position.
    template <class T, class... A> T& Put(int layer, const engine::Vector3& position, A... args) {
        engine::GameObject& object = h.engine.GetWorld().CreateObject("Target");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        // The shapes judge the position of a target and not the edge of its collider: at z 5.05
        // this sphere reaches back to 4.95, yet a rectangle of length 5 leaves the target out. A
        // larger radius would let the collider query gather targets that the cases expect beyond
        // the radius.
        object.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        return object.AddComponent<T>(args...);
    }
    Normal& PutNormal(const engine::Vector3& p) { return Put<Normal>(Constant::Layer::EnemyLayerId(), p); }

    static constexpr int SpecialSkill = 77;
    std::vector<int> special{SpecialSkill};
    CombatHarness h;
    test::ConfigFixture config;
    engine::Transform* attacker = nullptr;
};

// Damage is what fighters receive and obstacleDamage what scene objects receive. With the default
// of 0 a test that has no scene object can ignore the second value.
std::shared_ptr<DamageInfo> Hit(int damage, float obstacleDamage = 0.f) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->ObsDamageValue = obstacleDamage;
    return hit;
}

// A sector opens half its angle to each side of forward. At 90 degrees the limit is 45, so (2,
// 1.9) at about 46.5 is out; at 179 it is 89.5, so (3, 0) at 90 is out while (2, 2.1) at about
// 43.6 is in. From 180 up the angle no longer excludes anything: a target straight behind counts
// at 180 although half the angle is just 90. The radius of 8 still applies at 360.
TEST(SkillHitTests, ASectorOf180DegreesOrMoreReachesBehindAndANarrowerOneNothingAt90OrMore) {
    const struct {
        float angle;
        engine::Vector3 at;
        bool inside;
    } cases[] = {
        {180.f, {0.f, 0.f, -3.f}, true},  {200.f, {0.f, 0.f, -3.f}, true},
        {200.f, {3.f, 0.f, 0.f}, true},   {179.f, {3.f, 0.f, 0.f}, false},
        {179.f, {0.f, 0.f, -3.f}, false}, {179.f, {-2.f, 0.f, -2.f}, false},
        {179.f, {2.f, 0.f, 2.1f}, true},  {90.f, {2.f, 0.f, 1.9f}, false},
        {90.f, {0.f, 0.f, 7.9f}, true},   {360.f, {0.f, 0.f, -8.5f}, false}, // beyond the radius
    };
    for (const auto& c : cases) {
        // A new field for each case keeps the targets of earlier cases out of the query.
        Field f;
        Normal& target = f.PutNormal(c.at);
        const auto found = SkillUtility::GetUmbrellaObjects(*f.attacker, engine::Vector3(), 8.f, c.angle,
                                                            Constant::Layer::MonsterLayerMask());
        // Size and identity are folded into one bool, so an inside case needs exactly this target
        // and an outside case fails if it is found.
        EXPECT_EQ(found.size() == 1 && found.front() == &target.GetGameObject(), c.inside)
            << c.angle << " degrees at " << c.at.x << ", " << c.at.z;
    }
}

// With length 5 and half width 1 a target is inside when 0 < z <= 5 and -1 < x < 1. The far end
// belongs to the rectangle, the two sides do not, and neither does the line through the attacker:
// (0.5, 0) is out although it is well within the width.
TEST(SkillHitTests, TheRectangleHoldsItsLengthButNotItsHalfWidthNorTheResearchLine) {
    const struct {
        engine::Vector3 at;
        bool inside;
    } cases[] = {
        {{0.f, 0.f, 5.f}, true},   {{0.f, 0.f, 5.05f}, false}, {{1.f, 0.f, 2.f}, false},
        {{-1.f, 0.f, 2.f}, false}, {{0.99f, 0.f, 2.f}, true},  {{0.5f, 0.f, 0.f}, false},
        {{0.f, 0.f, -1.f}, false},
    };
    for (const auto& c : cases) {
        Field f;
        f.PutNormal(c.at);
        const auto found = SkillUtility::WithinRectangle(*f.attacker, engine::Vector3(), 5.f, 1.f,
                                                         Constant::Layer::MonsterLayerMask());
        EXPECT_EQ(found.size(), c.inside ? 1u : 0u) << c.at.x << ", " << c.at.z;
    }
}

// All targets of one call are served from the same DamageInfo. If the fourfold damage of a normal
// enemy stayed in it, whoever came next would get 40 instead of 10. Putting the normal enemy first
// and then last changes the order in which the targets are made, so a leak of that kind would show
// in one of the two runs.
TEST(SkillHitTests, ASpecialSkillDealsFourTimesToNormalEnemiesOnlyInEitherShapeAndAnyOrder) {
    for (bool normalFirst : {true, false})
        for (bool sector : {true, false})
            for (int skill : {Field::SpecialSkill, 5}) {
                Field f;
                Normal* normal = nullptr;
                if (normalFirst) normal = &f.PutNormal({0.f, 0.f, 1.f});
                Elite& elite =
                    f.Put<Elite>(Constant::Layer::EliteLayerId(), {0.2f, 0.f, 2.f}, EnemyType::ELITE);
                // The small x offsets keep the targets apart while all four stay inside both
                // shapes: the widest, 0.2 at z 2, is about 6 degrees off forward against a limit
                // of 45, and far below the half width of 1.
                Boss& boss = f.Put<Boss>(Constant::Layer::BossLayerId(), {-0.2f, 0.f, 3.f}, EnemyType::BOSS);
                Hero& hero = f.Put<Hero>(Constant::Layer::PlayerLayerId(), {0.f, 0.f, 4.f});
                if (!normalFirst) normal = &f.PutNormal({0.f, 0.f, 1.f});
                const int mask = Constant::Layer::MonsterLayerMask() | Constant::Layer::PlayerLayerMask();
                auto hit = Hit(10);
                if (sector)
                    SkillUtility::UmbrellaDamage(*f.attacker, {}, 6.f, 90.f, mask, hit, nullptr, skill);
                else
                    SkillUtility::RectangleDamage(*f.attacker, {}, 6.f, 1.f, mask, hit, nullptr, skill);
                // 10 times 4 is 40 for the skill listed in the configuration. Skill 5 is not in
                // the list, so there the normal enemy gets the plain 10 like the others.
                const int normalDamage = skill == Field::SpecialSkill ? 40 : 10;
                const std::string what = std::string(sector ? "sector" : "rectangle") +
                                         (normalFirst ? ", normal first" : ", normal last") + ", skill " +
                                         std::to_string(skill);
                EXPECT_EQ(normal->hits, std::vector<int>{normalDamage}) << what;
                EXPECT_EQ(elite.hits, std::vector<int>{10}) << what;
                EXPECT_EQ(boss.hits, std::vector<int>{10}) << what;
                EXPECT_EQ(hero.hits, std::vector<int>{10}) << what;
            }
}

// The crate is struck by the obstacle damage of 7 and never by the Damage of 10. Skill 0 switches
// that off altogether, even though the hit carries a value above 0, so a caller that passes 0
// cannot break scene objects.
TEST(SkillHitTests, SkillZeroSparesSceneObjectsWhateverTheObstacleDamage) {
    for (bool sector : {true, false})
        for (int skill : {0, 9}) {
            Field f;
            Crate& crate = f.Put<Crate>(Constant::Layer::DefaultLayerId(), {0.f, 0.f, 2.f});
            auto hit = Hit(10, 7.f);
            if (sector)
                SkillUtility::UmbrellaDamage(*f.attacker, {}, 6.f, 90.f, Constant::Layer::MonsterLayerMask(),
                                             hit, nullptr, skill);
            else
                SkillUtility::RectangleDamage(*f.attacker, {}, 6.f, 1.f, Constant::Layer::MonsterLayerMask(),
                                              hit, nullptr, skill);
            EXPECT_EQ(crate.injuries, skill == 0 ? std::vector<float>{} : std::vector<float>{7.f})
                << (sector ? "sector" : "rectangle") << ", skill " << skill;
        }
}

// The rows show what each number adds: 5 reaches heroes other than the attacker, 6 the attacker
// itself, 1 normal enemies and 3 elites. An empty list and no list are opposites: the empty one
// hits nobody, while a null pointer lifts the filter and hits everyone in the shape, the attacker
// included.
TEST(SkillHitTests, ApplyTypesChooseHeroesTheAttackerItselfAndEnemyKinds) {
    using Types = std::optional<std::vector<int>>;
    const struct {
        Types types;
        bool other, self, normal, elite;
    } cases[] = {
        {std::vector<int>{5}, true, false, false, false},
        {std::vector<int>{5, 6}, true, true, false, false},
        {std::vector<int>{}, false, false, false, false},
        {std::nullopt, true, true, true, true},
        {std::vector<int>{1, 3}, false, false, true, true},
        {std::vector<int>{3}, false, false, false, true},
    };
    for (const auto& c : cases) {
        Field f;
        Hero& self = f.Put<Hero>(Constant::Layer::PlayerLayerId(), {0.f, 0.f, 0.f});
        // The attacker becomes a hero standing in its own circle, at distance 0. With the separate
        // attacker object of the field the rows for type 6 would have nothing to find.
        f.attacker = &self.GetTransform();
        Hero& other = f.Put<Hero>(Constant::Layer::PlayerLayerId(), {0.f, 0.f, 2.f});
        Normal& normal = f.PutNormal({1.f, 0.f, 2.f});
        Elite& elite = f.Put<Elite>(Constant::Layer::EliteLayerId(), {-1.f, 0.f, 2.f}, EnemyType::ELITE);
        const int mask = Constant::Layer::MonsterLayerMask() | Constant::Layer::PlayerLayerMask();
        // A full circle of radius 6 holds all four targets, so the list of types alone decides who
        // is hit. Skill 3 is not a special one, which keeps the damage plain.
        SkillUtility::UmbrellaDamage(*f.attacker, {}, 6.f, 360.f, mask, Hit(10),
                                     c.types ? &*c.types : nullptr, 3);
        const std::string what = c.types ? std::to_string(c.types->size()) + " types" : "no list";
        EXPECT_EQ(other.hits.size(), c.other ? 1u : 0u) << what;
        EXPECT_EQ(self.hits.size(), c.self ? 1u : 0u) << what;
        EXPECT_EQ(normal.hits.size(), c.normal ? 1u : 0u) << what;
        EXPECT_EQ(elite.hits.size(), c.elite ? 1u : 0u) << what;
    }
}

// The far enemy is made before the near one, so collider order and distance order differ and the
// flag has a visible effect. Type outranks distance in both calls: the boss at 4.5 comes before
// the normal enemy at 1.
TEST(SkillHitTests, EnemiesComeHigherTypeFirstThenNearerFirst) {
    Field f;
    Normal& far = f.PutNormal({0.f, 0.f, 4.f});
    Normal& near = f.PutNormal({0.f, 0.f, 1.f});
    Elite& elite = f.Put<Elite>(Constant::Layer::EliteLayerId(), {0.f, 0.f, 3.f}, EnemyType::ELITE);
    Boss& boss = f.Put<Boss>(Constant::Layer::BossLayerId(), {0.f, 0.f, 4.5f}, EnemyType::BOSS);
    const std::vector<Enemy*> byDistance = SkillUtility::GetSphereEnemy(engine::Vector3(), 5.f, true);
    EXPECT_EQ(byDistance, (std::vector<Enemy*>{&boss, &elite, &near, &far}));
    const std::vector<Enemy*> byType = SkillUtility::GetSphereEnemy(engine::Vector3(), 5.f, false);
    EXPECT_EQ(byType, (std::vector<Enemy*>{&boss, &elite, &far, &near}))
        << "one type keeps the collider order";
    // This query returns normal enemies alone: the elite at 3 and the boss at 4.5 are within the
    // radius of 5 but missing from the list. It does not sort by distance either, so far stays
    // ahead of near.
    EXPECT_EQ(SkillUtility::GetSphereByEnemy(*f.attacker, {}, 5.f), (std::vector<Enemy*>{&far, &near}));
}

TEST(SkillHitTests, AShapeQueryReportsFiftyCollidersAtMost) {
    Field f;
    // One more target than a query can report. They stand from z 0.05 to 2.55, all inside both
    // shapes; starting at i + 1 keeps the first one off z 0, which the rectangle would leave out
    // and so hide the limit.
    for (int i = 0; i < 51; ++i)
        f.PutNormal({0.f, 0.f, 0.05f * static_cast<float>(i + 1)});
    EXPECT_EQ(
        SkillUtility::GetUmbrellaObjects(*f.attacker, {}, 8.f, 360.f, Constant::Layer::MonsterLayerMask())
            .size(),
        50u);
    EXPECT_EQ(
        SkillUtility::WithinRectangle(*f.attacker, {}, 8.f, 1.f, Constant::Layer::MonsterLayerMask()).size(),
        50u);
}

TEST(SkillHitTests, TheMostHitPickCountsOnlyCandidatesBetweenTheMinimumAndTheMaximumDistance) {
    Field f;
    // Crowds around the candidates at 12 and 1 from the centre, one enemy beside the one at 5.
    Normal& at12 = f.PutNormal({12.f, 0.f, 0.f});
    Normal& at1 = f.PutNormal({1.f, 0.f, 0.f});
    Normal& at5 = f.PutNormal({0.f, 0.f, 5.f});
    // Each of the two crowds puts four more enemies within 1.2 of its candidate, against one
    // neighbour for the candidate at 5. Counted by hits alone either crowd would win, so the pick
    // of at5 proves that distance is checked before the hits are compared.
    for (int i = 0; i < 4; ++i) {
        f.PutNormal({12.f, 0.f, 0.3f * static_cast<float>(i + 1)});
        f.PutNormal({1.f, 0.f, -0.3f * static_cast<float>(i + 1)});
    }
    f.PutNormal({0.3f, 0.f, 5.f});
    const std::vector<engine::GameObject*> objects{&at12.GetGameObject(), &at1.GetGameObject(),
                                                   &at5.GetGameObject()};
    EXPECT_EQ(SkillUtility::FindMaxHitTarget(&objects, engine::Vector3(), 4.f, 10.f, 2.f),
              &at5.GetTransform());
    const std::vector<Enemy*> enemies{&at12, &at1, &at5};
    EXPECT_EQ(SkillUtility::FindMaxHitEnemy(&enemies, engine::Vector3(), 2.f, 10.f, 2.f, false, false), &at5);
    // Both candidates fail the distance check, one at 12 above the maximum of 10 and one at 1
    // below the minimum of 2. The result is still not null, so a caller cannot take a returned
    // enemy as proof that it is in range.
    const std::vector<Enemy*> none{&at12, &at1};
    EXPECT_EQ(SkillUtility::FindMaxHitEnemy(&none, engine::Vector3(), 2.f, 10.f, 2.f, false, false), &at12)
        << "with no candidate counted the first is returned";
}

TEST(SkillHitTests, PointDamageHitsOnlyWithinItsRangeAndFindsTheTargetAboveOrBelow) {
    Field f;
    Normal& enemy = f.PutNormal({0.f, 0.f, 3.f});
    engine::GameObject& child = f.h.engine.GetWorld().CreateObject("Part", &enemy.GetTransform());
    // The target is 3 away. A maximum of 2 misses, 3 hits because the limit itself counts, and 4
    // hits, which makes the two entries of 5.
    for (float max : {2.f, 3.f, 4.f})
        SkillUtility::PointDamage(engine::Vector3(), enemy.GetTransform(), 1.f, max, Hit(5));
    EXPECT_EQ(enemy.hits, (std::vector<int>{5, 5}));
    // The part has no component that takes damage, so the search has to climb from the given
    // transform to the enemy.
    SkillUtility::PointDamage(engine::Vector3(), child.GetTransform(), 0.f, 9.f, Hit(6));
    EXPECT_EQ(enemy.hits.back(), 6) << "the target found on a parent";
}

// Two kinds of nothing are kept apart: no value when no enemy is in sight, and an empty list when
// enemies were in sight but the filter removed them. A caller has to test has_value before it
// reads the list, and must still expect it to be empty.
TEST(SkillHitTests, SelectableEnemiesAreNoneWithNothingInSightAndMayBeEmptyAfterTheFilter) {
    battletest::BattleHarness h;
    battletest::TestMode& mode = h.StartBattle();
    EXPECT_FALSE(SkillUtility::FindEnemyListSortByDistance({}, 10.f, true, true).has_value());
    auto data = [](EnemyType type, const engine::Vector3& at) {
        auto d = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
        d->m_EnemyType = type;
        d->Position = at;
        return d;
    };
    // Brought on stage as their trees would bring them: these run none.
    auto onStage = [](SkillEnemy* enemy) {
        // A null enemy is passed through, so that the assertion on the boss reports a failed
        // creation instead of the test crashing here.
        if (enemy != nullptr) enemy->ShowRenderer(true);
        return enemy;
    };
    SkillEnemy* boss = onStage(h.AddEnemy<SkillEnemy>(mode, data(EnemyType::BOSS, {0.f, 0.f, 3.f})));
    ASSERT_NE(boss, nullptr);
    const auto filtered = SkillUtility::FindEnemyListSortByDistance({}, 10.f, false, true);
    ASSERT_TRUE(filtered.has_value());
    EXPECT_TRUE(filtered->empty()) << "the boss is in sight but left out";
    SkillEnemy* near = onStage(h.AddEnemy<SkillEnemy>(mode, data(EnemyType::NORMAL, {0.f, 0.f, 1.f})));
    const auto all = SkillUtility::FindEnemyListSortByDistance({}, 10.f, true, true);
    ASSERT_TRUE(all.has_value());
    // Here distance alone sets the order: the normal enemy at 1 precedes the boss at 3, the
    // reverse of what GetSphereEnemy would give.
    EXPECT_EQ(*all, (std::vector<Enemy*>{near, boss}));
}

// The points are taken at t = i / 4, so t ends at 0.75 and the target itself is never returned.
// The control point is the middle of the line raised by the height. For these values the point at
// t 0.5 is (2, 1), half the height given, and the last one is (3, 0.75).
TEST(SkillHitTests, TheArcOfFourPointsStopsShortOfTheTarget) {
    const engine::Vector3 start(0.f, 0.f, 0.f), target(4.f, 0.f, 0.f);
    const std::vector<engine::Vector3> points = SkillUtility::GetBezierCurve(start, target, 2.f, 4);
    const engine::Vector3 control(2.f, 2.f, 0.f);
    ASSERT_EQ(points.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const float t = 0.25f * static_cast<float>(i);
        const engine::Vector3 expected = engine::Vector3::Lerp(engine::Vector3::Lerp(start, control, t),
                                                               engine::Vector3::Lerp(control, target, t), t);
        EXPECT_NEAR(points[static_cast<size_t>(i)].x, expected.x, 1e-5f) << i;
        EXPECT_NEAR(points[static_cast<size_t>(i)].y, expected.y, 1e-5f) << i;
    }
    EXPECT_EQ(points.front(), start);
    // With a count of 0 there is no step to divide the arc by, and the result is an empty list.
    EXPECT_TRUE(SkillUtility::GetBezierCurve(start, target, 2.f, 0).empty());
}

TEST(SkillHitTests, TheDebugSwitchDrawsTheHitAreaOnOneReusedMesh) {
    Field f;
    auto& test = f.h.root->AddComponent<TestComponent>();
    GameEntry::SetTest(&test);
    // The component lives on the root of the field, while GameEntry holds just a pointer to it.
    // This guard is declared after the field and is therefore destroyed first, so the pointer is
    // cleared before the component goes, also when an assertion leaves the test early.
    struct Unset {
        ~Unset() { GameEntry::SetTest(nullptr); }
    } unset;
    SkillUtility::UmbrellaDamage(*f.attacker, {}, 6.f, 90.f, Constant::Layer::MonsterLayerMask(), Hit(1),
                                 nullptr, 0);
    EXPECT_EQ(SkillUtility::DebugObject(), nullptr) << "nothing drawn while the switch is off";

    test.IsShowDebugSkillRange = true;
    SkillUtility::UmbrellaDamage(*f.attacker, {}, 6.f, 90.f, Constant::Layer::MonsterLayerMask(), Hit(1),
                                 nullptr, 0);
    engine::GameObject* drawn = SkillUtility::DebugObject();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Name(), "mesh");
    const engine::Mesh& sector = *drawn->GetComponent<engine::MeshFilter>()->mesh;
    // A centre and 101 points on the rim make 100 triangles.
    EXPECT_EQ(sector.Vertices().size(), 102u);
    EXPECT_EQ(sector.TriangleCount(), 100);
    // Vertex 1 is the start of the rim, at half of 90 degrees to the left: -6 * sin 45 is about
    // -4.243.
    EXPECT_NEAR(sector.Vertices()[1].x, -6.f * std::sin(45.f * engine::Mathf::Deg2Rad), 1e-4f);
    EXPECT_EQ(drawn->GetComponent<engine::MeshRenderer>()->sharedMaterial->GetColor("_Color"),
              engine::Color::red);

    SkillUtility::RectangleDamage(*f.attacker, {}, 5.f, 1.f, Constant::Layer::MonsterLayerMask(), Hit(1),
                                  nullptr, 0);
    EXPECT_EQ(SkillUtility::DebugObject(), drawn) << "one object serves every drawing";
    EXPECT_EQ(drawn->Name(), "Rectang");
    // The mesh is read from the filter again after the second drawing, rather than through the
    // reference taken for the sector.
    const engine::Mesh& rectangle = *drawn->GetComponent<engine::MeshFilter>()->mesh;
    EXPECT_EQ(
        rectangle.Vertices(),
        (std::vector<engine::Vector3>{{-1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 5.f}, {-1.f, 0.f, 5.f}}));
    // The two triangles share the diagonal from corner 0 to corner 2, so four vertices are enough.
    EXPECT_EQ(rectangle.Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

} // namespace
} // namespace game
