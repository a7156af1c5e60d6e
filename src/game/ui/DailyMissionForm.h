#pragma once
// Form 234: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the daily-mission battles and their stages.
#include "game/ui/UIFormBase.h"

namespace game {

class DailyMissionForm : public UIFormBase {
public:
    DailyMissionForm() = default;
    DailyMissionForm(const DailyMissionForm& other) : UIFormBase(other) {}
};

} // namespace game
