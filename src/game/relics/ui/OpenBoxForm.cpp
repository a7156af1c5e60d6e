/*
 * Runs the chest reveal as a scene swap there and back, steered by three flags. Opening unloads
 * the menu scene, and StartReveal loads the reveal scene; the scene-loaded event then passes on
 * the best quality. The OnClose without arguments starts the way back, and OnUpdate polls until it
 * can call Close. m_Open refuses a return before the reveal has started, m_Returning refuses a
 * second one, and m_MainSceneBack records that the menu scene has arrived.
 */
#include "game/relics/ui/OpenBoxForm.h"

#include <algorithm>
#include <utility>

#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/SceneComponent.h"
#include "framework/events/SceneLoadedEvent.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/AssetUtility.h"
#include "game/core/CameraComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/SoundExtension.h"
#include "game/relics/RecruitRevealEventArgs.h"
#include "uikit/GComponent.h"

namespace game {

GameEventSubscriptions::HandlerList OpenBoxForm::Handlers() {
    return {{fw::SceneLoadedEvent::EventId(), fw::EventHandler::Of(this, &OpenBoxForm::OnSceneLoaded)}};
}

OpenBoxForm::OpenBoxForm() : m_Subscriptions(Handlers()) {}

// The handler list is bound to this object, so a copy builds its own; taking over the other form's
// subscriptions would send events to that form.
OpenBoxForm::OpenBoxForm(const OpenBoxForm& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}

OpenBoxForm::~OpenBoxForm() {
    m_Subscriptions.UnsubscribeAll();
}

void OpenBoxForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_GraphBg = UI->FindChild("bg");
    m_GraphLoadingPoint = UI->FindChild("text_loading");
}

void OpenBoxForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload stops before subscribing and before touching scenes; the closing side makes the
    // same check, so the two stay paired.
    if (IsPreLoadUI) return;
    m_Subscriptions.SubscribeAll();
    // Data of another type, or none, gives a null pointer: the reveal still runs, with quality 0
    // and no callback.
    const auto* data = std::any_cast<OpenBoxFormData>(&userData);
    m_CallBack = data != nullptr ? data->CallBack : nullptr;
    m_Quality = 0;
    if (data != nullptr)
        for (const VOUIItemInfo& record : data->VOUIItemInfos)
            m_Quality = std::max(m_Quality, record.Quality);
    // m_Open stays false during the mask wait, so an OnClose call in that time is ignored.
    m_Open = false;
    m_Returning = false;
    m_MainSceneBack = false;
    if (fw::SceneComponent* scenes = GameEntry::Scene())
        scenes->UnloadScene(AssetUtility::GetSceneAsset(MainUISceneName));
    if (m_GraphBg != nullptr) m_GraphBg->SetVisible(false);
    MenueReadyMaskComponent* mask = GameEntry::MenuMask();
    if (mask == nullptr) {
        // With no mask to wait for, the swap goes on within this call.
        StartReveal();
        return;
    }
    mask->LoadingSwitch(true);
    mask->ShowMask(MaskWait, [this] { StartReveal(); });
}

void OpenBoxForm::StartReveal() {
    if (m_GraphBg != nullptr) m_GraphBg->SetVisible(true);
    fw::SceneComponent* scenes = GameEntry::Scene();
    if (scenes != nullptr) scenes->LoadScene(AssetUtility::GetSceneAsset(RevealSceneName));
    if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->LoadingSwitch(false);
    m_Open = true;
    // Without scenes the reveal's objects are already there.
    if (scenes == nullptr) OnRevealLoaded();
}

void OpenBoxForm::OnRevealLoaded() {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayMusic(*sound, RevealMusic);
    // Qualities 1 to 6 colour the reveal with the scene's steps 0 to 5.
    if (fw::EventComponent* events = GameEntry::Event())
        events->FireNow(this, RecruitRevealEventArgs::Create(std::clamp(m_Quality - 1, 0, 5)));
    if (CameraComponent* cameras = GameEntry::Camera()) cameras->CloseAllCamera();
}

void OpenBoxForm::OnSceneLoaded(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::SceneLoadedEvent&>(e);
    if (args.SceneAssetName == AssetUtility::GetSceneAsset(RevealSceneName)) {
        OnRevealLoaded();
    } else if (args.SceneAssetName == AssetUtility::GetSceneAsset(MainUISceneName)) {
        ChapterManager::Instance().InitSceneCtrl();
        // A menu scene that loads while no return is under way leaves this false, so it cannot
        // close the form.
        m_MainSceneBack = m_Returning;
    }
}

void OpenBoxForm::OnClose() {
    if (!m_Open || m_Returning) return;
    m_Returning = true;
    if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->ShowStaticMask(true);
    fw::SceneComponent* scenes = GameEntry::Scene();
    if (scenes == nullptr) {
        // Without scenes (a tool or a test) there is nothing to swap back.
        m_MainSceneBack = true;
        return;
    }
    scenes->UnloadScene(AssetUtility::GetSceneAsset(RevealSceneName));
    scenes->LoadScene(AssetUtility::GetSceneAsset(MainUISceneName));
}

void OpenBoxForm::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    // The form closes once the menu scene is back and its chapter map has placed the battle line.
    if (!m_Open || !m_MainSceneBack) return;
    if (GameEntry::Scene() == nullptr || ChapterManager::Instance().BattleLineLoadComplet()) Close();
}

// Closing undoes what opening and the reveal changed: loading switch, subscriptions, music and
// cameras. At shutdown the callback and the music are skipped.
void OpenBoxForm::OnClose(bool isShutdown, const std::any& userData) {
    if (!IsPreLoadUI) {
        if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->LoadingSwitch(false);
        m_Subscriptions.UnsubscribeAll();
        if (!isShutdown) {
            m_Open = false;
            // The callback is moved out before it runs, so the member is already empty if the
            // callback opens this form again with new data.
            std::function<void()> callBack = std::move(m_CallBack);
            m_CallBack = nullptr;
            if (callBack) callBack();
            if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayMusic(*sound, MenuMusic);
        }
        if (CameraComponent* cameras = GameEntry::Camera()) cameras->OpenAllCamera();
    }
    m_Returning = false;
    m_MainSceneBack = false;
    FGuiForm::OnClose(isShutdown, userData);
}

} // namespace game
