#pragma once
// Scene loading test: loads a scene by name.
#include <string>

#include "engine/Behaviour.h"

namespace game {

class LoadExamples : public engine::Behaviour {
public:
    // Loads the scene asset through the framework's scene component; false without one.
    bool LoadScene(const std::string& sceneAssetName);
};

} // namespace game
