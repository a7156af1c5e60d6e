#pragma once
// How a save asks the red dots of the menu to refresh. The red-dot component is not built yet: until
// it installs its handler, the requests are only counted (tests read the count).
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
