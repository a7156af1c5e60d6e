#pragma once
// A button: a component with a title, an icon URL and a selected state. A tap runs its click listeners
// unless it is disabled.
#include <string>

#include "uikit/GComponent.h"

namespace uikit {

class Button : public GComponent {
public:
    Button() : GComponent(ObjectKind::Button) {}
    const std::string& Title() const { return m_Title; }
    void SetTitle(std::string title);
    const std::string& Icon() const { return m_Icon; }
    void SetIcon(std::string url) { m_Icon = std::move(url); }
    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected) { m_Selected = selected; }
    void FireClick() override;

private:
    std::string m_Title;
    std::string m_Icon;
    bool m_Selected = false;
};

} // namespace uikit
