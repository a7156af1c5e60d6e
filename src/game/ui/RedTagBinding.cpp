/*
 * Forwards each binding call to the one set of handlers installed for the whole program, and drops
 * it quietly when the handler is empty.
 */
#include "game/ui/RedTagBinding.h"

#include <utility>

namespace game {

namespace {
// Built on first use, so binding works at any point of start-up.
RedTagBinding::Handlers& Installed() {
    static RedTagBinding::Handlers handlers;
    return handlers;
}
} // namespace

void RedTagBinding::Subscribe(int id, uikit::GObject* obj) {
    if (obj != nullptr && Installed().subscribe) Installed().subscribe(id, obj);
}

void RedTagBinding::UnSubscribe(int id) {
    if (Installed().unsubscribe) Installed().unsubscribe(id);
}

void RedTagBinding::SetHandlers(Handlers handlers) {
    Installed() = std::move(handlers);
}

} // namespace game
