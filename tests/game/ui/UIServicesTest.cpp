/*
 * Exercises the helpers and components that serve the forms: number texts and counting tweens,
 * click bursts and screen overlays, effects loaded into graph wrappers, sprite atlases and the
 * loading caption. Work that loads or runs over time is started by a call and finished by stepping
 * frames, so those tests check state before and after the steps. Fixtures that need assets write
 * them into the harness first, and failures are read from the captured log, a callback or a
 * failure event.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "game/core/ScreenClickEffectComponent.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/core/SpriteAtlasComponent.h"
#include "game/core/SpriteAtlasLoadFailureEventArgs.h"
#include "game/core/SpriteAtlasLoadSuccessEventArgs.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/DRUIEffect.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UITextLoadingEffect.h"
#include "support/UITestHarness.h"
#include "uikit/GGraph.h"
#include "uikit/GoWrapper.h"
#include "uikit/TextField.h"

namespace game {
namespace {

using uitest::UIHarness;

// ---- Numbers ----

TEST(UINumbers, CompactTextsCutToTheirDecimals) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // Shortening starts above 10000, so 10000 stays whole and 10001 becomes 10K; M takes over at
    // ten million. Digits are cut, not rounded: 9999999 gives 9999K, not 10000K. A float can't
    // hold 25000000000 exactly, the nearest being 24999999488, yet the text has to read 25B and
    // not 24.9B, with no ".0" although one decimal is allowed.
    for (const Case& c : std::vector<Case>{{10000, 0, "10000"},
                                           {10001, 0, "10K"},
                                           {1500, 1, "1500"},
                                           {15500, 1, "15.5K"},
                                           {9999999, 0, "9999K"},
                                           {10000000, 0, "10M"},
                                           {25000000000.f, 1, "25B"}})
        EXPECT_EQ(UIExtension::GetString(c.value, c.decimals), c.text) << c.value;
    EXPECT_FLOAT_EQ(UIExtension::Truncate(1.99f, 1), 1.9f);
    // Cuts toward zero on both sides; rounding down would give -2.0 here.
    EXPECT_FLOAT_EQ(UIExtension::Truncate(-1.99f, 1), -1.9f);
}

TEST(UINumbers, GroupingPutsTheSeparatorEveryThreeDigits) {
    EXPECT_EQ(UIExtension::GetString(1234, ","), "1,234");
    EXPECT_EQ(UIExtension::GetString(123456, ","), "123,456");
    EXPECT_EQ(UIExtension::GetString(1234567, ","), "1,234,567");
    EXPECT_EQ(UIExtension::GetString(999, ","), "999");
    EXPECT_EQ(UIExtension::GetString(-1234, "."), "-1.234");
    // The sign doesn't count as a digit, otherwise this would come out as "-,999".
    EXPECT_EQ(UIExtension::GetString(-999, ","), "-999");
}

struct CountingFixture : ::testing::Test {
    UIHarness h{false, false};
    uikit::TextField text;
    // Frames of a sixtieth of a second.
    void Frame(float seconds) { h.Step(static_cast<int>(seconds * 60.f + 0.5f)); }
};

TEST_F(CountingFixture, ACountEndsOnItsExactEndValue) {
    // Linear easing makes the middle predictable: 30 of 60 frames give 50. The next 36 frames run
    // past the end, and the text must stop at 100 and not overshoot.
    UIExtension::TweenTextValue(text, 0, 100, 1.f, 0.f, " pts", "").Ease(engine::Ease::Linear);
    Frame(0.5f);
    EXPECT_EQ(text.Text(), "50 pts");
    Frame(0.6f);
    EXPECT_EQ(text.Text(), "100 pts");
}

TEST_F(CountingFixture, ACountDownwardShowsItsEndFromTheFirstStep) {
    UIExtension::TweenTextValue1(text, 50000, 20000, 1.f, 0.f, "");
    Frame(0.1f);
    // After 6 of 60 frames a linear slide from 50000 would still be near 47K; a downward count
    // shows its end value at once instead.
    EXPECT_EQ(text.Text(), "20K");
}

TEST_F(CountingFixture, ACountWaitsForItsDelayAndWritesTheCompactText) {
    // A placeholder that shows whether anything is written during the delay. At 0.4 s it must
    // still be there; at 1.6 s the 0.5 s delay and the 1 s count are both over.
    text.SetText("-");
    UIExtension::TweenTextValue1(text, 0.f, 15500.f, 1.f, 0.5f, "!", 1).Ease(engine::Ease::Linear);
    Frame(0.4f);
    EXPECT_EQ(text.Text(), "-");
    Frame(1.2f);
    EXPECT_EQ(text.Text(), "15.5K!");
}

// ---- Screen effects ----

struct ClickFixture : ::testing::Test {
    engine::MemorySink log;
    // Member order matters: the engine is destroyed first, while its messages can still be
    // captured, and the sink is removed before the log it writes to.
    engine::ScopedSink sink{log};
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    ScreenClickEffectComponent* clicks = nullptr;

    // The burst source has to exist, under the name given as effectSource, before the pool is
    // created. Each call adds a new host to the same world and points clicks at its component.
    void Make(int count) {
        engine::GameObject& host = engine.GetWorld().CreateObject("ScreenClickEffect");
        engine::GameObject& source = engine.GetWorld().CreateObject("ClickBurst");
        source.GetTransform().SetParent(&host.GetTransform());
        source.AddComponent<engine::ParticleSystem>();
        clicks = &host.AddComponent<ScreenClickEffectComponent>();
        clicks->Load({{"effectCount", count}, {"effectSource", "ClickBurst"}});
        clicks->CreatePool();
    }
    static engine::TouchPoint Began(int finger) {
        return {finger, 10.f * finger, 5.f, engine::TouchPhase::Began};
    }
};

TEST_F(ClickFixture, MoreTouchesThanCopiesRestartTheOldestBurst) {
    Make(2);
    ASSERT_TRUE(clicks->IsPoolComplete());
    // A copy, because PlayTouches reorders the queue and the checks below need the starting order.
    const std::vector<engine::ParticleSystem*> pool = clicks->PoolQueue();
    ASSERT_EQ(pool.size(), 2u);
    // Counts are compared against these starting values, so the test doesn't depend on whether
    // making the pool already played a burst.
    const int first = pool[0]->PlayCount(), second = pool[1]->PlayCount();
    engine::TouchPoint moved = Began(9);
    moved.phase = engine::TouchPhase::Moved;
    // Only the three touches that began count. They take the front copy in turn and send it to the
    // back: pool[0], pool[1], then pool[0] again, which leaves the queue as pool[1], pool[0]. The
    // moved touch takes none.
    clicks->PlayTouches({Began(0), moved, Began(1), Began(2)});
    EXPECT_EQ(pool[0]->PlayCount(), first + 2) << "the oldest, played again by the third touch";
    EXPECT_EQ(pool[1]->PlayCount(), second + 1);
    EXPECT_EQ(clicks->PoolQueue(), (std::vector<engine::ParticleSystem*>{pool[1], pool[0]}));
}

TEST_F(ClickFixture, APoolOfNoCopiesOrATurnedOffEffectPlaysNothing) {
    Make(0);
    EXPECT_TRUE(clicks->PoolQueue().empty());
    clicks->PlayTouches({Began(0)});
    // An empty pool is a valid setting and must stay silent rather than warn on each touch.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no particle system"));

    Make(1);
    clicks->EnableClickEffect(false);
    const int before = clicks->PoolQueue()[0]->PlayCount();
    clicks->PlayTouches({Began(0)});
    EXPECT_EQ(clicks->PoolQueue()[0]->PlayCount(), before);
}

TEST(ScreenEffects, PoisonDisplayTurnedOffLeavesTheOverlayAsItIs) {
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    auto& effects = engine.GetWorld().CreateObject("ScreenEffect").AddComponent<ScreenEffectComponent>();
    engine::GameObject& overlay = engine.GetWorld().CreateObject("Poison");
    effects.SetPoisonEffectObject(engine::Ref<engine::GameObject>(&overlay));
    effects.ShowPoisonEffect(true);
    EXPECT_TRUE(effects.IsPoisonShown());
    effects.SetEnablePoison(false);
    // While poison display is disabled a request to hide is ignored as well, so an overlay already
    // on screen stays until display is enabled and the hide is asked for again.
    effects.ShowPoisonEffect(false);
    EXPECT_TRUE(effects.IsPoisonShown());
    effects.SetEnablePoison(true);
    effects.ShowPoisonEffect(false);
    EXPECT_FALSE(effects.IsPoisonShown());
}

TEST(ScreenEffects, EveryFormOpenRestartsTheSheenAtZero) {
    UIHarness h;
    auto& effects = h.root->AddComponent<ScreenEffectComponent>();
    GameEntry::InitCustomComponents();
    h.Step();
    ASSERT_TRUE(effects.GetFlashMat());
    EXPECT_FALSE(effects.IsFlashRunning());

    ASSERT_TRUE(UIExtension::OpenUIForm(h.ui, UIFormId::MenuForm));
    h.Step(3);
    EXPECT_TRUE(effects.IsFlashRunning());
    // Pushes the time past 0.2, so that the later check can tell a restart from a sheen that
    // simply ran on.
    effects.UpdateFlash(0.25f);
    EXPECT_FLOAT_EQ(effects.FlashTime(),
                    effects.GetFlashMat()->GetFloat(ScreenEffectComponent::CustomTimeProperty));
    EXPECT_GT(effects.FlashTime(), 0.2f);

    ASSERT_TRUE(UIExtension::OpenUIForm(h.ui, UIFormId::TipsForm));
    h.Step(3);
    // Three frames are about 0.05 s, so a value under 0.2 is only reached if the open set the time
    // back to 0; otherwise it would be above 0.25.
    EXPECT_LT(effects.FlashTime(), 0.2f) << "started again from 0 at the open";

    // A graph given the flow light shares the sheen material.
    uikit::GGraph graph;
    UIExtension::AddFlowLightEffect(graph, 1.f);
    EXPECT_EQ(graph.Shader(), uikit::ImageSheenShader);
    EXPECT_EQ(graph.Material(), effects.GetFlashMat());
}

// ---- Effects inside forms ----

struct UIEffectFixture : ::testing::Test {
    UIHarness h{true, false};
    UIEffectComponent* effects = nullptr;

    void SetUp() override {
        effects = &h.root->AddComponent<UIEffectComponent>();
        auto* table = GameEntry::DataTable()->CreateTable<DRUIEffect>();
        // Two rows are added to the project's own table: 90001 points at the prefab written below,
        // 90002 at one that is never written. They are appended directly, so the text read from
        // the file has to end with a line break or the first would run into the last existing row.
        const std::string error = DataTableExtension::ParseText(
            *table, "UIEffect",
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UIEffect.txt") +
                "\t90001\tplaced\tUI/Placed\n\t90002\tmissing\tUI/NotThere\n");
        ASSERT_TRUE(error.empty()) << error;
        h.WriteResource("Assets/GameMain/Effects/UI/Placed.prefab",
                        R"({"format":"prefab/1","root":{"name":"Placed","pos":[3,4,0]}})");
    }
};

TEST_F(UIEffectFixture, TheRowsEffectIsClonedIntoTheGraphsWrapper) {
    uikit::GGraph graph;
    engine::GameObject* shown = nullptr;
    effects->ShowUIEffect(10005, graph, [&](engine::GameObject* e) { shown = e; });
    // The wrapper is put into the graph by the call itself; only the clone inside it has to wait
    // for the load.
    ASSERT_NE(graph.NativeObject(), nullptr);
    h.Step(3);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(graph.NativeObject()->WrapTarget(), shown);
}

TEST_F(UIEffectFixture, EffectIdZeroLeavesTheGraphWithoutAWrapper) {
    uikit::GGraph graph;
    bool called = false;
    effects->ShowUIEffect(0, graph, [&](engine::GameObject*) { called = true; });
    h.Step(3);
    EXPECT_EQ(graph.NativeObject(), nullptr);
    EXPECT_FALSE(called);
}

TEST_F(UIEffectFixture, AFailedLoadCallsBackWithNoneBeforeTheWarning) {
    auto wrapper = std::make_shared<uikit::GoWrapper>();
    int calls = 0;
    // Starts as true so that the test also fails if the callback never runs. Inside the callback
    // it records whether the warning was already logged, which fixes the order: callback with null
    // first, warning after.
    bool warnedBefore = true;
    effects->ShowUIEffect(90002, wrapper, [&](engine::GameObject* e) {
        ++calls;
        EXPECT_EQ(e, nullptr);
        warnedBefore = h.log.Contains(engine::LogLevel::Warning, "NotThere");
    });
    h.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(warnedBefore);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "NotThere"));
}

TEST_F(UIEffectFixture, AZeroPositionKeepsTheClonesOwnAndAnotherMovesIt) {
    auto first = std::make_shared<uikit::GoWrapper>();
    auto second = std::make_shared<uikit::GoWrapper>();
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    // A zero vector means that no position is given: the clone keeps the 3, 4, 0 of its prefab. A
    // caller therefore can't ask for the origin this way. Any other vector replaces the prefab's
    // position, as the second call shows with 7.
    effects->ShowUIEffect(90001, first, engine::Vector3(), [&](engine::GameObject* e) { a = e; });
    effects->ShowUIEffect(90001, second, engine::Vector3(7, 8, 0), [&](engine::GameObject* e) { b = e; });
    h.Step(3);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, 7);
}

TEST_F(UIEffectFixture, AWrapperGoneBeforeTheLoadGetsNothing) {
    bool called = false;
    {
        // The only owner of the wrapper leaves scope before a frame is stepped. The pending load
        // must not keep it alive, and the callback is dropped together with it.
        auto wrapper = std::make_shared<uikit::GoWrapper>();
        effects->ShowUIEffect(10005, wrapper, [&](engine::GameObject*) { called = true; });
    }
    h.Step(3);
    EXPECT_FALSE(called);
    // An id with no row warns at once, without a step, and a null callback is accepted.
    effects->ShowUIEffect(424242, std::make_shared<uikit::GoWrapper>(), nullptr);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "424242"));
}

// ---- Sprite atlases ----

struct AtlasFixture : ::testing::Test {
    UIHarness h{false, false};
    SpriteAtlasComponent* atlases = nullptr;
    std::vector<std::string> loaded, failed;

    void SetUp() override {
        atlases = &h.root->AddComponent<SpriteAtlasComponent>();
        GameEntry::InitCustomComponents();
        h.events->Subscribe(SpriteAtlasLoadSuccessEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "ok", [this](void*, const fw::GameEventArgs& e) {
                                loaded.push_back(
                                    static_cast<const SpriteAtlasLoadSuccessEventArgs&>(e).AtlasName);
                            }));
        h.events->Subscribe(SpriteAtlasLoadFailureEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "bad", [this](void*, const fw::GameEventArgs& e) {
                                failed.push_back(
                                    static_cast<const SpriteAtlasLoadFailureEventArgs&>(e).ErrorMessage);
                            }));
        h.WriteResource("Assets/GameMain/UI/UIAtlas/Common/Icons.spriteatlas",
                        R"({"format":"spriteatlas/1","sprites":["coin","gem"]})");
        h.WriteResource("Assets/GameMain/UI/UIAtlas/Common/Broken.spriteatlas",
                        "{\"format\":\"spriteatlas/1\",\n  ");
    }
};

TEST_F(AtlasFixture, ALoadedAtlasHandsOutItsSpritesUntilUnloaded) {
    atlases->LoadCommonSpriteAtlas("Icons");
    h.Step(3);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Icons"}));
    ASSERT_NE(atlases->GetSprite("Icons", "gem"), nullptr);
    EXPECT_EQ(atlases->GetSprite("Icons", "ruby"), nullptr);
    atlases->UnloadSpriteAtlas("Icons");
    EXPECT_EQ(atlases->GetSpriteAtlas("Icons"), nullptr);
    // Checked between the two unloads, because the log keeps its messages: the first unload must
    // be silent and only the second may report the error.
    EXPECT_FALSE(h.log.Contains(engine::LogLevel::Error, "can't unload"));
    atlases->UnloadSpriteAtlas("Icons");
    EXPECT_TRUE(
        h.log.Contains(engine::LogLevel::Error, "The sprite atlas can't unload.Beacause it is not loaded！"));
}

TEST_F(AtlasFixture, AnAtlasThatDoesNotReadOrIsMissingFailsItsLoad) {
    atlases->LoadCommonSpriteAtlas("Broken");
    atlases->LoadCommonSpriteAtlas("Nowhere");
    h.Step(3);
    EXPECT_TRUE(loaded.empty());
    // Stops the test here if an entry is missing, as the next line indexes both.
    ASSERT_EQ(failed.size(), 2u);
    // The two failures may arrive in either order, so the one that mentions Broken is picked out
    // by its text.
    const std::string& broken = failed[0].find("Broken") != std::string::npos ? failed[0] : failed[1];
    EXPECT_NE(broken.find("Broken.spriteatlas"), std::string::npos) << broken;
    EXPECT_NE(broken.find("line 2"), std::string::npos) << broken;
    EXPECT_EQ(atlases->SpriteAtlasCount(), 0);
}

// ---- The loading caption ----

TEST(LoadingCaption, GrowsByOneDotEverySecondAndStartsOver) {
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    engine::GameObject& go = engine.GetWorld().CreateObject("Caption");
    auto& label = go.AddComponent<engine::ui::Label>();
    auto& caption = go.AddComponent<UITextLoadingEffect>();
    // Starts with the text the label has once the caption component is added; after that only
    // changes are recorded, so the list holds one entry per visible text.
    std::vector<std::string> seen{label.text};
    // 190 steps of 0.02 s make 3.8 s: changes fall at about 1, 2 and 3 s, and the run ends well
    // before a fourth, leaving room for float error in the sum.
    for (int step = 0; step < 190; ++step) {
        caption.Advance(0.02f);
        if (label.text != seen.back()) seen.push_back(label.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"LOADING.", "LOADING..", "LOADING...", "LOADING."}));
}

TEST(LoadingCaption, WithoutATextItLogsAndRemovesItself) {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    engine::GameObject& go = engine.GetWorld().CreateObject("Caption");
    // Added with no Label on the object. The check for one and the removal are done by the time a
    // single frame has passed.
    go.AddComponent<UITextLoadingEffect>();
    engine.Frames().StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没得text"));
    EXPECT_EQ(go.GetComponent<UITextLoadingEffect>(), nullptr);
}

} // namespace
} // namespace game
