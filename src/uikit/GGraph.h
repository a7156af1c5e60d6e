#pragma once
// A placeholder shape that can carry a wrapped scene object (effects shown inside the UI).
#include <any>

#include "uikit/GObject.h"

namespace uikit {

class GGraph : public GObject {
public:
    GGraph() : GObject(ObjectKind::Graph) {}
    // The wrapped native object (a GoWrapper once effects are shown in the UI); empty when none.
    const std::any& NativeObject() const { return m_Native; }
    void SetNativeObject(std::any native) { m_Native = std::move(native); }

private:
    std::any m_Native;
};

} // namespace uikit
