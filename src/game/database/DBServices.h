#pragma once
// The 26 module services, in the order of the module names.
#include <string_view>
#include <vector>

#include "game/database/IService.h"

namespace game {

class DBServices {
public:
    // Looked up on each call: the instances may have been replaced since (SingletonRegistry::ResetAll).
    static std::vector<IService*> All();
    // The service of a module, or null ("Item" and "GiftBagReward" have none).
    static IService* Find(std::string_view moduleName);
};

} // namespace game
