/*
 * Resolves text paths to nodes by walking down from the root one segment at a time. Reads stop at
 * the first missing node, while writes create what is missing.
 */
#include "framework/DataNodeComponent.h"

namespace fw {

std::vector<std::string_view> DataNodeComponent::SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        // The end of the path counts as a separator, so the last segment is added too: "a..b/c"
        // gives a, b, c. The parts are views into the path and must not outlive its text.
        if (i == path.size() || path[i] == '.' || path[i] == '/') {
            if (i > start) parts.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

DataNode* DataNodeComponent::GetNode(std::string_view path) const {
    const DataNode* node = &m_Root;
    for (std::string_view part : SplitPath(path)) {
        node = node->GetChild(part);
        if (node == nullptr) return nullptr;
    }
    return const_cast<DataNode*>(node);
}

DataNode* DataNodeComponent::GetOrAddNode(std::string_view path) {
    DataNode* node = &m_Root;
    for (std::string_view part : SplitPath(path))
        node = node->GetOrAddChild(part);
    return node;
}

const Variable* DataNodeComponent::GetVariable(std::string_view path) const {
    const DataNode* node = GetNode(path);
    return node ? &node->GetData() : nullptr;
}

void DataNodeComponent::SetData(std::string_view path, Variable value) {
    GetOrAddNode(path)->SetData(std::move(value));
}

bool DataNodeComponent::RemoveNode(std::string_view path) {
    DataNode* node = GetNode(path);
    if (node == nullptr) return false;
    // The root has no parent to remove it from, so it is handled before Parent() is used.
    if (node == &m_Root) {
        m_Root.Clear();
        return true;
    }
    return node->Parent()->RemoveChild(node->Name());
}

} // namespace fw
