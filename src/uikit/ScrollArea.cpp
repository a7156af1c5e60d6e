/*
 * Computes the scroll range afresh from the owner's children and height on each call, so resizing
 * either takes effect without a cache to refresh.
 */
#include "uikit/ScrollArea.h"

#include <algorithm>

#include "uikit/GComponent.h"

namespace uikit {

float ScrollArea::ViewHeight() const {
    return m_Owner.Height();
}

float ScrollArea::ContentHeight() const {
    float height = 0;
    for (int i = 0; i < m_Owner.ChildCount(); ++i) {
        const GObject* child = m_Owner.FindChildAt(i);
        height = std::max(height, child->Y() + child->Height());
    }
    return height;
}

void ScrollArea::SetPosY(float y, bool animated) {
    (void)animated;
    const float most = ContentHeight() - ViewHeight();
    if (y > most) y = most;
    // Must follow the upper clamp: content 80 in a view of 100 gives most = -20, which this lifts
    // back to 0.
    if (y < 0) y = 0;
    if (y == m_PosY) return;
    m_PosY = y;
    NotifyScrolled();
}

float ScrollArea::PercentY() const {
    const float most = ContentHeight() - ViewHeight();
    return most > 0 ? m_PosY / most : 0.f;
}

void ScrollArea::NotifyScrolled() const {
    // Iterates a copy, so a handler may add another without invalidating the loop.
    auto handlers = m_Handlers;
    for (auto& fn : handlers)
        fn();
}

} // namespace uikit
