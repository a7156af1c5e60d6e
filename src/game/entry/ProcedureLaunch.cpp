// The entrance procedure is defined in game/entry/procedures/ProcedureLaunch.cpp.
#include "game/entry/ProcedureLaunch.h"
