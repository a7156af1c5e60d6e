/*
 * Drives the UI component through a real engine, frame by frame, with prefabs built from in-memory
 * JSON. Form hooks write to a shared journal as they run, while opened, failed and closed events
 * are collected separately, so tests can tell immediate effects from queued ones. A typical test
 * opens a form, steps the engine, clears the journal and then checks the exact hook order of the
 * next action. Opening needs a frame to complete, but closing runs its hooks inside the call.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetDatabase.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/UIComponent.h"
#include "framework/events/FormClosedEvent.h"
#include "framework/events/FormOpenFailedEvent.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/ui/UIGroup.h"

namespace {

using Journal = std::vector<std::string>;
// The engine creates the form logic from a registered type name, so a test has no chance to hand
// it a journal; this pointer is the link. While it is null, Note does nothing.
Journal* g_Journal = nullptr;

// A form logic that writes its hooks, tagged by its object's name.
class JournalForm : public fw::UIFormLogic {
public:
    // Declaring the copy constructor below suppresses the implicit default one, so it has to be
    // asked for.
    JournalForm() = default;
    JournalForm(const JournalForm& o) : fw::UIFormLogic(o) {}
    void Note(const std::string& what) {
        if (g_Journal) g_Journal->push_back(GetGameObject().Name() + "." + what);
    }
    void OnInit(const std::any& ud) override {
        fw::UIFormLogic::OnInit(ud);
        Note("init");
    }
    void OnOpen(const std::any& ud) override {
        fw::UIFormLogic::OnOpen(ud);
        // The pointer form of any_cast gives null when the data is empty or not a string, so a
        // form opened without user data logs plain "open" instead of throwing.
        const auto* text = std::any_cast<std::string>(&ud);
        Note("open" + (text ? ":" + *text : std::string()));
    }
    void OnClose(bool shutdown, const std::any& ud) override {
        fw::UIFormLogic::OnClose(shutdown, ud);
        Note("close");
    }
    void OnPause() override {
        fw::UIFormLogic::OnPause();
        Note("pause");
    }
    void OnResume() override {
        fw::UIFormLogic::OnResume();
        Note("resume");
    }
    void OnDepthChanged(int g, int d) override {
        Note("depth" + std::to_string(g) + "/" + std::to_string(d));
    }
    void OnUpdate(float, float) override { Note("update"); }
};

// Each handler casts the event without a check, which holds only while it is subscribed to the
// matching event id, as SetUp does.
struct Events {
    std::vector<std::string> seen;
    void Opened(void*, const fw::GameEventArgs& e) {
        seen.push_back("opened:" + std::to_string(static_cast<const fw::FormOpenedEvent&>(e).SerialId));
    }
    void Failed(void*, const fw::GameEventArgs& e) {
        seen.push_back("failed:" + static_cast<const fw::FormOpenFailedEvent&>(e).ErrorMessage);
    }
    void Closed(void*, const fw::GameEventArgs& e) {
        seen.push_back("closed:" + std::to_string(static_cast<const fw::FormClosedEvent&>(e).SerialId));
    }
};

// Member order matters. The sink needs the log, and the entry needs the engine. The journal is
// declared before the engine and so outlives it, and g_Journal is already cleared in TearDown
// before the engine is destroyed.
class UIComponentTest : public ::testing::Test {
protected:
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    Journal journal;
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    std::shared_ptr<fw::FrameworkEntry> entry = fw::FrameworkEntry::ForEngine(engine);
    fw::EventComponent* events = nullptr;
    fw::UIComponent* ui = nullptr;
    Events seen;

    void SetUp() override {
        // The policy is set through a free function and not on this engine, so TearDown sets it to
        // Log for whatever runs next.
        engine::SetExceptionPolicy(engine::ExceptionPolicy::Rethrow);
        g_Journal = &journal;
        // Form writes this same name into its prefabs; the two strings must match or the component
        // type cannot be found.
        engine.Components().Register<JournalForm>("Test.JournalForm");
        engine::GameObject& root = engine.GetWorld().CreateObject("Framework");
        events = &root.AddComponent<fw::EventComponent>();
        ui = &root.AddComponent<fw::UIComponent>();
        ui->AddUIGroup("Low", 0);
        ui->AddUIGroup("High", 2);
        // Stands in for the asset system. It looks in prefabs at the time of the call, so a test
        // may add or replace entries after SetUp. Failure is reported by a null result together
        // with a filled error text.
        ui->SetAssetSource([this](const std::string& asset,
                                  std::string& error) -> std::shared_ptr<const fw::Asset> {
            auto it = prefabs.find(asset);
            if (it == prefabs.end()) {
                error = "asset not found: " + asset;
                return nullptr;
            }
            try {
                auto a = std::make_shared<fw::Asset>(asset, fw::AssetKind::Prefab, std::vector<uint8_t>{});
                a->SetPrefab(engine.Assets().ParsePrefab(it->second, asset));
                return a;
            } catch (const std::exception& e) {
                // A prefab that does not parse takes the same failure route as a missing one, so
                // the exception does not escape the asset source.
                error = e.what();
                return nullptr;
            }
        });
        events->Subscribe(fw::FormOpenedEvent::EventId(), fw::EventHandler::Of(&seen, &Events::Opened));
        events->Subscribe(fw::FormOpenFailedEvent::EventId(), fw::EventHandler::Of(&seen, &Events::Failed));
        events->Subscribe(fw::FormClosedEvent::EventId(), fw::EventHandler::Of(&seen, &Events::Closed));
        Form("A");
        Form("B");
        Form("C");
    }
    void TearDown() override {
        g_Journal = nullptr;
        engine::SetExceptionPolicy(engine::ExceptionPolicy::Log);
    }
    void Form(const std::string& name) {
        // The root object gets the form's name, which becomes the prefix of its journal lines:
        // Form("A") leads to entries such as A.init.
        prefabs["Forms/" + name + ".prefab"] = R"({"format":"prefab/1","root":{"name":")" + name +
                                               R"(","components":[{"type":"Test.JournalForm"}]}})";
    }
    void Step(int n = 1) { engine.Frames().StepFrames(n); }
    // The journal without the per-frame updates.
    Journal Hooks() const {
        Journal out;
        for (const auto& line : journal)
            if (line.find(".update") == std::string::npos) out.push_back(line);
        return out;
    }
    std::map<std::string, std::string> prefabs;
};

} // namespace

TEST_F(UIComponentTest, AnOpenCompletesNextFrameAndItsEventTheFrameAfter) {
    int serial = ui->OpenUIForm("Forms/A.prefab", "Low", 50, false, std::string("hello"));
    EXPECT_TRUE(ui->IsLoadingUIForm(serial));
    EXPECT_TRUE(ui->IsLoadingUIForm("Forms/A.prefab"));
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_FALSE(ui->IsLoadingUIForm(serial));
    ASSERT_TRUE(ui->HasUIForm(serial));
    // The order is fixed: init, open, depth, resume. The depth line reads group depth 0, then form
    // depth 1, because the first form in a group starts at 1.
    EXPECT_EQ(Hooks(), (Journal{"A.init", "A.open:hello", "A.depth0/1", "A.resume"}));
    EXPECT_TRUE(seen.seen.empty());
    // The opened event is queued during the loading frame and reaches its subscriber one frame
    // later.
    Step();
    EXPECT_EQ(seen.seen, (std::vector<std::string>{"opened:" + std::to_string(serial)}));
    EXPECT_EQ(ui->GetUIForm("Forms/A.prefab")->GetUIGroup()->Name(), "Low");
}

TEST_F(UIComponentTest, NewerFormsTakeHigherDepthsAndOnlyChangedDepthsAreReported) {
    ui->OpenUIForm("Forms/A.prefab", "Low");
    Step();
    ui->OpenUIForm("Forms/B.prefab", "Low");
    ui->OpenUIForm("Forms/C.prefab", "High");
    // Drops A's opening hooks, so a repeated depth report for A would show up below as an extra
    // entry.
    journal.clear();
    Step();
    // B lands above A at depth 2 in Low, while C starts again at 1 because depths are counted per
    // group. A stays at 1 and gets no call.
    EXPECT_EQ(Hooks(), (Journal{"B.init", "B.open", "B.depth0/2", "B.resume", "C.init", "C.open",
                                "C.depth2/1", "C.resume"}));
    fw::UIForm* a = ui->GetUIForm("Forms/A.prefab");
    EXPECT_EQ(a->DepthInUIGroup(), 1);
    journal.clear();
    ui->CloseUIForm(ui->GetUIForm("Forms/B.prefab"));
    // No frame is stepped after the close, so both hooks must have run inside CloseUIForm. A's
    // depth is unchanged and it stays silent.
    EXPECT_EQ(Hooks(), (Journal{"B.pause", "B.close"}));
}

TEST_F(UIComponentTest, FormsUpdateInGroupDepthOrderThenByDepth) {
    // The form of the higher group is opened first on purpose of the check: C must still update
    // last, so opening order does not decide between groups.
    ui->OpenUIForm("Forms/C.prefab", "High");
    ui->OpenUIForm("Forms/A.prefab", "Low");
    ui->OpenUIForm("Forms/B.prefab", "Low");
    Step();
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"A.update", "B.update", "C.update"}));
    ui->CloseUIForm(ui->GetUIForm("Forms/A.prefab"));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"B.update", "C.update"}));
}

TEST_F(UIComponentTest, AFormThatPausesWhatItCoversPausesTheFormsBelowUntilItCloses) {
    ui->OpenUIForm("Forms/A.prefab", "Low");
    Step();
    // The last argument makes B pause the forms it covers; the other tests leave it out or pass
    // false.
    int b = ui->OpenUIForm("Forms/B.prefab", "Low", 0, true);
    journal.clear();
    Step();
    // The newcomer is resumed before the covered form is paused. A paused form's object is also
    // deactivated, not merely left without updates.
    EXPECT_EQ(Hooks(), (Journal{"B.init", "B.open", "B.depth0/2", "B.resume", "A.pause"}));
    EXPECT_FALSE(ui->GetUIForm("Forms/A.prefab")->GetGameObject().ActiveSelf());
    journal.clear();
    ui->CloseUIForm(b);
    EXPECT_EQ(Hooks(), (Journal{"B.pause", "B.close", "A.resume"}));
    EXPECT_TRUE(ui->GetUIForm("Forms/A.prefab")->GetGameObject().ActiveSelf());
}

TEST_F(UIComponentTest, AClosedInstanceIsPooledAndReusedWithoutASecondInit) {
    int first = ui->OpenUIForm("Forms/A.prefab", "Low");
    Step();
    // Keeps the object's address to prove reuse. It stays valid after the close because the
    // instance goes to the pool and is not destroyed.
    engine::GameObject* instance = &ui->GetUIForm(first)->GetGameObject();
    ui->CloseUIForm(first);
    EXPECT_EQ(ui->PooledInstanceCount("Forms/A.prefab"), 1);
    EXPECT_FALSE(instance->ActiveSelf());
    journal.clear();
    int second = ui->OpenUIForm("Forms/A.prefab", "High");
    EXPECT_NE(second, first);
    Step();
    // No init entry appears, since the logic was set up on first use. The reused instance still
    // gets a fresh serial id and the depth of its new group.
    EXPECT_EQ(Hooks(), (Journal{"A.open", "A.depth2/1", "A.resume"}));
    EXPECT_EQ(&ui->GetUIForm(second)->GetGameObject(), instance);
    EXPECT_EQ(ui->PooledInstanceCount("Forms/A.prefab"), 0);
}

TEST_F(UIComponentTest, ClosingAFormStillLoadingDropsTheRequest) {
    int serial = ui->OpenUIForm("Forms/A.prefab", "Low");
    ui->CloseUIForm(serial);
    // Two frames cover both the load and the delivery of an event, so neither a late open nor a
    // failure notice can slip past the checks.
    Step(2);
    EXPECT_FALSE(ui->HasUIForm("Forms/A.prefab"));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(seen.seen.empty());
}

TEST_F(UIComponentTest, AMissingOrBrokenFormAssetFailsTheOpenNamingItsPath) {
    // The JSON is well formed, but its component type is not registered.
    prefabs["Forms/Broken.prefab"] =
        R"({"format":"prefab/1","root":{"name":"X","components":[{"type":"Nope"}]}})";
    int missing = ui->OpenUIForm("Forms/Missing.prefab", "Low");
    int broken = ui->OpenUIForm("Forms/Broken.prefab", "Low");
    Step(2);
    // Stops the test here if an event is missing, since the next lines index into the list.
    // Failures are expected in the order the opens were made.
    ASSERT_EQ(seen.seen.size(), 2u);
    EXPECT_NE(seen.seen[0].find("Forms/Missing.prefab"), std::string::npos);
    EXPECT_NE(seen.seen[1].find("Forms/Broken.prefab"), std::string::npos);
    EXPECT_FALSE(ui->HasUIForm(missing));
    EXPECT_FALSE(ui->HasUIForm(broken));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Forms/Missing.prefab"));
}

TEST_F(UIComponentTest, GroupsAreUniqueAndAnUnknownGroupIsRefused) {
    // A duplicate name returns false and leaves the existing group's depth at 0, not 5. An unknown
    // group, by contrast, throws straight from OpenUIForm.
    EXPECT_FALSE(ui->AddUIGroup("Low", 5));
    EXPECT_EQ(ui->GetUIGroup("Low")->Depth(), 0);
    EXPECT_THROW(ui->OpenUIForm("Forms/A.prefab", "Nowhere"), fw::FrameworkError);
    EXPECT_FALSE(ui->HasUIGroup("Nowhere"));
}

TEST_F(UIComponentTest, AShutdownClosesOpenFormsDropsLoadingOnesAndReleasesTheInstances) {
    int open = ui->OpenUIForm("Forms/A.prefab", "Low");
    Step();
    engine::GameObject* instance = &ui->GetUIForm(open)->GetGameObject();
    // No step follows, so B is still loading when the shutdown comes.
    ui->OpenUIForm("Forms/B.prefab", "Low");
    journal.clear();
    ui->FrameworkShutdown();
    EXPECT_EQ(Hooks(), (Journal{"A.pause", "A.close"}));
    EXPECT_TRUE(ui->GetAllLoadedUIForms().empty());
    EXPECT_FALSE(ui->IsLoadingUIForm("Forms/B.prefab"));
    // The instance is destroyed and not kept in the pool, unlike after an ordinary close.
    EXPECT_TRUE(instance->IsDestroyed());
    // Later frames must not complete the dropped load.
    Step(2);
    EXPECT_FALSE(ui->HasUIForm("Forms/B.prefab"));
}
