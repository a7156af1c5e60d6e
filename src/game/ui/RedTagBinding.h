#pragma once
// How forms below the red-dot component bind their objects to red-dot tags. The red-dot component
// installs its binding while it exists; before that (and in tests without one) a binding does nothing.
#include <functional>

namespace uikit {
class GObject;
}

namespace game {

class RedTagBinding {
public:
    struct Handlers {
        std::function<void(int id, uikit::GObject* obj)> subscribe;
        std::function<void(int id)> unsubscribe;
    };
    // Shows the object exactly when the tag is on (a null object is ignored).
    static void Subscribe(int id, uikit::GObject* obj);
    // Drops the tag's binding; the object keeps its visibility.
    static void UnSubscribe(int id);
    // The red-dot component's binding; empty handlers bind nothing.
    static void SetHandlers(Handlers handlers);
};

} // namespace game
