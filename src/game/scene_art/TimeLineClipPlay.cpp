#include "game/scene_art/TimeLineClipPlay.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/core/GameEventFire.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"

namespace game {

void TimeLineClipPlay::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "timeScale", timeScale, engine::content::ReadFloat);
}

engine::TimelinePlayer* TimeLineClipPlay::Player() const {
    return GetGameObject().GetComponent<engine::TimelinePlayer>();
}

void TimeLineClipPlay::PlayBegin() {
    engine::TimelinePlayer* player = Player();
    if (player == nullptr) return;
    if (m_StopListener == 0)
        m_StopListener = player->OnStopped([this](engine::TimelinePlayer&) { OnTimelineStopped(); });
    player->Play();
}

void TimeLineClipPlay::OnTimelineStopped() {
    m_IsScaled = false;
    engine::Time::SetTimeScale(1.f);
    std::function<void()> end = std::move(m_PlayEnd);
    m_PlayEnd = nullptr;
    if (end) end();
}

void TimeLineClipPlay::OnDestroy() {
    if (engine::TimelinePlayer* player = Player(); player != nullptr && m_StopListener != 0)
        player->RemoveListener(m_StopListener);
    m_StopListener = 0;
}

bool TimeLineClipPlay::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    (void)args;
    if (name == "DealOther") {
        if (m_DealOther) m_DealOther();
        return true;
    }
    if (name == "ClipTimeScaleBegin") {
        if (!m_IsScaled) m_ScaleBefore = engine::Time::TimeScale();
        m_IsScaled = true;
        engine::Time::SetTimeScale(m_ScaleBefore * timeScale);
        return true;
    }
    if (name == "ClipTimeScaleEnd") {
        if (m_IsScaled) engine::Time::SetTimeScale(m_ScaleBefore);
        m_IsScaled = false;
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
    return TimeLineClipPlay::ReceiveMessage(name, args);
}

} // namespace game
