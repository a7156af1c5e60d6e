#pragma once
// A scene configuration has been loaded and cached under its id for its mode.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "game/data/BattleModeEnum.h"

namespace game {

class SceneConfigLoadSuccessEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.SceneConfigLoadSuccessEventArgs";
    static int EventId() { return fw::EventIdOf<SceneConfigLoadSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static SceneConfigLoadSuccessEventArgs* Create(int sceneConfigId, BattleModeEnum battleMode,
                                                   int subType) {
        auto* e = fw::ReferencePool::Acquire<SceneConfigLoadSuccessEventArgs>();
        e->m_SceneConfigId = sceneConfigId;
        e->m_BattleMode = battleMode;
        e->m_SubType = subType;
        return e;
    }

    int SceneConfigId() const { return m_SceneConfigId; }
    int SubType() const { return m_SubType; }
    BattleModeEnum BattleMode() const { return m_BattleMode; }

private:
    int m_SceneConfigId = 0;
    int m_SubType = 0;
    BattleModeEnum m_BattleMode = BattleModeEnum::CHAPTER;
};

} // namespace game
