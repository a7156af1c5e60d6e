#pragma once
// The entrance procedure: reads the game configuration, shows the launch page, checks the stored data
// version, applies the player's settings, fits the UI to wide screens and waits for the web time.
#include "game/entry/procedures/ProcedureBase.h"

namespace game {

class ProcedureLaunch : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "启动流程"; }

    // Width over height above this switches the UI root to match the screen height.
    static constexpr float WideScreenRatio = 0.6f;
    // Switches the UI root's content scaler to match height on a screen wider than WideScreenRatio.
    // Returns whether it switched.
    static bool FitWideScreen(int width, int height);

    bool isGetWebTime = false;

    std::vector<std::string> WaitingFor() const override {
        if (isGetWebTime) return {};
        return {"the web time"};
    }

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
};

} // namespace game
