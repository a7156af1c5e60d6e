/*
 * Adds the localization row class to a registry passed in by the caller.
 */
#include "game/data/localization/DRLocalization.h"

#include "game/data/DataRowRegistry.h"

namespace game {

void RegisterLocalizationDataRows(DataRowRegistry& registry) {
    registry.Register<DRLocalization>();
}

} // namespace game
