#pragma once
// One node of the data-node tree: a name, a value and named children in the order they were added.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Variable.h"

namespace fw {

class DataNode {
public:
    DataNode(std::string name, DataNode* parent) : m_Name(std::move(name)), m_Parent(parent) {}
    DataNode(const DataNode&) = delete;
    DataNode& operator=(const DataNode&) = delete;

    const std::string& Name() const { return m_Name; }
    // The path from the root, segments joined by "." (the root itself is "(root)").
    std::string FullName() const;
    DataNode* Parent() const { return m_Parent; }

    const Variable& GetData() const { return m_Data; }
    void SetData(Variable value) { m_Data = std::move(value); }
    bool HasData() const { return !m_Data.IsEmpty(); }

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    DataNode* Child(int index) const;
    DataNode* GetChild(std::string_view name) const;
    DataNode* GetOrAddChild(std::string_view name);
    bool RemoveChild(std::string_view name);

    // Drops the value and every child.
    void Clear();

private:
    std::string m_Name;
    DataNode* m_Parent;
    Variable m_Data;
    std::vector<std::unique_ptr<DataNode>> m_Children;
};

} // namespace fw
