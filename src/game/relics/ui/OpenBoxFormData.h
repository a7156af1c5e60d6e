#pragma once
// What the chest reveal form (217) opens with: the drawn records, and what runs when the reveal closes.
#include <functional>
#include <vector>

#include "game/heroes/VOUIItemInfo.h"

namespace game {

class OpenBoxFormData {
public:
    std::function<void()> CallBack;
    std::vector<VOUIItemInfo> VOUIItemInfos;
};

} // namespace game
