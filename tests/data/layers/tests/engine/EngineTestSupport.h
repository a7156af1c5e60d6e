#pragma once
#include "engine/Core.h"
