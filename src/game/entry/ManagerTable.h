#pragma once
// The manager table (core/Managers.h) expanded into the three orders the start-up runs: the
// preparation's set-up steps, the clock's always-ticked and menu-time-ticked lists, and the clears of
// GameEntry::CloseManagers.
#include <functional>
#include <vector>

#include "game/core/Managers.h"

namespace game {

class ManagerTable {
public:
    ManagerTable() = delete;

    // The preparation's 31 steps, in binding order.
    static const std::vector<ManagerCall>& PrepareSteps();
    // Ticked every second, also during battles, in this order.
    static const std::vector<ManagerCall>& AlwaysTicked();
    // Ticked every second while the menu-time switch is on, in this order.
    static const std::vector<ManagerCall>& MenuTimeTicked();
    // CloseManagers' clears, in this order.
    static const std::vector<ManagerCall>& Clears();

    // The calls of a list, as the clock takes them.
    static std::vector<std::function<void()>> CallsOf(const std::vector<ManagerCall>& list);
};

} // namespace game
