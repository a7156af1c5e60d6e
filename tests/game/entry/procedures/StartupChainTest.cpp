// The start-up chain on the compiled shipped content: launch, splash, preload and the preparation in
// package mode, the editor-mode road, the way a failed load holds the chain in preload, and a UI
// package that cannot be read left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/InstancedAnimation.h"
#include "framework/BaseComponent.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/FlyTextComponent.h"
#include "game/core/ScreenClickEffectComponent.h"
#include "game/core/SpriteAtlasComponent.h"
#include "game/entry/FGuiComponent.h"
#include "game/entry/procedures/ProcedurePreload.h"
#include "game/entry/procedures/ProcedureSplash.h"
#include "game/scene_art/loading/AnimGPUComponent.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "support/BakedAnimationFixture.h"
#include "support/StartupHarness.h"

namespace game::test {
namespace {

constexpr const char* Preload = "GameMain.ProcedurePreload";
constexpr const char* Prepare = "GameMain.ProcedurePrepare";

ProcedurePreload* PreloadProcedure() {
    return GameEntry::Procedure()->GetProcedure<ProcedurePreload>();
}

int PrepareProcedureEntries(const StartupHarness& h) {
    const auto entered = h.Entered();
    return static_cast<int>(std::count(entered.begin(), entered.end(), std::string("准备流程")));
}

TEST(StartupChainTest, PackageModeRunsLaunchSplashInitAndPreloadAndHandsOverToThePreparation) {
    StartupHarness h;
    h.LoadStartScene();
    ASSERT_TRUE(h.RunUntilIn(Preload, 600));
    const int enteredPreloadAt = h.engine->Frames().FrameCount();
    // The splash holds for 2 s of game time at 60 frames a second.
    EXPECT_GE(enteredPreloadAt, 120);
    EXPECT_EQ(h.Entered(),
              (std::vector<std::string>{"启动流程", "闪屏流程", "初始化资源流程", "预加载流程"}));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "使用单机模式！"));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "初始化资源完成。"));
    const std::string* last = GameEntry::Procedure()->Machine()->GetDataAs<std::string>("LastProcedureType");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(*last, "ProcedureInitResource");

    ProcedurePreload* preload = PreloadProcedure();
    ASSERT_TRUE(h.engine->Frames().RunUntil([&] { return preload->AllLoaded(); }, 300));
    // Every load done: the update of that frame hands over to the preparation.
    ASSERT_TRUE(h.RunUntilIn(Prepare, 2));
    // Nothing went wrong on the way (what the preparation's managers log is theirs).
    for (const auto& line : h.log.Lines()) {
        if (line.text == "进入流程=======>准备流程") break;
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    EXPECT_EQ(h.Entered(),
              (std::vector<std::string>{"启动流程", "闪屏流程", "初始化资源流程", "预加载流程", "准备流程"}));
    EXPECT_EQ(*GameEntry::Procedure()->Machine()->GetDataAs<std::string>("LastProcedureType"),
              "ProcedurePreload");

    // One flag per table of the list (but the localization table, which loads as the dictionary), the
    // dictionary, the three lists, every UI package and every baked model.
    auto tableList =
        nlohmann::json::parse(*h.engine->Assets().ReadText(AssetUtility::GetDataTableListAsset()));
    auto packages =
        nlohmann::json::parse(*h.engine->Assets().ReadText(AssetUtility::GetFGUIPackageListAsset()));
    auto models =
        nlohmann::json::parse(*h.engine->Assets().ReadText(AssetUtility::GetAnimBakedDataListAsset()));
    size_t tables = 0;
    for (const auto& [member, name] : tableList.items())
        tables += name != "Localization";
    EXPECT_EQ(preload->LoadedFlags().size(), tables + 1 + 3 + packages.size() + models.size());
    EXPECT_EQ(preload->LoadedFlags().front().first, AssetUtility::GetDataTableListAsset());
    for (const auto& package : packages)
        EXPECT_TRUE(GameEntry::FGUI()->HasDescData(package.get<std::string>())) << package;

    // The pools preload fills.
    const struct {
        FlyTextTypeEnum type;
        const char* name;
        int capacity;
    } pools[] = {{FlyTextTypeEnum::ADD, "ADD", 10},
                 {FlyTextTypeEnum::REDUCE, "REDUCE", 100},
                 {FlyTextTypeEnum::REDUCE_CRIT, "REDUCE_CRIT", 5},
                 {FlyTextTypeEnum::INVINCIBLE, "INVINCIBLE", 10}};
    for (const auto& p : pools) {
        const auto* pool = GameEntry::FlyText()->GetPool(p.type);
        ASSERT_NE(pool, nullptr) << p.name;
        EXPECT_EQ(pool->name, p.name);
        EXPECT_EQ(pool->capacity, p.capacity);
    }
    EXPECT_TRUE(GameEntry::ScreenClickEffect()->IsPoolComplete());
    EXPECT_TRUE(GameEntry::ScreenClickEffect()->m_Enable);
}

TEST(StartupChainTest, PreloadLogsASpriteAtlasThatFailsToLoad) {
    StartupHarness h;
    h.LoadStartScene();
    ASSERT_TRUE(h.RunUntilIn(Preload, 600));
    GameEntry::SpriteAtlas()->LoadCommonSpriteAtlas("NoSuchAtlas");
    h.engine->Frames().StepFrames(3);
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error,
                         "Can not load sprite atlas 'NoSuchAtlas' from "
                         "'Assets/GameMain/UI/UIAtlas/Common/NoSuchAtlas.spriteatlas'"));
}

TEST(StartupChainTest, EditorModeGoesFromTheSplashStraightToPreload) {
    StartupHarness h;
    h.LoadStartScene();
    GameEntry::Base()->SetEditorResourceMode(true);
    ASSERT_TRUE(h.RunUntilIn(Preload, 600));
    EXPECT_EQ(h.Entered(), (std::vector<std::string>{"启动流程", "闪屏流程", "预加载流程"}));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "使用编辑器模式！"));
    EXPECT_EQ(*GameEntry::Procedure()->Machine()->GetDataAs<std::string>("LastProcedureType"),
              "ProcedureSplash");
}

TEST(StartupChainTest, AFrameThatJumpsPastTwoSecondsEndsTheSplashInThatUpdate) {
    StartupHarness h;
    h.LoadStartScene();
    ASSERT_TRUE(h.RunUntilIn("GameMain.ProcedureSplash", 30));
    h.engine->Frames().Step(); // the splash's enter frame is behind; its first update comes now
    auto* splash = GameEntry::Procedure()->GetProcedure<ProcedureSplash>();
    ASSERT_FALSE(splash->isOver);
    // The engine clamps one step to 1/3 s, so the jump is made through the time scale.
    GameEntry::Base()->SetGameSpeed(7.f);
    h.engine->Frames().Step(1.f / 3.f);
    EXPECT_EQ(h.Current(), "GameMain.ProcedureInitResource");
    EXPECT_FLOAT_EQ(splash->time, 0.f); // reset on leave
}

// Each failing load holds the chain in preload with its own line.
TEST(StartupChainTest, AFailedLoadHoldsTheChainInPreloadWithItsExactLogLine) {
    const struct {
        const char* prefix;
        const char* line;
    } cases[] = {
        {"Assets/GameMain/Configs/DataTables/Music.bytes",
         "Can not load data table 'Assets/GameMain/Configs/DataTables/Music.bytes' from "
         "'Assets/GameMain/Configs/DataTables/Music.bytes' with error message '"},
        {"Assets/GameMain/Configs/DataTables/Localization.bytes",
         "Can not load dictionary 'Assets/GameMain/Configs/DataTables/Localization.bytes' from "
         "'Assets/GameMain/Configs/DataTables/Localization.bytes' with error message '"},
        // A list that cannot be loaded is named in the log too.
        {"Assets/GameMain/Configs/FGUIPackageListConfig.json",
         "Can not load list 'Assets/GameMain/Configs/FGUIPackageListConfig.json'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        StartupHarness h;
        h.LoadStartScene();
        GameEntry::Resource()->SetForcedFailure(c.prefix, "broken on purpose");
        ASSERT_TRUE(h.RunUntilIn(Preload, 600));
        h.engine->Frames().StepFrames(30);
        EXPECT_EQ(h.Current(), Preload);
        EXPECT_FALSE(PreloadProcedure()->AllLoaded());
        EXPECT_TRUE(h.Logged(engine::LogLevel::Error, c.line));
        EXPECT_EQ(PrepareProcedureEntries(h), 0);
    }
}

// Every table loads, but a skill row gives fewer effects than its controller class shows: the load fails
// naming the row and the column, and the chain holds in preload.
TEST(StartupChainTest, ASkillRowShortOfWhatItsControllerReadsHoldsTheChainInPreload) {
    RoleSkillControllerRegistry controllers;
    controllers.Register<RoleSkillControllerStub>("RoleSkillController_1024Level", {5, {}});
    RoleSkillControllerRegistry::SetCurrent(&controllers);
    struct Reset {
        ~Reset() { RoleSkillControllerRegistry::SetCurrent(nullptr); }
    } reset;
    StartupHarness h;
    h.LoadStartScene();
    ASSERT_TRUE(h.RunUntilIn(Preload, 600));
    ASSERT_TRUE(h.engine->Frames().RunUntil([&] { return PreloadProcedure()->AllLoaded(); }, 300));
    h.engine->Frames().StepFrames(30);
    EXPECT_EQ(h.Current(), Preload);
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error,
                         "Can not load the skill tables: NewSkillPPF row 1024001, SkillEffectSourcesID: "
                         "RoleSkillController_1024Level shows effect index 5 and needs 6 entries, the row "
                         "has 2."));
    EXPECT_EQ(PrepareProcedureEntries(h), 0);
}

// A UI package that cannot be read is named in the log and left out: the start-up goes on without
// it, and only what needs it stops, naming itself (here a form the preparation opens).
TEST(StartupChainTest, AUIPackageThatCannotBeReadIsLeftOutAndTheStartUpGoesOn) {
    const struct {
        const char* package;
        const char* prepareWaitsFor; // null: the preparation ends
    } cases[] = {
        {"Ui_Common", nullptr},
        {"Ui_MenuReadyBattleForm", "准备流程: still waiting for MenuReadyBattleForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        // A device of high quality, whose start-up pre-opens the forms.
        engine::DeviceEnvironment device;
        device.memoryMB = 8192;
        device.graphicsMemoryMB = 2048;
        StartupHarness h(device);
        h.LoadStartScene();
        GameEntry::Resource()->SetForcedFailure(std::string("Assets/GameMain/UI/FGUI/") + c.package + "/",
                                                "broken on purpose");
        ASSERT_TRUE(h.RunUntilIn(Prepare, 900));
        EXPECT_TRUE(h.Logged(engine::LogLevel::Error,
                             std::string("加载FGUI描述文件失败！包名:") + c.package + " 错误信息："));
        GameEntry::Base()->SetGameSpeed(1.f);
        h.engine->Frames().StepFrames(12 * 60);
        if (c.prepareWaitsFor != nullptr) {
            EXPECT_EQ(h.Current(), Prepare);
            EXPECT_TRUE(h.Logged(engine::LogLevel::Warning, c.prepareWaitsFor));
        } else {
            EXPECT_NE(h.Current(), Prepare);
        }
    }
}

TEST(StartupChainTest, AHeadlessWaitReportsThePendingFlagsAfterTenSecondsOfUnscaledTime) {
    StartupHarness h;
    h.LoadStartScene();
    GameEntry::Resource()->SetNeverComplete("Assets/GameMain/Configs/AnimationBakedDataListConfig.json");
    ASSERT_TRUE(h.RunUntilIn(Preload, 600));
    GameEntry::Base()->SetGameSpeed(0.f); // the report runs on unscaled time
    h.engine->Frames().StepFrames(9 * 60);
    EXPECT_FALSE(h.Logged(engine::LogLevel::Warning, "still waiting for"));
    h.engine->Frames().StepFrames(70);
    EXPECT_TRUE(
        h.Logged(engine::LogLevel::Warning,
                 "预加载流程: still waiting for Assets/GameMain/Configs/AnimationBakedDataListConfig.json"));
}

TEST(StartupChainTest, AStillWaitingLineListsTenNamesThenCountsTheRest) {
    std::vector<std::string> tables;
    for (int i = 0; i < 183; ++i)
        tables.push_back("T" + std::to_string(i));
    EXPECT_EQ(PendingWaitReport::ListNames(tables), "T0, T1, T2, T3, T4, T5, T6, T7, T8, T9 and 173 more");
    tables.resize(10);
    EXPECT_EQ(PendingWaitReport::ListNames(tables), "T0, T1, T2, T3, T4, T5, T6, T7, T8, T9");
    EXPECT_EQ(PendingWaitReport::ListNames({"Chapter01_Res"}), "Chapter01_Res");
}

// A copy in the read-write folder wins over the shipped file, so the lists can be replaced here.
TEST(StartupChainTest, RepeatedNamesLoadOnceAndAnEmptyListAddsNoEntryFlag) {
    const auto data = FreshStartupFolder();
    const auto rw = data / "resources";
    WriteFile(rw / AssetUtility::GetFGUIPackageListAsset(), R"(["Ui_Common", "Ui_Common"])");
    WriteFile(rw / AssetUtility::GetAnimBakedDataListAsset(), R"(["ZB001", "ZB001"])");
    WriteFile(rw / AssetUtility::GetAnimGpuBakedData("ZB001"), BakedBytes());
    StartupHarness h({}, data);
    h.LoadStartScene();
    ASSERT_TRUE(h.RunUntilIn(Preload, 600));
    ProcedurePreload* preload = PreloadProcedure();
    ASSERT_TRUE(h.engine->Frames().RunUntil([&] { return preload->AllLoaded(); }, 300));
    auto loadsOf = [&](const std::string& asset) {
        const auto& records = GameEntry::Resource()->LoadRecords();
        return std::count_if(records.begin(), records.end(),
                             [&](const auto& r) { return r.assetName == asset; });
    };
    EXPECT_EQ(loadsOf(FGuiComponent::DescAssetPath("Ui_Common")), 1);
    EXPECT_EQ(loadsOf(AssetUtility::GetAnimGpuBakedData("ZB001")), 1);
    std::vector<std::string> keys;
    for (const auto& [key, loaded] : preload->LoadedFlags())
        if (key.rfind("FGUI.", 0) == 0 || key.rfind("AnimBakedData.", 0) == 0) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"FGUI.Ui_Common", "AnimBakedData.ZB001"}));
    EXPECT_NE(GameEntry::AnimGPU()->GetAnimData("ZB001"), nullptr);
    EXPECT_EQ(GameEntry::AnimGPU()->GetAnimationTextureList().size(), 1u);

    // An empty list: only the list's own flag.
    const auto empty = FreshStartupFolder();
    WriteFile(empty / "resources" / AssetUtility::GetAnimBakedDataListAsset(), "[]");
    StartupHarness none({}, empty);
    none.LoadStartScene();
    ASSERT_TRUE(none.RunUntilIn(Preload, 600));
    ASSERT_TRUE(none.engine->Frames().RunUntil([&] { return PreloadProcedure()->AllLoaded(); }, 300));
    for (const auto& [key, loaded] : PreloadProcedure()->LoadedFlags())
        EXPECT_NE(key.rfind("AnimBakedData.", 0), 0u) << key;
}

TEST(StartupChainTest, TheShippedBakedModelIsReadAtPreloadAndAnsweredToItsInstances) {
    StartupHarness h;
    h.LoadStartScene();
    ASSERT_TRUE(h.RunUntilIn(Prepare, 900));
    const auto& flags = PreloadProcedure()->LoadedFlags();
    auto zb001 = std::find_if(flags.begin(), flags.end(),
                              [](const auto& flag) { return flag.first == "AnimBakedData.ZB001"; });
    ASSERT_NE(zb001, flags.end());
    EXPECT_TRUE(zb001->second);
    EXPECT_EQ(GameEntry::AnimGPU()->FindAnimationTextureIndex("ZB001"), 0);
    // 30 frames at 30 frames a second.
    auto& enemy = h.engine->GetWorld().CreateObject("Enemy");
    auto& body = enemy.AddComponent<engine::InstancedAnimation>();
    body.SetPrefabName("ZB001");
    EXPECT_FLOAT_EQ(body.GetAnimationTime("ZB001_Atk_1"), 1.f);
    EXPECT_FLOAT_EQ(body.GetAnimationTime("ZB001_Die_2"), 1.5f);
}

// A file cut short fails its load naming the file, the field and the byte, and start-up holds there.
TEST(StartupChainTest, ABakedFileCutShortFailsItsLoadWithTheFieldAndByteAndHoldsPreload) {
    const auto data = FreshStartupFolder();
    WriteFile(data / "resources" / AssetUtility::GetAnimGpuBakedData("ZB001"), BakedBytes().substr(0, 3));
    StartupHarness h({}, data);
    h.LoadStartScene();
    ASSERT_TRUE(h.RunUntilIn(Preload, 600));
    h.engine->Frames().StepFrames(60);
    EXPECT_EQ(PreloadProcedure()->WaitingFor(), std::vector<std::string>{"AnimBakedData.ZB001"});
    const std::string path = AssetUtility::GetAnimGpuBakedData("ZB001");
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error,
                         "无法加载资源： '" + path + "' ，错误信息： '" + path +
                             ": animation count: unexpected end of data reading an int32: 4 byte(s) needed, "
                             "3 left (at byte 0)'."));
    EXPECT_EQ(GameEntry::AnimGPU()->FindAnimationTextureIndex("ZB001"), -1) << "the other listed models load";
    h.engine->Frames().StepFrames(10 * 60);
    EXPECT_TRUE(h.Logged(engine::LogLevel::Warning, "预加载流程: still waiting for AnimBakedData.ZB001"));
    EXPECT_EQ(PrepareProcedureEntries(h), 0);
}

TEST(StartupChainTest, AFailedBakedAnimationLoadHoldsTheChainThoughEveryTableLoaded) {
    const auto data = FreshStartupFolder();
    WriteFile(data / "resources" / AssetUtility::GetAnimBakedDataListAsset(), R"(["ZB404"])");
    StartupHarness h({}, data);
    h.LoadStartScene();
    ASSERT_TRUE(h.RunUntilIn(Preload, 600));
    h.engine->Frames().StepFrames(60);
    EXPECT_EQ(PreloadProcedure()->WaitingFor(), std::vector<std::string>{"AnimBakedData.ZB404"});
    EXPECT_TRUE(h.Logged(
        engine::LogLevel::Error,
        "无法加载资源： 'Assets/GameMain/Animations/AnimaData/EnemyBakeData/ZB404.bytes' ，错误信息： "
        "'asset not found: Assets/GameMain/Animations/AnimaData/EnemyBakeData/ZB404.bytes'."));
}

} // namespace
} // namespace game::test
