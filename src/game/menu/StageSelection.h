#pragma once
// The small stage-selection pieces of the chapter map: the stage item a chapter item shows per stage,
// the open data of a stage detail screen, and an empty stage selection form. Nothing places chapter items
// on the map yet, so nothing creates these.
#include <utility>

#include "game/campaign/VOStageInfo.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Controller;
class GComponent;
class Loader;
class TextField;
} // namespace uikit

namespace game {

// One stage of a chapter item: its "ani" controller (1 while it is the stage to play next), its "state"
// controller (the stage's state: 0 locked, 1 unlocked, 2 passed), its monster picture and its number.
class StageItem {
public:
    // The UI package of the stage pictures.
    static constexpr const char* IconPackage = "Icon_Monster";
    static constexpr int SoundOpen = 80000;
    static constexpr int SoundRefused = 10400;

    void Init(uikit::GComponent* stage);
    void SetShow(const VOStageInfo& vOStageInfo, bool ani);
    // A tap: an open stage answers with its sound, a locked one with the refusal and its unlock hint;
    // either way the click is reported. No form opens.
    void OnOpenStageDetailsRanksForm();
    void Open() {}

    uikit::GComponent* StageGcm() const { return m_StageGcm; }
    const VOStageInfo& Stage() const { return m_VOStageInfo; }

private:
    uikit::GComponent* m_StageGcm = nullptr;
    uikit::Controller* m_AniCtr = nullptr;
    uikit::Controller* m_Situation = nullptr;
    uikit::Loader* m_Icon = nullptr;
    uikit::TextField* m_StageSerialNumber = nullptr;
    VOStageInfo m_VOStageInfo;
};

// What a stage detail screen would be opened with.
class StageDetailsRanksFormData {
public:
    StageDetailsRanksFormData(int stageType, VOStageInfo stageInfo)
        : StageType(stageType), StageInfo(std::move(stageInfo)) {}
    int StageType = 0;
    VOStageInfo StageInfo;
};

// A stage selection form with nothing of its own; no form id opens it.
class StageSelectForm : public FGuiForm {
public:
    StageSelectForm() = default;
    StageSelectForm(const StageSelectForm& other) : FGuiForm(other) {}
};

} // namespace game
