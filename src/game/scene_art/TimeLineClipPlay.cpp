/*
 * Connects timelines to the game: signals and the stop of a timeline become callbacks, time scale
 * changes or a game event, and boss timelines get the right model bound to their tracks. The clip
 * player registers for the stop when it is enabled or, failing that, when play begins, and drops
 * the registration when disabled. The boss skin controller gathers its animators and the timeline
 * above it on first use, then turns a boss id into a shown model and track bindings.
 */
#include "game/scene_art/TimeLineClipPlay.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "framework/Log.h"
#include "game/core/GameEventFire.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"

namespace game {

void TimeLineClipPlay::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "timeScale", timeScale, engine::content::ReadFloat);
}

engine::TimelinePlayer* TimeLineClipPlay::Player() const {
    return GetGameObject().GetComponent<engine::TimelinePlayer>();
}

// A listener id of 0 means "not listening". The check makes a second call harmless, which lets
// PlayBegin call this again. The player is remembered so that OnDisable removes the listener from
// the one it was added to.
void TimeLineClipPlay::OnEnable() {
    engine::TimelinePlayer* player = Player();
    if (player == nullptr || m_StopListener != 0) return;
    m_Listened = player;
    m_StopListener = player->OnStopped([this](engine::TimelinePlayer&) { OnTimelineStopped(); });
}

void TimeLineClipPlay::OnDisable() {
    if (engine::TimelinePlayer* player = m_Listened.Get(); player != nullptr && m_StopListener != 0)
        player->RemoveListener(m_StopListener);
    m_StopListener = 0;
    m_Listened.Reset();
}

void TimeLineClipPlay::PlayBegin() {
    engine::TimelinePlayer* player = Player();
    if (player == nullptr) return;
    // Covers a timeline player that was not there yet when this was enabled. It has to happen
    // before Play so that the stop of this run is heard.
    if (m_StopListener == 0 && IsActiveAndEnabled()) OnEnable();
    player->Play();
}

void TimeLineClipPlay::OnTimelineStopped() {
    if (engine::TimelinePlayer* player = m_Listened.Get(); player != nullptr && player->IsPlaying())
        player->Stop();
    engine::Time::SetTimeScale(1.f);
    // The callback is taken out of the member before it runs, so it may set a new end callback or
    // begin another play without that being wiped afterwards. The explicit null is needed because
    // a moved-from std::function has no defined content.
    std::function<void()> end = std::move(m_PlayEnd);
    m_PlayEnd = nullptr;
    if (end) end();
}

// Returns true for a signal it knows, even when no callback is set for it.
bool TimeLineClipPlay::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    (void)args;
    if (name == "DealOther") {
        if (m_DealOther) m_DealOther();
        return true;
    }
    if (name == "ClipTimeScaleBegin") {
        // With a timeScale of 0.8, a scale of 1 becomes 0.8, and a second begin makes it 0.64. The
        // end signal does not undo the steps one by one.
        engine::Time::SetTimeScale(engine::Time::TimeScale() * timeScale);
        return true;
    }
    if (name == "ClipTimeScaleEnd") {
        engine::Time::SetTimeScale(1.f);
        return true;
    }
    return false;
}

bool ClipPlay_BossChangeState::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "CM_Switch") {
        if (m_ChangeCamera) m_ChangeCamera();
        return true;
    }
    if (name == "BossUpFunc") {
        FireGameEvent(this, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::CONTINUATIONANI,
                                                                    BattleModeEnum::CHAPTER));
        return true;
    }
    // Signals not handled here go on to the base class, so the deal-other and time scale signals
    // work for this timeline too.
    return TimeLineClipPlay::ReceiveMessage(name, args);
}

// ---------------------------------------------------------------- the boss model

void ArtsTimelineBossSkinController::Load(const nlohmann::json& fields) {
    if (const nlohmann::json* list = engine::content::FindMember(fields, "animators")) {
        if (!list->is_array()) throw std::runtime_error("animators must be a list of child paths");
        m_Paths.clear();
        for (const nlohmann::json& path : *list)
            m_Paths.push_back(engine::content::ReadString(path, "animators"));
    }
}

engine::TimelinePlayer* ArtsTimelineBossSkinController::Director() {
    Record();
    return m_PlayableDirector.Get();
}

// The methods that need the models or the timeline call this first, so they work before OnStart.
// The work is done once; paths loaded later have no effect.
void ArtsTimelineBossSkinController::Record() {
    if (m_Recorded) return;
    m_Recorded = true;
    // A list that was filled from code is kept, and the authored paths are then ignored.
    if (m_AnimatorList.empty())
        for (const std::string& path : m_Paths) {
            engine::Transform* found = GetTransform().FindPath(path);
            engine::Animator* animator =
                found != nullptr ? found->GetGameObject().GetComponent<engine::Animator>() : nullptr;
            if (animator == nullptr)
                fw::Log::Error("boss skin '" + GetGameObject().Name() + "': no animator at '" + path + "'");
            // A path without an animator still takes a slot, because the position in the list is
            // the variant number.
            m_AnimatorList.emplace_back(animator);
        }
    m_PlayableDirector = GetGameObject().FindInParents<engine::TimelinePlayer>(true);
    m_BindingDict.clear();
    if (engine::TimelinePlayer* director = m_PlayableDirector.Get()) {
        const std::vector<std::string>& tracks = director->Tracks();
        // The map serves to tell which track names exist; of two tracks with the same name, the
        // first index is kept.
        for (size_t i = 0; i < tracks.size(); ++i)
            m_BindingDict.emplace(tracks[i], static_cast<int>(i));
    }
}

void ArtsTimelineBossSkinController::OnStart() {
    Record();
}

void ArtsTimelineBossSkinController::ShowAnimatorById(int id) {
    Record();
    // Id 1037 gives 7, so the eighth animator is shown. A negative id gives a negative remainder,
    // or 0 for a multiple of ten; a negative remainder matches no slot, and all models are hidden.
    const int model = id % ModelCount;
    m_ShownModel = -1;
    for (size_t i = 0; i < m_AnimatorList.size(); ++i)
        if (engine::Animator* animator = m_AnimatorList[i].Get()) {
            const bool shown = static_cast<int>(i) == model;
            animator->GetGameObject().SetActive(shown);
            if (shown) m_ShownModel = model;
        }
}

// Uses the same remainder as ShowAnimatorById, so the animator returned for an id is the one shown
// for it. An empty slot gives null, as does an index outside the list.
engine::Animator* ArtsTimelineBossSkinController::GetBossAnimatorByEnemyId(int id) {
    Record();
    const int model = id % ModelCount;
    if (model < 0 || model >= static_cast<int>(m_AnimatorList.size())) return nullptr;
    return m_AnimatorList[model].Get();
}

void ArtsTimelineBossSkinController::SetTrackDynamic(const std::string& trackName, engine::Animator* ob) {
    Record();
    engine::TimelinePlayer* director = m_PlayableDirector.Get();
    if (director == nullptr || !m_BindingDict.contains(trackName)) return;
    director->SetBinding(trackName, ob);
}

void ArtsTimelineBossSkinController::SetBossEnemyId(int id) {
    m_BossEnemyId = id;
    // Runs before the null check, so the previous model is hidden even when the new id has none.
    ShowAnimatorById(id);
    engine::Animator* animator = GetBossAnimatorByEnemyId(id);
    if (animator == nullptr) return;
    SetTrackDynamic("Animation Track", animator);
    SetTrackDynamic("ActorAnim", animator);
}

// Keeps its own id but shares the models and ShownModel with the entry choice, so the later of the
// two calls decides what is visible.
void ArtsTimelineBossSkinController::SetBossChangeStateEnemyId(int id) {
    m_BossChangeStateEnemyId = id;
    ShowAnimatorById(id);
    engine::Animator* animator = GetBossAnimatorByEnemyId(id);
    if (animator == nullptr) return;
    SetTrackDynamic("BossAnimation Track", animator);
}

} // namespace game
