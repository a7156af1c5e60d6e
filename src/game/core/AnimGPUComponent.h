#pragma once
// Baked GPU animation data of the enemy models: loaded at start-up, kept by model name.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkComponent.h"

namespace game {

class AnimGPUComponent : public fw::FrameworkComponent {
public:
    AnimGPUComponent();

    // When the model's data is kept already, fires AnimGPUDataLoadSuccessEventArgs at once (queued);
    // otherwise loads "Assets/GameMain/Animations/AnimaData/EnemyBakeData/{name}.bytes", keeps it and
    // fires the same event, or AnimGPUDataLoadFailureEventArgs when the file cannot be read or is empty.
    void LoadAnimData(const std::string& prefabName);

    bool HasAnimData(std::string_view prefabName) const {
        return m_AnimData.count(std::string(prefabName)) > 0;
    }
    const std::vector<uint8_t>* AnimData(std::string_view prefabName) const;

private:
    std::map<std::string, std::vector<uint8_t>, std::less<>> m_AnimData;
};

} // namespace game
