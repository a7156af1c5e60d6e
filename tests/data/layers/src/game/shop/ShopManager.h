#pragma once
#include "game/core/GameEntry.h"
#include "uikit/Stage.h"
