/*
 * Drives a whole test run from one call per frame: Update looks at the current procedure and
 * either tries the planned entry from the menu or runs the battle visit. An entry goes through
 * SetStage, which checks the table row and the scene asset before it touches a manager, and then
 * through a notification whose outcome later menu frames judge. In battle the visit clock times
 * the test actions and the exit, unless a finish form opens first. A failed entry ends in Refuse,
 * and the stored refusal blocks another try.
 */
#include "game/entry/TestPilot.h"

#include <any>
#include <exception>
#include <vector>

#include "engine/GameObject.h"
#include "engine/core/EnumTraits.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/ProcedureComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/events/FormOpenFailedEvent.h"
#include "framework/text/Text.h"
#include "game/activities/DailyMissionManager.h"
#include "game/battle/ui/FinishForm.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/core/SceneConfigComponent.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/entry/TestComponent.h"
#include "game/entry/procedures/ProcedureBattle.h"
#include "game/entry/procedures/ProcedureMenu.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"

namespace game {

namespace {

// Null while there is no procedure component. The callers feed the result to dynamic_cast, which
// turns null into null, so they need no check of their own.
fw::ProcedureBase* CurrentProcedure() {
    fw::ProcedureComponent* procedures = GameEntry::Procedure();
    return procedures != nullptr ? procedures->CurrentProcedure() : nullptr;
}

// Without an event component the notification is dropped silently; callers set their flags either
// way.
void Post(UINotifyType type, std::vector<std::any> params = {}) {
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(nullptr, UINotifyEventArgs::Create(type, params));
}

} // namespace

TestPilot::~TestPilot() {
    // The stored pointer is only compared until it proves to be the current event component, so a
    // component that is gone or replaced is not called.
    if (m_Watched != nullptr && m_Watched == GameEntry::Event())
        m_Watched->Unsubscribe(fw::FormOpenFailedEvent::EventId(),
                               fw::EventHandler::Of(this, &TestPilot::OnFormOpenFailed));
}

void TestPilot::OnFormOpenFailed(void*, const fw::GameEventArgs& e) {
    // Counts only between the entry and the first send-back, outside the menu, and keeps the first
    // failure. A re-challenge does not raise m_SentBack, so the watch goes on through the second
    // battle. m_Entered implies that the plan has a mode, which the message reads.
    if (m_Refusal || !m_Entered || m_SentBack > 0 ||
        dynamic_cast<ProcedureMenu*>(CurrentProcedure()) != nullptr)
        return;
    const auto& args = static_cast<const fw::FormOpenFailedEvent&>(e);
    Refuse(fw::Text::Format(
        "TestPilot: the {0} battle on stage {1} cannot be played: the form {2} cannot open: {3}",
        engine::EnumName(*m_Plan.enterMode), m_Plan.enterStageId, args.UIFormAssetName, args.ErrorMessage));
}

void TestPilot::Update(float realElapseSeconds) {
    // TryEnter sets m_Entered further down, so the subscription happens on a later Update.
    // m_Watched keeps it to one, and stays null to try again while there is no event component.
    if (m_Entered && m_Watched == nullptr) {
        if (fw::EventComponent* events = GameEntry::Event()) {
            m_Watched = events;
            events->Subscribe(fw::FormOpenFailedEvent::EventId(),
                              fw::EventHandler::Of(this, &TestPilot::OnFormOpenFailed));
        }
    }
    fw::ProcedureBase* current = CurrentProcedure();
    if (dynamic_cast<ProcedureBattle*>(current) != nullptr) {
        m_ReachedBattle = true;
        InBattle(realElapseSeconds);
        return;
    }
    // A frame outside the battle procedure ends the visit; the next battle frame then starts a new
    // one with its clock at zero.
    m_BattleTime.reset();
    if (dynamic_cast<ProcedureMenu*>(current) != nullptr) TryEnter();
}

void TestPilot::TryEnter() {
    // m_ReachedBattle matters after the return to the menu: the menu is then idle with m_Entered
    // set, which the code below would take for an entry given up.
    if (!m_Plan.enterMode || m_Refusal || m_ReachedBattle) return;
    auto* menu = dynamic_cast<ProcedureMenu*>(CurrentProcedure());
    if (menu == nullptr) return;
    if (m_Entered) {
        // The notification is delivered in the frame after it was posted; from then on the menu holds
        // the entry until it leaves for the battle scene, or gives it up.
        if (menu->IsEnteringBattle()) {
            m_EntryPosted = false;
        } else if (m_EntryPosted) {
            // One frame of grace for the delivery. If the entry is posted in frame 1 and the menu
            // is idle in frame 2, the flag is cleared here; if it is still idle in frame 3, that
            // is a refusal.
            m_EntryPosted = false;
        } else {
            Refuse(fw::Text::Format("TestPilot: the {0} battle on stage {1} did not start: the menu gave the "
                                    "entry up (see the error above).",
                                    engine::EnumName(*m_Plan.enterMode), m_Plan.enterStageId));
        }
        return;
    }
    // Not being ready is no refusal; the next Update tries again.
    if (menu->IsEnteringBattle() || !UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MenuForm)) return;
    if (std::optional<std::string> why = SetStage()) {
        Refuse(std::move(*why));
        return;
    }
    m_Entered = true;
    m_EntryPosted = true;
    fw::Log::Info("TestPilot: entering a {0} battle on stage {1}.", engine::EnumName(*m_Plan.enterMode),
                  m_Plan.enterStageId);
    Post(UINotifyType::EnterToBattle, {std::any(*m_Plan.enterMode)});
}

void TestPilot::Refuse(std::string why) {
    // Logged first, because the move below empties the text.
    fw::Log::Error(why);
    m_Refusal = std::move(why);
}

std::optional<std::string> TestPilot::SetStage() {
    const BattleModeEnum mode = *m_Plan.enterMode;
    const int stageId = m_Plan.enterStageId;
    const std::string battle = fw::Text::Format(
        "TestPilot: cannot enter a {0} battle on stage {1}: ", engine::EnumName(mode), stageId);
    // The table name is set before each lookup so that the catch below can name it.
    int sceneConfigId = 0;
    const char* table = nullptr;
    try {
        if (mode == BattleModeEnum::CHAPTER) {
            table = DRChapterStage::TableName;
            sceneConfigId = DataTableUtility::GetDRChapterStage(stageId).SceneConfigId();
        } else {
            table = DRDailyMissionStage::TableName;
            const DRDailyMissionStage& stage = DataTableUtility::GetDRDailyMissionStage(stageId);
            if (stage.SceneConfigId().empty())
                return battle +
                       fw::Text::Format("its row in the table {0} names no scene configuration.", table);
            // Only the first scene configuration of the row is checked.
            sceneConfigId = stage.SceneConfigId().front();
        }
    } catch (const std::exception& e) {
        return battle + fw::Text::Format("the table {0} has no stage {1} ({2}).", table, stageId,
                                         std::string(e.what()));
    }
    const std::string asset =
        AssetUtility::GetSceneConfigAsset(sceneConfigId, SceneConfigComponent::GetSubDirName(mode));
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr || !resource->HasAsset(asset))
        return battle + fw::Text::Format("its scene configuration {0} (from the table {1}) is missing: {2}.",
                                         sceneConfigId, table, asset);
    // The manager is changed last, after the row and asset checks have passed. The daily-mission
    // call takes the mission id from the stage's row, and an exception from it becomes a refusal
    // as well.
    if (mode == BattleModeEnum::CHAPTER) {
        ChapterManager::Instance().m_CurrentStageId = stageId;
    } else {
        try {
            DailyMissionManager::Instance().EnterDailyMissionBattle(
                DataTableUtility::GetDRDailyMissionStage(stageId).DailyMissionId(), stageId);
        } catch (const std::exception& e) {
            return battle + e.what();
        }
    }
    return std::nullopt;
}

void TestPilot::InBattle(float realElapseSeconds) {
    // The first frame only starts the clock, and its elapsed time is not counted. With frames of
    // 0.5 s and a limit of 1 s, the clock reads 0, 0.5 and 1.0, so the third frame sends the
    // battle back.
    if (!m_BattleTime) {
        m_BattleTime = 0.f;
        ++m_Visits;
        m_BattleSentBack = false;
        m_VisitClears = 0;
        return;
    }
    *m_BattleTime += realElapseSeconds;
    TestActions();
    if (!m_BattleSentBack && TapFinishForm()) return;
    if (!m_Plan.backAfterSeconds || m_BattleSentBack || *m_BattleTime < *m_Plan.backAfterSeconds) return;
    // Keeps a visit to one exit, since Update may still see the battle in the frames after the
    // notification.
    m_BattleSentBack = true;
    if (m_Plan.rechallenge && !m_Rechallenged) {
        m_Rechallenged = true;
        fw::Log::Info("TestPilot: challenging the battle again after {0} s.", *m_Plan.backAfterSeconds);
        Post(UINotifyType::Rechallenge);
        return;
    }
    ++m_SentBack;
    fw::Log::Info("TestPilot: back to the menu after {0} s of battle.", *m_Plan.backAfterSeconds);
    Post(UINotifyType::BackToMenu);
}

bool TestPilot::TapFinishForm() {
    auto* form = dynamic_cast<FinishForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::FinishForm));
    // The buttons answer once the form's opening has bound them.
    if (form == nullptr || form->UI == nullptr || form->IsCloseRequested() || !form->IsOpeningPlayed() ||
        form->IsExitBattle())
        return false;
    const bool again = m_Plan.rechallenge && !m_Rechallenged;
    const char* name = again ? FinishForm::ChallengeAgainButton : FinishForm::ContinueButton;
    auto* button = dynamic_cast<uikit::Button*>(form->UI->Child(name));
    // Without the button no flag is changed, so the timed exit still applies.
    if (button == nullptr) return false;
    m_BattleSentBack = true;
    if (again)
        m_Rechallenged = true;
    else
        ++m_SentBack;
    fw::Log::Info("TestPilot: tapping {0} on the finish form.", std::string(name));
    button->FireClick();
    return true;
}

void TestPilot::TestActions() {
    TestComponent* test = GameEntry::Test();
    if (test == nullptr) return;
    // Only in the first battle visit: when it ends before the time, no later visit has the kill.
    if (m_Plan.killSquadAtSeconds && !m_KilledSquad && m_Visits == 1 &&
        *m_BattleTime >= *m_Plan.killSquadAtSeconds) {
        m_KilledSquad = true;
        fw::Log::Info("TestPilot: killing the squad after {0} s of battle.", *m_Plan.killSquadAtSeconds);
        test->TestKillRole();
    }
    // The threshold grows with the clears done: an interval of 5 s gives 5, 10, 15. There is at
    // most one clear per frame, so a jump from 4 s to 11 s clears now and again on the next frame.
    // An interval of zero would be due on every frame, hence the test above zero.
    if (m_Plan.clearEnemiesEverySeconds && *m_Plan.clearEnemiesEverySeconds > 0 &&
        *m_BattleTime >= *m_Plan.clearEnemiesEverySeconds * static_cast<float>(m_VisitClears + 1)) {
        ++m_VisitClears;
        ++m_Clears;
        test->ClearAllActiveEnemy();
    }
}

} // namespace game
