// The battle's role group: showing the squad and single heroes, the revive offers with their battle-clock
// times, and the end of the hero side.
#include <gtest/gtest.h>

#include "game/battle/BattleRoleGroupBase.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleReviveRequestEventArgs.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/data/heroes/DRSkillChipLib.h"
#include "game/data/meta/DRRelicGridLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "game/entity/BattleRoleDeadResponseEventArgs.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/DamageInfo.h"
#include "game/heroes/ChipSystemManager.h"
#include "game/heroes/RoleSkillChipManager.h"
#include "game/relics/RelicManager.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/HeroHarness.h"

using namespace game;
using herotest::HeroHarness;
using tabletest::Cells;

namespace {

// The test mode with the chapter's role group, so that the squads it shows register with it.
class RoleGroupMode : public battletest::TestMode {
public:
    // The chapter's group is set after the base has done its own set-up, so that it is the group
    // left in place.
    void InitManager() override {
        battletest::TestMode::InitManager();
        SetBattleRoleGroup(std::make_unique<BattleRoleGroupChapter>());
    }
};

// A battle with the chapter's role group, a team of one hero and the given number of revives. It
// counts the ends of the hero side and notes each revive offer, so a test only has to call Die and
// compare.
struct RoleGroupRun : HeroHarness {
    explicit RoleGroupRun(int revives) {
        // Set before InitBattle, which creates the role group.
        Config().BATTLE_REVIVE_NUM = revives;
        Listen(BattleRoleAllDeadResponseEventArgs::EventId(),
               [this](void*, const fw::GameEventArgs&) { ++allDead; });
        Listen(UINotifyEventArgs::EventId(), [this](void*, const fw::GameEventArgs& e) {
            const auto& n = static_cast<const UINotifyEventArgs&>(e);
            // Other interface notices pass here too and are ignored. The third parameter is the
            // number of revives left after the one on offer; it must be an int, or any_cast
            // throws.
            if (n.NotifyType == UINotifyType::ShowRoleRevivePanel)
                offers.push_back(std::any_cast<int>(n.ParamList.at(2)));
        });
        auto mode = std::make_unique<RoleGroupMode>();
        // The mode is moved away in the InitBattle call that also asks for its battle mode, so
        // everything after this goes through the raw pointer.
        RoleGroupMode* made = mode.get();
        BattleManager::Instance().InitBattle(made->BattleMode(), std::move(mode));
        // The cast holds because RoleGroupMode::InitManager set exactly this type.
        group = static_cast<BattleRoleGroupChapter*>(made->BattleRoleGroup());
        group->InitRoleList = {herotest::AddHero(tables, 1001, 1000, 10, "1.0")};
    }
    void Die() {
        events->Fire(this, BattleRoleDeadResponseEventArgs::Create(99999, -1, 0));
        Step(2); // the death, then what the group fires for it
    }
    BattleRoleGroupChapter* group = nullptr;
    int allDead = 0;
    std::vector<int> offers;
};

} // namespace

TEST(RoleGroupRevives, NoRevivesMeansTheFirstDeathEndsTheHeroSide) {
    RoleGroupRun run(0);
    run.Die();
    EXPECT_EQ(run.allDead, 1);
    EXPECT_TRUE(run.offers.empty());
}

// The first death offers a revive with 1 left, the second offers the last with 0 left, and the
// third finds none and ends the hero side.
TEST(RoleGroupRevives, TwoRevivesOfferOneThenNoneLeftAndTheThirdDeathIsFinal) {
    RoleGroupRun run(2);
    run.Die();
    run.Die();
    EXPECT_EQ(run.offers, (std::vector<int>{1, 0}));
    EXPECT_EQ(run.allDead, 0);
    run.Die();
    EXPECT_EQ(run.allDead, 1);
    EXPECT_EQ(run.group->GetReviveNum(), 0);
}

TEST(RoleGroupRevives, EachReviveNotesTheBattleClockAndShowsANewSquad) {
    RoleGroupRun run(2);
    BattleTimerManager::Instance().Init();
    BattleTimerManager::Instance().StartPassTime();
    // 75.4 s are noted as 01:15: minutes and whole seconds, with the fraction dropped.
    BattleTimerManager::Instance().Update(75.4f, 75.4f);
    run.events->Fire(&run, BattleRoleReviveRequestEventArgs::Create(99999, engine::Vector3(1.f, 0.f, 2.f)));
    run.Step(2);
    EXPECT_EQ(run.group->GetReviveTimes(), (std::vector<std::string>{"01:15"}));
    ASSERT_NE(run.group->GetMainRole(), nullptr);
    EXPECT_EQ(run.group->GetMainRole()->GetRoleData()->CreateType, 2);
    // The clock is a singleton and would carry its 75 s into the next test.
    BattleTimerManager::Instance().Clear();
}

TEST(RoleGroupShow, ANonPlayingHeroFacesBackAndOthersKeepTheirRotation) {
    RoleGroupRun run(1);
    // Create type 6 is the non-playing hero, turned to 180 degrees and unable to move; type 1
    // further down keeps the rotation of 0.
    run.group->CreateRole(engine::Vector3(), 6, run.group->InitRoleList);
    run.Step();
    PlayerSystem* npc = run.group->GetMainRole();
    ASSERT_NE(npc, nullptr);
    EXPECT_NEAR(npc->CachedTransform().EulerAngles().y, 180.f, 1e-3f);
    EXPECT_FALSE(npc->IsCanMove);
    // 500 of 1000 HP would plainly show, and both ways of being hurt, ReduceHP and DoHit, are
    // tried.
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = 500;
    npc->ReduceHP(hit);
    npc->DoHit(hit);
    EXPECT_EQ(npc->CurHp(), npc->MaxHp()) << "the non-playing hero is never hurt";
    run.group->CreateRole(engine::Vector3(), 1, run.group->InitRoleList);
    run.Step();
    EXPECT_NEAR(run.group->GetMainRole()->CachedTransform().EulerAngles().y, 0.f, 1e-3f);
}

TEST(RoleGroupShow, AnEmptyTeamShowsNoSquadAndSaysWhy) {
    RoleGroupRun run(1);
    // The hero list is empty although the group has a team of its own, so the group must not fall
    // back on InitRoleList.
    run.group->CreateRole(engine::Vector3(), 1, {});
    run.Step();
    EXPECT_EQ(run.group->GetMainRole(), nullptr);
    EXPECT_TRUE(run.log.Contains(engine::LogLevel::Error, "The squad is not created: the team has no hero."));
}

TEST(RoleGroupShow, EveryShippedHeroShowsAloneFromItsOwnAsset) {
    std::vector<int> ids;
    {
        // The shipped table lives in this block only and is gone before the runs below build
        // tables of their own; just the ids are kept.
        tabletest::Tables shipped;
        heroestest::LoadShipped<DRNewRoleBase>(shipped, "NewRoleBase");
        for (const DRNewRoleBase* row : shipped.Empty<DRNewRoleBase>()->Rows())
            ids.push_back(row->Id());
    }
    ASSERT_FALSE(ids.empty());
    // A new run for each hero, so that no hero, table row or log entry of the one before can
    // affect the result.
    for (const int id : ids) {
        RoleGroupRun run(1);
        // The test battle's scene has no birth groups, which the enemy manager reports as it starts.
        const size_t errorsBefore = run.log.Count(engine::LogLevel::Error);
        // The run's team already has its hero's rows.
        const VONewRoleInfo* inTeam = run.group->GetRoleInfo(id);
        const VONewRoleInfo hero =
            inTeam != nullptr ? *inTeam : herotest::AddHero(run.tables, id, 1000, 10, "1.0");
        run.group->CreateRole(hero, engine::Vector3(2.f, 0.f, 1.f), 3, 0);
        run.Step(2);
        PlayerSystem* shown = run.group->GetMainRole();
        ASSERT_NE(shown, nullptr) << id;
        EXPECT_EQ(shown->GetRoleData()->AssetName, "Role/Role" + std::to_string(id));
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with the prefix. The underscore ends the id: "Role1001_" does not match
        // a name starting with "Role10010_".
        EXPECT_EQ(shown->GetGameObject().Name().rfind("Role" + std::to_string(id) + "_", 0), 0u)
            << shown->GetGameObject().Name();
        EXPECT_NEAR(shown->CachedTransform().Position().x, 2.f, 1e-3f) << id;
        // Compared with the count from before, since the run has already logged errors of its own
        // at the start.
        EXPECT_EQ(run.log.Count(engine::LogLevel::Error), errorsBefore) << id;
    }
}

TEST(RoleGroupShow, AShownHeroTakesWhatItsWornRelicsGive) {
    RoleGroupRun run(1);
    // Two grids open from level 1, one for each relic worn below.
    run.tables.Add<DRRelicGridLib>(1, Cells{{"UnlockLevel", "1"}})
        .Add<DRRelicGridLib>(2, Cells{{"UnlockLevel", "1"}});
    run.tables
        .Add<DRRelicStarLevelLib>(70001, Cells{{"RelicType", "1"},
                                               {"RelicRole", "1001"},
                                               {"Relicctalent", "40001"},
                                               {"RelicProperties", "[1,50]"}})
        .Add<DRRelicStarLevelLib>(
            70002, Cells{{"RelicType", "2"}, {"RelicRole", "1001"}, {"Relicctalent", "40002"}});
    run.tables
        .Add<DRRelicTalentLib>(
            1, Cells{{"Talentunlocked", "1"}, {"Talenttype", "40001"}, {"Talentvalue", "200"}})
        .Add<DRRelicTalentLib>(
            2, Cells{{"Talentunlocked", "1"}, {"Talenttype", "40002"}, {"Talentvalue", "50"}});
    RelicManager& relics = RelicManager::Instance();
    relics.CreateNewGridData(1001);
    // The manager hands the grids out as const; the test writes to them directly to have the
    // relics worn without going through the steps of play.
    auto* grids = const_cast<DBList<DBRef<DBRelicGridInfo>>*>(relics.GetRoleRelicGridInfo(1001));
    ASSERT_NE(grids, nullptr);
    for (size_t i = 0; i < 2; ++i) {
        (*grids)[i]->Status = DBRelicGridInfo::StatusWorn;
        (*grids)[i]->RelicId = 70001 + static_cast<int>(i);
    }
    // The relics are already worn at this point, because the hero takes their effects when it is
    // shown.
    run.group->CreateRole(*run.group->GetRoleInfo(1001), engine::Vector3(), 3, 0);
    run.Step(2);
    PlayerSystem* shown = run.group->GetMainRole();
    ASSERT_NE(shown, nullptr);
    // Relic 70001 leads to talent 40001 with 200 thousandths, hence 0.2.
    EXPECT_FLOAT_EQ(shown->GetRelicKillMonsterValue(), 0.2f);
    Attributes& attributes = shown->GetRoleData()->Attributes();
    // The two values of 0.05 have different sources: the talent layer gets the 50 thousandths of
    // talent 40002, the relic layer the 50 in relic 70001's own properties. Each must land in its
    // own layer.
    EXPECT_FLOAT_EQ(attributes.TalentAttr().Get(AttributeTypeEnum::ATTACK_MULTIPLE), 0.05f);
    EXPECT_FLOAT_EQ(attributes.RelicAttr().Get(AttributeTypeEnum::ATTACK_MULTIPLE), 0.05f);
}

TEST(RoleGroupShow, AShownHeroCarriesTheChipsWornOnItsSkills) {
    RoleGroupRun run(1);
    // Gives hero 1001 the skills 10011 and 1024: the first gets chips below, the second none.
    run.tables.Add<DRNewRoleBase>(1001, Cells{{"RoleSkill", "10011"}, {"NewRoleSkill", "1024"}});
    run.tables.Add<DRSkillChipLib>(101, Cells{{"SkillId", "10011"}, {"Chiptype", "3"}, {"Chipvalue", "0.5"}})
        .Add<DRSkillChipLib>(102, Cells{{"SkillId", "10011"}, {"Chiptype", "3"}, {"Chipvalue", "0.25"}})
        .Add<DRSkillChipLib>(103, Cells{{"SkillId", "10011"}, {"Chiptype", "200"}, {"Chipvalue", "0.1"}})
        .Add<DRSkillChipLib>(201, Cells{{"SkillId", "10021"}, {"Chiptype", "200"}, {"Chipvalue", "0.15"}});
    // The chip data is a JSON text held as a string inside another JSON object, which is why its
    // quotes are escaped. The adjacent raw literals join into one text.
    ChipSystemManager::Instance().LoadData(
        R"({"chipSystemInfo":"{\"ChipInfos\":[)"
        R"({\"SkillId\":10011,\"ChipId\":101,\"IsBuy\":true,\"IsEquipment\":true},)"
        R"({\"SkillId\":10011,\"ChipId\":102,\"IsBuy\":true,\"IsEquipment\":true},)"
        R"({\"SkillId\":10011,\"ChipId\":103,\"IsBuy\":true,\"IsEquipment\":false},)"
        R"({\"SkillId\":10021,\"ChipId\":201,\"IsBuy\":true,\"IsEquipment\":true}]}"})");
    run.group->CreateRole(*run.group->GetRoleInfo(1001), engine::Vector3(), 3, 0);
    run.Step(2);
    PlayerSystem* shown = run.group->GetMainRole();
    ASSERT_NE(shown, nullptr);
    const RoleSkillChipManager* chips = shown->ChipManager();
    ASSERT_NE(chips, nullptr);
    // Chips 101 and 102 are both worn and of the same type, so they add up: 0.5 + 0.25.
    EXPECT_FLOAT_EQ(chips->GetChipValue(10011, ChipType::AddKeepTime), 0.75f);
    EXPECT_FLOAT_EQ(chips->GetChipValue(10011, ChipType::Common_SkillCdTimeReduce), 0.f) << "owned, not worn";
    EXPECT_EQ(chips->GetSkillChips(10021), nullptr) << "another hero's skill";
    // A skill of the hero without chips has an empty list, while a skill that is not the hero's
    // has none at all; callers have to tell null from empty.
    ASSERT_NE(chips->GetSkillChips(1024), nullptr);
    EXPECT_TRUE(chips->GetSkillChips(1024)->empty());
}
