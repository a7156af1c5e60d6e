#include "game/entry/GameRegistration.h"
#include "game/entry/ProcedurePrepare.h"
#include "render/Window.h"
