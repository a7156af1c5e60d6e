/*
 * Keeps one wait object per duration in a separate map for each wait type and hands out references
 * to it; entries are not removed, so the references stay usable.
 */
#include "game/core/utility/WaitHelper.h"

#include <cmath>
#include <map>
#include <memory>

namespace game {

namespace {
template <class W> std::map<float, std::unique_ptr<W>>& Cache() {
    static std::map<float, std::unique_ptr<W>> cache;
    return cache;
}

template <class W> const W& Cached(float t) {
    // NaN is neither below nor above any key, which breaks the ordering the map depends on, so it
    // is replaced before the lookup.
    if (std::isnan(t)) t = 0.f;
    auto& cache = Cache<W>();
    auto it = cache.find(t);
    if (it == cache.end()) it = cache.emplace(t, std::make_unique<W>(W{t})).first;
    return *it->second;
}
} // namespace

const engine::WaitEndOfFrame WaitHelper::WaitForEndOfFrame{};
const engine::WaitPhysicsStep WaitHelper::WaitForFixedUpdate{};

const engine::WaitSeconds& WaitHelper::WaitForSeconds(float t) {
    return Cached<engine::WaitSeconds>(t);
}

const engine::WaitRealSeconds& WaitHelper::WaitForRealSeconds(float t) {
    return Cached<engine::WaitRealSeconds>(t);
}

size_t WaitHelper::CachedGameWaits() {
    return Cache<engine::WaitSeconds>().size();
}
size_t WaitHelper::CachedRealWaits() {
    return Cache<engine::WaitRealSeconds>().size();
}

} // namespace game
