/*
 * Takes a snapshot of the battle's outcome on each open and turns the two buttons into
 * notifications. OnInit wires the clicks once the base has bound UI, OnOpen refills the data, and
 * each click closes the form and then fires its UINotifyEventArgs.
 */
#include "game/ui/FinishForm.h"

#include "engine/core/EnumTraits.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/IBattleRoleGroup.h"
#include "game/core/GameEventFire.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"

namespace game {

void FinishForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    // A child that is missing or is not a button gives null and is left unwired.
    if (auto* button = dynamic_cast<uikit::Button*>(UI->Child(ContinueButton)))
        button->SetClick([this] { OnContinueClick(); });
    if (auto* button = dynamic_cast<uikit::Button*>(UI->Child(ChallengeAgainButton)))
        button->SetClick([this] { OnChallengeAgainClick(); });
}

void FinishForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    const auto* data = std::any_cast<FinishFormData>(&userData);
    // User data of another type, or none, resets to a default record with the result NONE, so
    // nothing remains from an earlier open.
    m_Data = data != nullptr ? *data : FinishFormData{};
    const BattleManager& battle = BattleManager::Instance();
    IBattleRoleGroup* group = battle.BattleRoleGroup();
    m_ReviveTimes = group != nullptr ? group->GetReviveTimes() : std::vector<std::string>{};
    // Cleared because the same form object can be opened again and would otherwise add to the old
    // ids.
    m_SkillIds.clear();
    for (const auto& skill : battle.GetRoleCurrentSkill(false))
        m_SkillIds.push_back(skill.SkillId);
    fw::Log::Info(fw::Text::Format("Finish form: {0} on stage {1}, {2} revives, {3} skills.",
                                   engine::EnumName(m_Data.Result), m_Data.Stage.StageId,
                                   m_ReviveTimes.size(), m_SkillIds.size()));
}

void FinishForm::OnContinueClick() {
    Close();
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::BackToMenu, {}));
}

void FinishForm::OnChallengeAgainClick() {
    Close();
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::Rechallenge, {}));
}

} // namespace game
