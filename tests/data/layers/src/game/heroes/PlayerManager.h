#pragma once
#include "behavior/Tree.h"
#include "game/core/GameEntry.h"
#include "game/shop/ShopManager.h"
