#pragma once
// The framework's own form helpers: a form instance is the prefab as authored, parented under its
// group's object, with a UIForm added when missing; a group helper that only remembers its depth.
#include "framework/ui/IUIFormHelper.h"

namespace fw {

class DefaultUIFormHelper : public UIFormHelperBase {
public:
    engine::GameObject* InstantiateUIForm(const std::shared_ptr<const Asset>& asset) override;
    UIForm* CreateUIForm(engine::GameObject* instance, UIGroup& group, const std::any& userData) override;
    void ReleaseUIForm(const std::shared_ptr<const Asset>& asset, engine::GameObject* instance) override;
};

class DefaultUIGroupHelper : public UIGroupHelperBase {
public:
    void SetDepth(int depth) override { m_Depth = depth; }
    int Depth() const { return m_Depth; }

private:
    int m_Depth = 0;
};

} // namespace fw
