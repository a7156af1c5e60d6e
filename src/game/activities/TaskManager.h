#pragma once
// Tasks and achievements, with their daily and weekly refreshes and online-time progress.
// Shell: tasks and achievements are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class TaskManager : public SingletonBase<TaskManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
