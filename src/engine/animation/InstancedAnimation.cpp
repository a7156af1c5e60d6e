#include "engine/animation/InstancedAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/MessageArgs.h"
#include "engine/World.h"
#include "engine/animation/AdvanceList.h"

namespace engine {

namespace {

// The largest number of cycles one advance fires events for (a long frame over a short clip).
constexpr int kMaxCyclesPerAdvance = 64;

float LastFrame(const AnimationInfo& clip) {
    return static_cast<float>(clip.totalFrame - 1);
}

// The frames of one cycle of a clip that starts again, 0 for a clip that stops on its last frame.
float CycleFrames(const AnimationInfo& clip) {
    switch (clip.wrapMode) {
    case AnimationWrapMode::Loop:
        return static_cast<float>(clip.totalFrame);
    case AnimationWrapMode::PingPong:
        return 2.f * LastFrame(clip);
    default:
        return 0.f;
    }
}

} // namespace

const AnimationInfo* ModelAnimationInfo::Find(std::string_view animName) const {
    const int32_t hash = AnimationNameHash(animName);
    auto it = std::lower_bound(animations.begin(), animations.end(), hash,
                               [](const AnimationInfo& info, int32_t h) { return info.animNameHash < h; });
    return it != animations.end() && it->animNameHash == hash ? &*it : nullptr;
}

void InstancedAnimation::SetPrefabName(std::string prefabName) {
    m_PrefabName = &SharedName(prefabName);
    m_Current = nullptr;
    m_Frame = 0.f;
    ++m_PlaySerial;
    m_Data.reset();
    m_Asked = false;
}

void InstancedAnimation::Play(std::string_view name) {
    m_Current = FindAnimationInfo(name);
    m_Frame = 0.f;
    ++m_PlaySerial;
    m_LastFade = 0.f;
}

void InstancedAnimation::CrossFade(std::string_view name, float seconds) {
    Play(name);
    m_LastFade = seconds;
}

void InstancedAnimation::Stop() {
    m_Current = nullptr;
    m_Frame = 0.f;
    ++m_PlaySerial;
}

float InstancedAnimation::CurrentFrame() const {
    if (m_Current != nullptr && m_Current->wrapMode == AnimationWrapMode::PingPong &&
        m_Frame > LastFrame(*m_Current))
        return 2.f * LastFrame(*m_Current) - m_Frame;
    return m_Frame;
}

void InstancedAnimation::FireEvents(const AnimationInfo& clip, float from, float to) {
    const bool pingPong = clip.wrapMode == AnimationWrapMode::PingPong;
    const float last = LastFrame(clip);
    for (const AnimationEvent& event : clip.eventList) {
        const float at = event.time * static_cast<float>(clip.fps);
        bool passed = at > from && at <= to;
        // On the way back a ping-pong clip passes the event at the mirrored frame of its cycle.
        if (!passed && pingPong && at < last) passed = 2.f * last - at > from && 2.f * last - at <= to;
        if (passed)
            GetGameObject().SendMessage(
                event.function,
                MessageArgs::Of(event.floatParameter, event.intParameter, event.stringParameter));
    }
}

void InstancedAnimation::Advance(float seconds) {
    const std::shared_ptr<const ModelAnimationInfo> data = m_Data; // keeps the clip through the events
    const AnimationInfo* clip = m_Current;
    if (clip == nullptr || m_Paused || clip->fps <= 0 || clip->totalFrame <= 0) return;
    const float step = seconds * static_cast<float>(clip->fps) * m_Speed;
    if (step <= 0.f) return;
    const float last = LastFrame(*clip);
    const float cycle = CycleFrames(*clip);
    float from = m_Frame;
    float to = from + step;
    const int serial = m_PlaySerial;
    if (cycle <= 0.f) {
        // A ping-pong clip of one frame stands still; a clip played out stays on its last frame.
        if (clip->wrapMode == AnimationWrapMode::PingPong || from >= last) return;
        // Reaching the last frame plays the clip out: the events up to its end fire.
        FireEvents(*clip, from, to >= last ? static_cast<float>(clip->totalFrame) : to);
        if (m_PlaySerial == serial) m_Frame = std::min(to, last);
        return;
    }
    // Events on the cycle's first frame fire when a cycle begins again.
    int cycles = 0;
    for (; to >= cycle && cycles < kMaxCyclesPerAdvance; ++cycles) {
        FireEvents(*clip, from, cycle);
        if (m_PlaySerial != serial) return; // an event started, stopped or changed the clip
        from = -1.f;
        to -= cycle;
    }
    if (to >= cycle) to = std::fmod(to, cycle);
    FireEvents(*clip, from, to);
    if (m_PlaySerial == serial) m_Frame = to;
}

void InstancedAnimation::OnCreate() {
    if (World* world = GetGameObject().GetWorld())
        AddToAdvanceList(
            world->GetEngine(), "InstancedAnimation.Advance", *this,
            [](Behaviour& b, float seconds) { static_cast<InstancedAnimation&>(b).Advance(seconds); });
}

const ModelAnimationInfo* InstancedAnimation::AnimData() {
    if (!m_Asked) {
        if (IInstancedAnimData* source = InstancedAnimationManager::Instance().AnimData()) {
            m_Asked = true;
            m_Data = source->GetAnimData(*m_PrefabName);
        }
    }
    return m_Data.get();
}

const AnimationInfo* InstancedAnimation::FindAnimationInfo(std::string_view animName) {
    const ModelAnimationInfo* data = AnimData();
    return data != nullptr ? data->Find(animName) : nullptr;
}

float InstancedAnimation::GetAnimationTime(std::string_view animName) {
    const AnimationInfo* info = FindAnimationInfo(animName);
    return info != nullptr ? info->Length() : 0.f;
}

void InstancedAnimation::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    auto it = fields.find("prefabName");
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_string()) throw std::runtime_error("'prefabName' must be a model name (text)");
    SetPrefabName(it->get<std::string>());
}

} // namespace engine
