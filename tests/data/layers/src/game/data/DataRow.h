#pragma once
#include "game/base/SingletonBase.h"
