#pragma once
#include "engine/Core.h"
#include "framework/Events.h"
#include "uikit/Stage.h"
