/*
 * Drives a form with three panels through init, open, update and close, and compares the order in
 * which their hooks ran. The panels' overrides and the form's bind and subscribe hooks pass a line
 * to Note, which appends it to whatever journal g_Journal points at. PanelFixture supplies a
 * journal, registers the form's component type and answers asset requests with a prefab built in
 * memory. Its Open has to run before a test uses form or serial, as it fills both. The tests then
 * read the journal, the click counter or the event component's handler count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/UIForm.h"
#include "game/ui/UIFormBase.h"
#include "game/ui/UINotifyEventArgs.h"
#include "game/ui/UIPanelLogicBase.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"

using game::UIPanelLogicBase;
using game::uitest::UIHarness;

namespace {

std::vector<std::string>* g_Journal = nullptr;
// Text is dropped while no journal is set, so hooks may also run outside the span in which a test
// is recording.
void Note(const std::string& s) {
    if (g_Journal) g_Journal->push_back(s);
}

class JournalPanel : public UIPanelLogicBase {
public:
    JournalPanel(uikit::GComponent* root, std::string name)
        : UIPanelLogicBase(root), m_Name(std::move(name)) {}
    // Reads root without a null check, so it relies on being called only for a panel that has a
    // root; the "lost" panel further down gets no initUI note.
    void OnInitUI(uikit::GComponent* root) override { Note(m_Name + ".initUI:" + root->Name()); }
    void OnInitLogic() override { Note(m_Name + ".initLogic"); }
    void OnOpen() override {
        // Noted before the base call, so that whatever the base call sets off is recorded after
        // this panel's own line.
        Note(m_Name + ".open");
        UIPanelLogicBase::OnOpen();
    }
    void OnUpdate(float dt) override {
        // Rounds to the nearest whole number: 1/60 * 600 + 0.5 gives 10.5, cut to 10. Without the
        // added half, a float product just under 10 would be cut to 9.
        Note(m_Name + ".update:" + std::to_string(static_cast<int>(dt * 600 + 0.5f)));
        UIPanelLogicBase::OnUpdate(dt);
    }
    void OnClose() override {
        Note(m_Name + ".close");
        UIPanelLogicBase::OnClose();
    }
    void SubscribeEvents() override { Note(m_Name + ".subscribe"); }
    void UnsubscribeEvents() override { Note(m_Name + ".unsubscribe"); }

private:
    std::string m_Name;
};

// A form with two panels (the first with a child) that binds a click callback on every open.
class PanelForm : public game::UIFormBase {
public:
    PanelForm() = default;
    // Copies the base part only. The panel pointers and the counter take their default
    // initializers, so a copy starts with null panels and 0 clicks instead of pointing at the
    // panels of the form it came from; OnInit fills them in.
    PanelForm(const PanelForm& o) : game::UIFormBase(o) {}
    JournalPanel* main = nullptr;
    JournalPanel* child = nullptr;
    JournalPanel* side = nullptr;
    int clicks = 0;

    void OnInit(const std::any& ud) override {
        game::UIFormBase::OnInit(ud);
        // The order of these calls is what the journal tests expect: main, then its child, then
        // side. The child hangs on main rather than on the form, so it is opened and closed right
        // after main and before side.
        main = &AddPanel<JournalPanel>(UI->ComponentByPath("double"), "main");
        child = &main->AddPanel<JournalPanel>(UI->ComponentByPath("double.window"), "child");
        side = &AddPanel<JournalPanel>(UI->ComponentByPath("normal"), "side");
        RegisterPanel(main); // twice: still once
        main->BindCallback("ItemClick",
                           [this] { ++clicks; }); // bound before the first open: lost at its close
    }
    void BindFunc() override {
        Note("form.bind");
        main->BindCallback("ItemClick", [this] { ++clicks; });
    }
    void SubscribeEvents() override {
        Note("form.subscribe");
        game::GameEntry::Event()->Subscribe(game::UINotifyEventArgs::EventId(),
                                            fw::EventHandler::Of(this, &PanelForm::OnNotify));
    }
    void UnsubscribeEvents() override {
        Note("form.unsubscribe");
        // Has to name the same object and method as the Subscribe call, as that pair is what
        // identifies the handler to take out.
        game::GameEntry::Event()->Unsubscribe(game::UINotifyEventArgs::EventId(),
                                              fw::EventHandler::Of(this, &PanelForm::OnNotify));
    }
    void OnNotify(void*, const fw::GameEventArgs&) {}
};

struct PanelFixture {
    UIHarness h;
    std::vector<std::string> journal;
    PanelForm* form = nullptr;
    int serial = 0;

    PanelFixture() {
        g_Journal = &journal;
        h.engine.Components().Register<PanelForm>("Test.PanelForm");
        // Gives the same prefab for whatever asset name is asked. The asset's bytes stay empty
        // because the parsed prefab is set on it directly, and the type "Test.PanelForm" inside it
        // has to match the name registered just above.
        h.ui->SetAssetSource(
            [this](const std::string& asset, std::string&) -> std::shared_ptr<const fw::Asset> {
                auto a = std::make_shared<fw::Asset>(asset, fw::AssetKind::Prefab, std::vector<uint8_t>{});
                a->SetPrefab(h.engine.Assets().ParsePrefab(
                    R"({"format":"prefab/1","root":{"name":"PanelForm","layer":"Top","components":[
                    {"type":"UIPanel","fields":{"package":"Ui_Common","component":"CommonGetRewardForm"}},
                    {"type":"Test.PanelForm"}]}})",
                    asset));
                return a;
            });
    }
    // The body runs before the members are destroyed, and journal goes before h. Clearing the
    // pointer here means that a hook run while the harness is torn down finds null and not a
    // destroyed vector.
    ~PanelFixture() { g_Journal = nullptr; }
    // The form is looked up only after one frame has been stepped. A second call overwrites
    // serial, so a close by serial reaches the latest open. form is null if the prefab's logic is
    // of another type.
    void Open(const std::any& ud = {}) {
        serial = h.ui->OpenUIForm("Test/PanelForm.prefab", "Top", 50, false, ud);
        h.Step();
        form = dynamic_cast<PanelForm*>(h.ui->GetUIForm(serial)->Logic());
    }
    // Leaves out the update lines, whose number depends on how many frames were stepped, so that
    // the open and close order can be compared exactly.
    std::vector<std::string> Hooks() const {
        std::vector<std::string> out;
        for (const auto& s : journal)
            if (s.find(".update") == std::string::npos) out.push_back(s);
        return out;
    }
};

} // namespace

TEST(UIFormPanels, PanelsOpenUpdateAndCloseInRegistrationOrderAroundTheFormsOwnHooks) {
    PanelFixture f;
    f.Open();
    ASSERT_NE(f.form, nullptr);
    EXPECT_EQ(f.Hooks(),
              (std::vector<std::string>{"main.initUI:double", "main.initLogic", "child.initUI:window",
                                        "child.initLogic", "side.initUI:normal", "side.initLogic",
                                        "main.open", "main.subscribe", "child.open", "child.subscribe",
                                        "side.open", "side.subscribe", "form.bind", "form.subscribe"}));
    f.journal.clear();
    f.h.Step();
    // The scaled frame time, 1/60 s (10 in tenths of a frame-sixtieth).
    EXPECT_EQ(f.journal, (std::vector<std::string>{"main.update:10", "child.update:10", "side.update:10"}));
    f.journal.clear();
    f.form->Close();
    // Each panel closes before it unsubscribes, and the form's own unsubscribe comes last, after
    // its panels.
    EXPECT_EQ(f.Hooks(),
              (std::vector<std::string>{"main.close", "main.unsubscribe", "child.close", "child.unsubscribe",
                                        "side.close", "side.unsubscribe", "form.unsubscribe"}));
}

TEST(UIFormPanels, CallbacksLiveFromOneOpenToTheFollowingClose) {
    PanelFixture f;
    f.Open();
    f.form->main->ExecuteCallback("ItemClick");
    // "ItemClick" was bound in OnInit and again in BindFunc, yet one execution counts 1 and not 2:
    // the two bindings don't both run.
    EXPECT_EQ(f.form->clicks, 1);
    f.form->main->ExecuteCallbackWithInt("ItemClick", 3); // another shape: nothing
    EXPECT_EQ(f.form->clicks, 1);
    int picked = 0;
    f.form->main->BindCallbackWithInt("Pick", [&](int index) { picked = index; });
    f.form->main->ExecuteCallbackWithInt("Pick", 4);
    EXPECT_EQ(picked, 4);
    f.form->Close();
    // The panel is still reachable here because closing keeps the form object for the next open,
    // which the pointer comparison below confirms.
    f.form->main->ExecuteCallback("ItemClick"); // between close and reopen
    EXPECT_EQ(f.form->clicks, 1);
    f.form->main->ExecuteCallbackWithInt("Pick", 5); // the int callbacks went with the close too
    EXPECT_EQ(picked, 4);
    PanelForm* form = f.form;
    f.Open();
    EXPECT_EQ(f.form, form);
    f.form->main->ExecuteCallback("ItemClick");
    // The same form object is reused, so its counter carries on from 1; exactly one more click
    // means the reopen bound the callback once.
    EXPECT_EQ(f.form->clicks, 2);
    f.form->main->ExecuteCallback("Unbound");
}

TEST(UIFormPanels, APreloadOpenAndItsCloseTouchNeitherPanelsNorEvents) {
    PanelFixture f;
    // The user data is a std::string inside the std::any; a bare literal would be stored as a
    // const char*, which is another type.
    f.Open(std::string("PreLoad"));
    ASSERT_NE(f.form, nullptr);
    EXPECT_TRUE(f.form->IsPreLoadUI);
    // Drops what the open recorded, so the empty list below speaks for the close alone.
    f.journal.clear();
    f.h.ui->CloseUIForm(f.serial);
    EXPECT_TRUE(f.Hooks().empty());
    f.Open();
    EXPECT_FALSE(f.form->IsPreLoadUI);
    EXPECT_EQ(f.Hooks().back(), "form.subscribe");
    f.form->main->ExecuteCallback("ItemClick");
    EXPECT_EQ(f.form->clicks, 1);
}

TEST(UIFormPanels, APanelWithoutARootLogsAndDoesNothing) {
    UIHarness h;
    std::vector<std::string> journal;
    g_Journal = &journal;
    auto panel = UIPanelLogicBase::Make<JournalPanel>(nullptr, "lost");
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "JournalPanel的根节点元素不能为空！"));
    EXPECT_FALSE(panel->HasChildList());
    panel->OnOpen();
    panel->OnClose();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"lost.open", "lost.close"})); // only the overrides' own notes
    // There is no PanelFixture here to reset the pointer, so it is done by hand before the local
    // journal goes out of scope.
    g_Journal = nullptr;
}

TEST(UIFormPanels, OpeningAnOpenFormInPlaceKeepsItsSubscriptionsPaired) {
    PanelFixture f;
    f.Open();
    fw::UIForm* uiForm = f.h.ui->GetUIForm(f.serial);
    f.journal.clear();
    // Calls the form directly, without a close first. The count stays 1 and the first hook is
    // main.close, so the open form is closed and then opened again rather than subscribed twice.
    uiForm->OnOpen(std::string("again")); // what a re-open of a single-instance form does
    EXPECT_EQ(f.h.events->HandlerCount(game::UINotifyEventArgs::EventId()), 1);
    EXPECT_EQ(f.Hooks().front(), "main.close");
    EXPECT_EQ(f.Hooks().back(), "form.subscribe");
    uiForm->OnOpen(std::string("PreLoad")); // preloaded in place: the panels stay open until the close
    f.form->Close();
    // The preload open in between must not lose track of the live subscription: the count goes
    // from 1 to 0 at this close and back to 1 at the next open.
    EXPECT_EQ(f.h.events->HandlerCount(game::UINotifyEventArgs::EventId()), 0);
    f.Open();
    EXPECT_EQ(f.h.events->HandlerCount(game::UINotifyEventArgs::EventId()), 1);
}
