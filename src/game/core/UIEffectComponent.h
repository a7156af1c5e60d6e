#pragma once
// Effects shown inside forms: an effect asset, named by its UI-effect row or by its path, is loaded,
// cloned and put into a wrapper that the UI toolkit draws as part of a component. The clone lives as
// long as its wrapper shows it.
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/math/Vector3.h"
#include "framework/FrameworkComponent.h"

namespace uikit {
class GGraph;
class GoWrapper;
} // namespace uikit

namespace game {

class UIEffectComponent : public fw::FrameworkComponent {
public:
    // Called with the clone, or with null when the load failed.
    using EffectLoadCallback = std::function<void(engine::GameObject* effect)>;

    UIEffectComponent();

    // The effect of the UI-effect row, at that local position unless it is zero. An id without a row
    // shows nothing (a warning names it). The outcome comes in a later frame; when the wrapper is gone by
    // then, nothing is cloned and the callback is not called.
    void ShowUIEffect(int effectId, const std::shared_ptr<uikit::GoWrapper>& wrapper,
                      const engine::Vector3& pos, EffectLoadCallback loadCallback);
    // The effect asset of that name (under the effects folder).
    void ShowUIEffect(const std::string& effectPath, const std::shared_ptr<uikit::GoWrapper>& wrapper,
                      EffectLoadCallback loadCallback);
    void ShowUIEffect(int effectId, const std::shared_ptr<uikit::GoWrapper>& wrapper,
                      EffectLoadCallback loadCallback);
    // Into a new wrapper set as the graph's native object before the load; effect id 0 shows nothing and
    // leaves the graph as it is.
    void ShowUIEffect(int effectId, uikit::GGraph& graph, EffectLoadCallback loadCallback);

private:
    // The request a load carries.
    struct EffectData {
        engine::Vector3 Pos;
        EffectLoadCallback LoadCallback;
        std::weak_ptr<uikit::GoWrapper> GoWrapper;
    };
    void Load(const std::string& assetPath, EffectData data);
};

} // namespace game
