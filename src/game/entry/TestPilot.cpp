#include "game/entry/TestPilot.h"

#include <any>
#include <exception>
#include <vector>

#include "engine/GameObject.h"
#include "engine/core/EnumTraits.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/ProcedureComponent.h"
#include "game/activities/DailyMissionManager.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/entry/procedures/ProcedureBattle.h"
#include "game/entry/procedures/ProcedureMenu.h"
#include "game/menu/ChapterManager.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

fw::ProcedureBase* CurrentProcedure() {
    fw::ProcedureComponent* procedures = GameEntry::Procedure();
    return procedures != nullptr ? procedures->CurrentProcedure() : nullptr;
}

void Post(UINotifyType type, std::vector<std::any> params = {}) {
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(nullptr, UINotifyEventArgs::Create(type, params));
}

} // namespace

void TestPilot::Update(float realElapseSeconds) {
    fw::ProcedureBase* current = CurrentProcedure();
    if (dynamic_cast<ProcedureBattle*>(current) != nullptr) {
        InBattle(realElapseSeconds);
        return;
    }
    m_BattleTime.reset();
    if (dynamic_cast<ProcedureMenu*>(current) != nullptr) TryEnter();
}

void TestPilot::TryEnter() {
    if (!m_Plan.enterMode || m_Entered || m_EnterFailed) return;
    auto* menu = dynamic_cast<ProcedureMenu*>(CurrentProcedure());
    if (menu == nullptr || menu->IsEnteringBattle()) return;
    if (!UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MenuForm)) return;
    if (!SetStage()) {
        m_EnterFailed = true;
        return;
    }
    m_Entered = true;
    fw::Log::Info("TestPilot: entering a {0} battle on stage {1}.", engine::EnumName(*m_Plan.enterMode),
                  m_Plan.enterStageId);
    Post(UINotifyType::EnterToBattle, {std::any(*m_Plan.enterMode)});
}

bool TestPilot::SetStage() {
    if (*m_Plan.enterMode == BattleModeEnum::CHAPTER) {
        ChapterManager::Instance().m_CurrentStageId = m_Plan.enterStageId;
        return true;
    }
    try {
        const DRDailyMissionStage& stage = DataTableUtility::GetDRDailyMissionStage(m_Plan.enterStageId);
        DailyMissionManager::Instance().EnterDailyMissionBattle(stage.DailyMissionId(), m_Plan.enterStageId);
    } catch (const std::exception& e) {
        fw::Log::Error("TestPilot: cannot enter stage {0}: {1}", m_Plan.enterStageId, std::string(e.what()));
        return false;
    }
    return true;
}

void TestPilot::InBattle(float realElapseSeconds) {
    if (!m_BattleTime) {
        m_BattleTime = 0.f;
        m_BattleSentBack = false;
        return;
    }
    *m_BattleTime += realElapseSeconds;
    if (!m_Plan.backAfterSeconds || m_BattleSentBack || *m_BattleTime < *m_Plan.backAfterSeconds) return;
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

} // namespace game
