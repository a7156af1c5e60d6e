#pragma once
// A sub-panel of a form: a plain logic object bound to one component of the form's tree, with child
// panels and callbacks that the form binds under string flags and the panel raises by flag.
//
// Panels are made with Make<T>(root, ...), which constructs the panel and then runs its widget lookup
// (OnInitUI) and logic set-up (OnInitLogic): C++ constructors cannot call a subclass's overrides, so the
// two-step set-up stands in for calling them from the constructor. A panel without a root logs
// "{0}的根节点元素不能为空！" and does nothing when opened, updated or closed.
//
// The six callback maps are independent, one per argument shape; each ExecuteCallback variant looks only
// in its own map. The variants carry the shape in their names (as the Bind calls do), so a text
// argument can never be taken for an object.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace uikit {
class GComponent;
}

namespace game {

class UIPanelLogicBase {
public:
    using Action = std::function<void()>;
    using ActionInt = std::function<void(int)>;
    using ActionString = std::function<void(const std::string&)>;
    using ActionObject = std::function<void(const std::any&)>;
    using Action2Object = std::function<void(const std::any&, const std::any&)>;
    using Action3Object = std::function<void(const std::any&, const std::any&, const std::any&)>;

    explicit UIPanelLogicBase(uikit::GComponent* root) : m_UIRoot(root) {}
    virtual ~UIPanelLogicBase() = default;
    UIPanelLogicBase(const UIPanelLogicBase&) = delete;
    UIPanelLogicBase& operator=(const UIPanelLogicBase&) = delete;

    template <class T, class... A> static std::unique_ptr<T> Make(uikit::GComponent* root, A&&... args) {
        auto panel = std::make_unique<T>(root, std::forward<A>(args)...);
        panel->Initialise();
        return panel;
    }

    uikit::GComponent* Root() const { return m_UIRoot; }
    bool HasChildList() const { return m_HasChildList; }

    virtual void OnInitUI(uikit::GComponent* root) { (void)root; }
    virtual void OnInitLogic() {}
    virtual void OnOpen();
    virtual void OnUpdate(float elapseSeconds);
    virtual void OnClose();
    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}

    // Appends a child panel unless it is already registered. The panel owns the children it adopts.
    void RegisterPanel(UIPanelLogicBase* child);
    template <class T, class... A> T& AddPanel(uikit::GComponent* root, A&&... args) {
        auto made = Make<T>(root, std::forward<A>(args)...);
        T& ref = *made;
        m_OwnedPanels.push_back(std::move(made));
        RegisterPanel(&ref);
        return ref;
    }
    const std::vector<UIPanelLogicBase*>& SubPanels() const { return m_SubUIPanelList; }

    bool IsVisible() const;
    void SetVisible(bool visible);

    void BindCallback(const std::string& flag, Action fn);
    void BindCallbackWithInt(const std::string& flag, ActionInt fn);
    void BindCallbackWithString(const std::string& flag, ActionString fn);
    void BindCallbackWithObject(const std::string& flag, ActionObject fn);
    void BindCallbackWith2Object(const std::string& flag, Action2Object fn);
    void BindCallbackWith3Object(const std::string& flag, Action3Object fn);

    void ExecuteCallback(const std::string& flag) const;
    void ExecuteCallbackWithInt(const std::string& flag, int value) const;
    void ExecuteCallbackWithString(const std::string& flag, const std::string& value) const;
    void ExecuteCallbackWithObject(const std::string& flag, const std::any& a) const;
    void ExecuteCallbackWith2Object(const std::string& flag, const std::any& a, const std::any& b) const;
    void ExecuteCallbackWith3Object(const std::string& flag, const std::any& a, const std::any& b,
                                    const std::any& c) const;

protected:
    uikit::GComponent* m_UIRoot;
    std::vector<UIPanelLogicBase*> m_SubUIPanelList;

private:
    void Initialise();
    template <class F> using Map = std::unique_ptr<std::map<std::string, F>>;

    bool m_HasChildList = false;
    std::vector<std::unique_ptr<UIPanelLogicBase>> m_OwnedPanels;
    Map<Action> m_ActionDict;
    Map<ActionInt> m_ActionIntDict;
    Map<ActionString> m_ActionStringDict;
    Map<ActionObject> m_ActionObjectDict;
    Map<Action2Object> m_Action2ObjectDict;
    Map<Action3Object> m_Action3ObjectDict;
};

} // namespace game
