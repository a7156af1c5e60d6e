#include "engine/Core.h"
