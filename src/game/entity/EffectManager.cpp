/*
 * Battle effects go in as a data object and come back as an entity id, while the manager keeps
 * handles to ring-buff effects only. The overloads that take an effect id fill an object from the
 * data pool and hand it to the shared overload, which filters by asset name, tries a replay and
 * otherwise starts a show. That show completes later, and OnShowEntitySuccess then files a
 * ring-buff instance under its TypeId, where the next replay looks for it. Replays therefore
 * depend on Init having subscribed the handler.
 */
#include "game/entity/EffectManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "framework/EntityComponent.h"
#include "framework/EventHandler.h"
#include "framework/events/EntityShownEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entity/BattleEntityDataPoolManager.h"

namespace game {

namespace {

constexpr std::string_view BloodSuffix = "_blood";

// The ignore switches of the test component (both off in normal play).
const LaunchSettings::TestSwitches* Switches() {
    return GameEntry::TestSwitches();
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test has to come first because the subtraction is unsigned: a 3-character name
    // against the 6 of "_blood" would wrap to a huge offset and substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

EffectManager::EffectManager() : _ignoreBodyList{"Blood001_blood", "Duanbi001_blood"} {}

void EffectManager::Init() {
    // Forgets the handles without hiding their effects; hiding is left to Clear.
    m_RingBuffEffectDict.Clear();
    // Subscribed here rather than once at construction, so the handler is back after a restart made a new
    // event component.
    SubscribeGameEvent(fw::EntityShownEvent::EventId(),
                       fw::EventHandler::Of(this, &EffectManager::OnShowEntitySuccess));
}

void EffectManager::Clear() {
    // Handles that resolve to null are passed over, and so is id 0, which GenerateSerialId does
    // not hand out since it counts down from -1. Effects that are not ring-buff are not in the
    // table and stay as they are.
    for (auto& [effectId, instances] : m_RingBuffEffectDict)
        for (const auto& handle : instances)
            if (GameEffect* effect = handle.Get(); effect != nullptr && effect->Id() != 0)
                EntityExtension::HideGameEntity(effect->Id());
    m_RingBuffEffectDict.Clear();
}

int EffectManager::AddGameEffect(int effectId, float lifeTime, const engine::Vector3& position, float scale,
                                 bool isFadeOut, float fadeOutTime) {
    std::shared_ptr<GameEffectData> data =
        BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    data->Position = position;
    data->Scale = engine::Vector3{1.f, 1.f, 1.f} * scale;
    data->LifeTime = lifeTime;
    data->IsFadeOut = isFadeOut;
    data->FadeOutTime = fadeOutTime;
    return AddGameEffect(data);
}

int EffectManager::AddGameEffect(int effectId, float lifeTime, const engine::Vector3& position,
                                 const engine::Vector3& scale, GameEntity* parentEntity,
                                 engine::Transform* parentTransform, bool isResetPositionAndRotation,
                                 float residualTime) {
    // A transform given by the caller wins over the parent's own one; with neither parent nor
    // transform, both stay null.
    if (parentEntity != nullptr && parentTransform == nullptr)
        parentTransform = &parentEntity->CachedTransform();
    std::shared_ptr<GameEffectData> data =
        BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    data->Name = "Effect_" + std::to_string(effectId);
    data->LifeTime = lifeTime;
    data->Position = position;
    data->Scale = scale;
    data->ParentEntity = fw::EntityHandle<GameEntity>(parentEntity);
    data->ParentTransform = parentTransform;
    data->IsResetPositionAndRotation = isResetPositionAndRotation;
    data->ResetPosition = engine::Vector3{};
    data->ResidualTime = residualTime;
    return AddGameEffect(data);
}

// Takes only position and rotation from the new data; this code leaves the instance's scale and
// lifetime alone.
bool EffectManager::ReplayRingBuff(const GameEffectData& data) {
    GameEffect* effect = FindCanUseRingBuffGameEffect(data);
    if (effect == nullptr) return false;
    effect->CachedTransform().SetPosition(data.Position);
    effect->CachedTransform().SetRotation(data.Rotation);
    if (auto* particles = effect->GetGameObject().GetComponent<engine::ParticleSystem>()) {
        particles->Stop(true, true);
        particles->Play(true);
    }
    return true;
}

bool EffectManager::RemoveGameEffect(int entityId) {
    return EntityExtension::HideGameEntity(entityId);
}

GameEffect* EffectManager::GetGameEffect(int entityId) const {
    fw::EntityComponent* entities = GameEntry::Entity();
    fw::Entity* entity = entities != nullptr ? entities->GetEntity(entityId) : nullptr;
    // The cast also accepts classes derived from GameEffect, such as EffectSkillRay; an entity
    // with other logic gives null.
    return entity != nullptr ? dynamic_cast<GameEffect*>(entity->Logic()) : nullptr;
}

bool EffectManager::IsMatchIgnoreBodyList(std::string_view assetName) const {
    return std::any_of(_ignoreBodyList.begin(), _ignoreBodyList.end(), [&](const std::string& entry) {
        // Matches anywhere in the name, so "Fx_Blood001_blood_2" counts as a body effect too.
        return assetName.find(entry) != std::string_view::npos;
    });
}

bool EffectManager::IsIgnoreEffect(std::string_view assetName) const {
    const LaunchSettings::TestSwitches* switches = Switches();
    if (switches == nullptr) return false;
    const bool body = IsMatchIgnoreBodyList(assetName);
    if (switches->IsIgnoreBodyEffect && body) return true;
    // Body effects also end in "_blood", so they are excluded here and answer to their own switch
    // alone. With only the blood switch on, "Hit_blood" is dropped and "Blood001_blood" is still
    // shown.
    return switches->IsIgnoreBloodEffect && EndsWith(assetName, BloodSuffix) && !body;
}

GameEffect* EffectManager::FindCanUseRingBuffGameEffect(const GameEffectData& data) const {
    const auto* instances = m_RingBuffEffectDict.Find(data.TypeId);
    if (instances == nullptr) return nullptr;
    // The scan starts at the front each time, so among several usable instances the one filed
    // first is picked again, even while it is still playing.
    for (const auto& handle : *instances) {
        GameEffect* effect = handle.Get();
        if (effect != nullptr && effect->GetGameObject().GetComponent<engine::ParticleSystem>() != nullptr)
            return effect;
    }
    return nullptr;
}

int EffectManager::RingBuffInstanceCount(int effectId) const {
    const auto* instances = m_RingBuffEffectDict.Find(effectId);
    // Counts the stored handles without asking whether they still resolve to an effect.
    return instances != nullptr ? static_cast<int>(instances->size()) : 0;
}

void EffectManager::OnShowEntitySuccess(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& shown = static_cast<const fw::EntityShownEvent&>(e);
    // The null test must precede typeid, which throws on a dereferenced null pointer. The
    // comparison is exact, so derived effect classes are neither filed nor played here;
    // EffectSkillRay, for one, plays its particles in its own OnShow.
    if (shown.Logic == nullptr || typeid(*shown.Logic) != typeid(GameEffect)) return;
    auto* effect = static_cast<GameEffect*>(shown.Logic);
    if (!effect->Available()) return; // hidden again before the news arrived
    const std::shared_ptr<GameEffectData>& data = effect->EffectData();
    // An instance becomes reusable only from here on: two requests for the same id made before the
    // first show completes both start a show, and both instances are filed.
    if (data && data->IsRingBuff) m_RingBuffEffectDict[data->TypeId].emplace_back(effect);
    if (auto* particles = effect->GetGameObject().GetComponent<engine::ParticleSystem>()) particles->Play();
}

} // namespace game
