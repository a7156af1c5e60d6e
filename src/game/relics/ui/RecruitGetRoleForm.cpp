/*
 * Reveals a list of heroes one after another, driven by a few flags that OnOpen resets. OnInit
 * requests the effects, OnOpen takes over the heroes and hides the form, and OnUpdate starts the
 * reveal once m_Complete has reached its target. From then on taps go through OnNext to ShowRole
 * until the list is used up, and EndReveal closes the form. m_Complete belongs to the form and not
 * to one opening: it is not reset in OnOpen, so a form whose effects are loaded starts on its next
 * update.
 */
#include "game/relics/ui/RecruitGetRoleForm.h"

#include <string>
#include <utility>

#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/UIEffectComponent.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ModelLoader.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

constexpr int EffectBack = 10008;
constexpr int EffectFront0 = 10039;
constexpr int EffectFront1 = 10038;
// The count m_Complete has to reach; it must equal the number of entries in the effect loop of
// OnInit, or the reveal would start early or not at all.
constexpr int RevealEffects = 2;
constexpr int GuideHeroGained = 11005;

} // namespace

void RecruitGetRoleForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    UIEffectComponent* effects = GameEntry::UIEffect();
    auto graph = [this](const char* name) { return dynamic_cast<uikit::GGraph*>(UI->FindChild(name)); };
    if (effects != nullptr) {
        if (uikit::GGraph* g = graph("effect")) effects->ShowUIEffect(EffectBack, *g, nullptr);
        // A reveal effect that fails to load still counts, so that the reveal never waits for ever.
        for (const auto& [name, id] :
             {std::pair{"effect0", EffectFront0}, std::pair{"effect1", EffectFront1}}) {
            if (uikit::GGraph* g = graph(name)) {
                effects->ShowUIEffect(id, *g, [this](engine::GameObject*) { ++m_Complete; });
            } else {
                // No load callback will come for a graph that isn't there, so it is counted here;
                // otherwise OnUpdate would wait on a count that stays too low.
                ++m_Complete;
            }
        }
    } else {
        m_Complete = RevealEffects;
    }
    m_Role = At<uikit::ModelLoader>(UI, "role");
    // The hero's model plays on while the game's time stands still.
    if (m_Role != nullptr) m_Role->SetIgnoreTimeScale(true);
    SetText(UI, "tips", LocalizedText("text_recruit_3_info_continue"));
    if (uikit::GObject* block = UI->FindChild("BlockTouch")) block->SetClick([this] { OnNext(); });
    if (uikit::GObject* skip = UI->FindChild("btnSkip")) {
        SetText(skip, "tips", LocalizedText("text_recruit_3_btn_skip"));
        skip->SetClick([this] { OnSkip(); });
    }
}

void RecruitGetRoleForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // The reset comes before the preload check, so a preloaded form holds no heroes and isn't
    // waiting, and OnUpdate passes it by.
    m_VORoleInfos.clear();
    m_CallBack = nullptr;
    m_Index = 0;
    m_IsClose1 = false;
    m_Showing = false;
    m_Waiting = false;
    if (IsPreLoadUI) return;
    PlayFormSound(SoundOpen);
    // Given a pointer, any_cast returns null on another type instead of throwing, so the two kinds
    // of data can be tried in turn. If neither fits, the list stays empty and the first tap ends
    // the reveal.
    if (const auto* data = std::any_cast<RecruitGetRoleFormData>(&userData)) {
        m_VORoleInfos = data->VORoleInfos;
        m_CallBack = data->CallBack;
    } else if (const auto* request = std::any_cast<CommonUtilityUI::HeroRevealRequest>(&userData)) {
        for (const int roleId : request->RoleIds)
            m_VORoleInfos.emplace_back(roleId);
        m_CallBack = request->CallBack;
    }
    if (UI != nullptr) UI->SetVisible(false);
    m_Waiting = true;
}

void RecruitGetRoleForm::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    if (!m_Waiting || m_Complete < RevealEffects) return;
    // Cleared first, so the start below runs once per opening although OnUpdate keeps being
    // called.
    m_Waiting = false;
    if (UI != nullptr) UI->SetVisible(true);
    if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->ShowStaticMask(false);
    m_Showing = true;
    PlayOpenAnim();
    ShowRole();
}

void RecruitGetRoleForm::PlayOpenAnim() {
    if (UI != nullptr && UI->TransitionCount() > 0) UI->TransitionAt(0)->Play();
}

void RecruitGetRoleForm::ShowRole() {
    // Also covers an empty list, where index 0 is already past the end.
    if (UI == nullptr || m_Index >= static_cast<int>(m_VORoleInfos.size())) return;
    fw::Log::Info("Index = {0}", m_Index);
    const VONewRoleInfo& role = m_VORoleInfos[static_cast<size_t>(m_Index)];
    // Without a spine address one is built from the id with the character "1" appended, not added:
    // id 12 gives "spine_role_121".
    if (m_Role != nullptr) {
        // A hero without a model is named by its model's item, so the loader's warning says which.
        m_Role->SetUrl(!role.RoleSpine.empty() ? role.RoleSpine
                                               : std::string("ui://") + VONewRoleInfo::SpinePackage +
                                                     "/spine_role_" + std::to_string(role.RoleId) + "1");
    }
    childviews::SetPage(UI, role.IsNewGain ? 0 : 1, "isNew");
    SetText(UI, "roleName.name", role.RoleName);
    childviews::SetUrl(UI, "roleName.locationImg",
                       "ui://CommonRes/c_icon_sx_" + std::to_string(role.RoleProfession));
    SetText(UI, "roleName.location", role.LocationCareer);
    childviews::SetPage(At<uikit::GComponent>(UI, "star"), role.RoleStar);
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->GuideEvent(GuideHeroGained, "1", "Hero_获得新英雄_" + role.RoleName);
    // While a hero is on screen m_Index already names the next one. With two heroes the first tap
    // sees 1 < 2 and shows the second, and the next tap sees 2 and ends the reveal.
    ++m_Index;
}

void RecruitGetRoleForm::OnNext() {
    // Taps count neither before the effects are ready nor after the end has begun.
    if (!m_Showing || m_IsClose1) return;
    if (m_Index < static_cast<int>(m_VORoleInfos.size())) {
        PlayOpenAnim();
        ShowRole();
        return;
    }
    EndReveal();
}

void RecruitGetRoleForm::OnSkip() {
    PlayFormSound(SoundSkip);
    EndReveal();
}

void RecruitGetRoleForm::EndReveal() {
    if (m_IsClose1) return;
    // Flag and callback are settled before anything is called, so a callback that closes the form
    // itself, and the OnClose that follows Close, find nothing left to run.
    m_IsClose1 = true;
    std::function<void()> callBack = std::move(m_CallBack);
    // A moved-from std::function has an unspecified value, so the member is emptied explicitly.
    m_CallBack = nullptr;
    if (callBack) callBack();
    Close();
}

void RecruitGetRoleForm::OnClose(bool isShutdown, const std::any& userData) {
    // Closed from outside the reveal: what follows the reveal still comes, once.
    std::function<void()> callBack = std::move(m_CallBack);
    m_CallBack = nullptr;
    m_IsClose1 = true;
    m_Showing = false;
    m_Waiting = false;
    FGuiForm::OnClose(isShutdown, userData);
    // Runs after the base class has closed the form, from a local that no longer depends on the
    // members.
    if (callBack && !isShutdown) callBack();
}

} // namespace game
