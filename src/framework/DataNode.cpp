/*
 * Implements a tree in which each node owns its children and points back to its parent. Lookups
 * compare names in the order children were added.
 */
#include "framework/DataNode.h"

#include <algorithm>

namespace fw {

std::string DataNode::FullName() const {
    if (m_Parent == nullptr) return m_Name;
    // The root's name is left out: B under A under the root gives "A.B".
    if (m_Parent->m_Parent == nullptr) return m_Name;
    return m_Parent->FullName() + "." + m_Name;
}

DataNode* DataNode::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_Children[static_cast<size_t>(index)].get();
}

DataNode* DataNode::GetChild(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == name) return child.get();
    }
    return nullptr;
}

DataNode* DataNode::GetOrAddChild(std::string_view name) {
    if (DataNode* child = GetChild(name)) return child;
    m_Children.push_back(std::make_unique<DataNode>(std::string(name), this));
    return m_Children.back().get();
}

bool DataNode::RemoveChild(std::string_view name) {
    auto it =
        std::find_if(m_Children.begin(), m_Children.end(), [&](const auto& c) { return c->m_Name == name; });
    if (it == m_Children.end()) return false;
    // Destroys the whole subtree. The name may be a view of this child's own name, so it is not
    // read afterwards.
    m_Children.erase(it);
    return true;
}

void DataNode::Clear() {
    m_Data = Variable();
    m_Children.clear();
}

} // namespace fw
