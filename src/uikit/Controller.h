#pragma once
// A controller of a component: named pages, one of them selected. Selecting a page applies the page
// rules of the component's children (visibility and position per page), then runs the Changed listeners.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace uikit {

class GComponent;

class Controller {
public:
    Controller(GComponent& owner, std::string name, std::vector<std::string> pages, int selected);

    const std::string& Name() const { return m_Name; }
    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    const std::vector<std::string>& PageNames() const { return m_Pages; }
    // -1 when the controller has no pages.
    int SelectedIndex() const { return m_Selected; }
    // Out of range: a warning, nothing changes.
    void SetSelectedIndex(int index);
    // Empty when no page is selected.
    std::string SelectedPage() const;
    // An unknown page name: a warning, nothing changes.
    void SetSelectedPage(std::string_view page);
    int PreviousIndex() const { return m_Previous; }

    void OnChanged(std::function<void(Controller&)> fn) { m_Changed.push_back(std::move(fn)); }
    void ClearChanged() { m_Changed.clear(); }
    // Applies the current page to the children without running the listeners (after building).
    void Apply();

private:
    GComponent& m_Owner;
    std::string m_Name;
    std::vector<std::string> m_Pages;
    int m_Selected = -1;
    int m_Previous = -1;
    std::vector<std::function<void(Controller&)>> m_Changed;
};

} // namespace uikit
