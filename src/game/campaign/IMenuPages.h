#pragma once
// The main menu's page as the new-player guide checks it (a guide step waits for a page). The menu form
// implements it.
#include "game/ui/MenuPanelIndexEnum.h"

namespace game {

class IMenuPages {
public:
    // The page the menu shows now.
    virtual MenuPanelIndexEnum CurrentPanel() const = 0;

protected:
    IMenuPages() = default;
    ~IMenuPages() = default;
    IMenuPages(const IMenuPages&) = default;
    IMenuPages& operator=(const IMenuPages&) = default;
};

} // namespace game
