#pragma once
#include "game/base/SingletonBase.h"
#include "game/data/DataRow.h"
#include "game/database/DBService.h"
