/*
 * Hosts two UI effects in graph wrappers and tracks when the second has answered. OnInit requests
 * both, but only the edge effect gets a callback, which collects the scroll controls, stops them
 * and sets LoadComplete. SetScroll works on that collected list, so before the callback it changes
 * nothing.
 */
#include "game/ui/BackplaneForm.h"

#include "engine/GameObject.h"
#include "game/core/GameEntry.h"
#include "game/core/UIEffectComponent.h"
#include "game/ui/ScrollEdgeControl.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/GoWrapper.h"

namespace game {

BackplaneForm::~BackplaneForm() {
    *m_Alive = false;
}

void BackplaneForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    LoadComplete = false;
    if (UI == nullptr) return;
    UIEffectComponent* effects = GameEntry::UIEffect();
    // Centred on the screen: the effects' origin is the graphs' top left, the world's y points up.
    const engine::Vector3 centre(UI->Width() * 0.5f, -UI->Height() * 0.5f, 0.f);
    // The edge callback may run after the form is gone. Destroying the form releases its flag, so
    // the weak pointer expires and the callback leaves this untouched.
    std::weak_ptr<bool> alive = m_Alive;
    if (auto* back = dynamic_cast<uikit::GGraph*>(UI->Child("bg2"))) {
        auto holder = std::make_shared<uikit::GoWrapper>();
        back->SetNativeObject(holder);
        if (effects != nullptr) effects->ShowUIEffect(BackEffectId, holder, centre, nullptr);
    }
    auto* edge = dynamic_cast<uikit::GGraph*>(UI->Child("bg3"));
    // Without a graph or effect component no callback will come, so completion is reported here.
    if (edge == nullptr || effects == nullptr) {
        LoadComplete = true;
        return;
    }
    auto holder = std::make_shared<uikit::GoWrapper>();
    edge->SetNativeObject(holder);
    effects->ShowUIEffect(EdgeEffectId, holder, centre, [this, alive](engine::GameObject* effect) {
        if (!alive.expired()) OnEdgeEffectLoaded(effect);
    });
}

void BackplaneForm::OnEdgeEffectLoaded(engine::GameObject* effect) {
    if (effect != nullptr) {
        m_ScrollEdges.clear();
        for (ScrollEdgeControl* edge : effect->FindAllInChildren<ScrollEdgeControl>(true))
            m_ScrollEdges.emplace_back(edge);
        SetScroll(false);
    }
    LoadComplete = true;
}

void BackplaneForm::SetScroll(bool on) {
    // Controls whose reference no longer resolves are skipped.
    for (const engine::Ref<ScrollEdgeControl>& edge : m_ScrollEdges)
        if (ScrollEdgeControl* alive = edge.Get()) alive->isScroll = on;
}

} // namespace game
