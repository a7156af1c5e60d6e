#pragma once
#include "game/core/GameEntry.h"
