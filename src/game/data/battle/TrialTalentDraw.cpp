/*
 * Draws the talent cards of a trial from a rare and an ordinary pool. Both pools are first
 * filtered down to the talents on offer, then the guaranteed rare cards are drawn, then the
 * remaining cards by weight. Each drawn talent leaves both pools at once, so later draws see only
 * what is left. If the pools run dry, the draw ends with an error in the result.
 */
#include "game/data/battle/TrialTalentDraw.h"

#include <algorithm>
#include <cstdint>

#include "framework/Log.h"
#include "game/data/DataTableUtility.h"

namespace game {

namespace {

// Talent role 2 and above names one hero.
constexpr int FirstHeroTalentRole = 2;

// Unknown ids are skipped, and without a lookup the pool stays empty. Duplicates are found by
// comparing pointers, so the lookup must return the same address for the same id.
std::vector<const DRRoadOfTrialTalentLib*> BuildPool(const ListInt& ids, const std::set<int>& heldTalents,
                                                     int mainHeroId,
                                                     const TrialTalentDraw::TalentLookup& lookup) {
    std::vector<const DRRoadOfTrialTalentLib*> pool;
    for (int id : ids) {
        const DRRoadOfTrialTalentLib* talent = lookup ? lookup(id) : nullptr;
        if (talent == nullptr || !TrialTalentDraw::IsOffered(*talent, heldTalents, mainHeroId)) continue;
        // A pool that names a talent twice still offers it once.
        if (std::find(pool.begin(), pool.end(), talent) == pool.end()) pool.push_back(talent);
    }
    return pool;
}

// The pointer is taken by value because callers pass an element of the very vector that is being
// erased from.
void RemoveTalent(std::vector<const DRRoadOfTrialTalentLib*>& pool, const DRRoadOfTrialTalentLib* talent) {
    pool.erase(std::remove(pool.begin(), pool.end(), talent), pool.end());
}

} // namespace

TrialTalentDraw::TalentLookup TrialTalentDraw::TableLookup() {
    return [](int talentId) { return DataTableUtility::LenientRow<DRRoadOfTrialTalentLib>(talentId); };
}

bool TrialTalentDraw::IsOffered(const DRRoadOfTrialTalentLib& talent, const std::set<int>& heldTalents,
                                int mainHeroId) {
    if (heldTalents.count(talent.Id()) != 0) return false;
    return talent.TalentRole() < FirstHeroTalentRole || talent.TalentRole() == mainHeroId;
}

// Walks the entries, giving each its share of the weight still left. For {20, 30, 50} index 0 wins
// on a roll below 20 of 100; otherwise index 1 wins on a roll below 30 of the remaining 80, which
// is 0.8 x 0.375 = 0.3 overall. An empty list also returns 0, so callers must check that there is
// something to index.
int TrialTalentDraw::WeightedIndex(const std::vector<int>& weights, engine::RandomGenerator& random) {
    int64_t sum = 0;
    for (int w : weights)
        sum += w;
    for (size_t i = 0; i < weights.size(); ++i) {
        // The sum is kept in 64 bits so large weights cannot overflow it, then limited to what an
        // int upper bound can hold.
        const int top = static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX));
        const int roll = random.Range(0, top);
        if (roll < weights[i]) return static_cast<int>(i);
        sum -= weights[i];
    }
    return 0;
}

TrialTalentDraw::Result TrialTalentDraw::Draw(const DRRoadOfTrialTalentStrategy& strategy, int number,
                                              int rareNumber, const std::set<int>& heldTalents,
                                              int mainHeroId, const TalentLookup& lookup,
                                              engine::RandomGenerator& random) {
    Result result;
    // Both pools are needed before the first card, because a rare card must also vanish from the
    // ordinary pool.
    std::vector<const DRRoadOfTrialTalentLib*> rare =
        BuildPool(strategy.Talentrare(), heldTalents, mainHeroId, lookup);
    std::vector<const DRRoadOfTrialTalentLib*> ordinary =
        BuildPool(strategy.Talentordinary(), heldTalents, mainHeroId, lookup);

    // A talent listed in both pools is taken out of both once drawn, so no card set shows it twice.
    auto take = [&](const DRRoadOfTrialTalentLib* talent) {
        result.TalentIds.push_back(talent->Id());
        RemoveTalent(rare, talent);
        RemoveTalent(ordinary, talent);
    };
    // The returned copy keeps the ids drawn so far, so Success has to be read before TalentIds is
    // taken as a full set.
    auto fail = [&] {
        result.Success = false;
        result.Error = NoTalentLeftMessage;
        fw::Log::Error(NoTalentLeftMessage);
        return result;
    };

    // Raising the number to 0 first keeps the clamp's bounds in order. Asking for 3 cards with 5
    // rare ones gives 3 rare cards; a negative number gives no cards and still succeeds.
    const int cards = std::max(number, 0);
    const int rareCards = std::clamp(rareNumber, 0, cards);
    for (int i = 0; i < rareCards; ++i) {
        if (rare.empty()) return fail();
        // Guaranteed rare cards are drawn evenly, without regard to TalentWeights.
        take(rare[static_cast<size_t>(random.Range(0, static_cast<int>(rare.size())))]);
    }
    for (int i = rareCards; i < cards; ++i) {
        // The weighted pick names a pool; an empty pool gives way to the other one, so only a draw with
        // both pools empty fails here.
        const bool ordinaryPicked = WeightedIndex(strategy.TalentWeights(), random) == 0;
        const bool fromOrdinary = ordinaryPicked ? !ordinary.empty() : rare.empty() && !ordinary.empty();
        std::vector<const DRRoadOfTrialTalentLib*>& pool = fromOrdinary ? ordinary : rare;
        if (pool.empty()) return fail();
        // Rebuilt for every card, since the indices must match the pool as it stands after the
        // last removal.
        std::vector<int> weights;
        weights.reserve(pool.size());
        for (const DRRoadOfTrialTalentLib* talent : pool)
            weights.push_back(talent->TalentWeights());
        take(pool[static_cast<size_t>(WeightedIndex(weights, random))]);
    }
    result.Success = true;
    return result;
}

} // namespace game
