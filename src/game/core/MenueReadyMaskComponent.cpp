/*
 * Runs the screen masks from the fixed step: OnPhysicsStep passes the fixed time to Step, which
 * advances the transition and then the static mask. Load stores paths and rates, and OnStart turns
 * the paths into images and a material, so Load has to come first. ShowMask and ShowStaticMask
 * merely set state and counters; the steps that follow do the dissolving, waiting, fading and
 * hiding. Requests for the waiting mask take another path, through WaitingMask to a loaded UI
 * form.
 */
#include "game/core/MenueReadyMaskComponent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIFormLogic.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/core/IWaitingMask.h"

namespace game {

namespace {

// A transition mask fainter than this is gone.
constexpr float GoneAlpha = 0.05f;

// An absent member gives an empty string, which OnStart takes as no authored object; a present one
// of another type, null included, throws.
std::string TextField(const nlohmann::json& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end()) return {};
    if (!it->is_string())
        throw std::runtime_error(std::string("member '") + name + "' must be a path (text)");
    return it->get<std::string>();
}

float NumberField(const nlohmann::json& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end()) return 0.f;
    if (!it->is_number()) throw std::runtime_error(std::string("member '") + name + "' must be a number");
    return it->get<float>();
}

} // namespace

MenueReadyMaskComponent::MenueReadyMaskComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("MenueReadyMaskComponent"));
}

void MenueReadyMaskComponent::Load(const nlohmann::json& fields) {
    // Fields that are not an object leave the paths empty and both rates at 0.
    if (!fields.is_object()) return;
    m_Mask1Path = TextField(fields, "transitionMask");
    m_Mask2Path = TextField(fields, "staticMask");
    m_LoadingPath = TextField(fields, "loading");
    m_Reduce = NumberField(fields, "reduce");
    m_AlphaReduce = NumberField(fields, "alphaReduce");
}

// Falls back to a new child image when the path is empty, leads nowhere, or leads to an object
// without an Image. Returns null when that child is needed but there is no world to create it in.
engine::ui::Image* MenueReadyMaskComponent::FindOrMakeImage(const std::string& path, const char* ownName) {
    if (!path.empty())
        if (engine::Transform* at = GetTransform().FindPath(path))
            if (auto* image = at->GetGameObject().GetComponent<engine::ui::Image>()) return image;
    engine::World* world = GetGameObject().GetWorld();
    if (world == nullptr) return nullptr;
    engine::GameObject& go = world->CreateObject(ownName, &GetTransform());
    auto& image = go.AddComponent<engine::ui::Image>();
    // A made image starts hidden, so it covers nothing until a mask is asked for.
    image.SetEnabled(false);
    return &image;
}

void MenueReadyMaskComponent::OnStart() {
    fw::FrameworkComponent::OnStart();
    m_Mask1 = FindOrMakeImage(m_Mask1Path, "TransitionMask");
    m_Mask2 = FindOrMakeImage(m_Mask2Path, "StaticMask");
    // Unlike the masks, the loading object gets no substitute; without one LoadingSwitch does
    // nothing.
    if (!m_LoadingPath.empty())
        if (engine::Transform* at = GetTransform().FindPath(m_LoadingPath)) m_Loading = &at->GetGameObject();
    if (engine::ui::Image* mask1 = m_Mask1.Get()) {
        // An authored material is kept. m_Mat shares the image's material, so setting the dissolve
        // amount on it changes what the image draws.
        if (!mask1->material) mask1->material = std::make_shared<engine::Material>(DissolveShader);
        m_Mat = mask1->material;
    }
    if (m_Mat) m_Mat->SetFloat(DissolveProperty, 1.f);
}

void MenueReadyMaskComponent::OnPhysicsStep() {
    Step(engine::Time::FixedDeltaTime());
}

void MenueReadyMaskComponent::ShowMask(float waitTime, std::function<void()> callBack) {
    if (m_IsInCutScene) return;
    m_IsInCutScene = true;
    m_HalfTone = 1.f;
    m_WaitTime = waitTime;
    if (engine::ui::Image* mask1 = m_Mask1.Get()) {
        mask1->SetEnabled(true);
        mask1->SetAlpha(1.f);
    }
    m_CallBack = std::move(callBack);
    m_IsCallBack = false;
    if (m_Mat) m_Mat->SetFloat(DissolveProperty, 1.f);
    m_IsBeginCuScene = true;
}

void MenueReadyMaskComponent::ShowStaticMask(float waitTime) {
    if (engine::ui::Image* mask2 = m_Mask2.Get()) mask2->SetEnabled(true);
    m_StaticWaitTime = waitTime;
}

void MenueReadyMaskComponent::ShowStaticMask(bool show) {
    // With false the time left is 0, so the next StepStaticMask disables the image.
    ShowStaticMask(show ? HoldSeconds : 0.f);
}

void MenueReadyMaskComponent::LoadingSwitch(bool on) {
    if (engine::GameObject* loading = m_Loading.Get()) loading->SetActive(on);
}

void MenueReadyMaskComponent::Step(float dt) {
    StepTransition(dt);
    StepStaticMask(dt);
}

// Runs in three phases: dissolve, wait, fade. With dt 0.25, a wait of 0.5 and both extra rates 0,
// step 4 brings the dissolve to 0 and starts the wait, step 5 uses up the wait, step 6 fades alpha
// to 0.75 and runs the callback, and step 9 reaches alpha 0 and ends the transition.
void MenueReadyMaskComponent::StepTransition(float dt) {
    engine::ui::Image* mask1 = m_Mask1.Get();
    if (!m_IsBeginCuScene || !m_Mat || mask1 == nullptr) return;
    if (m_HalfTone > 0.f) {
        // m_Reduce is added per step and not scaled by dt, so its effect depends on the fixed
        // step's length.
        m_HalfTone -= dt + m_Reduce;
        if (m_HalfTone < 0.f) m_HalfTone = 0.f;
    }
    m_Mat->SetFloat(DissolveProperty, m_HalfTone);
    if (m_HalfTone <= 0.f) {
        if (m_WaitTime > 0.f) {
            m_WaitTime -= dt;
            // Leaving here holds back both the fade and the callback while the wait runs.
            return;
        }
        mask1->SetAlpha(mask1->Alpha() - (dt + m_AlphaReduce));
        // The fade usually takes several steps; the flag keeps the callback to the first of them.
        if (!m_IsCallBack) {
            m_IsCallBack = true;
            // Taken out first, so that what it runs cannot pull the callback from under itself.
            std::function<void()> callBack = std::move(m_CallBack);
            m_CallBack = nullptr;
            if (callBack) callBack();
        }
    }
    if (mask1->Alpha() < GoneAlpha) {
        // Clearing these flags lets ShowMask accept a new transition.
        m_IsBeginCuScene = false;
        m_IsInCutScene = false;
        m_IsCallBack = false;
        m_Mat->SetFloat(DissolveProperty, 1.f);
        mask1->SetEnabled(false);
    }
}

void MenueReadyMaskComponent::StepStaticMask(float dt) {
    engine::ui::Image* mask2 = m_Mask2.Get();
    // The image's enabled state serves as the running flag, so a hidden mask's counter stands
    // still.
    if (mask2 == nullptr || !mask2->Enabled()) return;
    if (m_StaticWaitTime > 0.f) m_StaticWaitTime -= dt;
    if (m_StaticWaitTime <= 0.f) mask2->SetEnabled(false);
}

bool MenueReadyMaskComponent::IsTransitionShown() const {
    engine::ui::Image* mask1 = m_Mask1.Get();
    return mask1 != nullptr && mask1->Enabled();
}

bool MenueReadyMaskComponent::IsStaticMaskShown() const {
    engine::ui::Image* mask2 = m_Mask2.Get();
    return mask2 != nullptr && mask2->Enabled();
}

float MenueReadyMaskComponent::TransitionAlpha() const {
    engine::ui::Image* mask1 = m_Mask1.Get();
    return mask1 != nullptr ? mask1->Alpha() : 0.f;
}

IWaitingMask* MenueReadyMaskComponent::WaitingMask() {
    // The cached form is used while it still has its UIForm and is available; otherwise the loaded
    // forms are searched again and the first whose logic implements IWaitingMask is cached.
    if (auto* known = dynamic_cast<IWaitingMask*>(m_MaskForm.Get())) {
        fw::UIForm* form = m_MaskForm->GetUIForm();
        if (form != nullptr && m_MaskForm->Available()) return known;
    }
    m_MaskForm.Reset();
    fw::UIComponent* ui = GameEntry::UI();
    if (ui == nullptr) return nullptr;
    for (fw::UIForm* form : ui->GetAllLoadedUIForms()) {
        fw::UIFormLogic* logic = form != nullptr ? form->Logic() : nullptr;
        if (auto* mask = dynamic_cast<IWaitingMask*>(logic)) {
            m_MaskForm = logic;
            return mask;
        }
    }
    return nullptr;
}

void MenueReadyMaskComponent::ShowMask1(bool show, MaskType maskType) {
    if (IWaitingMask* mask = WaitingMask()) mask->MaskControlShow(show, maskType);
}

void MenueReadyMaskComponent::ShowMask1(bool show, float autoHideSeconds, MaskType maskType) {
    if (IWaitingMask* mask = WaitingMask()) mask->MaskControlShow(show, autoHideSeconds, maskType);
}

} // namespace game
