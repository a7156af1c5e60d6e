#pragma once
#include "framework/Events.h"
