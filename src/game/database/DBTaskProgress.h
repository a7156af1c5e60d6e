#pragma once
// Task records of the "Task" module: the progress of one task and one activity-reward step.
namespace game {

class DBTaskProgress {
public:
    int taskId = 0;
    float taskCurrentProgress = 0.0f;
    float taskTotalProgress = 0.0f;
    // 0 in progress, 1 done and claimable, 2 claimed.
    int taskState = 0;

    template <class V> void Visit(V& v) {
        v("taskId", taskId);
        v("taskCurrentProgress", taskCurrentProgress);
        v("taskTotalProgress", taskTotalProgress);
        v("taskState", taskState);
    }
};

class DBTaskActivityProgress {
public:
    int index = 0;
    // Activity points the step needs.
    int progressValue = 0;
    // 0 not yet claimed.
    int state = 0;

    template <class V> void Visit(V& v) {
        v("index", index);
        v("progressValue", progressValue);
        v("state", state);
    }
};

} // namespace game
