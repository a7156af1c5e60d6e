#pragma once
// What the hero cultivation form is opened with: where it was opened from, the hero shown first and the
// heroes it may page through.
#include <vector>

namespace game {

struct RoleEquipCultivateFormData {
    int InterfaceSource = 0;
    int RoleId = 0;
    std::vector<int> RoleList;
};

} // namespace game
