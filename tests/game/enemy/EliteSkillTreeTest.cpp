// An elite's skill branch as a tree runs it: a conditional picks the usable skill, the set-up task loads
// it, and the action shows the rectangle warning, hits the squad once when the warning is full and ends
// after the skill's time. The report's tally counts the cast and the hit. Then the enemy skills'
// timelines at 1/64 s a frame: the charges, lunges, standing strikes and the dysmorphism boss's skills,
// the blasts, the self-buffs and the boss's phase change.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "behavior/Composites.h"
#include "behavior/TaskRegistry.h"
#include "behavior/TreeAsset.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "framework/EventHandler.h"
#include "framework/LocalizationComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/DRBuff.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/data/battle/DRResidue.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/EnemyBlastSkills.h"
#include "game/enemy/skills/EnemyMeleeSkills.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/skills/ShowSkillRange.h"
#include "game/entity/BuffType.h"
#include "game/entity/IBeInjure.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/SkillManager.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "game/skills/ResidueBase.h"
#include "game/ui/BattleTipEventArgs.h"
#include "support/BattleHarness.h"
#include "support/FixtureAssets.h"
#include "support/TestPaths.h"

namespace game {
namespace elitetreetest {

// Writes the first usable skill of the enemy's registry into SkillId; fails when there is none.
class PickEnemySkill : public bt::Conditional {
public:
    // The name bound here is the one by which the tree's text reaches the variable, so it has to
    // match the text and not just this field.
    void Describe(bt::FieldBinder& b) override { b.Shared("SkillId", SkillId); }
    // A missing owner, enemy or skill manager and an empty list all give Failure, and in those
    // cases SkillId keeps its former value. With several usable skills the first in the manager's
    // order wins.
    bt::Status OnUpdate() override {
        Enemy* enemy = Owner() != nullptr ? Owner()->GetComponent<Enemy>() : nullptr;
        if (enemy == nullptr || enemy->GetSkillManager() == nullptr) return bt::Status::Failure;
        const std::vector<int> usable = enemy->GetSkillManager()->GetCanUseSKills();
        if (usable.empty()) return bt::Status::Failure;
        SkillId.SetValue(usable.front());
        return bt::Status::Success;
    }
    bt::SharedVar<int> SkillId;
};

// Adds nothing to its base. It exists to be a type of its own, which the action takes as its
// template argument and the test looks up in the tree.
class SetRectangleStrike : public EnemySkillBaseAction {};

// Uses the skill, shows its rectangle for WarningTime, then hits once; Success after the skill's time.
class RectangleStrike : public EnemySkillAction<SetRectangleStrike> {
public:
    // The base binds its own fields first; without that call the tree could not fill them for this
    // action.
    void Describe(bt::FieldBinder& b) override {
        EnemySkillAction::Describe(b);
        b.Value("WarningTime", WarningTime);
    }
    // Half speed is set so that the later return to 1 can be seen at all. Time and hit flag are
    // cleared here and not just at construction, because the test runs the same task object a
    // second time.
    void OnStart() override {
        skillData->GetSelf()->SetPlaySpeed(0.5f);
        m_Time = 0.f;
        m_Hit = false;
        Enemy* enemy = skillData->GetSelf();
        enemy->GetSkillManager()->UsedSkill(skillData->SkillId.Value());
        // The rectangle needs two cells in the row's range, as both are read below without a check
        // of the size.
        const std::vector<float>& range = skillData->DrSkillData->SkillRange();
        SkillUtility::ShowSkillRange(SkillDamageCountType::RECTANGLE, WarningTime,
                                     enemy->CachedTransform().Position(), range[0], range[1],
                                     enemy->CachedTransform().Forward());
    }
    // The frame's time is added before the comparisons, so the first update already counts one
    // frame. At 1/64 s a frame a warning of 0.5 s is full on the 32nd update, and m_Hit keeps the
    // later updates from hitting again.
    bt::Status OnUpdate() override {
        m_Time += engine::Time::DeltaTime();
        if (!m_Hit && m_Time >= WarningTime) {
            m_Hit = true;
            // The damage starts from the caster's transform as it is now, not from where the
            // warning was shown. The two agree here because the test puts the elite back in its
            // place each frame.
            const engine::Transform& self = skillData->GetSelf()->CachedTransform();
            skillData->SkillDamage(self, self.Position());
        }
        // The comparison is strict: a time exactly equal to the skill's still runs, and the action
        // ends one frame later.
        return m_Time > skillData->SkillTime ? bt::Status::Success : bt::Status::Running;
    }

    float WarningTime = 0.f;

private:
    float m_Time = 0.f;
    bool m_Hit = false;
};

// A file that cannot be opened gives an empty text and no error at this point.
std::string FixtureText() {
    std::ifstream in(std::filesystem::path(test_paths::TestData()) / "enemy-skills" / "EliteRectangle.tree");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Entities can stay loaded after they are hidden, so the count takes only those whose logic is a
// warning area and is still available.
int WarningAreasShown(battletest::BattleHarness& h) {
    int shown = 0;
    for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
        if (auto* range = dynamic_cast<ShowSkillRange*>(entity->Logic());
            range != nullptr && range->Available())
            ++shown;
    return shown;
}

// Drives a parsed tree frame by frame and samples the world after each frame: the warning areas
// shown, the squad's HP and the tree's status. The exact frame numbers depend on the step of 1/64
// s.
TEST(EliteSkillTreeTest, TheEliteWarnsForHalfASecondThenHitsTheSquadOnceAndTheTallyCountsBoth) {
    // 1/64 is a power of two, so adding it up in a float leaves no rounding error and a limit such
    // as 0.5 s is met on an exact frame.
    battletest::BattleHarness h(1.f / 64.f);
    // The table is emptied first so that the rows of the fixture text are the only skills.
    h.tables.Empty<DRMonsterSkill>()->RemoveAllRows();
    heroestest::LoadTableText<DRMonsterSkill>(h.tables, std::filesystem::path(test_paths::TestData()) /
                                                            "enemy-skills" / "MonsterSkill.txt");
    // The elite gets one skill, 30011, which is also the id under which the tally is read at the
    // end.
    h.AddMonster(19080, {{"ClassName", "EliteEnemy"},
                         {"AssetName", "Normal_01"},
                         {"MonsterType", "3"},
                         {"Hp", "100"},
                         {"ShapeFactor", "1"},
                         {"Skill", "30011"}});
    // The squad stands 4 ahead on +z. An elite at the origin with the identity rotation looks
    // straight at it.
    auto& mode = h.StartBattle(std::make_unique<battletest::TestMode>(), {0.f, 0.f, 4.f});
    PlayerSystem* squad = mode.BattleRoleGroup()->GetMainRole();
    ASSERT_NE(squad, nullptr);
    auto data = std::make_shared<EnemyData>(19080);
    data->Attributes().Init(combattest::Stats(100.f, 100.f));
    data->AssetName = "Role/Player/PlayerSystem";
    EliteEnemy* elite = h.AddEnemy<EliteEnemy>(mode, data);
    ASSERT_NE(elite, nullptr);
    // The tally is static and outlives a test, so it is cleared before the run and again at the
    // end.
    EnemySkillTally::Reset();

    bt::TaskRegistry tasks;
    bt::RegisterBuiltInTasks(tasks);
    // The three names must be those the tree's text uses, and they have to be registered before
    // the text is parsed with this registry.
    tasks.Register<PickEnemySkill>("Test.PickEnemySkill");
    tasks.Register<SetRectangleStrike>("Test.SetRectangleStrike");
    tasks.Register<RectangleStrike>("Test.RectangleStrike");
    auto asset = bt::TreeAsset::Parse(FixtureText(), "EliteRectangle.tree", tasks);
    auto tree = asset->Instantiate(&elite->GetGameObject());
    SetRectangleStrike* setUp = nullptr;
    RectangleStrike* strike = nullptr;
    // The tree creates its own task objects, so the test finds them by type. A pointer stays null
    // when the tree has no such task.
    bt::ForEachTask(*tree->root, [&](bt::Task& task) {
        if (auto* s = dynamic_cast<SetRectangleStrike*>(&task)) setUp = s;
        if (auto* a = dynamic_cast<RectangleStrike*>(&task)) strike = a;
    });
    ASSERT_NE(strike, nullptr);
    // Compares addresses: the action must hold the very set-up task of this tree, not another one
    // of the same type.
    EXPECT_EQ(strike->skillData, setUp) << "linked by the tree";
    // The target is written straight into the tree's variables before the first tick, so the skill
    // has the squad to aim at from the start.
    tree->variables.Set("LockTarget", engine::Ref<engine::GameObject>(&squad->GetGameObject()));

    const int hpBefore = squad->CurHp();
    std::vector<int> warnedFrames;
    int hitFrame = 0;
    bt::Status status = bt::Status::Running;
    // 200 frames are 3.125 s. A tree that never ends leaves the loop with Running and fails the
    // check below instead of hanging the test.
    for (int frame = 1; frame <= 200 && status == bt::Status::Running; ++frame) {
        // The elite stays put and faces the squad: only its skill is under test.
        elite->CachedTransform().SetPosition({});
        elite->CachedTransform().SetRotation(engine::Quaternion::identity);
        // The tree ticks before the world steps, and the samples are taken after both, so a
        // frame's number covers what its tick and its step did.
        status = tree->root->Tick();
        h.Step();
        if (WarningAreasShown(h) > 0) warnedFrames.push_back(frame);
        // Only the first drop in HP is kept; that no second hit followed is shown by the tally's
        // count.
        if (hitFrame == 0 && squad->CurHp() < hpBefore) hitFrame = frame;
    }
    EXPECT_EQ(status, bt::Status::Success);
    ASSERT_FALSE(warnedFrames.empty());
    // 0.5 s is 32 frames, and the hit falls on the 32nd update, which leaves 31 frames with the
    // warning shown.
    EXPECT_EQ(warnedFrames.size(), 31u) << "a warning of 0.5 s";
    EXPECT_EQ(hitFrame, warnedFrames.back() + 1) << "the hit comes as the warning is full";
    EXPECT_LT(squad->CurHp(), hpBefore);
    // One entry in all: no other skill id may have counted a cast or a hit.
    ASSERT_EQ(EnemySkillTally::All().size(), 1u);
    EXPECT_EQ(EnemySkillTally::All().at(30011).casts, 1);
    EXPECT_EQ(EnemySkillTally::All().at(30011).hits, 1);
    EXPECT_FLOAT_EQ(elite->RememberedAnimationSpeed(), 1.f) << "the end hook restores the play speed";

    // An action its tree leaves while it runs restores the play speed all the same.
    ASSERT_EQ(strike->Tick(), bt::Status::Running);
    // Shows that the finished task really started afresh and slowed the elite again; otherwise the
    // 1 checked after the abort could be left over from the first run.
    EXPECT_FLOAT_EQ(elite->RememberedAnimationSpeed(), 0.5f);
    strike->Abort();
    EXPECT_FLOAT_EQ(elite->RememberedAnimationSpeed(), 1.f);
    EnemySkillTally::Reset();
}

} // namespace elitetreetest

// ---------------------------------------------------------------- the close-range skills' timelines

namespace enemyskilltimelines {

constexpr int kBoss = 94130;
// Moments such as 0.95 s fall between frames: 0.95 * 64 is 60.8, so the first frame at or past it
// is the 61st, at 0.953 s. The time checks allow a few frames for this.
constexpr float kStep = 1.f / 64.f;

struct Clip {
    const char* name;
    float length;
};

// An animator controller with the named clips, each a state of its own.
std::string Controller(const std::vector<Clip>& clips) {
    // Builds the controller as JSON: a looping Idle of 1 s as the default state, then one
    // non-looping state for each clip, with Idle as its next. An empty list still gives a valid
    // default state.
    nlohmann::json doc{{"format", "animctl/1"}, {"parameters", nlohmann::json::array()}};
    nlohmann::json list = nlohmann::json::array();
    nlohmann::json states = nlohmann::json::array({{{"name", "Idle"}, {"clip", "Idle"}}});
    list.push_back({{"name", "Idle"}, {"length", 1.0}, {"loop", true}});
    for (const Clip& clip : clips) {
        list.push_back({{"name", clip.name}, {"length", clip.length}, {"loop", false}});
        // Clip and state share one name, so the state names a test reads from the animator can be
        // compared with the clip names it passed in.
        states.push_back({{"name", clip.name}, {"clip", clip.name}, {"next", "Idle"}});
    }
    doc["clips"] = list;
    doc["layers"] = nlohmann::json::array({{{"name", "Base"}, {"default", "Idle"}, {"states", states}}});
    return doc.dump();
}

// A row of the skill: a 360-degree sector of 3 around the caster unless the cells say otherwise.
tabletest::Cells SkillRow(tabletest::Cells more = {}) {
    // Merging leaves keys that are already in the map alone, so the caller's cells win over the
    // defaults. A caller that passes only SkillRange "50,360" keeps it and gets the other ten
    // cells from here.
    more.merge(tabletest::Cells{{"SkillTrigger", "1"},
                                {"TriggerValue", "6"},
                                {"HpTriggerValue", "1"},
                                {"ReleaseDis", "0,20"},
                                {"SkillObject", "5"},
                                {"SkillRangeType", "1"},
                                {"SkillRange", "3,360"},
                                {"SkillCd", "6"},
                                {"SkillDuration", "1"},
                                {"SkillApplyValue", "100"},
                                {"ObsDamageValue", "0"}});
    return more;
}

// A boss at the origin facing +z with the clips named, the squad at squadAt, and the skill rows given.
struct SkillRig {
    // The order matters: prefabs and table rows exist before the battle starts, the boss is added
    // and born, and only then come its controller, skills and place. The tally is cleared last, so
    // it counts just what the test itself runs.
    SkillRig(const std::vector<Clip>& clips, const std::map<int, tabletest::Cells>& rows,
             engine::Vector3 squadAt = {0.f, 0.f, 1.f}, float step = kStep)
        : h(step) {
        assets.Write("Assets/GameMain/Prefabs/Skill/boss1_thunder.prefab",
                     R"({"format":"prefab/1","root":{"name":"boss1_thunder","layer":"Default"}})");
        assets.Write("Assets/GameMain/Prefabs/Skill/FireBall.prefab",
                     R"({"format":"prefab/1","root":{"name":"FireBall","layer":"Default"}})");
        // The skills under test only, on the rows given.
        h.tables.Empty<DRMonsterSkill>()->RemoveAllRows();
        // Joins the ids with commas for the monster's Skill cell. The map is sorted, so rows 39301
        // and 1000 give "1000,39301".
        std::string skills;
        for (const auto& [id, cells] : rows) {
            h.tables.Add<DRMonsterSkill>(id, SkillRow(cells));
            skills += (skills.empty() ? "" : ",") + std::to_string(id);
        }
        // The row is added only when the table does not have it yet, so a row that is already
        // there is kept.
        if (!h.tables.Empty<DRResidue>()->HasRow(2001))
            h.tables.Add<DRResidue>(2001, {{"DurationTime", "3"},
                                           {"DamageRange", "1"},
                                           {"DamageRate", "0.5"},
                                           {"AssetName", "Residue_Fire"}});
        h.AddMonster(kBoss, {{"ClassName", "BossEnemy"},
                             {"AssetName", "Boss_EleSawMan"},
                             {"MonsterType", "4"},
                             {"Hp", "1000"},
                             {"ShapeFactor", "1"},
                             {"Skill", skills.empty() ? "0" : skills}});
        mode = &h.StartBattle(std::make_unique<battletest::TestMode>(), squadAt);
        auto data = std::make_shared<EnemyData>(kBoss);
        data->Attributes().Init(combattest::Stats(1000.f, 10.f));
        boss = h.AddEnemy<BossEnemy>(*mode, data);
        // The birth is driven by hand between steps, so that the boss is a shown, living enemy
        // before a skill runs on it.
        h.Step(2);
        boss->ShowRenderer(true);
        boss->EnemyToBeBorn();
        h.Step();
        // Set after the birth, so these clips are the ones the animator holds when a skill starts.
        boss->GetAnimator()->SetController(
            engine::AnimatorController::Parse(Controller(clips), "Fixture.controller"));
        // Grants just those skills the boss does not already have, so that no skill is added
        // twice.
        for (const auto& [id, cells] : rows)
            if (boss->GetSkillManager()->GetSkillDataByID(id) == nullptr) boss->AddSkill(id);
        squad = mode->BattleRoleGroup()->GetMainRole();
        // The steps above have run the battle, so the boss is put back at the origin, facing +z,
        // before the test begins.
        Place();
        EnemySkillTally::Reset();
    }
    ~SkillRig() { EnemySkillTally::Reset(); }
    // Resets the rotation as well as the position: positions in the tests are given for a caster
    // that looks along +z.
    void Place(engine::Vector3 at = {}) {
        boss->CachedTransform().SetPosition(at);
        boss->CachedTransform().SetRotation(engine::Quaternion::identity);
    }
    // Counts the residues still available at the moment of the call. One that has expired or been
    // hidden is left out, so a test must ask while they last.
    int Residues(int residueId) {
        int count = 0;
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* residue = dynamic_cast<ResidueBase*>(entity->Logic()); residue && residue->Available())
                count += residue->Data()->TypeId == residueId ? 1 : 0;
        return count;
    }
    // A skill with no entry in the tally has simply not hit yet, so it gives 0; looking it up with
    // at() would throw.
    int Hits(int skillId) const {
        auto it = EnemySkillTally::All().find(skillId);
        return it == EnemySkillTally::All().end() ? 0 : it->second.hits;
    }

    // Must stay declared before assets, whose initializer reads the engine and resources from it.
    // Members are built in this order and destroyed in reverse, so the harness also outlives the
    // assets.
    battletest::BattleHarness h;
    fixtureassets::FixtureAssets assets{h.engine, *h.resources, test_paths::SourceContent()};
    // These three pointers are borrowed from the battle; the rig never deletes them.
    battletest::TestMode* mode = nullptr;
    BossEnemy* boss = nullptr;
    PlayerSystem* squad = nullptr;
};

// What one run of a skill did, in seconds since its first tick began: its hits, the clips it played and
// when it ended.
struct Timeline {
    // One entry for each hit, so two hits in the same frame give the same time twice.
    std::vector<float> hits;
    std::vector<std::pair<float, std::string>> clips;
    // Stays -1 when the skill did not end within the time allowed. An end other than Success is
    // stored as a negative time, so it cannot pass for a success.
    float success = -1.f;
    int ticks = 0;
};

// Stands in for the tree: it gives both tasks their owner, links them and fills the shared
// variables, then ticks the set-up once and the action until it ends or the time is up. The
// callback runs after a tick has been recorded, on the last tick too.
template <class TSetUp, class TAction>
Timeline RunSkill(SkillRig& rig, TSetUp& setUp, TAction& action, int skillId, float seconds = 8.f,
                  const std::function<void(int tick)>& each = {}) {
    Timeline line;
    setUp.SetOwner(&rig.boss->GetGameObject());
    action.SetOwner(&rig.boss->GetGameObject());
    action.skillData = &setUp;
    setUp.SkillId.SetValue(skillId);
    setUp.LockTarget.SetValue(engine::Ref<engine::GameObject>(&rig.squad->GetGameObject()));
    EXPECT_EQ(setUp.Tick(), bt::Status::Success);
    // Read back after the set-up has ticked, because some set-ups write a fixed id of their own
    // over the one passed in. The hits are then counted under the id really used.
    const int id = setUp.SkillId.Value();
    // Takes the rig's own step, so the times are right at other frame rates as well; kStep serves
    // only while the delta time is still 0.
    const float step = engine::Time::DeltaTime() > 0.f ? engine::Time::DeltaTime() : kStep;
    // Starting from the current count leaves out the hits of earlier runs on the same rig.
    int hits = rig.Hits(id);
    // The state and the last cross-fade after the set-up are the baseline: only a change of name
    // is recorded, and the same clip played again goes unseen.
    std::string clip = rig.boss->GetAnimator()->CurrentState();
    std::string fade = rig.boss->GetAnimator()->LastCrossFadeState();
    for (int tick = 1; tick <= static_cast<int>(seconds / step); ++tick) {
        // The world steps before the action ticks, so a hit on the very first tick is recorded at
        // 1/64 s. A test that expects 0 relies on its tolerance for this.
        rig.h.Step();
        const bt::Status status = action.Tick();
        const float at = static_cast<float>(tick) * step;
        for (; hits < rig.Hits(id); ++hits)
            line.hits.push_back(at);
        if (std::string now = rig.boss->GetAnimator()->CurrentState(); now != clip) {
            clip = now;
            line.clips.emplace_back(at, now);
        }
        // A cross-fade is watched apart from the current state, so one clip may be recorded twice.
        // ClipAt returns the earlier entry.
        if (std::string now = rig.boss->GetAnimator()->LastCrossFadeState(); now != fade) {
            fade = now;
            line.clips.emplace_back(at, now);
        }
        line.ticks = tick;
        if (each) each(tick);
        if (status != bt::Status::Running) {
            line.success = status == bt::Status::Success ? at : -at;
            break;
        }
    }
    return line;
}

void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected,
                 const std::string& what) {
    // The sizes are asserted so that the loop cannot read past the end. The assertion leaves only
    // this function, and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.05f) << what << ", hit " << i;
}

float ClipAt(const Timeline& line, const std::string& clip) {
    for (const auto& [at, name] : line.clips)
        if (name == clip) return at;
    // -1 lies outside the tolerance around 0, so a clip that never played fails even where the
    // expected start is 0.
    return -1.f;
}

// Each case gets a rig of its own, so cooldowns, buffs and the boss's place do not carry over from
// one skill to the next.
TEST(EnemySkillTimelineTest, EachCloseRangeSkillHitsAndEndsAtTheMomentsItsClipsAndRowGive) {
    struct Case {
        const char* what;
        std::vector<Clip> clips;
        tabletest::Cells row;
        std::function<Timeline(SkillRig&, int)> run;
        std::vector<float> hits;
        float success;
        // Left null when a case has no clip to check; clipAt is then ignored.
        const char* clip = nullptr;
        float clipAt = 0.f;
    };
    // The two types cannot be deduced from an argument, which is why the cases call operator() by
    // name. The function returned builds a fresh set-up and action at each call.
    auto runOf = []<class S, class A>(float seconds = 8.f) {
        return [seconds](SkillRig& rig, int id) {
            S setUp;
            A action;
            return RunSkill(rig, setUp, action, id, seconds);
        };
    };
    // The chainsaw shows how the numbers fit: its charge of 0.95 s holds hits at 0.3, 0.6 and 0.9,
    // while a fourth at 1.2 would come too late. Skill_2_3 then starts at 0.95, and its length of
    // 1 s puts the end at 1.95.
    const Case cases[] = {
        {"chainsaw",
         {{"Skill_2_2", 1.f}, {"Skill_2_3", 1.f}},
         {{"OtherParams", "0.95,8,3,1.5,0,0.3,3"}},
         runOf.operator()<SetSkillDeathChainsaw, SkillDeathChainsaw>(),
         {0.3f, 0.6f, 0.9f},
         1.95f,
         "Skill_2_3",
         0.95f},
        {"scream",
         {{"Skill_2", 1.5f}},
         {{"OtherParams", "0.15"}},
         runOf.operator()<SetSkillScreamInPain, SkillScreamInPain>(),
         {0.f, 0.15f, 0.3f, 0.45f},
         0.96f},
        {"dysmorphism rush",
         {{"Skill_1_2", 1.6f}, {"Skill_1_3", 1.f}},
         {{"SkillRange", "50,360"}},
         runOf.operator()<SetDysmorphismSkill_1, DysmorphismSkill_1>(),
         {0.88f},
         4.8f,
         "Skill_1_3",
         2.4f},
        {"dysmorphism heavy hit",
         {{"Skill_2", 1.f}},
         {},
         runOf.operator()<SetDysmorphismSkill_2, DysmorphismSkill_2>(),
         {1.1f},
         2.f,
         "Skill_2",
         0.f},
        {"dysmorphism quick hit",
         {{"Skill_4_2", 1.f}},
         {},
         runOf.operator()<SetDysmorphismSkill_4, DysmorphismSkill_4>(),
         {0.55f},
         1.f,
         "Skill_4_2",
         0.f},
        {"sweep",
         {{"Skill_2_2", 2.f}},
         {},
         runOf.operator()<SetSkillSweepingByEnemy, SkillSweeping>(),
         {0.33f, 1.22f},
         2.f,
         "Skill_2_2",
         0.f},
        {"forceps at 2 units",
         {{"Skill_1", 1.f}},
         {},
         runOf.operator()<SetSkillLethalForcepsByEnemy, SkillLethalForceps>(),
         {0.31f, 0.42f},
         0.79f},
        {"heavy slash", {}, {}, runOf.operator()<SetSkillJuHeZhan, SkillJuHeZhan>(), {0.f}, 1.f},
        {"hunter's strike",
         {},
         {},
         runOf.operator()<SetSkillCommonAOEByEnemy, EliteHunterSkill1>(),
         {0.36f, 0.52f},
         1.f},
    };
    for (const Case& c : cases) {
        // The fixed-row skills run on their own ids.
        std::map<int, tabletest::Cells> rows{{39301, c.row}};
        // Both rows carry the same cells, so the expected times hold whichever of the two ids the
        // set-up settles on.
        for (int fixed : {1000})
            rows.emplace(fixed, c.row);
        SkillRig rig(c.clips, rows, {0.f, 0.f, 2.f});
        const Timeline line = c.run(rig, 39301);
        ExpectTimes(line.hits, c.hits, c.what);
        EXPECT_NEAR(line.success, c.success, 0.05f) << c.what;
        if (c.clip != nullptr) {
            // A clip that starts with the skill is first seen on tick 1, at 0.016 s. The tolerance
            // of 0.03 lets that pass but not a start on tick 2, at 0.031 s.
            EXPECT_NEAR(ClipAt(line, c.clip), c.clipAt, 0.03f) << c.what;
        }
        // Whatever speed a skill sets while it runs, it has to leave the caster at 1 when it ends.
        EXPECT_FLOAT_EQ(rig.boss->RememberedAnimationSpeed(), 1.f) << c.what;
    }
}

// Runs the same charge with and without the buff, with the squad 1 unit to the side, so only the
// fires may differ.
TEST(EnemySkillTimelineTest, TheChainsawLaysFireOnlyUnderRagingFireAndTurnsInPlaceWithinItsStopDistance) {
    for (bool burning : {false, true}) {
        SkillRig rig({{"Skill_2_2", 1.f}, {"Skill_2_3", 1.f}},
                     {{39301, {{"OtherParams", "0.95,8,3,1.5,0,0.3,3"}}}}, {1.f, 0.f, 0.f});
        if (burning) rig.boss->AddBuff(rig.boss, 300, 0.f);
        SetSkillDeathChainsaw setUp;
        SkillDeathChainsaw action;
        float speedAtStart = 0.f;
        const Timeline line = RunSkill(rig, setUp, action, 39301, 8.f, [&](int tick) {
            // Sampled on the first tick because the speed is back at 1 once the skill has ended.
            if (tick == 1) speedAtStart = rig.boss->RememberedAnimationSpeed();
        });
        EXPECT_FLOAT_EQ(speedAtStart, 0.8f);
        // 0.95 / 0.15 is 6.3, so six whole intervals fit into the charge. The count is taken after
        // the run, which works only while the fires outlast it.
        EXPECT_EQ(rig.Residues(SkillDeathChainsaw::FireResidue), burning ? 6 : 0)
            << "one fire every 0.15 s of the 0.95-s charge";
        EXPECT_NEAR(rig.boss->CachedTransform().Position().Magnitude(), 0.f, 1e-4f)
            << "the squad stands within the stop distance: it only turns";
    }
}

TEST(EnemySkillTimelineTest, AChargerFacesATargetNinetyDegreesAsideAfterThirtyTicksAtAnyFrameRate) {
    for (float step : {1.f / 30.f, 1.f / 64.f}) {
        SkillRig rig({{"Skill_2_2", 1.f}, {"Skill_2_3", 1.f}},
                     {{39301, {{"OtherParams", "5,8,3,1.5,0,0.3,3"}}}}, {1.f, 0.f, 0.f}, step);
        SetSkillDeathChainsaw setUp;
        SkillDeathChainsaw action;
        float at29 = 0.f;
        float at30 = 0.f;
        // 32 frames at either rate: just enough to see ticks 29 and 30. The skill need not end, so
        // its timeline is dropped.
        RunSkill(rig, setUp, action, 39301, 32.f * step, [&](int tick) {
            // The dot product with +x is the cosine of the angle still to turn: 0 at the start, 1
            // when the boss faces the squad.
            const float along = engine::Vector3::Dot(rig.boss->CachedTransform().Forward(), {1.f, 0.f, 0.f});
            if (tick == 29) at29 = along;
            if (tick == 30) at30 = along;
        });
        // A cosine of 0.999 is about 2.6 degrees. An even turn of 3 degrees a tick would still be
        // 3 degrees short at tick 29, with a cosine of 0.9986.
        EXPECT_LT(at29, 0.999f) << step;
        // 30 ticks are 1 s at one rate and 0.47 s at the other, so the turn goes by ticks and not
        // by seconds.
        EXPECT_NEAR(at30, 1.f, 1e-4f) << step;
    }
}

TEST(EnemySkillTimelineTest, StrikesReachWhereTheirSkillSaysInPlaceOfWhereTheCasterIs) {
    {
        // The triple claw's third hit reaches 5 further: only it finds a squad 5.5 away.
        SkillRig rig({{"Skill_1", 1.f}}, {{39301, {{"SkillRange", "2,360"}}}}, {0.f, 0.f, 5.5f});
        SetSkillDeathClawTripleHit setUp;
        // The clip's name comes from the set-up here, so it has to match the one clip given to the
        // rig.
        setUp.SkillAniName.SetValue("Skill_1");
        SkillDeathClawTripleHit action;
        ExpectTimes(RunSkill(rig, setUp, action, 39301).hits, {0.59f}, "triple claw");
    }
    {
        // The leap runs 0.97 s at 5 and lands its one hit 4 ahead of where the run ended; only under
        // raging fire does the landing leave its delayed blast.
        for (bool burning : {false, true}) {
            SkillRig rig({{"Skill_3", 1.2f}}, {{39301, {{"SkillRange", "0.5,360"}}}}, {0.f, 0.f, 8.8f});
            if (burning) rig.boss->AddBuff(rig.boss, 300, 0.f);
            // Cleared so that the check for warnings below sees only what this leap logs, not what
            // building the rig logged.
            rig.h.log.Clear();
            SetSkillDesperateLeap setUp;
            SkillDesperateLeap action;
            const Timeline line = RunSkill(rig, setUp, action, 39301);
            // Gives a residue asked for at the landing time to appear before it is counted.
            rig.h.Step(2);
            // 62 frames of 5/64 each are 4.84 units. With the 4 added ahead the hit lands at 8.84,
            // so a squad at 8.8 is inside the radius of 0.5, though it is far from the caster.
            EXPECT_NEAR(rig.boss->CachedTransform().Position().z, 62.f * 5.f / 64.f, 1e-3f);
            ExpectTimes(line.hits, {0.97f}, "leap");
            EXPECT_NEAR(line.success, 1.f, 0.03f);
            EXPECT_EQ(rig.Residues(SkillDesperateLeap::LandingResidue), burning ? 1 : 0);
            // Holds with and without the fire: no warning may name the residue's class.
            EXPECT_FALSE(
                rig.h.log.Contains(engine::LogLevel::Warning, SkillDesperateLeap::LandingResidueClass));
        }
    }
    {
        // The chop's second hit lands 0.45 s after the first where the caster stood at the start.
        SkillRig rig({}, {{1001, {}}}, {0.f, 0.f, 1.f});
        SetSkillChop setUp;
        SkillChop action;
        // The id passed is 0 because this set-up brings its own; the rig has only row 1001.
        const Timeline line = RunSkill(rig, setUp, action, 0, 8.f, [&](int tick) {
            // Right after the first hit the boss is moved 30 units aside, far beyond its range of
            // 3. A second hit can then only come from the place remembered at the start.
            if (tick == 1) rig.Place({30.f, 0.f, 0.f});
        });
        ExpectTimes(line.hits, {0.f, 0.45f}, "chop");
    }
    {
        // The dysmorphism boss rushes even from a speed of 0, gaining 0.3 a second every second.
        SkillRig rig({{"Skill_1_2", 1.6f}, {"Skill_1_3", 1.f}}, {{39301, {}}}, {0.f, 0.f, 30.f});
        SetDysmorphismSkill_1 setUp;
        DysmorphismSkill_1 action;
        RunSkill(rig, setUp, action, 39301);
        // From rest the distance is a * t * t / 2: 0.3 * 1.44 / 2 = 0.216 units for 1.2 s of
        // rushing. The squad stands 30 away, well out of the rush's path.
        EXPECT_NEAR(rig.boss->CachedTransform().Position().z, 0.3f * 1.2f * 1.2f / 2.f, 0.01f);
    }
}

TEST(EnemySkillTimelineTest, ASecondSlashHitsAsTheFirstAndTheSlamThrowsFireOnlyUnderRagingFire) {
    {
        SkillRig rig({}, {{3002, {}}}, {0.f, 0.f, 1.f});
        SetSkillBoneSawSlashTwo setUp;
        SkillBoneSawSlashTwo action;
        const Timeline first = RunSkill(rig, setUp, action, 0);
        // The same two task objects run again, so a timer or hit counter left over from the first
        // run would shift or swallow hits here.
        const Timeline second = RunSkill(rig, setUp, action, 0);
        ExpectTimes(first.hits, {0.f, 0.09f, 0.47f}, "first slash");
        // Compared with the times the first run really had, not with the constants, so a drift
        // between the two runs shows.
        ExpectTimes(second.hits, first.hits, "second slash");
    }
    for (bool burning : {false, true}) {
        SkillRig rig({{"Skill_1_2", 1.f}}, {{39301, {}}}, {0.f, 0.f, 1.f});
        if (burning) rig.boss->AddBuff(rig.boss, 300, 0.f);
        SetSkillRecklessSlam setUp;
        // Slow balls on a long flight, still in the air when they are counted.
        setUp.FireBallMoveSpeed = 0.1f;
        setUp.FireBallMaxDistance = 100.f;
        SkillRecklessSlam action;
        rig.h.log.Clear();
        const Timeline line = RunSkill(rig, setUp, action, 39301);
        rig.h.Step(2);
        // The hits are the same with and without the buff; only the fire balls depend on it.
        ExpectTimes(line.hits, {0.09f, 0.47f}, "slam");
        // A fire ball is shown by its class's name.
        int balls = 0;
        for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
            if (auto* ball = dynamic_cast<SkillSingleBaseEntity*>(entity->Logic());
                ball != nullptr && ball->Data()->Name == "FireBall") {
                ++balls;
                // Reads the position in the ball's data, not its moving transform. The boss is at
                // the origin facing +z, so z is the distance ahead.
                EXPECT_NEAR(ball->Data()->Position.z, SkillRecklessSlam::FireBallAhead, 1e-3f);
            }
        EXPECT_EQ(balls, burning ? 2 : 0);
    }
}

// The range of 1.5 cannot reach a squad 10 units away from the caster, so the damage has to come
// from the saw at the far end of its flight.
TEST(EnemySkillTimelineTest, TheVirusButchersSawStrikesATenthOfASecondAfterItsTenUnitFlight) {
    SkillRig rig({}, {{3004, {{"SkillRange", "1.5,360"}, {"SkillDuration", "3"}}}}, {0.f, 0.f, 10.f});
    SetSkillVirusButcher setUp;
    SkillVirusButcher action;
    const int hp = rig.squad->CurHp();
    float hitAt = -1.f;
    RunSkill(rig, setUp, action, 0, 3.f, [&](int tick) {
        // Takes the moment from the squad's HP, and only the first drop. Without a drop hitAt
        // stays -1 and the check below fails.
        if (hitAt < 0.f && rig.squad->CurHp() < hp) hitAt = static_cast<float>(tick) * kStep;
    });
    // A further second of frames leaves the saw time to finish and hide.
    rig.h.Step(64);
    // About 1 s of flight for the 10 units, then the tenth of a second before the strike.
    EXPECT_NEAR(hitAt, 1.1f, 0.04f);
    for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
        if (auto* saw = dynamic_cast<SkillBoneSawEntity*>(entity->Logic())) {
            EXPECT_FALSE(saw->Available()) << "the saw hides after its strike";
        }
}

// ---------------------------------------------------------------- blasts and the phase change

class Barrel : public engine::Component, public IBeInjure {
public:
    // Keeps each amount in order, so a test can check how often an obstacle was hurt as well as
    // how much.
    void BeInjure(float value) override { injuries.push_back(value); }
    std::vector<float> injuries;
};

// The row's default radius is 3. A blast centred 6 ahead therefore misses a squad at 1, which is 5
// away from its centre, and hits one at 6.
TEST(EnemySkillTimelineTest, BlastsHitWhereTheirRowsSayAndOnlyTheCommonOneHurtsObstacles) {
    struct Case {
        const char* what;
        tabletest::Cells row;
        engine::Vector3 squadAt;
        int squadHits;
        int barrelHits;
        std::function<void(SkillRig&)> run;
    };
    auto runOf = []<class S, class A>() {
        return [](SkillRig& rig) {
            S setUp;
            A action;
            RunSkill(rig, setUp, action, 39301);
        };
    };
    // The common blast and the sand explosion get the same cells on purpose: with equal obstacle
    // damage in the row, the difference at the barrel comes from the skill itself.
    const Case cases[] = {
        {"a blast at a distance without parameters",
         {},
         {0.f, 0.f, 1.f},
         1,
         0,
         runOf.operator()<SetSkillAOEByTarget, SkillAOEByTarget>()},
        {"a blast 6 ahead",
         {{"OtherParams", "6"}},
         {0.f, 0.f, 1.f},
         0,
         0,
         runOf.operator()<SetSkillAOEByTarget, SkillAOEByTarget>()},
        {"a blast 6 ahead, the squad there",
         {{"OtherParams", "6"}},
         {0.f, 0.f, 6.f},
         1,
         0,
         runOf.operator()<SetSkillAOEByTarget, SkillAOEByTarget>()},
        {"a common blast with obstacle damage",
         {{"ObsDamageValue", "30"}, {"SkillBuff", "10002"}},
         {0.f, 0.f, 1.f},
         1,
         1,
         runOf.operator()<SetSkillCommonAOEByEnemy, SkillCommonAOE>()},
        {"a sand explosion",
         {{"ObsDamageValue", "30"}, {"SkillBuff", "10002"}},
         {0.f, 0.f, 1.f},
         1,
         0,
         runOf.operator()<SetSkillSandExplosionByEnemy, SkillSandExplosion>()},
    };
    for (const Case& c : cases) {
        SkillRig rig({}, {{39301, c.row}}, c.squadAt);
        engine::GameObject& barrelObject = rig.h.engine.GetWorld().CreateObject("Barrel");
        barrelObject.SetLayer(Constant::Layer::DefaultLayerId());
        // 1 unit beside the caster: inside a blast of radius 3 around it, but about 6.1 from one
        // centred 6 ahead.
        barrelObject.GetTransform().SetPosition({-1.f, 0.f, 0.f});
        barrelObject.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        Barrel& barrel = barrelObject.AddComponent<Barrel>();
        c.run(rig);
        EXPECT_EQ(rig.Hits(39301), c.squadHits) << c.what;
        EXPECT_EQ(barrel.injuries.size(), static_cast<size_t>(c.barrelHits)) << c.what;
        // Guards the read of the first entry, which an empty list does not have.
        if (c.barrelHits > 0) {
            // The barrel takes the row's ObsDamageValue unchanged.
            EXPECT_FLOAT_EQ(barrel.injuries[0], 30.f) << c.what;
        }
    }
}

// Plays the battle's part by hand: the callback fires the answers the action waits for, or holds
// them back. All three ways must end with a boss that is healed, unlocked and announced by one
// tip.
TEST(EnemySkillTimelineTest, ThePhaseChangeLocksTheBossUntilTheShowEndsThenHealsItAndShowsTheTip) {
    // answer: the battle answers the request with the raise and the end; raise only: it raises the boss
    // and never ends the show; silence: nothing answers.
    enum class Battle { Answers, RaisesOnly, Silent };
    for (Battle battle : {Battle::Answers, Battle::RaisesOnly, Battle::Silent}) {
        SkillRig rig({{"Skill_5_2", 1.f}}, {{39301, {}}}, {0.f, 0.f, 5.f});
        // The counts are static and kept by monster id. Clearing them for each case lets the
        // checks below expect exactly 1.
        SkillRagingFire_TimeLine::ResetCounts();
        // 1000 - 880 leaves 120 HP, so the full HP checked at the end can only come from healing.
        rig.boss->ConsumeHP(880);
        ASSERT_EQ(rig.boss->CurHp(), 120) << "at 12 %";
        int requests = 0;
        int ends = 0;
        int tips = 0;
        std::string tip;
        // The handlers write to locals of this loop pass, so they must be unsubscribed before the
        // pass ends.
        fw::EventHandler onRequest =
            fw::EventHandler::Bind(&requests, "requests", [&](void*, const fw::GameEventArgs& e) {
                if (static_cast<const BattleBossShowRequestEventArgs&>(e).ExhibitType ==
                    BossExhibitEnum::CHANGESTATE)
                    ++requests;
            });
        // Only the CHANGESTATE response counts as an end. The raise travels as the same event with
        // another type and must not be counted.
        fw::EventHandler onEnd =
            fw::EventHandler::Bind(&ends, "ends", [&](void*, const fw::GameEventArgs& e) {
                if (static_cast<const BattleBossShowResponseEventArgs&>(e).ExhibitType ==
                    BossExhibitEnum::CHANGESTATE)
                    ++ends;
            });
        fw::EventHandler onTip =
            fw::EventHandler::Bind(&tips, "tips", [&](void*, const fw::GameEventArgs& e) {
                ++tips;
                tip = static_cast<const BattleTipEventArgs&>(e).TipContent;
            });
        SubscribeGameEvent(BattleBossShowRequestEventArgs::EventId(), onRequest);
        SubscribeGameEvent(BattleTipEventArgs::EventId(), onTip);
        SubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(), onEnd);
        SetSkillRagingFire setUp;
        SkillRagingFire_TimeLine action;
        bool lockedAt5 = false;
        // 14 s instead of the default 8, because the cases that time out end only at about 11 s.
        const Timeline line = RunSkill(rig, setUp, action, 39301, 14.f, [&](int tick) {
            const float at = static_cast<float>(tick) * kStep;
            // Tick 96 is 1.5 s and tick 192 is 3 s. Both events are fired after the action's own
            // tick, so it can act on them from the next frame at the earliest.
            if (battle != Battle::Silent && tick == 96)
                FireGameEvent(nullptr,
                              BattleBossShowResponseEventArgs::Create(BossExhibitEnum::CONTINUATIONANI));
            if (battle == Battle::Answers && tick == 192)
                FireGameEvent(nullptr, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::CHANGESTATE));
            // The window of half a step picks the single tick at 5 s, the 320th. When the skill
            // has ended before then, the flag simply stays false.
            if (std::abs(at - 5.f) < kStep / 2.f)
                lockedAt5 = rig.boss->IsLoopInvincible &&
                            rig.boss->fightStateEnum == FightStateEnum::NO_SELECTED_AND_NO_HURT;
        });
        // Lets events fired on the last tick reach the handlers before these are removed.
        rig.h.Step(2);
        UnsubscribeGameEvent(BattleBossShowRequestEventArgs::EventId(), onRequest);
        UnsubscribeGameEvent(BattleTipEventArgs::EventId(), onTip);
        UnsubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(), onEnd);
        // In the two cases without an end from the battle, the one counted here is sent on the
        // timeout, so other listeners are told as well.
        EXPECT_EQ(ends, 1) << "the show's end, told by the battle or on the timeout";
        const char* what = battle == Battle::Answers      ? "answered"
                           : battle == Battle::RaisesOnly ? "raised only"
                                                          : "silent";
        EXPECT_EQ(requests, 1) << what;
        // The buff comes with the raise, so a silent battle gives none, although the boss is still
        // healed.
        EXPECT_EQ(rig.boss->IsHaveBuff(BuffType::熊熊烈火), battle != Battle::Silent) << what;
        if (battle != Battle::Silent) {
            // The raise is fired at 1.5 s, so a clip that starts before 1.4 s would not have
            // waited for it.
            EXPECT_GT(ClipAt(line, "Skill_5_2"), 1.4f) << what;
        }
        if (battle == Battle::Answers) {
            EXPECT_NEAR(line.success, 3.f, 0.05f) << what;
            EXPECT_FALSE(lockedAt5) << what;
            EXPECT_EQ(SkillRagingFire_TimeLine::PhaseChanges().at(kBoss).byAnswer, 1) << what;
        } else {
            // Without the end of the show the boss stays locked until 10 s after its request.
            EXPECT_TRUE(lockedAt5) << what;
            // The request goes out about 1 s in, and 10 s of waiting on top of that give 11 s.
            EXPECT_NEAR(line.success, 11.f, 0.05f) << what;
            EXPECT_EQ(SkillRagingFire_TimeLine::PhaseChanges().at(kBoss).byTimeout, 1) << what;
            EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "no answer to its phase-change show"))
                << what;
        }
        // Checked for all three cases: the healing does not depend on an answer.
        EXPECT_EQ(rig.boss->CurHp(), 1000) << what << ": full HP";
        EXPECT_FALSE(rig.boss->IsLoopInvincible) << what;
        EXPECT_EQ(rig.boss->fightStateEnum, FightStateEnum::SELECTED_AND_HURT) << what;
        EXPECT_EQ(tips, 1) << what;
        fw::LocalizationComponent* localization = GameEntry::Localization();
        // Without a localization component the tip is expected to be the bare key.
        EXPECT_EQ(tip, localization != nullptr ? localization->GetString("text_Tips_3001")
                                               : std::string("text_Tips_3001"))
            << what;
        SkillRagingFire_TimeLine::ResetCounts();
    }
}

// Both skills run one after the other on the same boss, each with a duration of 1 s in its row.
TEST(EnemySkillTimelineTest, RagingFireAndAdrenalineBuffTheCasterAndHoldPastTheSkillsTime) {
    SkillRig rig({}, {{39301, {}}, {3003, {}}}, {0.f, 0.f, 5.f});
    SetSkillRagingFire fire;
    SkillRagingFire burn;
    // 64 frames add up to exactly 1 s, which is not yet past the skill's time, so the end comes on
    // the 65th. The tolerance of 0.001 is far below a frame and admits no other tick.
    EXPECT_NEAR(RunSkill(rig, fire, burn, 39301).success, 1.f + kStep, 0.001f);
    EXPECT_TRUE(rig.boss->IsHaveBuff(BuffType::熊熊烈火));
    SetSkillAdrenaline adrenaline;
    SkillAdrenaline rush;
    // 39301 is passed in although the skill runs on another row; the check of SkillId below shows
    // that the set-up replaced it.
    EXPECT_NEAR(RunSkill(rig, adrenaline, rush, 39301).success, 1.f + kStep, 0.001f);
    EXPECT_TRUE(rig.boss->IsHaveBuff(BuffType::通用提升攻速));
    EXPECT_EQ(adrenaline.SkillId.Value(), SetSkillAdrenaline::FixedSkill) << "always row 3003";
}

} // namespace enemyskilltimelines

} // namespace game
