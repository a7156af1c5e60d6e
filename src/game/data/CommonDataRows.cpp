// Registration of the presentation, buff and effect tables and the game-basics row.
#include "game/data/DRBuff.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DRGameEffect.h"
#include "game/data/DRGameSound.h"
#include "game/data/DRMusic.h"
#include "game/data/DRNewGuide.h"
#include "game/data/DRNewRedTag.h"
#include "game/data/DRPlot.h"
#include "game/data/DRRedTag.h"
#include "game/data/DRRoleBuffValue.h"
#include "game/data/DRUIEffect.h"
#include "game/data/DRUIForm.h"
#include "game/data/DRUISound.h"
#include "game/data/DataRowRegistry.h"

namespace game {

// Hands thirteen row classes to the caller's registry, one Register call per class, with the row
// type given as the template argument. The registry is only borrowed for the call and nothing is
// kept here. A further table of this group needs its row header included above and its own line in
// this list.
void RegisterCommonDataRows(DataRowRegistry& registry) {
    registry.Register<DRUIForm>();
    registry.Register<DRMusic>();
    registry.Register<DRUISound>();
    registry.Register<DRGameSound>();
    registry.Register<DRUIEffect>();
    registry.Register<DRRedTag>();
    registry.Register<DRNewRedTag>();
    registry.Register<DRNewGuide>();
    registry.Register<DRPlot>();
    registry.Register<DRBuff>();
    registry.Register<DRGameEffect>();
    registry.Register<DRRoleBuffValue>();
    registry.Register<DRGameBasic>();
}

} // namespace game
