#pragma once
// The weighted draws of the recruitment, advertisement-box and card-pool rows. A draw row's LibWeight
// list holds one weight per library position; the library picked by it is then drawn from by the
// weights of its entries. Two entry forms exist: an item entry [item id, minimum count, maximum count,
// weight] and a hero entry [hero id, weight].
//
// Every pick walks the weights in order with a fresh random number per step: with S the sum of the
// weights still in play, r is drawn from [0, S); the step is taken when r is below its weight, otherwise
// its weight leaves S and the next step is tried. Nothing taken (all weights 0, or none at all) picks
// position 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Random.h"
#include "game/data/DataColumnTraits.h"

namespace game {

class DRAdsReward;
class DRCardPool;
class DRRecruitLib;

// The library positions of LibWeight. Card pools have positions 0 to 4 only.
enum class LibPosition : int {
    NormalLib = 0,    // ordinary items; in recruitment the count is scaled by the banner's RecruitFactor
    ExpItemLib = 1,   // hero and weapon experience items
    StarItemLib = 2,  // hero breakthrough items
    RoleCardLib = 3,  // hero fragments
    EquipCardLib = 4, // weapon fragments
    Role1Lib = 5,     // heroes of the first tier
    Role2Lib = 6,     // heroes of the second tier (column Role2Lib2)
    Role3Lib = 7,     // heroes of the third tier
};

class LibWeight {
public:
    // Where an entry keeps its weight.
    static constexpr size_t ItemWeightIndex = 3;
    static constexpr size_t HeroWeightIndex = 1;

    // The number of positions of the recruitment and advertisement-box rows.
    static constexpr int PositionCount = 8;
    // The number of positions of a card pool.
    static constexpr int CardPoolPositionCount = 5;

    struct ItemDraw {
        int itemId = 0;
        int count = 0;
        bool operator==(const ItemDraw&) const = default;
    };

    // The position picked by the weights. A negative weight counts as 0, so a broken row cannot turn
    // the sum negative; an empty list or all weights 0 give 0.
    static int PickIndex(const std::vector<int>& weights, engine::RandomGenerator& random);

    // The entry of a library picked by the weights found at weightIndex of each entry (an entry too
    // short to hold one weighs 0); -1 for an empty library.
    static int PickEntry(const ListListInt& library, size_t weightIndex, engine::RandomGenerator& random);

    // An item entry picked by weight, with its count drawn uniformly from minimum to maximum, both
    // included (a maximum below the minimum gives the minimum). None for an empty library or when the
    // picked entry is not a full item entry.
    static std::optional<ItemDraw> DrawItem(const ListListInt& library, engine::RandomGenerator& random);

    // The hero id of a hero entry picked by weight; none for an empty library.
    static std::optional<int> DrawHero(const ListListInt& library, engine::RandomGenerator& random);

    // The entries the predicate keeps, or the whole library when it keeps none: fragments of heroes the
    // player may not have yet, or relics of locked heroes, are left out unless nothing else remains.
    static ListListInt KeepOrAll(const ListListInt& library, const std::function<bool(const ListInt&)>& keep);

    // A drawn count scaled by a recruitment banner's factor, in single precision and truncated toward
    // zero (3 at 1.5 gives 4); results past the int range stop at its ends.
    static int ScaleCount(int count, float factor);

    // Whether a position holds hero entries (5 to 7) rather than item entries.
    static bool IsHeroPosition(int position);

    // The library of a row at a position; null for a position the row does not have.
    static const ListListInt* Library(const DRRecruitLib& row, int position);
    static const ListListInt* Library(const DRAdsReward& row, int position);
    static const ListListInt* Library(const DRCardPool& row, int position);

    // An integer drawn uniformly from [0, bound); 0 when bound is not positive.
    static int64_t Below(int64_t bound, engine::RandomGenerator& random);
};

} // namespace game
