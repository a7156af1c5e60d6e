#pragma once
#include "game/core/GameEntry.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/ShopManager.h"
