/*
 * Drives a panel through set-up, open, update and close, and stores the callbacks it raises by
 * flag. Initialise sets m_HasChildList only when there is a root, and that one flag gates opening,
 * updating, closing and taking on children. Open, update and close are passed down the tree in
 * registration order. Callbacks last for one open: OnClose empties the maps, so they have to be
 * bound again after the next open.
 */
#include "game/ui/UIPanelLogicBase.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

#include "framework/Log.h"
#include "uikit/GComponent.h"

namespace game {
namespace {

// The class name without namespaces.
std::string PlainClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc and returns null on failure, so the raw type
    // name is the fallback and free accepts either case.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    // Cuts after the last "::", so "game::RoleForm" becomes "RoleForm"; a name without one is
    // returned whole.
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Creates the map at the first binding, so a panel that binds nothing holds only null pointers.
// Binding the same flag again replaces the earlier callback.
template <class M, class F> void Bind(M& map, const std::string& flag, F fn) {
    if (!map) map = std::make_unique<typename M::element_type>();
    (*map)[flag] = std::move(fn);
}

template <class M>
const typename M::element_type::mapped_type* Lookup(const M& map, const std::string& flag) {
    if (!map) return nullptr;
    auto it = map->find(flag);
    // An empty std::function counts as unbound, because calling it would throw
    // std::bad_function_call. Raising an unknown flag is therefore a silent no-op.
    if (it == map->end() || !it->second) return nullptr;
    return &it->second;
}

} // namespace

// Make calls this once the object is fully constructed, so typeid and the two virtual hooks see
// the subclass.
void UIPanelLogicBase::Initialise() {
    if (m_UIRoot == nullptr) {
        fw::Log::Error("{0}的根节点元素不能为空！", PlainClassName(typeid(*this)));
        return;
    }
    // Has to come before the hooks: RegisterPanel ignores children while this is false, so panels
    // added in OnInitUI or OnInitLogic would never be opened or updated.
    m_HasChildList = true;
    OnInitUI(m_UIRoot);
    OnInitLogic();
}

// The panel subscribes before its children open. An override that skips this base call leaves its
// own events unsubscribed and its children unopened.
void UIPanelLogicBase::OnOpen() {
    if (!m_HasChildList) return;
    SubscribeEvents();
    for (UIPanelLogicBase* child : m_SubUIPanelList)
        child->OnOpen();
}

// Hands the same elapsed time to the children; an override must call it for them to keep updating.
void UIPanelLogicBase::OnUpdate(float elapseSeconds) {
    if (!m_HasChildList) return;
    for (UIPanelLogicBase* child : m_SubUIPanelList)
        child->OnUpdate(elapseSeconds);
}

void UIPanelLogicBase::OnClose() {
    if (!m_HasChildList) return;
    // The panel stops listening before its children close, the same parent-first order as in
    // OnOpen.
    UnsubscribeEvents();
    for (UIPanelLogicBase* child : m_SubUIPanelList)
        child->OnClose();
    // Empties the maps but keeps them allocated for the next binding.
    if (m_ActionDict) m_ActionDict->clear();
    if (m_ActionIntDict) m_ActionIntDict->clear();
    if (m_ActionStringDict) m_ActionStringDict->clear();
    if (m_ActionObjectDict) m_ActionObjectDict->clear();
    if (m_Action2ObjectDict) m_Action2ObjectDict->clear();
    if (m_Action3ObjectDict) m_Action3ObjectDict->clear();
}

// Stores a bare pointer, so a child registered directly must outlive its use here; only AddPanel
// also takes ownership.
void UIPanelLogicBase::RegisterPanel(UIPanelLogicBase* child) {
    if (child == nullptr || !m_HasChildList) return;
    // A second entry would open, update and close the child twice.
    if (std::find(m_SubUIPanelList.begin(), m_SubUIPanelList.end(), child) == m_SubUIPanelList.end())
        m_SubUIPanelList.push_back(child);
}

bool UIPanelLogicBase::IsVisible() const {
    return m_UIRoot != nullptr && m_UIRoot->Visible();
}

void UIPanelLogicBase::SetVisible(bool visible) {
    if (m_UIRoot != nullptr) m_UIRoot->SetVisible(visible);
}

void UIPanelLogicBase::BindCallback(const std::string& flag, Action fn) {
    Bind(m_ActionDict, flag, std::move(fn));
}
void UIPanelLogicBase::BindCallbackWithInt(const std::string& flag, ActionInt fn) {
    Bind(m_ActionIntDict, flag, std::move(fn));
}
void UIPanelLogicBase::BindCallbackWithString(const std::string& flag, ActionString fn) {
    Bind(m_ActionStringDict, flag, std::move(fn));
}
void UIPanelLogicBase::BindCallbackWithObject(const std::string& flag, ActionObject fn) {
    Bind(m_ActionObjectDict, flag, std::move(fn));
}
void UIPanelLogicBase::BindCallbackWith2Object(const std::string& flag, Action2Object fn) {
    Bind(m_Action2ObjectDict, flag, std::move(fn));
}
void UIPanelLogicBase::BindCallbackWith3Object(const std::string& flag, Action3Object fn) {
    Bind(m_Action3ObjectDict, flag, std::move(fn));
}

// This and the variants below run the callback at once, on the caller's stack. A flag bound under
// another argument shape is not found here.
void UIPanelLogicBase::ExecuteCallback(const std::string& flag) const {
    if (auto* fn = Lookup(m_ActionDict, flag)) (*fn)();
}
void UIPanelLogicBase::ExecuteCallbackWithInt(const std::string& flag, int value) const {
    if (auto* fn = Lookup(m_ActionIntDict, flag)) (*fn)(value);
}
void UIPanelLogicBase::ExecuteCallbackWithString(const std::string& flag, const std::string& value) const {
    if (auto* fn = Lookup(m_ActionStringDict, flag)) (*fn)(value);
}
void UIPanelLogicBase::ExecuteCallbackWithObject(const std::string& flag, const std::any& a) const {
    if (auto* fn = Lookup(m_ActionObjectDict, flag)) (*fn)(a);
}
void UIPanelLogicBase::ExecuteCallbackWith2Object(const std::string& flag, const std::any& a,
                                                  const std::any& b) const {
    if (auto* fn = Lookup(m_Action2ObjectDict, flag)) (*fn)(a, b);
}
void UIPanelLogicBase::ExecuteCallbackWith3Object(const std::string& flag, const std::any& a,
                                                  const std::any& b, const std::any& c) const {
    if (auto* fn = Lookup(m_Action3ObjectDict, flag)) (*fn)(a, b, c);
}

} // namespace game
