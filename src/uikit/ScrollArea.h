#pragma once
// The vertical scroll area of a component: the content's y at the view's top edge, kept between 0 and
// the content beyond the view (what the children cover below the component's height). Headless, a
// scroll moves nothing on screen; an animated scroll lands at once. Every change tells the scroll
// handlers.
#include <functional>
#include <vector>

namespace uikit {

class GComponent;

class ScrollArea {
public:
    explicit ScrollArea(const GComponent& owner) : m_Owner(owner) {}
    ScrollArea(const ScrollArea&) = delete;
    ScrollArea& operator=(const ScrollArea&) = delete;

    float ViewHeight() const;
    // The height of what the children cover, from the component's top edge.
    float ContentHeight() const;
    float PosY() const { return m_PosY; }
    // Clamped to the content beyond the view; runs the scroll handlers when the position changed.
    void SetPosY(float y, bool animated = false);
    // The share (0 to 1) of the content beyond the view scrolled past; 0 when nothing lies beyond.
    float PercentY() const;
    void SetPercentY(float percent, bool animated = false) {
        SetPosY(percent * (ContentHeight() - ViewHeight()), animated);
    }
    void ToTop(bool animated = false) { SetPosY(0.f, animated); }
    void ToBottom(bool animated = false) { SetPosY(ContentHeight() - ViewHeight(), animated); }
    // True when no content lies below the view.
    bool AtBottom() const { return m_PosY >= ContentHeight() - ViewHeight(); }

    void AddScrollHandler(std::function<void()> fn) { m_Handlers.push_back(std::move(fn)); }
    // Runs the handlers (a list's horizontal scroll tells the same handlers).
    void NotifyScrolled() const;

private:
    const GComponent& m_Owner;
    float m_PosY = 0.f;
    std::vector<std::function<void()>> m_Handlers;
};

} // namespace uikit
