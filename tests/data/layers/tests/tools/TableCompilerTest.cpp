#include "game/data/DataRow.h"
