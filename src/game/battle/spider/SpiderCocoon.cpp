/*
 * Frees a captured hero by time spent in a trigger sphere. Showing a cocoon clears its timer,
 * announces its place by event and starts loading the hero model; physics stays then add frame
 * time until the configured duration is reached, and a routine swaps the bound model for a real
 * hero and hides the cocoon. The display keeps no rules of its own: the cocoon pushes the progress
 * into it. The info manager never touches a cocoon and learns of them through the create and
 * remove events alone, so both must be fired for its map to stay right.
 */
#include "game/battle/spider/SpiderCocoon.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/text/Text.h"
#include "game/battle/events/BattleRoleCreateRequestEventArgs.h"
#include "game/battle/spider/BattleSpiderEvents.h"
#include "game/core/AssetUtility.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ResourceExtension.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/entity/EffectManager.h"

namespace game {

// ---------------------------------------------------------------- the display

void UISpiderCocoon::FindParts() {
    // The parts are looked for once they are all there: a prefab's children may come after its components.
    if (m_Found) return;
    // Set before the search, so the search runs once whatever it finds. A part the model lacks
    // leaves its reference null from then on, which is why the methods below test each reference
    // before use.
    m_Found = true;
    engine::Transform& root = GetGameObject().GetTransform();
    auto find = [&](const char* name) { return CustomExtension::FindChildByName(&root, name); };
    engine::Transform* node = find(ProgressNodeName);
    // The ring and the bubble are kept as objects because they are switched on and off; the marker
    // and the info node are only turned, so their transforms are enough.
    m_ProgressNode = node != nullptr ? &node->GetGameObject() : nullptr;
    m_LightSpot = find(LightSpotName);
    engine::Transform* info = find(InfoContainerName);
    m_InfoContainer = info != nullptr ? &info->GetGameObject() : nullptr;
    m_Info = find(InfoName);
}

void UISpiderCocoon::OnStart() {
    FindParts();
    if (engine::GameObject* bubble = m_InfoContainer.Get())
        bubble->GetTransform().SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
    // The line is picked by number, so a draw of 2 gives text_battle_title_rescue_dialogue_2.
    // Without a localization component the key itself becomes the text.
    const std::string key = TextKeyPrefix + std::to_string(CommonUtility::GetMathRandomLR(1, 3));
    fw::LocalizationComponent* localization = GameEntry::Localization();
    m_InfoText = localization != nullptr ? localization->GetString(key) : key;
    m_PulseTime = 0.f;
}

void UISpiderCocoon::OnLateUpdate() {
    FindParts();
    // The bubble breathes between 1 and 0.8, half a second each way.
    m_PulseTime += engine::Time::DeltaTime();
    if (engine::GameObject* bubble = m_InfoContainer.Get()) {
        // The phase is the fraction of the current second, and t rises to 1 at its middle and
        // falls again. At 2.25 seconds the phase is 0.25, t is 0.5 and the scale 0.9; at 2.5
        // seconds t is 1 and the scale 0.8.
        const float phase = std::fmod(m_PulseTime, 1.f);
        const float t = phase < 0.5f ? phase / 0.5f : (1.f - phase) / 0.5f;
        const float scale = 1.f - 0.2f * t;
        bubble->GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
    }
    // The ring and the bubble face the way the camera looks.
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the parts keep their last direction; the pulse above has already been
    // applied.
    if (camera == nullptr) return;
    const engine::Vector3 forward = camera->GetGameObject().GetTransform().Forward();
    // Both take the camera's own forward, not the direction towards the camera, so they stay
    // parallel to the view plane wherever the cocoon stands on the screen.
    if (engine::GameObject* node = m_ProgressNode.Get()) node->GetTransform().SetForward(forward);
    if (engine::Transform* info = m_Info.Get()) info->SetForward(forward);
}

void UISpiderCocoon::Reset() {
    FindParts();
    m_Fill = 0.f;
    if (engine::GameObject* node = m_ProgressNode.Get()) node->SetActive(false);
    // The same angle UpdateProgress gives for a ratio of 0, so the marker does not jump when the
    // first progress arrives.
    m_LightSpotAngle = 90.f;
    if (engine::Transform* spot = m_LightSpot.Get()) spot->SetLocalEulerAngles({0.f, 0.f, m_LightSpotAngle});
}

void UISpiderCocoon::HideInfo() {
    FindParts();
    if (engine::GameObject* bubble = m_InfoContainer.Get()) bubble->SetActive(false);
}

void UISpiderCocoon::HideProgressNode() {
    FindParts();
    if (engine::GameObject* node = m_ProgressNode.Get()) node->SetActive(false);
}

void UISpiderCocoon::UpdateProgress(float passTime, float maxTime) {
    FindParts();
    // A duration of zero or less counts as complete, which also avoids the division. With 1.5 of 3
    // seconds the ratio is 0.5 and the marker stands at -90 degrees. The ratio is not clamped: the
    // frame that completes the wait can bring it slightly above 1.
    const float ratio = maxTime > 0.f ? passTime / maxTime : 1.f;
    m_Fill = ratio;
    m_LightSpotAngle = 90.f - 360.f * ratio;
    if (engine::Transform* spot = m_LightSpot.Get()) spot->SetLocalEulerAngles({0.f, 0.f, m_LightSpotAngle});
    // This also brings the ring back after HideProgressNode: the next counted stay shows it again
    // at the progress already gathered.
    if (engine::GameObject* node = m_ProgressNode.Get()) node->SetActive(ratio < 1.f);
}

bool UISpiderCocoon::IsProgressShown() const {
    const engine::GameObject* node = m_ProgressNode.Get();
    // A model without the part counts as not shown.
    return node != nullptr && node->ActiveSelf();
}

bool UISpiderCocoon::IsInfoShown() const {
    const engine::GameObject* bubble = m_InfoContainer.Get();
    return bubble != nullptr && bubble->ActiveSelf();
}

// ---------------------------------------------------------------- the cocoon

void SpiderCocoon::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    m_RoleContainerTrans =
        CustomExtension::FindChildByName(&GetGameObject().GetTransform(), RoleContainerName);
    auto displays = GetGameObject().FindAllInChildren<UISpiderCocoon>(true);
    m_UiSpiderCocoon = displays.empty() ? nullptr : displays.front();
    // The sphere is added here and not in OnShow, which runs for each showing and would pile up
    // one more collider every time. As a trigger it reports the squad without blocking it.
    engine::SphereCollider& collider = GetGameObject().AddComponent<engine::SphereCollider>();
    collider.SetIsTrigger(true);
    collider.SetRadius(TriggerRadius);
    m_Collider = &collider;
    const GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    // Without the configuration the duration is 0, and the first counted stay already frees the
    // hero.
    m_ActiveDuration = info != nullptr ? info->BATTLE_SPIDER_COCOON_SAVE_DURATION : 0.f;
}

void SpiderCocoon::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    // Raised on showing and on hiding, so a model load can tell whether its showing is still the
    // current one. A first showing has serial 1, its hiding makes it 2 and the next showing 3; a
    // load begun under 1 is then dropped.
    ++m_ShowSerial;
    m_CocoonData = EntityDataAs<SpiderCocoonData>(userData);
    m_IsActivated = false;
    m_ActiveTimer = 0.f;
    // No real frame has this number, so the first stay after showing is counted.
    m_CountedFrame = -1;
    if (UISpiderCocoon* display = m_UiSpiderCocoon.Get()) display->Reset();
    const int roleId = m_CocoonData ? m_CocoonData->VORoleInfo.RoleId : 0;
    // Fired before the model is loaded: the guide arrow does not wait for the hero to appear, nor
    // depend on the load succeeding. Without data the hero id is 0.
    FireGameEvent(this,
                  BattleSpiderCocoonCreateResponseEventArgs::Create(roleId, CachedTransform().Position()));
    // The id is kept because DoCocoonActivated removes this effect by hand once the hero is out.
    m_EffectEntityId1 =
        EffectManager::Instance().AddGameEffect(CocoonEffectId, -1.f, CachedTransform().Position(),
                                                engine::Vector3(1.f, 1.f, 1.f), this, nullptr, true);
    ShowRole();
}

void SpiderCocoon::OnHide(bool isShutdown, const std::any& userData) {
    ++m_ShowSerial;
    // Only the animator reference is dropped here. A model still under the container is destroyed
    // by the next ShowRole.
    m_RoleAnimator = nullptr;
    SceneEntity::OnHide(isShutdown, userData);
}

engine::GameObject* SpiderCocoon::RoleModel() const {
    const engine::Transform* container = m_RoleContainerTrans.Get();
    if (container == nullptr || container->ChildCount() == 0) return nullptr;
    // ShowRole empties the container before it loads, so the first child is the loaded hero.
    return &container->Child(0)->GetGameObject();
}

void SpiderCocoon::ShowRole() {
    engine::Transform* container = m_RoleContainerTrans.Get();
    if (container == nullptr || !m_CocoonData) return;
    // The loop ends only because DestroyNow takes the child away at once; a deferred destruction
    // would leave the count unchanged and the loop would never finish.
    while (container->ChildCount() > 0)
        engine::Object::DestroyNow(&container->Child(0)->GetGameObject());
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) return;
    const std::string path =
        AssetUtility::GetEntityAsset(RoleAssetPrefix + std::to_string(m_CocoonData->VORoleInfo.RoleId));
    // The load may answer after the cocoon is gone or has been shown again, so the callback holds
    // a reference it can test and the serial of this showing, not a bare pointer.
    engine::Ref<SpiderCocoon> self(this);
    const int serial = m_ShowSerial;
    ResourceExtension::LoadPrefab(
        *resource, path,
        [self, serial](std::shared_ptr<const fw::Asset> asset) {
            SpiderCocoon* cocoon = self.Get();
            if (cocoon == nullptr || cocoon->m_ShowSerial != serial || !asset || !asset->Prefab()) return;
            engine::Transform* at = cocoon->m_RoleContainerTrans.Get();
            if (at == nullptr) return;
            // Making the model a child of the container is what lets RoleModel find it later.
            engine::GameObject& model =
                at->GetGameObject().GetWorld()->Instantiate(asset->Prefab()->root, at);
            cocoon->OnRoleLoaded(model);
        },
        [path](const std::string&) { fw::Log::Error("蜘蛛茧: 加载角色模型失败 " + path); });
}

void SpiderCocoon::OnRoleLoaded(engine::GameObject& model) {
    engine::Transform& t = model.GetTransform();
    t.SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
    t.SetLocalPosition(engine::Vector3());
    auto animators = model.FindAllInChildren<engine::Animator>(true);
    m_RoleAnimator = animators.empty() ? nullptr : animators.front();
    if (engine::Animator* animator = m_RoleAnimator.Get()) {
        // The captive is held in its shackled state at 0.3 speed until DoCocoonActivated clears
        // the parameter.
        animator->SetBool(ShackleParameter, true);
        animator->SetSpeed(0.3f);
    }
    // The hero faces the camera, upright.
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 eye = camera->GetGameObject().GetTransform().Position();
        // The target takes the camera's x and z but the cocoon's height: an eye at (4, 10, -6) and
        // a cocoon at height 0 give (4, 0, -6). It is set once on loading, so the hero does not
        // turn after a moving camera.
        t.LookAt(engine::Vector3(eye.x, CachedTransform().Position().y, eye.z));
    }
}

bool SpiderCocoon::IsSquad(const engine::Collider& other) {
    return Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask());
}

void SpiderCocoon::OnTriggerStay(engine::Collider& other) {
    // Once activated, further stays are ignored, so the release cannot start twice in one showing.
    if (m_IsActivated || !Available() || !IsSquad(other)) return;
    OnCocoonActivating();
}

void SpiderCocoon::OnTriggerExit(engine::Collider& other) {
    if (m_IsActivated || !Available() || !IsSquad(other)) return;
    // If another hero is still inside, the ring returns with that hero's next counted stay.
    if (UISpiderCocoon* display = m_UiSpiderCocoon.Get()) display->HideProgressNode();
}

void SpiderCocoon::OnCocoonActivating() {
    // The physics may report a stay more than once a frame; the frame's time counts once.
    const int frame = engine::Time::FrameCount();
    if (frame == m_CountedFrame) return;
    m_CountedFrame = frame;
    // The time belongs to the cocoon, not to a hero: several heroes inside free the captive no
    // faster than one.
    m_ActiveTimer += engine::Time::DeltaTime();
    if (UISpiderCocoon* display = m_UiSpiderCocoon.Get())
        display->UpdateProgress(m_ActiveTimer, m_ActiveDuration);
    // With a duration of 3 and frames of 0.5 seconds, the sixth counted frame completes the wait.
    // The flag is set before the call so that it already blocks other stays when the release
    // begins.
    if (m_ActiveDuration <= m_ActiveTimer) {
        m_IsActivated = true;
        OnCocoonActivated();
    }
}

void SpiderCocoon::OnCocoonActivated() {
    // Only the bubble needs hiding: the ring went with the last UpdateProgress, whose ratio had
    // reached 1.
    if (UISpiderCocoon* display = m_UiSpiderCocoon.Get()) display->HideInfo();
    StartRoutine(DoCocoonActivated());
}

// Runs the release across two waits: unshackle and effect first, the exchange of model for hero
// after one second, the hiding two seconds later. What may change during a wait is looked up again
// after it.
engine::Routine SpiderCocoon::DoCocoonActivated() {
    if (engine::Animator* animator = m_RoleAnimator.Get()) animator->SetBool(ShackleParameter, false);
    const engine::Vector3 at = CachedTransform().Position();
    EffectManager::Instance().AddGameEffect(ReleaseEffectId, ReleaseEffectSeconds, at, 1.f, false);
    co_await engine::WaitSeconds{UnshackleSeconds};
    // The captive's model goes in the same step that requests the real hero, so the two do not
    // stand there together.
    if (engine::GameObject* model = RoleModel()) model->SetActive(false);
    const VONewRoleInfo role = m_CocoonData ? m_CocoonData->VORoleInfo : VONewRoleInfo{};
    FireGameEvent(this, BattleRoleCreateRequestEventArgs::Create(role, at, 0, 1));
    // Sent with the request, not at the final hiding, so the guide arrow stops pointing at a
    // cocoon that is already empty.
    FireGameEvent(this, BattleSpiderCocoonRemoveResponseEventArgs::Create(role.RoleId));
    if (m_EffectEntityId1 != 0) EffectManager::Instance().RemoveGameEffect(m_EffectEntityId1);
    // Forgetting the id keeps a removed effect from being removed a second time.
    m_EffectEntityId1 = 0;
    co_await engine::WaitSeconds{HideSeconds};
    HideSelf();
}

// ---------------------------------------------------------------- where the cocoons are

namespace {

// Subscribing and unsubscribing both build their handler here, so the two name the same object and
// method. RemoveHandler does the same for the other event.
fw::EventHandler CreateHandler(BattleSpiderCocoonInfoManager* m) {
    return fw::EventHandler::Of(m, &BattleSpiderCocoonInfoManager::OnSpiderCocoonCreate);
}
fw::EventHandler RemoveHandler(BattleSpiderCocoonInfoManager* m) {
    return fw::EventHandler::Of(m, &BattleSpiderCocoonInfoManager::OnSpiderCocoonRemove);
}

} // namespace

BattleSpiderCocoonInfoManager::BattleSpiderCocoonInfoManager() {
    Init();
}

BattleSpiderCocoonInfoManager::~BattleSpiderCocoonInfoManager() {
    // The handlers point at this object, so they must be gone before it is.
    UnsubscribeEvents();
}

void BattleSpiderCocoonInfoManager::Init() {
    SubscribeEvents();
}

void BattleSpiderCocoonInfoManager::SubscribeEvents() {
    // The constructor already subscribes through Init; the flag keeps a later Init from adding the
    // handlers twice, which would run each event twice.
    if (m_Subscribed) return;
    m_Subscribed = true;
    SubscribeGameEvent(BattleSpiderCocoonCreateResponseEventArgs::EventId(), CreateHandler(this));
    SubscribeGameEvent(BattleSpiderCocoonRemoveResponseEventArgs::EventId(), RemoveHandler(this));
}

void BattleSpiderCocoonInfoManager::UnsubscribeEvents() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    UnsubscribeGameEvent(BattleSpiderCocoonCreateResponseEventArgs::EventId(), CreateHandler(this));
    UnsubscribeGameEvent(BattleSpiderCocoonRemoveResponseEventArgs::EventId(), RemoveHandler(this));
}

// After this the manager hears nothing: Init has to run again before it can follow another
// battle's cocoons.
void BattleSpiderCocoonInfoManager::Clear() {
    m_SpiderCocoonInfoDict.clear();
    UnsubscribeEvents();
}

void BattleSpiderCocoonInfoManager::OnSpiderCocoonCreate(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast relies on the handler being subscribed under this event's id alone.
    const auto& created = static_cast<const BattleSpiderCocoonCreateResponseEventArgs&>(e);
    AddSpiderCocoonInfo(created.RoleId, created.BornPos);
}

void BattleSpiderCocoonInfoManager::OnSpiderCocoonRemove(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    RemoveSpiderCocoonInfo(static_cast<const BattleSpiderCocoonRemoveResponseEventArgs&>(e).RoleId);
}

void BattleSpiderCocoonInfoManager::AddSpiderCocoonInfo(int roleId, const engine::Vector3& pos) {
    // One arrow per hero: a second cocoon of the same hero moves the arrow rather than failing the event.
    auto [it, added] = m_SpiderCocoonInfoDict.try_emplace(roleId, BattleSpiderCocoonInfo{roleId, pos});
    // try_emplace leaves an existing entry as it was, so the new position has to be written by
    // hand.
    if (!added) {
        fw::Log::Warning(fw::Text::Format("蜘蛛茧: 英雄{0}已有一个茧，位置改为新茧的位置。", roleId));
        it->second.BornPos = pos;
    }
}

void BattleSpiderCocoonInfoManager::RemoveSpiderCocoonInfo(int roleId) {
    // Erasing an id that has no entry does nothing, so a repeated remove event is harmless.
    m_SpiderCocoonInfoDict.erase(roleId);
}

std::map<int, engine::Vector3> BattleSpiderCocoonInfoManager::GetSpiderCocoonPositions() const {
    std::map<int, engine::Vector3> positions;
    for (const auto& [id, info] : m_SpiderCocoonInfoDict)
        positions.emplace(id, info.BornPos);
    return positions;
}

} // namespace game
