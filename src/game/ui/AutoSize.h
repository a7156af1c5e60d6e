#pragma once
// An authored size kept on an object; nothing reads it. Authored field: orgSize.
#include <nlohmann/json_fwd.hpp>

#include "engine/Behaviour.h"

namespace game {

class AutoSize : public engine::Behaviour {
public:
    float orgSize = 0;
    void Load(const nlohmann::json& fields) override;
};

} // namespace game
