/*
 * Holds the saved state of the daily, weekly and achievement tasks: activity totals, progress
 * lists and two refresh times. The fields sit directly in the service instead of in a separate
 * record, and VisitKeys passes them by reference, so a visitor works on the live values.
 */
#pragma once
// The service of the "Task" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBTaskProgress.h"

namespace game {

class TaskService : public TypedFieldService<TaskService> {
    friend class SingletonBase<TaskService>;

public:
    int CurrentDailyTaskActivity = 0;
    int CurrentWeekTaskActivity = 0;
    DBList<DBRef<DBTaskProgress>> DailyTaskProgressList;
    DBList<DBRef<DBTaskProgress>> TaskWeekProgressList;
    DBList<DBRef<DBTaskProgress>> TaskAchieveProgressList;
    // Stored under the key "TaskActivityProgressList".
    DBList<DBRef<DBTaskActivityProgress>> DailyTaskActivityProgressList;
    DBList<DBRef<DBTaskActivityProgress>> WeekTaskActivityProgressList;
    fw::DateTime DailyRefreshTime;
    fw::DateTime WeekRefreshTime;

    std::string ServiceName() const override { return Constant::DBModule::Task; }

    template <class V> void VisitKeys(V& v) {
        v("CurrentDailyTaskActivity", CurrentDailyTaskActivity);
        v("CurrentWeekTaskActivity", CurrentWeekTaskActivity);
        v("DailyTaskProgressList", DailyTaskProgressList);
        v("TaskWeekProgressList", TaskWeekProgressList);
        v("TaskAchieveProgressList", TaskAchieveProgressList);
        // The key differs from the field name here. Saves hold the daily list under this text, so
        // renaming it to match the field would leave that list unread.
        v("TaskActivityProgressList", DailyTaskActivityProgressList);
        v("WeekTaskActivityProgressList", WeekTaskActivityProgressList);
        v("DailyRefreshTime", DailyRefreshTime);
        v("WeekRefreshTime", WeekRefreshTime);
    }

private:
    TaskService() = default;
};

} // namespace game
