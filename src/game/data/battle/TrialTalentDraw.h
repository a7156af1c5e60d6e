#pragma once
// The talent cards offered between road-of-trial layers, drawn from a talent strategy's ordinary and
// rare pools.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/data/battle/DRRoadOfTrialTalentStrategy.h"

namespace game {

class TrialTalentDraw {
public:
    // The talent row of an id, or null (normally the talent-table lookup).
    using TalentLookup = std::function<const DRRoadOfTrialTalentLib*(int talentId)>;
    // The lookup over the loaded talent table.
    static TalentLookup TableLookup();

    struct Result {
        bool Success = false;
        // The drawn talent ids, the rare cards first; on a failure the cards drawn before it.
        std::vector<int> TalentIds;
        // Empty on success.
        std::string Error;
    };

    static constexpr const char* NoTalentLeftMessage = "没有符合条件的天赋了";

    // Draws `number` cards of which min(number, rareNumber) come from the rare pool, uniformly; each
    // further card takes its pool by the weighted index over the strategy's TalentWeights (position 0 the
    // ordinary pool, any other position the rare pool; a pool found empty gives way to the other) and its
    // talent by the weighted index over the talents' TalentWeights. Talents the player holds and talents
    // of another hero than the main hero are left out, and a drawn talent is not offered twice. When a
    // forced rare card finds the rare pool empty, or a further card finds both pools empty, the draw
    // fails with NoTalentLeftMessage, which is logged as an error.
    static Result Draw(const DRRoadOfTrialTalentStrategy& strategy, int number, int rareNumber,
                       const std::set<int>& heldTalents, int mainHeroId, const TalentLookup& lookup,
                       engine::RandomGenerator& random);

    // The weighted index over a list of weights: for each position in order a fresh roll from 0 to the
    // sum of the remaining weights (exclusive) picks it when below its weight; 0 when none is picked.
    static int WeightedIndex(const std::vector<int>& weights, engine::RandomGenerator& random);

    // Whether a talent may be offered: not held, and for the whole squad, the main hero or the main
    // hero's own id.
    static bool IsOffered(const DRRoadOfTrialTalentLib& talent, const std::set<int>& heldTalents,
                          int mainHeroId);
};

} // namespace game
