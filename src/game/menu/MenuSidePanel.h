#pragma once
// A side column of the home page: it keeps the entries it was opened with and whether it is unfolded.
// Its buttons, red dots and countdown texts are not built yet, so it registers no guide buttons and
// shows no countdown.
#include <vector>

#include "game/menu/VoMenuSidePanelInfo.h"

namespace uikit {
class GComponent;
}

namespace game {

enum class FuncitonBtnEnum;

class MenuSidePanel {
public:
    explicit MenuSidePanel(uikit::GComponent* root) : m_Root(root) {}

    // Shows the entries, unfolded or folded.
    void Open(std::vector<VoMenuSidePanelInfo> entries, bool unfold);
    // Replaces the entries, keeping the fold state.
    void Refresh(std::vector<VoMenuSidePanelInfo> entries);
    void Close();
    void UnFold() { m_IsUnfold = true; }

    const std::vector<VoMenuSidePanelInfo>& Entries() const { return m_Entries; }
    bool IsOpen() const { return m_IsOpen; }
    bool IsUnfold() const { return m_IsUnfold; }
    uikit::GComponent* Root() const { return m_Root; }

private:
    uikit::GComponent* m_Root = nullptr;
    std::vector<VoMenuSidePanelInfo> m_Entries;
    bool m_IsOpen = false;
    bool m_IsUnfold = false;
};

} // namespace game
