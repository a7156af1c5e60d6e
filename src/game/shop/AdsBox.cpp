/*
 * Drives the box's objects, animator triggers and camera from three sources: game events, messages
 * sent by name, and the state of AdsRewardManager read at start. An opening runs from the
 * OpenAdsBox notification through BoxOpen and BoxOpenOk to the reward form, whose callback sends
 * the zoom-out notification back to this same class. m_IsStartOpen holds shakes back during that
 * run, while m_IsOpen records which way the camera was last sent. Both the box's appearance and
 * its removal are reported to the schedule through SetBoxAlready, which saves them.
 */
#include "game/shop/AdsBox.h"

#include <any>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/ContentJson.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/database/events/DBAdsBoxRefreshEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/AdsRewardManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// An empty path gives null, as does one that finds nothing. SetShown and MoveCamera both accept a
// missing object, so an unset field only drops its part of the scene.
engine::GameObject* Child(engine::GameObject& self, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Transform* t = self.GetTransform().FindPath(path);
    return t != nullptr ? &t->GetGameObject() : nullptr;
}

engine::Transform* TransformOf(engine::GameObject* go) {
    return go != nullptr ? &go->GetTransform() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& ref, bool value) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(value);
}

} // namespace

void AdsBox::Load(const nlohmann::json& fields) {
    namespace content = engine::content;
    // Pairs each authored name with the member that receives it. A new path needs a row here and
    // its lookup in Bind.
    static constexpr std::pair<const char*, std::string AdsBox::*> Paths[] = {
        {"m_MainCamera", &AdsBox::m_MainCameraPath},
        {"m_Box", &AdsBox::m_BoxPath},
        {"m_BoxStandbyEffect", &AdsBox::m_BoxStandbyEffectPath},
        {"m_BoxOpenEffect", &AdsBox::m_BoxOpenEffectPath},
        {"m_Original", &AdsBox::m_OriginalPath},
        {"m_Now", &AdsBox::m_NowPath},
    };
    for (const auto& [member, field] : Paths)
        content::ReadIf(fields, member, this->*field, content::ReadString);
}

// The names are matched as text: "PlayShake" has to equal the string SetUp gives to CallRepeating,
// and the other two the names in the opening clip.
bool AdsBox::ReceiveMessage(std::string_view name, const engine::MessageArgs&) {
    if (name == "PlayShake") {
        PlayShake();
        return true;
    }
    if (name == "BoxOpen") {
        BoxOpen();
        return true;
    }
    if (name == "BoxOpenOk") {
        BoxOpenOk();
        return true;
    }
    return false;
}

void AdsBox::OnStart() {
    // Bind comes first because SetUp and the event handlers work through the references it fills.
    Bind();
    Subscribe(true);
    SetUp();
}

void AdsBox::OnDestroy() {
    Subscribe(false);
    CancelCalls();
}

void AdsBox::Subscribe(bool on) {
    // One table serves both directions, so whatever is subscribed at start is also removed on
    // destroy.
    const std::pair<int, fw::EventHandler> handlers[] = {
        {UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &AdsBox::OnAdsBoxCameraLensZoom)},
        {DBAdsBoxRefreshEvent::EventId(), fw::EventHandler::Of(this, &AdsBox::OnAdsBoxRefresh)},
    };
    for (const auto& [id, handler] : handlers) {
        if (on)
            SubscribeGameEvent(id, handler);
        else
            UnsubscribeGameEvent(id, handler);
    }
}

void AdsBox::Bind() {
    engine::GameObject& self = GetGameObject();
    m_AdsBox = self.GetComponent<engine::Animator>();
    m_Box = Child(self, m_BoxPath);
    m_BoxStandbyEffect = Child(self, m_BoxStandbyEffectPath);
    m_BoxOpenEffect = Child(self, m_BoxOpenEffectPath);
    m_Original = TransformOf(Child(self, m_OriginalPath));
    m_Now = TransformOf(Child(self, m_NowPath));
    engine::Transform* camera = nullptr;
    // An authored path that finds no active object leaves the camera null; the main camera is used
    // only when the path is empty.
    if (!m_MainCameraPath.empty()) {
        if (engine::World* world = self.GetWorld()) camera = TransformOf(world->FindActive(m_MainCameraPath));
    } else if (engine::Camera* main = engine::Camera::Main()) {
        camera = &main->GetGameObject().GetTransform();
    }
    m_MainCamera = camera;
}

void AdsBox::HideAll() {
    SetShown(m_Box, false);
    SetShown(m_BoxStandbyEffect, false);
    SetShown(m_BoxOpenEffect, false);
}

void AdsBox::SetUp() {
    HideAll();
    // While the feature is locked the box stays hidden and no shaking is scheduled.
    if (!FunctionUnlockManager::Instance().IsAdBoxUnlock()) return;
    AdsRewardManager& schedule = AdsRewardManager::Instance();
    // A box already recorded as out only needs showing. With m_IsCanRefresh set instead, the
    // schedule has taken a box from the day's quota that no scene has shown yet, so BoxRefresh
    // shows it and records it as out.
    if (schedule.IsRefreshBox()) {
        SetShown(m_Box, true);
        SetShown(m_BoxStandbyEffect, true);
        SetShown(m_BoxOpenEffect, false);
    } else if (schedule.m_IsCanRefresh) {
        BoxRefresh();
    }
    CallRepeating("PlayShake", ShakeDelaySeconds, ShakeRepeatSeconds);
}

void AdsBox::BoxRefresh() {
    SetShown(m_Box, true);
    SetShown(m_BoxStandbyEffect, true);
    SetShown(m_BoxOpenEffect, false);
    // Passing true also clears m_IsCanRefresh; left set, it would keep the schedule from releasing
    // the next box after a cool-down.
    AdsRewardManager::Instance().SetBoxAlready(true);
}

void AdsBox::OnAdsBoxRefresh(void*, const fw::GameEventArgs&) {
    BoxRefresh();
}

void AdsBox::PlayShake() {
    // The repeating call goes on during an opening, so the shake has to be refused here.
    if (m_IsStartOpen) return;
    if (engine::Animator* animator = m_AdsBox.Get()) animator->SetTrigger("Click");
}

void AdsBox::OnAdsBoxCameraLensZoom(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const UINotifyEventArgs&>(e);
    if (args.NotifyType == UINotifyType::OpenAdsBox) {
        m_IsStartOpen = true;
        if (engine::Animator* animator = m_AdsBox.Get()) animator->SetTrigger("Play");
        return;
    }
    if (args.NotifyType != UINotifyType::AdsBoxCameraLensZoom) return;
    // The pointer form of any_cast gives null for another type instead of throwing. The parameter
    // must be a bool exactly; an int 1 is ignored with the warning.
    const bool* zoomIn = args.ParamList.empty() ? nullptr : std::any_cast<bool>(&args.ParamList[0]);
    if (zoomIn == nullptr) {
        fw::Log::Warning("广告宝箱镜头通知缺少bool参数，已忽略。");
        return;
    }
    // Comparing with m_IsOpen makes a repeated notification do nothing. A second false would
    // otherwise move the camera again and restart the cool-down through SetBoxAlready.
    if (*zoomIn && !m_IsOpen) {
        m_IsOpen = true;
        UIExtension::HideUIForm(GameEntry::UI(), UIFormId::MenuForm);
        MoveCamera(m_Now, &AdsBox::CameraLensZoomIn);
    } else if (!*zoomIn && m_IsOpen) {
        m_IsOpen = false;
        MoveCamera(m_Original, &AdsBox::ZoomedOut);
        // The box disappears and its cool-down starts as the camera sets off; the menu waits for
        // ZoomedOut, 1.25 seconds later when the camera has a pose to go to.
        HideAll();
        AdsRewardManager::Instance().SetBoxAlready(false);
    }
}

void AdsBox::MoveCamera(const engine::Ref<engine::Transform>& pose, void (AdsBox::*arrived)()) {
    engine::Transform* camera = m_MainCamera.Get();
    const engine::Transform* to = pose.Get();
    if (camera == nullptr || to == nullptr) {
        (this->*arrived)();
        return;
    }
    tween::RotateTo(*camera, to->EulerAngles(), TurnSeconds);
    // Arrival hangs on the move because it is the longer tween, 1.25 seconds against 1 for the
    // turn. The reference is looked up again on completion, as the script may be gone by then.
    tween::LocalMoveTo(*camera, to->LocalPosition(), MoveSeconds)
        .OnComplete([self = engine::Ref<AdsBox>(this), arrived] {
            if (AdsBox* box = self.Get()) (box->*arrived)();
        });
}

void AdsBox::CameraLensZoomIn() {
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::AdsForm);
}

void AdsBox::ZoomedOut() {
    fw::UIComponent* ui = GameEntry::UI();
    UIExtension::CloseUIForm(ui, UIFormId::AdsForm);
    // The menu was hidden, not closed: opening it again alone would leave it unseen.
    UIExtension::ShowUIForm(ui, UIFormId::MenuForm);
    UIExtension::OpenUIForm(ui, UIFormId::MenuForm, std::any(MenuPanelIndexEnum::MenuMain));
}

void AdsBox::BoxOpen() {
    SetShown(m_BoxStandbyEffect, false);
    SetShown(m_BoxOpenEffect, true);
}

void AdsBox::BoxOpenOk() {
    SetShown(m_BoxOpenEffect, false);
    if (engine::Animator* animator = m_AdsBox.Get()) animator->SetTrigger("Stop");
    const VOUIItemInfo reward = RewardUtility::GetRandomReward(false, RewardBoxId);
    RewardUtility::FormData data = RewardUtility::RewardConversion(reward, RewardMethod);
    if (data == nullptr) return;
    data->CallBack = [self = engine::Ref<AdsBox>(this)] {
        AdsBox* box = self.Get();
        if (box == nullptr) return;
        // Cleared before the notification, so shakes are allowed again. The false sent next takes
        // the zoom-out branch of OnAdsBoxCameraLensZoom, which acts only if the camera had been
        // sent in.
        box->m_IsStartOpen = false;
        FireGameEvent(box, UINotifyEventArgs::Create(UINotifyType::AdsBoxCameraLensZoom, {std::any(false)}));
    };
    CommonUtilityUI::ShowGetReward(data);
}

} // namespace game
