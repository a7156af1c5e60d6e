#pragma once
// A UI group: a depth, a helper, and its open forms, the newest on top. Refresh gives every form its
// depth in the group (the top form the highest) and pauses and covers the forms under a form that
// pauses what it covers.
#include <string>
#include <vector>

namespace fw {

class UIForm;
class UIGroupHelperBase;

class UIGroup {
public:
    UIGroup(std::string name, int depth, UIGroupHelperBase* helper);

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    bool Pause() const { return m_Pause; }
    void SetPause(bool pause);
    UIGroupHelperBase* Helper() const { return m_Helper; }
    int UIFormCount() const { return static_cast<int>(m_Forms.size()); }
    // Bottom first.
    std::vector<UIForm*> Forms() const;
    UIForm* CurrentUIForm() const;
    bool HasUIForm(const UIForm* form) const;

    void AddUIForm(UIForm& form);
    void RemoveUIForm(UIForm& form);
    void RefocusUIForm(UIForm& form);
    void Refresh();

private:
    struct Info {
        UIForm* form;
        bool paused = true;
        bool covered = true;
    };
    Info* Find(const UIForm* form);

    std::string m_Name;
    int m_Depth;
    bool m_Pause = false;
    UIGroupHelperBase* m_Helper;
    std::vector<Info> m_Forms; // front: the top form
};

} // namespace fw
