/*
 * Adds up a layer's enemies from its well-formed waves.
 */
#include "game/data/battle/RoadOfTrialWaveCheck.h"

#include "framework/Log.h"

namespace game {

int RoadOfTrialWaveCheck::TargetEnemyNumber(const DRRoadOfTrialEnemyLib& library) {
    int target = 0;
    for (const ListInt& wave : library.NaturalRefresh()) {
        // Checked before indexing, since a shorter row might lack the two counts.
        if (!IsValidWave(wave)) {
            fw::Log::Error("战斗配置id={0}数据有问题,每波怪物配置参数必须是7个！", library.Id());
            continue;
        }
        target += wave[0] + wave[1];
    }
    return target;
}

} // namespace game
