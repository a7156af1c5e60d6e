#pragma once
// The framework's side of one form instance: its serial id, asset, group, depth and its logic (the
// UIFormLogic on the same object). The form manager adds it to every form instance it creates.
#include <any>
#include <string>

#include "engine/Behaviour.h"

namespace fw {

class UIGroup;
class UIFormLogic;

class UIForm : public engine::Behaviour {
public:
    UIForm() = default;
    UIForm(const UIForm& other) : engine::Behaviour(other) {}

    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_AssetName; }
    UIGroup* GetUIGroup() const { return m_Group; }
    int DepthInUIGroup() const { return m_Depth; }
    bool PauseCoveredUIForm() const { return m_PauseCovered; }
    // The logic on the same object, or null.
    UIFormLogic* Logic() const;

    // ---- Called by the form manager ----
    void OnInit(int serialId, std::string assetName, UIGroup& group, bool pauseCovered, bool isNewInstance,
                const std::any& userData);
    void OnOpen(const std::any& userData);
    void OnOpenComplete();
    void OnClose(bool isShutdown, const std::any& userData);
    void OnPause();
    void OnResume();
    void OnCover();
    void OnReveal();
    void OnRefocus(const std::any& userData);
    void OnUpdate(float elapse, float realElapse);
    // Runs the logic's hook only when the depth differs from the last one given.
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

private:
    int m_SerialId = 0;
    std::string m_AssetName;
    UIGroup* m_Group = nullptr;
    int m_Depth = 0;
    int m_LastGroupDepth = -1;
    bool m_PauseCovered = false;
};

} // namespace fw
