#pragma once
// A scene configuration could not be loaded; the message says why.
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class SceneConfigLoadFailureEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.SceneConfigLoadFailureEventArgs";
    static int EventId() { return fw::EventIdOf<SceneConfigLoadFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static SceneConfigLoadFailureEventArgs* Create(int sceneConfigId, const std::string& errMsg) {
        auto* e = fw::ReferencePool::Acquire<SceneConfigLoadFailureEventArgs>();
        e->m_SceneConfigId = sceneConfigId;
        e->m_ErrorMessage = errMsg;
        return e;
    }

    int SceneConfigId() const { return m_SceneConfigId; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }

private:
    int m_SceneConfigId = 0;
    std::string m_ErrorMessage;
};

} // namespace game
