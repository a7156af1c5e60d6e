#include "game/heroes/PlayerManager.h"
#include "../../engine/EngineTestSupport.h"
#include "engine/EngineTestSupport.h"
