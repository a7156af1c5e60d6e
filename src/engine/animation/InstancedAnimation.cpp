#include "engine/animation/InstancedAnimation.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/InstancedAnimationManager.h"

namespace engine {

const AnimationInfo* ModelAnimationInfo::Find(std::string_view animName) const {
    const int32_t hash = AnimationNameHash(animName);
    auto it = std::lower_bound(animations.begin(), animations.end(), hash,
                               [](const AnimationInfo& info, int32_t h) { return info.animNameHash < h; });
    return it != animations.end() && it->animNameHash == hash ? &*it : nullptr;
}

void InstancedAnimation::SetPrefabName(std::string prefabName) {
    m_PrefabName = std::move(prefabName);
    m_Current = nullptr;
    m_Frame = 0.f;
    m_Data.reset();
    m_Asked = false;
}

void InstancedAnimation::Play(std::string_view name) {
    m_Current = FindAnimationInfo(name);
    m_Frame = 0.f;
    m_LastFade = 0.f;
}

void InstancedAnimation::CrossFade(std::string_view name, float seconds) {
    Play(name);
    m_LastFade = seconds;
}

void InstancedAnimation::Stop() {
    m_Current = nullptr;
    m_Frame = 0.f;
}

const ModelAnimationInfo* InstancedAnimation::AnimData() {
    if (!m_Asked) {
        if (IInstancedAnimData* source = InstancedAnimationManager::Instance().AnimData()) {
            m_Asked = true;
            m_Data = source->GetAnimData(m_PrefabName);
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
