#include "ShopManager.h"
