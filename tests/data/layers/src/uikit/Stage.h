#pragma once
#include "engine/Core.h"
#include "tween/Tween.h"
