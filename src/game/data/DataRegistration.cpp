// Registration of the scene components of the data folder.
#include "game/data/DataRegistration.h"
#include "engine/ComponentRegistry.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/localization/BytesLocalizationHelper.h"

namespace game::data {

void RegisterClasses(engine::ComponentRegistry& components) {
    components.Register<GameConfigComponent>("GameMain.GameConfigComponent");
    // The localization helpers the start scene can name (the dictionary is the binary table by default).
    BytesLocalizationHelper::RegisterHelperTypes();
}

} // namespace game::data
