#pragma once
// The shared tree of named values that procedures, forms and battle code read ("CurrentBattleMode",
// "FormSkipType", ...). Paths split at "." and "/"; empty segments are ignored, so "" is the root.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DataNode.h"
#include "framework/FrameworkComponent.h"
#include "framework/FrameworkError.h"

namespace fw {

class DataNodeComponent : public FrameworkComponent {
public:
    DataNodeComponent() : m_Root("(root)", nullptr) {}

    // The value at path as T. A missing node, a node without a value or a value of another kind throws
    // fw::FrameworkError naming the path.
    template <class T> T GetData(std::string_view path) const {
        const DataNode* node = GetNode(path);
        if (node == nullptr) throw FrameworkError("Data node '" + std::string(path) + "' does not exist.");
        const T* value = node->GetData().TryGet<T>();
        if (value == nullptr) {
            throw FrameworkError("Data node '" + std::string(path) + "' holds " + node->GetData().KindName() +
                                 ", not the type asked for.");
        }
        return *value;
    }
    // The value at path as T, or nothing when the node is missing or holds another kind.
    template <class T> std::optional<T> TryGetData(std::string_view path) const {
        const DataNode* node = GetNode(path);
        if (node == nullptr) return std::nullopt;
        const T* value = node->GetData().TryGet<T>();
        return value ? std::optional<T>(*value) : std::nullopt;
    }
    // The raw value, or null when the node is missing.
    const Variable* GetVariable(std::string_view path) const;
    // Creates the nodes on the way.
    void SetData(std::string_view path, Variable value);

    DataNode* GetNode(std::string_view path) const;
    DataNode* GetOrAddNode(std::string_view path);
    // False when there is no such node. The root cannot be removed (it is cleared instead).
    bool RemoveNode(std::string_view path);
    DataNode& Root() { return m_Root; }
    void Clear() { m_Root.Clear(); }

    void FrameworkShutdown() override { Clear(); }

    static std::vector<std::string_view> SplitPath(std::string_view path);

private:
    DataNode m_Root;
};

} // namespace fw
