#pragma once
// The wave rows of a road-of-trial enemy library: every wave has exactly seven values
// [normal count, elite count, spread seconds, -, wait seconds, -, born-point count].
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"

namespace game {

class RoadOfTrialWaveCheck {
public:
    static constexpr int WaveValueCount = 7;

    // Whether a wave row has the seven values a wave needs.
    static bool IsValidWave(const ListInt& wave) { return wave.size() == WaveValueCount; }

    // The layer's target enemy number: normal plus elite counts over the waves of seven values. Every
    // other wave is logged as an error naming the library and is not counted.
    static int TargetEnemyNumber(const DRRoadOfTrialEnemyLib& library);
};

} // namespace game
