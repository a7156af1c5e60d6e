/*
 * Runs the battle as a procedure state between two scene changes. Entry subscribes to UI
 * notifications and sets the managers up; each frame then updates the battle first, the boom death
 * effects next and the skill stop-time last. A notification ends the state by changing the owner's
 * state, and a form to skip to travels as an int in the data node rather than as an argument. The
 * managers are shared singletons that outlive a visit, so leaving has to clear what this battle
 * put into them.
 */
#include "game/entry/procedures/ProcedureBattle.h"

#include <any>
#include <cmath>
#include <optional>

#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/ShaderGlobals.h"
#include "engine/core/EnumTraits.h"
#include "framework/DataNodeComponent.h"
#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/BattleSkillStopTimeManager.h"
#include "game/campaign/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/data/BattleModeEnum.h"
#include "game/enemy/BoomDeathEffectManager.h"
#include "game/entry/RedTagComponent.h"
#include "game/entry/procedures/ProcedureChangeSceneBattleToMenu.h"
#include "game/entry/procedures/ProcedureChangeSceneMenuToBattle.h"
#include "game/ui/FormSkipTargetType.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

// The form-skip parameter of a back-to-menu notification, as the int kept in the data node.
std::optional<int> FormSkipOf(const std::any& param) {
    // any_cast matches the exact stored type only, so the enum and the plain int each need their
    // own test. Any other content, an empty any included, gives nullopt.
    if (const auto* skip = std::any_cast<FormSkipTargetType>(&param)) return static_cast<int>(*skip);
    if (const auto* value = std::any_cast<int>(&param)) return *value;
    return std::nullopt;
}

} // namespace

GameEventSubscriptions::HandlerList ProcedureBattle::Handlers() {
    return {{UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &ProcedureBattle::OnUINotify)}};
}

void ProcedureBattle::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    m_ProcedureOwner = &procedureOwner;
    if (DateTimeComponent* dateTime = GameEntry::DateTime()) dateTime->CloseCheckManagerUpdate();
    if (RedTagComponent* redTag = GameEntry::RedTag()) redTag->CloseRedCheck();
    SettingManager::Instance().BattleUseSetQuality();
    m_Subscriptions.SubscribeAll();

    std::string modeName;
    // Without a data node, or without the entry in it, modeName stays empty and still goes to the
    // parser below.
    if (fw::DataNodeComponent* dataNode = GameEntry::DataNode())
        if (auto name = dataNode->TryGetData<std::string>(Constant::ProcedureData::CurrentBattleMode))
            modeName = *name;
    const std::optional<BattleModeEnum> mode = engine::TryParseEnum<BattleModeEnum>(modeName);
    // A name that does not parse holds back only InitBattle and the music; the camera, scene and
    // effect set-up below runs in either case.
    if (!mode) {
        fw::Log::Error("战斗流程: '{0}' is not a battle mode; no battle starts.", modeName);
    } else {
        BattleManager& battle = BattleManager::Instance();
        battle.InitBattle(*mode);
        battle.PlayBgMusic(true);
    }
    // The baked-animation instancing draws through the battle scene's camera.
    engine::InstancedAnimationManager::Instance().UseCamera(engine::Camera::Main());
    BattleSceneStuffManager::Instance().SceneBaseSetting();
    BoomDeathEffectManager::Instance().Init();
    BattleSkillStopTimeManager::Instance().Init();
    if (engine::App* app = engine::App::Current()) app->CollectGarbage();
}

void ProcedureBattle::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    BattleManager::Instance().Update(elapseSeconds, realElapseSeconds);
    BoomDeathEffectManager::Instance().Update(elapseSeconds, realElapseSeconds);
    BattleSkillStopTimeManager::Instance().Update(elapseSeconds, realElapseSeconds);
}

void ProcedureBattle::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    // A shutdown skips this whole block, so the battle, UI, screen effect and shader values are
    // left as they are; the unsubscription and the base call below run either way.
    if (!isShutdown) {
        BattleManager::Instance().ClearBattle();
        BattleSkillStopTimeManager::Instance().EndBattle();
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::BattleForm);
        if (ScreenEffectComponent* screenEffect = GameEntry::ScreenEffect()) {
            screenEffect->SetEnablePoison(true);
            screenEffect->ShowPoisonEffect(false);
        }
        engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
        // These values are global, so one left set would carry over into whatever is drawn after
        // the battle. Only values further than 0.0001 from zero are written: 1 is set back to 0,
        // while 0.00005 is left alone.
        for (const char* name : GrayShaderValues)
            if (std::fabs(shaders.GetFloat(name)) > 0.0001f) shaders.SetFloat(name, 0.f);
    }
    m_Subscriptions.UnsubscribeAll();
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

// The cast to UINotifyEventArgs rests on Handlers, which registers this method under that event's
// id alone.
void ProcedureBattle::OnUINotify(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const UINotifyEventArgs&>(e);
    if (m_ProcedureOwner == nullptr) return;
    switch (args.NotifyType) {
    case UINotifyType::BackToMenu:
        // The parameter is optional: an empty list leaves FormSkipType as it was, and this check
        // must come before ParamList[0] is read. A parameter of another type is dropped with a
        // warning, and the return to the menu still goes ahead.
        if (!args.ParamList.empty()) {
            if (std::optional<int> skip = FormSkipOf(args.ParamList[0])) {
                // Stored before the state changes, because ProcedureChangeSceneBattleToMenu reads
                // this entry to choose the menu page.
                if (fw::DataNodeComponent* dataNode = GameEntry::DataNode())
                    dataNode->SetData(Constant::ProcedureData::FormSkipType, fw::Variable(*skip));
            } else {
                fw::Log::Warning("战斗流程: the back-to-menu parameter is not a form to skip to; ignored.");
            }
        }
        m_ProcedureOwner->ChangeState<ProcedureChangeSceneBattleToMenu>();
        break;
    // No mode is handed over here: the next OnEnter reads CurrentBattleMode from the data node
    // again.
    case UINotifyType::Rechallenge:
        m_ProcedureOwner->ChangeState<ProcedureChangeSceneMenuToBattle>();
        break;
    default:
        break;
    }
}

} // namespace game
