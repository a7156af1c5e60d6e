/*
 * Makes weighted random draws from the library columns of recruitment, advertisement-box and
 * card-pool rows. Library finds a row's column by position, KeepOrAll can narrow it, and DrawItem
 * or DrawHero then chooses an entry through PickEntry and reads its values. PickIndex and
 * PickEntry share one algorithm, Pick, which draws its numbers through Below. Nothing is stored
 * between calls; only the caller's generator advances.
 */
#include "game/data/meta/LibWeight.h"

#include <cmath>
#include <limits>

#include "game/data/meta/DRAdsReward.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRecruitLib.h"

namespace game {

namespace {

// Takes each entry with chance weight / remaining sum, which equals weight / total overall.
// Weights 1, 3, 6 give 1/10, then 9/10 * 3/9 = 3/10, then 6/6 of what is left. weightAt must be
// non-negative and return the same values in both passes.
template <class Weigh> int Pick(size_t count, const Weigh& weightAt, engine::RandomGenerator& random) {
    int64_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += weightAt(i);
    for (size_t i = 0; i < count && sum > 0; ++i) {
        const int64_t weight = weightAt(i);
        if (LibWeight::Below(sum, random) < weight) return static_cast<int>(i);
        sum -= weight;
    }
    // Reached when there is no positive weight, since the last positive one equals the remaining
    // sum and is always taken.
    return 0;
}

// A negative weight would shrink the sum and distort the other entries' chances, so it counts as
// zero.
int64_t NonNegative(int weight) {
    return weight > 0 ? weight : 0;
}

// The five item and card libraries of every draw row, which share their column names.
template <class Row> const ListListInt* ItemAndCardLibraries(const Row& row, LibPosition position) {
    switch (position) {
    case LibPosition::NormalLib:
        return &row.NormalLib();
    case LibPosition::ExpItemLib:
        return &row.ExpItemLib();
    case LibPosition::StarItemLib:
        return &row.StarItemLib();
    case LibPosition::RoleCardLib:
        return &row.RoleCardLib();
    case LibPosition::EquipCardLib:
        return &row.EquipCardLib();
    default:
        return nullptr;
    }
}

// The eight libraries of the recruitment and advertisement-box rows: the five above and three of heroes.
template <class Row> const ListListInt* EightLibraries(const Row& row, int position) {
    const auto at = static_cast<LibPosition>(position);
    switch (at) {
    case LibPosition::Role1Lib:
        return &row.Role1Lib();
    case LibPosition::Role2Lib:
        // The column accessor is Role2Lib2, unlike the position's name.
        return &row.Role2Lib2();
    case LibPosition::Role3Lib:
        return &row.Role3Lib();
    default:
        return ItemAndCardLibraries(row, at);
    }
}

} // namespace

int64_t LibWeight::Below(int64_t bound, engine::RandomGenerator& random) {
    if (bound <= 0) return 0;
    if (bound <= std::numeric_limits<int>::max()) return random.Range(0, static_cast<int>(bound));
    // Sums past the int range: 64 random bits, rejecting the uneven top so every value is as likely.
    const uint64_t range = static_cast<uint64_t>(bound);
    // The limit is a multiple of range. On a scale of 255 with range 100 it would be 200, so each
    // remainder occurs exactly twice below it.
    const uint64_t limit =
        std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % range;
    for (;;) {
        const uint64_t bits = (static_cast<uint64_t>(random.NextUInt()) << 32) | random.NextUInt();
        if (bits < limit) return static_cast<int64_t>(bits % range);
    }
}

// An empty list also gives 0, so callers must check the size before indexing; PickEntry gives -1
// instead.
int LibWeight::PickIndex(const std::vector<int>& weights, engine::RandomGenerator& random) {
    return Pick(
        weights.size(), [&](size_t i) { return NonNegative(weights[i]); }, random);
}

int LibWeight::PickEntry(const ListListInt& library, size_t weightIndex, engine::RandomGenerator& random) {
    if (library.empty()) return -1;
    return Pick(
        library.size(),
        [&](size_t i) {
            const ListInt& entry = library[i];
            // An entry too short to hold a weight counts as zero, yet entry 0 is still returned
            // when all weights are zero.
            return entry.size() > weightIndex ? NonNegative(entry[weightIndex]) : int64_t{0};
        },
        random);
}

std::optional<LibWeight::ItemDraw> LibWeight::DrawItem(const ListListInt& library,
                                                       engine::RandomGenerator& random) {
    const int at = PickEntry(library, ItemWeightIndex, random);
    if (at < 0) return std::nullopt;
    const ListInt& entry = library[static_cast<size_t>(at)];
    // That fallback can deliver a short entry, so the size is checked before reading the count
    // bounds.
    if (entry.size() < 3) return std::nullopt;
    const int64_t minimum = entry[1];
    const int64_t maximum = entry[2];
    // Both bounds are included: [7, 2, 5] gives 2 + Below(4), so 2 to 5. If the maximum is not
    // above the minimum, the minimum is used without drawing. The 64-bit values keep the
    // subtraction from overflowing.
    const int64_t count = maximum > minimum ? minimum + Below(maximum - minimum + 1, random) : minimum;
    return ItemDraw{entry[0], static_cast<int>(count)};
}

std::optional<int> LibWeight::DrawHero(const ListListInt& library, engine::RandomGenerator& random) {
    const int at = PickEntry(library, HeroWeightIndex, random);
    if (at < 0 || library[static_cast<size_t>(at)].empty()) return std::nullopt;
    return library[static_cast<size_t>(at)][0];
}

// Returns a copy, so indexes into it need not fit the original library. If keep rejects
// everything, the full library is returned.
ListListInt LibWeight::KeepOrAll(const ListListInt& library,
                                 const std::function<bool(const ListInt&)>& keep) {
    ListListInt kept;
    for (const ListInt& entry : library) {
        if (keep(entry)) kept.push_back(entry);
    }
    return kept.empty() ? library : kept;
}

int LibWeight::ScaleCount(int count, float factor) {
    const float scaled = static_cast<float>(count) * factor;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it and for
    // out-of-range values.
    if (std::isnan(scaled)) return 0;
    if (scaled >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (scaled <= -2147483648.0f) return std::numeric_limits<int>::min();
    // Truncates toward zero: 10 * 1.25 = 12.5 gives 12.
    return static_cast<int>(scaled);
}

// Relies on the three hero positions being consecutive in LibPosition.
bool LibWeight::IsHeroPosition(int position) {
    return position >= static_cast<int>(LibPosition::Role1Lib) &&
           position <= static_cast<int>(LibPosition::Role3Lib);
}

const ListListInt* LibWeight::Library(const DRRecruitLib& row, int position) {
    return EightLibraries(row, position);
}

const ListListInt* LibWeight::Library(const DRAdsReward& row, int position) {
    return EightLibraries(row, position);
}

// Card-pool rows go straight to the shared five libraries, so hero positions give null.
const ListListInt* LibWeight::Library(const DRCardPool& row, int position) {
    return ItemAndCardLibraries(row, static_cast<LibPosition>(position));
}

} // namespace game
