// The battle's forms: the finish form's two buttons and the battle form's revive offer and give-up.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/FinishForm.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/ConfigFixture.h"
#include "support/UITestHarness.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"

namespace game {
namespace {

std::vector<std::string> TableLineCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

std::string Join(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i)
        line += (i > 0 ? "\t" : "") + cells[i];
    return line;
}

struct BattleFormsFixture : ::testing::Test {
    uitest::UIHarness h;
    test::ConfigFixture config{*h.root, [](nlohmann::json& c) { c["BATTLE_REVIVE_CUTDOWN"] = 3; }};
    std::vector<UINotifyType> notifications;
    int allDead = 0;

    BattleFormsFixture() {
        h.events->Subscribe(
            UINotifyEventArgs::EventId(),
            fw::EventHandler::Bind(&notifications, "notify", [this](void*, const fw::GameEventArgs& e) {
                notifications.push_back(static_cast<const UINotifyEventArgs&>(e).NotifyType);
            }));
        h.events->Subscribe(
            BattleRoleAllDeadResponseEventArgs::EventId(),
            fw::EventHandler::Bind(&allDead, "dead", [this](void*, const fw::GameEventArgs&) { ++allDead; }));
        // Stage 1011 as shipped (two revives) and 7011, the same stage allowing none.
        std::ifstream in(std::string(GAME_SOURCE_CONTENT_DIR) +
                         "/Assets/GameMain/Configs/DataTables/ChapterStage.txt");
        std::string line;
        std::vector<std::string> header;
        auto* table = GameEntry::DataTable()->CreateTable<DRChapterStage>();
        while (std::getline(in, line)) {
            if (line.rfind("#\tId", 0) == 0) header = TableLineCells(line);
            std::vector<std::string> cells = TableLineCells(line);
            if (cells.size() < 2 || cells[1] != "1011") continue;
            EXPECT_TRUE(table->AddRowText(line, nullptr)) << table->LastError();
            const auto column = std::find(header.begin(), header.end(), "Resurrection") - header.begin();
            cells[1] = "7011";
            cells[static_cast<size_t>(column)] = "0";
            EXPECT_TRUE(table->AddRowText(Join(cells), nullptr)) << table->LastError();
        }
    }

    template <class T> T* Open(UIFormId id, const std::any& data) {
        EXPECT_TRUE(UIExtension::OpenUIForm(h.ui, id, data).has_value());
        h.Step();
        return dynamic_cast<T*>(UIExtension::GetUIForm(h.ui, id));
    }
    static VOStageInfo Stage(int id) {
        VOStageInfo stage;
        stage.StageId = id;
        return stage;
    }
    void Tap(FGuiForm& form, const char* name) {
        auto* button = dynamic_cast<uikit::Button*>(form.UI->Child(name));
        ASSERT_NE(button, nullptr) << name;
        button->FireClick();
        h.Step();
    }
    void Revive(int roleId) {
        h.events->Fire(nullptr,
                       UINotifyEventArgs::Create(
                           UINotifyType::ShowRoleRevivePanel,
                           {std::any(roleId), std::any(engine::Vector3{1.f, 0.f, 2.f}), std::any(1)}));
        h.Step();
    }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
};

TEST_F(BattleFormsFixture, TheFinishFormsButtonsGoBackToTheMenuOrPlayTheStageAgain) {
    struct Case {
        const char* button;
        UINotifyType sent;
    };
    for (const Case& c : {Case{FinishForm::ContinueButton, UINotifyType::BackToMenu},
                          Case{FinishForm::ChallengeAgainButton, UINotifyType::Rechallenge}}) {
        notifications.clear();
        auto* form =
            Open<FinishForm>(UIFormId::FinishForm,
                             std::any(FinishFormData{BattleFinishResultEnum::MISSION_SUCESS, Stage(1011)}));
        ASSERT_NE(form, nullptr) << c.button;
        EXPECT_EQ(form->FormData().FinishResult, BattleFinishResultEnum::MISSION_SUCESS);
        EXPECT_EQ(form->FormData().StageInfo.StageId, 1011);
        Tap(*form, c.button);
        EXPECT_EQ(notifications, std::vector<UINotifyType>{c.sent}) << c.button;
        h.Step();
        // Playing again closes the form; leaving leaves that to the battle procedure.
        EXPECT_EQ(UIExtension::HasUIForm(h.ui, UIFormId::FinishForm), c.sent == UINotifyType::BackToMenu)
            << c.button;
        UIExtension::CloseUIForm(h.ui, UIFormId::FinishForm);
        h.Step();
    }
}

TEST_F(BattleFormsFixture, TheReviveOfferPausesAndEndsWithAllHeroesDeadAtOnceOrWhenItsCountdownRunsOut) {
    auto* form = Open<BattleForm>(UIFormId::BattleForm, std::any(BattleFormData{Stage(7011)}));
    ASSERT_NE(form, nullptr);
    Revive(3);
    h.Step();
    EXPECT_EQ(allDead, 1) << "a stage allowing no revive";
    auto* revive = form->Panel<BattleFormRevivePanel>();
    EXPECT_FALSE(revive->IsOfferOpen());
    EXPECT_FALSE(Paused());

    form = Open<BattleForm>(UIFormId::BattleForm, std::any(BattleFormData{Stage(1011)}));
    revive = form->Panel<BattleFormRevivePanel>();
    Revive(3);
    ASSERT_TRUE(revive->IsOfferOpen());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(revive->RevivesLeft(), 1);
    for (int i = 0; i < 28; ++i)
        h.engine.Frames().Step(0.1f);
    EXPECT_EQ(allDead, 1) << "counting down 3 s of unscaled time";
    EXPECT_GT(revive->Countdown(), 0.f);
    for (int i = 0; i < 4; ++i)
        h.engine.Frames().Step(0.1f);
    EXPECT_EQ(allDead, 2);
    EXPECT_FALSE(revive->IsOfferOpen());
    EXPECT_FALSE(Paused());
}

TEST_F(BattleFormsFixture, GivingUpOpensTheFinishFormForTheStageAndAsksForTheKillStatistics) {
    auto* battle = Open<BattleForm>(UIFormId::BattleForm, std::any(BattleFormData{Stage(1011)}));
    ASSERT_NE(battle, nullptr);
    battle->GiveUp();
    h.Step(2);
    auto* finish = dynamic_cast<FinishForm*>(UIExtension::GetUIForm(h.ui, UIFormId::FinishForm));
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->FormData().FinishResult, BattleFinishResultEnum::GIVE_UP);
    EXPECT_EQ(finish->FormData().StageInfo.StageId, 1011);
    EXPECT_EQ(notifications, std::vector<UINotifyType>{UINotifyType::StatisticsForKills});
}

} // namespace
} // namespace game
