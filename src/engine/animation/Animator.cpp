/*
 * Plays one state per layer of a shared controller and sends the clip events that time passes.
 * Load or SetController supplies the controller, and OnCreate joins the engine's advance list,
 * whose handler calls Advance. For each layer Advance lets TakeTransition test the parameters,
 * then moves the clip time, fires events and stores the new time or enters the next state. Event
 * receivers may call back into the animator, so its state is looked up again afterwards. Edits to
 * clip events go to a private copy of the controller, made by OwnController.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/AdvanceList.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The largest number of loops one advance fires events for (a long frame over a short clip).
constexpr int kMaxLoopsPerAdvance = 64;

} // namespace

// A clone shares the controller and takes the parameters, set triggers included, since these live
// in m_Bools. What plays and m_OwnController are left out, so it starts in the default states.
Animator::Animator(const Animator& other)
    : Behaviour(other), m_Controller(other.m_Controller), m_ControllerPath(other.m_ControllerPath),
      m_Speed(other.m_Speed), m_Floats(other.m_Floats), m_Ints(other.m_Ints), m_Bools(other.m_Bools) {}

// Layers keep their state names and times; a state the new controller lacks has no clip, so its
// time stands still.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_OwnController.reset();
}

const std::vector<AnimationClipInfo>& Animator::Clips() const {
    static const std::vector<AnimationClipInfo> none;
    return m_Controller ? m_Controller->Clips() : none;
}

// Needs a controller. The copy's own two holders are m_OwnController and m_Controller. Advance is
// a third while events fire, so an edit by a receiver goes to a fresh copy and the event list
// being walked stays unchanged.
AnimatorController& Animator::OwnController() {
    // Copied again when another animator (a clone of this one) shares the copy.
    if (!m_OwnController || m_OwnController != m_Controller || m_OwnController.use_count() > 2) {
        m_OwnController = m_Controller->Copy();
        m_Controller = m_OwnController;
    }
    return *m_OwnController;
}

bool Animator::AddClipEvent(std::string_view clipName, const AnimationClipEvent& event) {
    // Tested first so that a missing clip costs no copy of the controller.
    if (!m_Controller || m_Controller->FindClip(clipName) == nullptr) return false;
    for (AnimationClipInfo& clip : OwnController().EditableClips()) {
        if (clip.name != clipName) continue;
        for (const AnimationClipEvent& had : clip.events)
            if (had.function == event.function && std::fabs(had.time - event.time) < 0.00001f &&
                had.intValue == event.intValue && had.floatValue == event.floatValue &&
                had.stringValue == event.stringValue)
                return false;
        clip.events.push_back(event);
        return true;
    }
    return false;
}

void Animator::ClearClipEvents() {
    if (!m_Controller) return;
    for (AnimationClipInfo& clip : OwnController().EditableClips())
        clip.events.clear();
}

void Animator::SetFloat(std::string_view name, float value) {
    m_Floats[std::string(name)] = value;
    // Drops the speed left by earlier damping, which the next damped step would otherwise carry
    // on.
    m_FloatVelocities[std::string(name)] = 0.f;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (dampTime <= 0.f) {
        SetFloat(name, value);
        return;
    }
    float& current = m_Floats[std::string(name)];
    float& velocity = m_FloatVelocities[std::string(name)];
    current = Mathf::SmoothDamp(current, value, velocity, dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0.f : it->second;
}

int Animator::GetInt(std::string_view name) const {
    auto it = m_Ints.find(name);
    return it == m_Ints.end() ? 0 : it->second;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = m_Bools.find(name);
    return it != m_Bools.end() && it->second;
}

const AnimatorStateInfo* Animator::FindState(int layer, std::string_view state) const {
    if (!m_Controller || layer < 0 || static_cast<size_t>(layer) >= m_Controller->Layers().size())
        return nullptr;
    for (const AnimatorStateInfo& info : m_Controller->Layers()[static_cast<size_t>(layer)].states)
        if (info.name == state) return &info;
    return nullptr;
}

const AnimationClipInfo* Animator::ClipOf(int layer, std::string_view state) const {
    const AnimatorStateInfo* info = FindState(layer, state);
    return info != nullptr ? m_Controller->FindClip(info->clip) : nullptr;
}

// The reference survives new layers, as std::map does not move its entries, but not ResetStates.
Animator::LayerPlay& Animator::PlayOn(int layer) {
    auto it = m_Playing.find(layer);
    if (it != m_Playing.end()) return it->second;
    std::string state = CurrentState(layer); // the default state, before the layer has an entry
    LayerPlay& play = m_Playing[layer];
    play.state = std::move(state);
    return play;
}

// An unknown state is recorded too and plays without a clip. Only the lower end is clamped: 1.5 on
// a 2 s clip starts at 3 s.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    LayerPlay& play = m_Playing[layer];
    play.state = std::string(state);
    const AnimationClipInfo* clip = ClipOf(layer, state);
    play.time = clip != nullptr ? std::max(0.f, normalizedTime) * clip->length : 0.f;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    m_CrossFadeState = std::string(state);
    m_CrossFadeDuration = seconds;
    Play(state, layer, 0.f);
}

std::string Animator::CurrentState(int layer) const {
    auto it = m_Playing.find(layer);
    if (it != m_Playing.end()) return it->second.state;
    if (m_Controller && layer >= 0 && static_cast<size_t>(layer) < m_Controller->Layers().size())
        return m_Controller->Layers()[static_cast<size_t>(layer)].defaultState;
    return {};
}

AnimatorPlayingState Animator::CurrentStateInfo(int layer) const {
    AnimatorPlayingState info;
    info.name = CurrentState(layer);
    auto it = m_Playing.find(layer);
    const AnimationClipInfo* clip = ClipOf(layer, info.name);
    if (clip != nullptr && clip->length > 0.f) {
        info.length = clip->length;
        info.normalizedTime = (it != m_Playing.end() ? it->second.time : 0.f) / clip->length;
    }
    return info;
}

void Animator::FireEvents(const AnimationClipInfo& clip, float from, float to) {
    for (const AnimationClipEvent& event : clip.events) {
        // Open at from, so an event at the stored time is not sent twice; with from 0, one at time
        // 0 is not sent.
        if (event.time > from && event.time <= to)
            GetGameObject().SendMessage(event.function,
                                        MessageArgs::Of(event.floatValue, event.intValue, event.stringValue));
    }
}

// Compares as doubles with true as 1, so a set trigger meets both == true and > 0. A value that is
// neither boolean nor number, or an unknown operator, gives false.
bool Animator::Holds(const AnimatorCondition& condition) const {
    const AnimatorParameter* parameter = nullptr;
    for (const AnimatorParameter& p : m_Controller->Parameters())
        if (p.name == condition.parameter) {
            parameter = &p;
            break;
        }
    if (parameter == nullptr) return false;
    const nlohmann::json& value = *condition.value;
    double wanted = 0.0;
    if (value.is_boolean())
        wanted = value.get<bool>() ? 1.0 : 0.0;
    else if (value.is_number())
        wanted = value.get<double>();
    else
        return false;
    double current = 0.0;
    switch (parameter->type) {
    case AnimatorParameterType::Float:
        current = GetFloat(parameter->name);
        break;
    case AnimatorParameterType::Int:
        current = GetInt(parameter->name);
        break;
    case AnimatorParameterType::Bool:
        current = GetBool(parameter->name) ? 1.0 : 0.0;
        break;
    case AnimatorParameterType::Trigger:
        current = GetTrigger(parameter->name) ? 1.0 : 0.0;
        break;
    }
    if (condition.op == "==") return current == wanted;
    if (condition.op == "!=") return current != wanted;
    if (condition.op == ">") return current > wanted;
    if (condition.op == "<") return current < wanted;
    return false;
}

void Animator::TakeTransition(int layer) {
    if (!m_Controller || layer < 0 || static_cast<size_t>(layer) >= m_Controller->Layers().size()) return;
    const AnimatorLayerInfo& info = m_Controller->Layers()[static_cast<size_t>(layer)];
    const std::string playing = PlayOn(layer).state;
    for (const AnimatorStateInfo& state : info.states) {
        // Skipping the playing state keeps one whose conditions stay true from restarting at every
        // advance.
        if (state.when.empty() || state.name == playing) continue;
        if (!std::all_of(state.when.begin(), state.when.end(),
                         [this](const AnimatorCondition& c) { return Holds(c); }))
            continue;
        // Layers advance in order, so a trigger used up here is already off when a later layer
        // looks. States passed over leave their triggers set.
        for (const AnimatorCondition& c : state.when)
            for (const AnimatorParameter& p : m_Controller->Parameters())
                if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) ResetTrigger(p.name);
        Play(state.name, layer, 0.f);
        return;
    }
}

void Animator::Advance(float seconds) {
    const std::shared_ptr<const AnimatorController> controller = m_Controller; // kept through the events
    const float step = seconds * m_Speed;
    // At a step of 0 or less no transition is tried either, so triggers stay set.
    if (!controller || step <= 0.f) return;
    const int layers = static_cast<int>(controller->Layers().size());
    for (int layer = 0; layer < layers; ++layer) {
        TakeTransition(layer);
        LayerPlay& play = PlayOn(layer);
        const std::string state = play.state;
        const AnimationClipInfo* clip = ClipOf(layer, state);
        if (clip == nullptr || clip->length <= 0.f) continue;
        const float length = clip->length;
        float from = play.time;
        float to = from + step;
        // With a 1 s clip at 0.9 and a step of 0.3, to is 1.2: events in (0.9, 1] fire, then from
        // is -1 and to 0.2, so events from 0 through 0.2 fire and 0.2 is stored.
        if (clip->loop) {
            // Events at the clip's start fire when a loop begins again.
            for (int loops = 0; to > length && loops < kMaxLoopsPerAdvance; ++loops) {
                FireEvents(*clip, from, length);
                from = -1.f;
                to -= length;
            }
            // Matters only at the loop cap: a 0.01 s clip stepped by 1 s has about 0.36 s left
            // after 64 loops, which is cut to 0.01.
            to = std::min(to, length);
            FireEvents(*clip, from, to);
            if (m_Controller == controller && PlayOn(layer).state == state) PlayOn(layer).time = to;
            continue;
        }
        // A clip held at its end has from equal to length, so this range is empty and its last
        // events do not fire again.
        FireEvents(*clip, from, std::min(to, length));
        if (m_Controller != controller || PlayOn(layer).state != state) continue; // an event changed it
        LayerPlay& now = PlayOn(layer);
        if (to < length) {
            now.time = to;
            continue;
        }
        const AnimatorStateInfo* info = FindState(layer, state);
        if (info != nullptr && !info->next.empty() && FindState(layer, info->next) != nullptr) {
            // The overshoot is dropped: 0.9 plus 0.3 on a 1 s clip enters the next state at 0, not
            // at 0.2.
            now.state = info->next;
            now.time = 0.f;
        } else {
            now.time = length;
        }
    }
}

// No matching removal is needed, as the list's handle turns null on destruction. The cast relies
// on every member under this name being an Animator.
void Animator::OnCreate() {
    if (World* world = GetGameObject().GetWorld())
        AddToAdvanceList(world->GetEngine(), "Animator.Advance", *this,
                         [](Behaviour& b, float seconds) { static_cast<Animator&>(b).Advance(seconds); });
}

// A missing or null controller field keeps the current one. An inline controller is dumped to text
// for Parse and leaves m_ControllerPath as it was.
void Animator::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    auto it = fields.find("controller");
    if (it == fields.end() || it->is_null()) return;
    if (it->is_object()) {
        m_Controller = AnimatorController::Parse(it->dump(), "inline controller");
        return;
    }
    if (!it->is_string()) throw std::runtime_error("'controller' must be an asset path or a controller");
    m_ControllerPath = it->get<std::string>();
    World* world = GetGameObject().GetWorld();
    if (!world) throw std::runtime_error("'controller' cannot be loaded without a world");
    m_Controller = AnimatorController::Load(world->GetEngine().Assets(), m_ControllerPath);
}

} // namespace engine
