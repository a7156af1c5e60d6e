/*
 * Counts each request before passing it on, so the count includes those a handler served.
 */
#include "game/database/DBRedTagRefresh.h"

#include <utility>

namespace game {
namespace {

int& Count() {
    static int count = 0;
    return count;
}

std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}

} // namespace

void DBRedTagRefresh::Request() {
    ++Count();
    // Runs inside DBService::Save before the module is written, so a handler cannot expect the new
    // file yet.
    if (Handler()) Handler()();
}

int DBRedTagRefresh::RequestCount() {
    return Count();
}

void DBRedTagRefresh::ResetCount() {
    Count() = 0;
}

void DBRedTagRefresh::SetHandler(std::function<void()> handler) {
    Handler() = std::move(handler);
}

} // namespace game
