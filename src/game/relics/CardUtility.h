#pragma once
// Card draws from a card-pool group: the group's row for the player's level, then for each draw a
// library picked by LibWeight and an entry of that library picked by its weight. It only draws; the
// callers grant, save and announce.
//
// The row is looked up once per call, before the first draw, so a group without a row for the player's
// level throws even when nothing is to be drawn.
#include <vector>

#include "game/data/DataColumnTraits.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/relics/ExtractCardItemInfo.h"

namespace game {

class DRCardPool;

class CardUtility {
public:
    CardUtility() = delete;

    // One item per draw, in draw order. Hero and weapon fragment libraries leave out the special
    // fragments of locked heroes (anew on every draw that picks them).
    static std::vector<VOUIItemInfo> ExtractCard(int CardGroup, int times);
    // One hero fragment from the group's hero-fragment library; no library is picked.
    static VOUIItemInfo ExtractCardOnlyRole(int CardGroup);
    // One card per draw, in draw order. Each library is filtered by FilterRelicFragLib at most once per
    // call, on the first draw that picks it.
    static std::vector<ExtractCardItemInfo> ExtractCardData(int CardGroup, int times);
    // The rows whose relic belongs to an unlocked hero, or all of them when none does, so that a library
    // never ends up empty. A row naming no relic throws the relic table's error.
    static ListListInt FilterRelicFragLib(const ListListInt& rows);
    // Whether the group has a row for the player's current level (the draws above throw without one).
    static bool HasPoolRow(int CardGroup);

private:
    // The group's row for the player's current level.
    static const DRCardPool& PoolOf(int CardGroup);
    // A row of the library picked by the rows' weights, and its count.
    static ExtractCardItemInfo DealSingleData(const ListListInt& library, int CardGroup, int position);
};

} // namespace game
