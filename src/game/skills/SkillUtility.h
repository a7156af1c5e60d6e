#pragma once
// The hit tests live in hit/; callers that include this path keep working.
#include "game/skills/hit/SkillUtility.h"
