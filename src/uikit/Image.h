#pragma once
// An image: a colour tint, a fill amount (0..1) and a fill method.
#include <string>

#include "uikit/GObject.h"

namespace uikit {

class Image : public GObject {
public:
    Image() : GObject(ObjectKind::Image) {}
    const std::string& Color() const { return m_Color; }
    void SetColor(std::string color) { m_Color = std::move(color); }
    float FillAmount() const { return m_Fill; }
    void SetFillAmount(float fill) { m_Fill = fill; }
    int FillMethod() const { return m_FillMethod; }
    void SetFillMethod(int method) { m_FillMethod = method; }

private:
    std::string m_Color = "#ffffff";
    float m_Fill = 1.f;
    int m_FillMethod = 0;
};

} // namespace uikit
