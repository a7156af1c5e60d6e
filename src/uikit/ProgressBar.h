#pragma once
// A progress bar or slider: a component with a value between a minimum and a maximum. Headless, the
// value is only kept; what it fills is the renderer's business. Authored fields: "min" (0), "max"
// (100), "value" (0).
#include "uikit/GComponent.h"

namespace uikit {

class ProgressBar : public GComponent {
public:
    ProgressBar() = default;

    double Min() const { return m_Min; }
    void SetMin(double min) { m_Min = min; }
    double Max() const { return m_Max; }
    void SetMax(double max) { m_Max = max; }
    double Value() const { return m_Value; }
    void SetValue(double value) { m_Value = value; }

private:
    double m_Min = 0;
    double m_Max = 100;
    double m_Value = 0;
};

} // namespace uikit
