/*
 * Runs the chest of the recruit reveal and colours the scene to match the drawn quality. Both
 * components subscribe to the same reveal event while enabled: in ClipPlayManager it starts a
 * wait, after which a tap opens the chest, and in ClipRecruitQuality it picks a colour record. The
 * chest moves forward through its flags m_Opened, m_Armed, isOpen and m_Ended. The timeline's
 * message, its stop listener and a tap during playback all lead to PlayComplete, where m_Ended
 * lets just the first one through.
 */
#include "game/scene_art/ClipPlayManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "framework/EventHandler.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/relics/RecruitRevealEventArgs.h"
#include "game/relics/ui/OpenBoxForm.h"
#include "game/ui/UIExtension.h"

namespace game {

namespace {
// An empty path gives null here, before FindPath is asked, so an effect that was not authored is
// simply skipped by the callers.
engine::GameObject* Below(const engine::GameObject& root, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::Transform* found = root.GetTransform().FindPath(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

template <class T> T* ComponentBelow(const engine::GameObject& root, const std::string& path) {
    engine::GameObject* object = Below(root, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}
} // namespace

// ---------------------------------------------------------------- the chest

GameEventSubscriptions::HandlerList ClipPlayManager::Handlers() {
    // The handler is bound to this instance. The constructors call this while members are still
    // being set up, so it must not read member values.
    return {{RecruitRevealEventArgs::EventId(), fw::EventHandler::Of(this, &ClipPlayManager::OnReveal)}};
}

ClipPlayManager::ClipPlayManager() : m_Subscriptions(Handlers()) {}

// Copies the authored paths alone. The subscriptions are built anew, since the other object's
// handlers point at that object, and the flags, the wait and the stop listener start from their
// defaults.
ClipPlayManager::ClipPlayManager(const ClipPlayManager& other)
    : engine::Behaviour(other), m_AnimPath(other.m_AnimPath), m_GlowPath(other.m_GlowPath),
      m_DoorPath(other.m_DoorPath), m_Subscriptions(Handlers()) {}

void ClipPlayManager::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "anim", m_AnimPath, engine::content::ReadString);
    engine::content::ReadIf(fields, "glow", m_GlowPath, engine::content::ReadString);
    // The key "doorDamage" fills m_DoorPath, where OnTap looks for the particle system of the
    // burst.
    engine::content::ReadIf(fields, "doorDamage", m_DoorPath, engine::content::ReadString);
}

void ClipPlayManager::OnCreate() {
    if (auto* anim = ComponentBelow<engine::Animator>(GetGameObject(), m_AnimPath))
        anim->SetBool(OpenBool, false);
}

// PlayComplete sets m_Ended before it stops the player, so this already answers false while the
// stop is being carried out.
bool ClipPlayManager::IsPlaying() const {
    const engine::TimelinePlayer* player = Player();
    return player != nullptr && player->IsPlaying() && !m_Ended;
}

// True tells the sender that the message was taken; names other than "PlayComplete" are left to
// others.
bool ClipPlayManager::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    (void)args;
    if (name != "PlayComplete") return false;
    PlayComplete();
    return true;
}

void ClipPlayManager::OnEnable() {
    m_Subscriptions.SubscribeAll();
}

void ClipPlayManager::OnDisable() {
    m_Subscriptions.UnsubscribeAll();
}

void ClipPlayManager::OnDestroy() {
    m_Subscriptions.UnsubscribeAll();
    // The stop listener captures this, so it has to leave the player before the component goes. An
    // id of 0 means that no listener was added.
    if (engine::TimelinePlayer* player = Player(); player != nullptr && m_StopListener != 0)
        player->RemoveListener(m_StopListener);
    m_StopListener = 0;
}

engine::TimelinePlayer* ClipPlayManager::Player() const {
    return GetGameObject().GetComponent<engine::TimelinePlayer>();
}

void ClipPlayManager::OnReveal(void*, const fw::GameEventArgs&) {
    Open();
}

// A further reveal event before the tap starts the two seconds again. isOpen and m_Ended are left
// alone, so a chest that was already tapped cannot be opened a second time.
void ClipPlayManager::Open() {
    m_Opened = true;
    m_Armed = false;
    m_Wait = ArmDelay;
}

void ClipPlayManager::OnFrameUpdate() {
    if (!m_Opened || m_Ended) return;
    if (!m_Armed) {
        // Unscaled time keeps the wait at real seconds whatever the game's time scale. With frames
        // of 0.5 s, m_Wait goes 2, 1.5, 1, 0.5, 0: the fourth frame arms the chest and the fifth
        // is the first to read a tap.
        m_Wait -= engine::Time::UnscaledDeltaTime();
        if (m_Wait > 0.f) return;
        m_Armed = true;
        // A tap in the frame the chest arms counts from the next frame.
        return;
    }
    const engine::Input* input = engine::Input::Current();
    if (input != nullptr && input->PointerPressed(0) && !isOpen) OnTap();
}

void ClipPlayManager::OnTap() {
    // OnTap is public, so it checks the state itself and does not rely on OnFrameUpdate having
    // done so.
    if (!m_Armed || isOpen || m_Ended) return;
    isOpen = true;
    if (fw::SoundComponent* sound = GameEntry::Sound()) {
        SoundExtension::StopMusic(*sound);
        SoundExtension::PlayUISound(*sound, OpenSound);
    }
    engine::TimelinePlayer* player = Player();
    if (player == nullptr) return;
    // Added at the tap and not earlier, so a timeline that stops while the chest still waits does
    // not end the reveal through this listener. The id check keeps it to one registration.
    if (m_StopListener == 0)
        m_StopListener = player->OnStopped([this](engine::TimelinePlayer&) { PlayComplete(); });
    // A tap during playback skips the rest; the animator, the burst and the glow are left as they
    // are.
    if (player->IsPlaying()) {
        PlayComplete();
        return;
    }
    if (auto* anim = ComponentBelow<engine::Animator>(GetGameObject(), m_AnimPath))
        anim->SetBool(OpenBool, true);
    if (auto* door = ComponentBelow<engine::ParticleSystem>(GetGameObject(), m_DoorPath)) door->Play();
    if (engine::GameObject* glow = Below(GetGameObject(), m_GlowPath)) glow->SetActive(false);
    // A paused timeline is resumed so that it goes on from its pause; in any other state it is
    // played.
    if (player->State() == engine::TimelinePlayer::PlayState::Paused)
        player->Resume();
    else
        player->Play();
}

void ClipPlayManager::PlayComplete() {
    if (m_Ended) return;
    // Set before Stop, because stopping can call the stop listener, which comes straight back here
    // and must find the reveal already ended.
    m_Ended = true;
    if (engine::TimelinePlayer* player = Player(); player != nullptr && player->IsPlaying()) player->Stop();
    // The cast gives null when the form is not open or is of another type, and then there is
    // nothing to close.
    if (auto* form =
            dynamic_cast<OpenBoxForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::OpenBoxForm)))
        form->OnClose();
}

// ---------------------------------------------------------------- the colouring

GameEventSubscriptions::HandlerList ClipRecruitQuality::Handlers() {
    return {{RecruitRevealEventArgs::EventId(), fw::EventHandler::Of(this, &ClipRecruitQuality::OnReveal)}};
}

ClipRecruitQuality::ClipRecruitQuality() : m_Subscriptions(Handlers()) {}

// lightObj and ps are not copied, so OnStart finds the copy's own light and particles below its
// own object. The quality starts at -1 again.
ClipRecruitQuality::ClipRecruitQuality(const ClipRecruitQuality& other)
    : engine::Behaviour(other), qualityColor(other.qualityColor), m_LightPath(other.m_LightPath),
      m_PsPath(other.m_PsPath), m_Subscriptions(Handlers()) {}

void ClipRecruitQuality::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "lightObj", m_LightPath, engine::content::ReadString);
    engine::content::ReadIf(fields, "ps", m_PsPath, engine::content::ReadString);
    const nlohmann::json* list = engine::content::FindMember(fields, "qualityColor");
    // Without the list the present records stay; with it they are replaced as a whole. The number
    // of records is not checked here but in Refresh.
    if (list == nullptr) return;
    if (!list->is_array()) throw std::runtime_error("qualityColor must be a list of colour records");
    qualityColor.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& record = (*list)[i];
        const std::string at = "qualityColor[" + std::to_string(i) + "]";
        if (!record.is_object()) throw std::runtime_error(at + " must be a record");
        QualityColor colour;
        const nlohmann::json* main = engine::content::FindMember(record, "mainCol");
        if (main == nullptr) throw std::runtime_error(at + " lacks mainCol");
        colour.mainCol = engine::content::ReadColor(*main, at + ".mainCol");
        // psCol may be left out, which leaves an empty colour list, while a record without mainCol
        // fails the load.
        if (const nlohmann::json* gradient = engine::content::FindMember(record, "psCol")) {
            if (!gradient->is_array()) throw std::runtime_error(at + ".psCol must be a list of colours");
            for (const nlohmann::json& key : *gradient)
                colour.psCol.push_back(engine::content::ReadColor(key, at + ".psCol"));
        }
        qualityColor.push_back(std::move(colour));
    }
}

void ClipRecruitQuality::OnStart() {
    // A reference that was set beforehand wins over the authored path.
    if (!lightObj) lightObj = ComponentBelow<engine::Renderer>(GetGameObject(), m_LightPath);
    if (!ps) ps = ComponentBelow<engine::ParticleSystem>(GetGameObject(), m_PsPath);
}

void ClipRecruitQuality::OnEnable() {
    m_Subscriptions.SubscribeAll();
}

void ClipRecruitQuality::OnDisable() {
    m_Subscriptions.UnsubscribeAll();
}

void ClipRecruitQuality::OnReveal(void*, const fw::GameEventArgs& e) {
    // The cast relies on Handlers, which ties this method to RecruitRevealEventArgs' event id and
    // no other.
    SetQuality(static_cast<const RecruitRevealEventArgs&>(e).QualityStep);
}

void ClipRecruitQuality::SetQuality(int quality) {
    // The step is kept even when Refresh cannot show it yet, so a later Refresh can still apply
    // it.
    m_Quality = quality;
    Refresh();
}

void ClipRecruitQuality::Refresh() {
    engine::Renderer* light = lightObj.Get();
    engine::ParticleSystem* system = ps.Get();
    // All or nothing: light, particles and exactly six records are needed. With five records even
    // step 0 changes no colour.
    if (light == nullptr || system == nullptr || qualityColor.size() != MaxStep + 1) return;
    // Guards the index below. The starting value -1 stops here, and step 5 picks the last record.
    if (m_Quality < 0 || m_Quality > MaxStep) return;
    const QualityColor& colour = qualityColor[m_Quality];
    light->material().SetColor(MainColorProperty, colour.mainCol);
    system->SetStartColor(colour.psCol);
}

} // namespace game
