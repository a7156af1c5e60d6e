#pragma once
// The entrance procedure lives with the other start-up procedures.
#include "game/entry/procedures/ProcedureLaunch.h"
