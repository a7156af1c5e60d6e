#pragma once
// Form 235: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the stages of one daily mission (opened with its daily-mission record).
#include "game/ui/UIFormBase.h"

namespace game {

class DailyMissionDetailsForm : public UIFormBase {
public:
    DailyMissionDetailsForm() = default;
    DailyMissionDetailsForm(const DailyMissionDetailsForm& other) : UIFormBase(other) {}
};

} // namespace game
