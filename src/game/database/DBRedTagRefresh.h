#pragma once
// How a save asks the red dots of the menu to refresh. Until the red-dot component installs its handler
// (once its tree is built), the requests are only counted (tests read the count).
#include <functional>

namespace game {

class DBRedTagRefresh {
public:
    static void Request();
    static int RequestCount();
    static void ResetCount();
    // The red-dot component's refresh; an empty handler only counts.
    static void SetHandler(std::function<void()> handler);
};

} // namespace game
