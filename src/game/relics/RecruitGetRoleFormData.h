#pragma once
// What the recruit reveal form (216) opens with: the heroes to reveal, and what runs when it closes.
#include <functional>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"

namespace game {

class RecruitGetRoleFormData {
public:
    std::vector<VONewRoleInfo> VORoleInfos;
    std::function<void()> CallBack;
};

} // namespace game
