// The off-screen arrows of the battle form: which targets get one, where on the border it sits and where
// it points, the nearest pickup only, the spider mode's air boxes, and nothing without a main hero.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/DataNodeComponent.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/ui/BattleFormPointGuidePanel.h"
#include "game/core/Constant.h"
#include "support/FormsHarness.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// The screen seen from above: a world point (x, _, z) falls on the panel at (x, z); the hero stands in
// the screen's middle unless the test moves it.
struct PointerRig {
    uitest::FormsHarness f{false};
    std::shared_ptr<uikit::GObject> form;
    std::unique_ptr<BattleFormPointGuidePanel> panel;
    // The view function reads this on each call. A test can move or reset the hero between two
    // events without registering the view again.
    std::optional<engine::Vector3> hero = engine::Vector3(540.f, 0.f, 960.f);

    // The data node and the view are in place before the panel is made and opened, so its first
    // event can already ask for the hero and the screen point.
    PointerRig() {
        GameEntry::SetDataNode(&f.h.root->AddComponent<fw::DataNodeComponent>());
        BattleFormPointGuidePanel::SetView(
            {[this] { return hero; },
             [](const engine::Vector3& world) { return std::optional(engine::Vector2(world.x, world.z)); }});
        form = f.h.stage->Packages().CreateObject("Ui_Battle", "BattleForm");
        panel =
            UIPanelLogicBase::Make<BattleFormPointGuidePanel>(form->AsCom()->ComponentByPath("pointParent"));
        panel->OnOpen();
    }
    // The panel is closed first, while the view and the data node still work. The view is static
    // and holds a pointer to this rig, so it must be cleared before the rig is gone.
    ~PointerRig() {
        panel->OnClose();
        BattleFormPointGuidePanel::SetView({});
        GameEntry::SetDataNode(nullptr);
    }
    void Mode(const char* mode) {
        GameEntry::DataNode()->SetData(Constant::ProcedureData::CurrentBattleMode,
                                       fw::Variable(std::string(mode)));
    }
    // An event carries the whole set of pickups, not a change to it, so an empty call means that
    // none is left. The frame stepped at the end makes the arrows ready to read on return.
    void Drops(std::vector<std::pair<DropItemTypeEnum, std::vector<engine::Vector3>>> drops) {
        auto dict = std::make_shared<engine::OrderedMap<DropItemTypeEnum, std::vector<engine::Vector3>>>();
        for (auto& [kind, points] : drops)
            (*dict)[kind] = points;
        f.h.events->Fire(nullptr, BattleShowGuidePointEventArgs::Create(dict, GuideTypeEnum::DropItem));
        f.h.Step();
    }
    void Boxes(std::vector<std::pair<AirDropItemTypeEnum, engine::Vector3>> boxes) {
        auto dict = std::make_shared<engine::OrderedMap<int, AirDropTypeAndVector>>();
        // Boxes get ids 1, 2, 3 in the order given. The map keeps that order, so the tests can
        // expect arrow 0 to belong to the first box.
        int id = 0;
        for (auto& [kind, at] : boxes)
            (*dict)[++id] = AirDropTypeAndVector(kind, at);
        f.h.events->Fire(nullptr, BattleShowGuidePointEventArgs::Create(dict, GuideTypeEnum::AirBox));
        f.h.Step();
    }
    std::vector<uikit::GObject*> Arrows(GuideTypeEnum kind) const { return panel->Arrows(kind); }
    static std::string Dir(uikit::GObject* arrow) {
        return dynamic_cast<uikit::TextField*>(arrow->AsCom()->Child("dir"))->Text();
    }
    static float Angle(uikit::GObject* arrow) { return arrow->AsCom()->Child("arrow")->Rotation(); }
};

// The screen is 1080 wide and a target at x = 1080 still counts as visible. At 1081 it gets an
// arrow.
TEST(PointGuidePanelTest, APickupOnTheBorderHasNoArrowOnePixelOutsideOneClampedToTheBorder) {
    PointerRig rig;
    ASSERT_EQ(rig.panel->ScaledPixelWidth(), 1080);
    ASSERT_EQ(rig.panel->ScaledPixelHeight(), 1920);
    rig.Drops({{DropItemTypeEnum::医疗包, {{1080.f, 0.f, 500.f}}}});
    EXPECT_TRUE(rig.Arrows(GuideTypeEnum::DropItem).empty());
    rig.Drops({{DropItemTypeEnum::医疗包, {{1081.f, 0.f, 500.f}}}});
    const auto arrows = rig.Arrows(GuideTypeEnum::DropItem);
    ASSERT_EQ(arrows.size(), 1u);
    uikit::GObject* arrow = arrows[0];
    // The position is the arrow's left edge, so the width is taken off to put its right edge on
    // the border. The height is halved to centre it on the target's 500.
    EXPECT_FLOAT_EQ(arrow->X(), 1080.f - arrow->Width());
    EXPECT_FLOAT_EQ(arrow->Y(), 500.f - arrow->Height() / 2.f);
    // The distance is taken from the hero at (540, 960): 1081 - 540 = 541 and 960 - 500 = 460.
    // That gives about 710.1, and the label drops the fraction.
    EXPECT_EQ(PointerRig::Dir(arrow), "710M") << "sqrt(541^2 + 460^2) truncated";
    EXPECT_EQ(arrow->AsCom()->ControllerAt(0)->SelectedIndex(), 1) << "a health pack";
}

// Panel y grows downwards, so a target straight below the hero has the angle 90 and one straight
// to the right 0.
TEST(PointGuidePanelTest, AnArrowSitsOnTheBorderOnTheTargetsSideAndPointsAtIt) {
    struct Case {
        engine::Vector3 target;
        float angle;
        bool right; // else at the bottom
    };
    // Each target shares one coordinate with the hero, so the angle is exact and only one border
    // can be meant.
    for (const Case& c : {Case{{3000.f, 0.f, 960.f}, 0.f, true}, Case{{540.f, 0.f, 5000.f}, 90.f, false}}) {
        SCOPED_TRACE(c.angle);
        PointerRig rig;
        rig.Drops({{DropItemTypeEnum::宝箱, {c.target}}});
        const auto arrows = rig.Arrows(GuideTypeEnum::DropItem);
        ASSERT_EQ(arrows.size(), 1u);
        uikit::GObject* arrow = arrows[0];
        if (c.right) {
            EXPECT_FLOAT_EQ(arrow->X() + arrow->Width(), 1080.f);
        } else {
            EXPECT_FLOAT_EQ(arrow->Y() + arrow->Height(), 1920.f);
        }
        EXPECT_NEAR(PointerRig::Angle(arrow), c.angle, 1e-3f);
        EXPECT_EQ(arrow->AsCom()->ControllerAt(0)->SelectedIndex(), 3) << "a chest";
    }
}

// The magnet is 2000.4 away and the bomb 2000.9, yet the bomb wins. Distances are compared after
// truncation, 2000 against 2000, and on a tie the pickup met later replaces the earlier one. The
// magnet at 3000 is out in any case.
TEST(PointGuidePanelTest, OnlyTheNearestPickupGetsAnArrowTheLaterOfTwoAtOneTruncatedDistance) {
    PointerRig rig;
    rig.Drops({{DropItemTypeEnum::吸铁石, {{540.f + 2000.4f, 0.f, 960.f}, {540.f + 3000.f, 0.f, 960.f}}},
               {DropItemTypeEnum::炸弹, {{540.f, 0.f, 960.f + 2000.9f}}}});
    const auto arrows = rig.Arrows(GuideTypeEnum::DropItem);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(PointerRig::Dir(arrows[0]), "2000M");
    EXPECT_NEAR(PointerRig::Angle(arrows[0]), 90.f, 1e-3f) << "the bomb below, met after the magnet";
    EXPECT_EQ(arrows[0]->AsCom()->ControllerAt(0)->SelectedIndex(), 2);
    rig.Drops({});
    EXPECT_TRUE(rig.Arrows(GuideTypeEnum::DropItem).empty()) << "no pickup left: the arrow goes";
    // The highest number of arrows shown at once is 1, although three pickups came in one event.
    // Extra arrows were not shown and then hidden.
    EXPECT_EQ(rig.panel->MostShown().at(GuideTypeEnum::DropItem), 1);
}

// Two boxes are off the screen, 540 + 500 = 1040 to the left and 960 + 300 = 1260 above. The third
// is on the screen and gets no arrow.
TEST(PointGuidePanelTest, AirBoxesShowArrowsOfTheirKindInTheSpiderModeOnly) {
    PointerRig rig;
    const std::vector<std::pair<AirDropItemTypeEnum, engine::Vector3>> boxes{
        {AirDropItemTypeEnum::FROZON, {-500.f, 0.f, 960.f}},
        {AirDropItemTypeEnum::SUPER_BOMB, {540.f, 0.f, -300.f}},
        {AirDropItemTypeEnum::ATTR_GROWTH, {540.f, 0.f, 900.f}}, // on screen
    };
    // No mode has been set yet, so this event must leave the panel without air box arrows even
    // though two targets lie outside.
    rig.Boxes(boxes);
    EXPECT_TRUE(rig.Arrows(GuideTypeEnum::AirBox).empty()) << "a chapter battle";
    rig.Mode("SPIDER");
    // The same event three times. Arrows that were added and not taken back would leave six
    // children on the panel instead of two.
    for (int tick = 0; tick < 3; ++tick)
        rig.Boxes(boxes);
    const auto arrows = rig.Arrows(GuideTypeEnum::AirBox);
    ASSERT_EQ(arrows.size(), 2u);
    // The kind is read from the resource the arrow was made from, since an air box kind has its
    // own arrow object and not a controller page.
    EXPECT_NE(arrows[0]->ResourceUrl().find("xuehua"), std::string::npos) << arrows[0]->ResourceUrl();
    EXPECT_NE(arrows[1]->ResourceUrl().find("huojian"), std::string::npos) << arrows[1]->ResourceUrl();
    EXPECT_EQ(PointerRig::Dir(arrows[0]), "1040M");
    EXPECT_EQ(PointerRig::Dir(arrows[1]), "1260M");
    EXPECT_EQ(rig.panel->Root()->ChildCount(), 2) << "arrows of earlier ticks are taken back";
}

// After the hero is gone, one event would move the arrow to the left border and the next would
// remove it. Both are ignored, so the last arrow stays where it was.
TEST(PointGuidePanelTest, WithoutAMainHeroEventsChangeNothing) {
    PointerRig rig;
    rig.Drops({{DropItemTypeEnum::医疗包, {{2000.f, 0.f, 960.f}}}});
    ASSERT_EQ(rig.Arrows(GuideTypeEnum::DropItem).size(), 1u);
    // Kept by value, because the arrow object itself could be replaced by a later event.
    const float x = rig.Arrows(GuideTypeEnum::DropItem)[0]->X();
    rig.hero.reset();
    rig.Drops({{DropItemTypeEnum::医疗包, {{-2000.f, 0.f, 960.f}}}});
    rig.Drops({});
    ASSERT_EQ(rig.Arrows(GuideTypeEnum::DropItem).size(), 1u);
    EXPECT_FLOAT_EQ(rig.Arrows(GuideTypeEnum::DropItem)[0]->X(), x);
}

} // namespace
} // namespace game
