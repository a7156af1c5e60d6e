// The two form bases: a dialog window pops in from 0.8 through 1.05 to 1 at every open and its "bg"
// goes through CloseBtn; a backdrop form shows its two effects and starts their scrolling edges still.
#include <gtest/gtest.h>

#include <string>

#include "framework/DataTableComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/DRUIEffect.h"
#include "game/data/DataTableExtension.h"
#include "game/ui/BackplaneForm.h"
#include "game/ui/UIExtension.h"
#include "game/ui/WindowForm.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/GoWrapper.h"

namespace game {
namespace {

// A dialog whose background only counts its taps.
class CountingWindowForm : public WindowForm {
public:
    CountingWindowForm() = default;
    // Copies only the base, so a copy begins with taps at 0 whatever the other form had counted.
    CountingWindowForm(const CountingWindowForm& other) : WindowForm(other) {}
    // The base is not called, so a tap on the background leaves the form open. The last check of
    // the pop-in test depends on this.
    void CloseBtn(const std::any&) override { ++taps; }
    int taps = 0;
};

// These ids must equal the first numbers of the two rows that BaseFormsRig appends to the form
// table, or Open finds no row for them.
constexpr auto TestWindowId = static_cast<UIFormId>(9001);
constexpr auto TestBackplaneId = static_cast<UIFormId>(9002);

// Test forms over shipped package components: the dialog over the confirmation dialog's component
// ("bg" and "window"), the backdrop over a component with the two graphs.
struct BaseFormsRig {
    uitest::UIHarness h{false, false};

    BaseFormsRig() {
        // The registered names must match the types Prefab writes, which it builds as "GameMain."
        // plus its form argument.
        h.engine.Components().Register<CountingWindowForm>("GameMain.CountingWindowForm");
        h.engine.Components().Register<BackplaneForm>("GameMain.BackplaneForm");
        // The test rows are glued onto the end of the shipped table text, so that text has to end
        // in a newline for row 9001 to stand on a line of its own. The third column is the asset
        // name and must match the first argument of Prefab below.
        h.LoadFormTable(uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UIForm.txt") +
                        "\t9001\t测试窗口\tCountingWindowForm\tTop\tFalse\tFalse\n"
                        "\t9002\t测试背景\tTestBackplaneForm\tTop\tFalse\tFalse\n");
        Prefab("CountingWindowForm", "CommonConfirmTipsForm", "CountingWindowForm");
        // BackplaneTestForm is not added here: the backdrop test writes it into the package before
        // the packages are registered.
        Prefab("TestBackplaneForm", "BackplaneTestForm", "BackplaneForm");
        h.root->AddComponent<UIEffectComponent>();
        GameEntry::InitCustomComponents();
        auto* effects = GameEntry::DataTable()->CreateTable<DRUIEffect>();
        // ParseText reports failure through the returned text, and an empty one means that the
        // effect rows were read.
        const std::string error = DataTableExtension::ParseText(
            *effects, "UIEffect",
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UIEffect.txt"));
        EXPECT_TRUE(error.empty()) << error;
    }
    // Writes a form prefab with a single root node. The asset argument names both the file and the
    // node, component is looked up in Ui_Common, and form is the registered type without its
    // prefix. The arguments are pasted into the JSON unescaped, so they must hold no quotes or
    // backslashes.
    void Prefab(const std::string& asset, const std::string& component, const std::string& form) {
        h.WriteResource("Assets/GameMain/UI/UIForms/" + asset + ".prefab",
                        R"({"format":"prefab/1","root":{"name":")" + asset +
                            R"(","layer":"Top","active":true,"components":[)"
                            R"({"type":"UIPanel","fields":{"package":"Ui_Common","component":")" +
                            component + R"("}},{"type":"GameMain.)" + form + R"("}]}})");
    }
    // Opens the form, runs one step and looks it up again by id. The result is null when the open
    // form is not a T, and the expectation does not stop the test, so callers assert the pointer
    // before using it.
    template <class T> T* Open(UIFormId id) {
        EXPECT_TRUE(UIExtension::OpenUIForm(h.ui, id).has_value());
        h.Step();
        return dynamic_cast<T*>(UIExtension::GetUIForm(h.ui, id));
    }
    // Runs whole steps of 0.01 s. Adding 0.5 before the cast rounds to the nearest count, so 0.06
    // s gives 6 steps even when the float division lands just under 6.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / 0.01f + 0.5f); ++i)
            h.engine.Frames().Step(0.01f);
    }
};

TEST(BaseFormsTest, TheWindowPopsInAtEveryOpenAndTheBackgroundGoesThroughCloseBtn) {
    BaseFormsRig rig;
    rig.h.RegisterShippedPackages();
    auto* form = rig.Open<CountingWindowForm>(TestWindowId);
    ASSERT_NE(form, nullptr);
    uikit::GComponent* window = form->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->ScaleX(), WindowEffect::OpenScale);
    // Ten steps reach the top of the swell at 1.05. The tolerance absorbs the rounding of the
    // summed step times.
    rig.Seconds(0.1f);
    EXPECT_NEAR(window->ScaleX(), WindowEffect::SwellScale, 1e-3f);
    // Six more steps, 0.16 s in all, bring the scale to rest at exactly 1.
    rig.Seconds(0.06f);
    EXPECT_FLOAT_EQ(window->ScaleX(), 1.f);

    // Opened again while open, it runs its open code at once.
    ASSERT_TRUE(UIExtension::OpenUIForm(rig.h.ui, TestWindowId).has_value());
    // Read with no step in between, which shows that the second open resets the scale within the
    // call itself. The window pointer from the first open is still used, so the form was not
    // rebuilt.
    EXPECT_FLOAT_EQ(window->ScaleX(), WindowEffect::OpenScale) << "the pop-in starts again";
    rig.Seconds(0.1f);
    EXPECT_NEAR(window->ScaleX(), WindowEffect::SwellScale, 1e-3f);
    rig.Seconds(0.2f);
    EXPECT_FLOAT_EQ(window->ScaleX(), 1.f);

    form->UI->Child("bg")->FireClick();
    EXPECT_EQ(form->taps, 1);
    EXPECT_TRUE(UIExtension::HasUIForm(rig.h.ui, TestWindowId)) << "the override keeps it open";
}

TEST(BaseFormsTest, TheBackdropShowsBothEffectsAndStartsTheScrollingEdgesStill) {
    BaseFormsRig rig;
    // The altered package has to be written before RegisterShippedPackages reads it, otherwise the
    // component of the backdrop form does not exist when the form opens.
    rig.h.WriteResource("Assets/GameMain/UI/FGUI/Ui_Common/Ui_Common_fui.bytes", [] {
        auto pkg = nlohmann::json::parse(
            uitest::ReadSourceContent("Assets/GameMain/UI/FGUI/Ui_Common/Ui_Common_fui.bytes"));
        pkg["items"].push_back(
            {{"name", "BackplaneTestForm"},
             {"type", "component"},
             {"size", {1080, 1920}},
             {"exported", true},
             {"children", {{{"name", "bg2"}, {"type", "graph"}}, {{"name", "bg3"}, {"type", "graph"}}}}});
        return pkg.dump();
    }());
    // The edge effect with two scrolling edges, one of them in a child.
    rig.h.WriteResource(
        "Assets/GameMain/Effects/UI/RewardStar.prefab",
        R"({"format":"prefab/1","root":{"name":"RewardStar","components":[)"
        R"({"type":"GameMain.ScrollEdgeControl","fields":{"isScroll":true}}],"children":[)"
        R"({"name":"edge","components":[{"type":"GameMain.ScrollEdgeControl","fields":{"isScroll":true}}]}]}})");
    rig.h.RegisterShippedPackages();
    auto* form = rig.Open<BackplaneForm>(TestBackplaneId);
    ASSERT_NE(form, nullptr);
    // Gives the two effects three more frames to load before LoadComplete is read.
    rig.h.Step(3);
    EXPECT_TRUE(form->LoadComplete);
    for (const char* graph : {"bg2", "bg3"}) {
        auto* g = dynamic_cast<uikit::GGraph*>(form->UI->Child(graph));
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->NativeObject(), nullptr) << graph;
        // A wrap target on the graph's native object means that an effect really hangs in the
        // graph, not merely that the graph exists.
        EXPECT_NE(g->NativeObject()->WrapTarget(), nullptr) << graph << " shows its effect";
    }
    // One edge sits on the effect's root and one on its child, so 2 proves that the search goes
    // down the tree. Both were written with isScroll true, so the false values below come from the
    // form.
    ASSERT_EQ(form->ScrollEdges().size(), 2u);
    for (const auto& edge : form->ScrollEdges())
        EXPECT_FALSE(edge->isScroll);
    form->SetScroll(true);
    for (const auto& edge : form->ScrollEdges())
        EXPECT_TRUE(edge->isScroll);
}

} // namespace
} // namespace game
