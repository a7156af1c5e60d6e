// The pause form: pausing and quieting only with IsPause, and its crossed button names (the give-up
// name returns, the return name gives up).
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "framework/BaseComponent.h"
#include "framework/DataTableComponent.h"
#include "framework/SoundComponent.h"
#include "game/battle/ui/PauseForm.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/DRUISound.h"
#include "game/data/DataTableExtension.h"
#include "game/ui/UIExtension.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"

namespace game {
namespace {

struct PauseRig {
    uitest::UIHarness h;
    fw::SoundComponent* sound = nullptr;
    int gaveUp = 0;

    PauseRig() {
        nlohmann::json groups = nlohmann::json::array();
        for (const char* name : {"Music", "Sound", "ZombieSound", "EnvSound", "UISound"})
            groups.push_back({{"name", name}, {"agents", 1}});
        const nlohmann::json fields = {{"groups", groups}};
        sound = static_cast<fw::SoundComponent*>(&h.engine.GetWorld().CreateObject("Sound").Attach(
            std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(sound);
        auto* table = GameEntry::DataTable()->CreateTable<DRUISound>();
        const std::string error = DataTableExtension::ParseText(
            *table, "UISound", uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UISound.txt"));
        EXPECT_TRUE(error.empty()) << error;
    }
    ~PauseRig() { GameEntry::SetSound(nullptr); }

    PauseForm* Open(bool isPause) {
        UIExtension::OpenUIForm(h.ui, UIFormId::PauseForm,
                                std::any(PauseFormData{isPause, [this] { ++gaveUp; }}));
        h.Step(2);
        return dynamic_cast<PauseForm*>(UIExtension::GetUIForm(h.ui, UIFormId::PauseForm));
    }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
    bool Quiet() const { return SoundExtension::IsMuted(*sound, SoundExtension::SoundGroup); }
    bool IsOpen() const { return UIExtension::HasUIForm(h.ui, UIFormId::PauseForm); }
};

TEST(PauseForm, OnlyThePauseFormPausesAndQuietsTheGameAndEitherButtonResumes) {
    const struct {
        bool isPause;
        const char* button;
        int gaveUp;
    } cases[] = {{true, "botton_pause_GiveUp", 0},
                 {true, "botton_pause_Return", 1},
                 {false, "botton_pause_GiveUp", 0},
                 {false, "botton_pause_Return", 1}};
    for (const auto& c : cases) {
        PauseRig rig;
        PauseForm* form = rig.Open(c.isPause);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(rig.Paused(), c.isPause) << c.isPause;
        EXPECT_EQ(rig.Quiet(), c.isPause) << c.isPause;
        form->UI->Child(c.button)->FireClick();
        rig.h.Step(2);
        EXPECT_EQ(rig.gaveUp, c.gaveUp) << c.button;
        EXPECT_FALSE(rig.IsOpen()) << c.button;
        EXPECT_FALSE(rig.Paused()) << c.button;
        EXPECT_FALSE(rig.Quiet()) << c.button;
    }
}

} // namespace
} // namespace game
