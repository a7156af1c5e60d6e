/*
 * Ties a scene object to a UI tree: Load reads which package component to show, OnCreate lists the
 * panel on the current engine's stage, and Root builds the tree on first demand. The stage is held
 * weakly, so a panel that outlives it skips the removal. The sorting order is kept here and passed
 * to the tree when it is built or when the order changes.
 */
#include "uikit/UIPanel.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "uikit/GComponent.h"
#include "uikit/Stage.h"

namespace uikit {

// The tree and the stage listing are not copied, so a copy builds its own tree and is listed by
// its own OnCreate.
UIPanel::UIPanel(const UIPanel& other)
    : engine::Behaviour(other), m_Package(other.m_Package), m_Component(other.m_Component),
      m_SortingOrder(other.m_SortingOrder) {}

UIPanel::~UIPanel() {
    // Covers a panel destroyed without OnDestroy; after OnDestroy the pointer is empty and this
    // does nothing.
    if (auto stage = m_Stage.lock()) stage->RemovePanel(*this);
}

void UIPanel::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    auto str = [&](const char* key) {
        auto it = fields.find(key);
        if (it == fields.end()) return std::string();
        if (!it->is_string()) throw std::runtime_error(std::string("UIPanel.") + key + " must be a string");
        return it->get<std::string>();
    };
    // A missing name becomes empty, whereas a missing sorting order keeps its present value.
    m_Package = str("package");
    m_Component = str("component");
    if (auto it = fields.find("sortingOrder"); it != fields.end()) {
        auto whole = engine::JsonText::Integer(*it, INT32_MIN, INT32_MAX);
        if (!whole) throw std::runtime_error("UIPanel.sortingOrder must be a 32-bit whole number");
        m_SortingOrder = static_cast<int>(*whole);
    }
}

void UIPanel::OnCreate() {
    if (engine::Engine* engine = engine::Engine::Current()) {
        auto stage = Stage::ForEngine(*engine);
        stage->AddPanel(*this);
        m_Stage = stage;
    }
}

void UIPanel::OnDestroy() {
    if (auto stage = m_Stage.lock()) stage->RemovePanel(*this);
    m_Stage.reset();
}

GComponent* UIPanel::Root() {
    if (m_Root) return m_Root.get();
    Stage* stage = Stage::Current();
    std::shared_ptr<GObject> built;
    if (stage != nullptr && stage->Packages().ByName(m_Package) != nullptr)
        built = stage->Packages().CreateObject(m_Package, m_Component);
    else
        engine::Logger::Write(engine::LogLevel::Error, "UIPanel: package " +
                                                           engine::JsonText::Quoted(m_Package) +
                                                           " is not registered (" + m_Component + ")");
    m_Root = std::dynamic_pointer_cast<GComponent>(built);
    if (!m_Root) {
        m_Root = std::make_shared<GComponent>();
        m_Root->SetName(m_Component);
        return m_Root.get();
    }
    m_Root->SetSortingOrder(m_SortingOrder);
    return m_Root.get();
}

void UIPanel::SetSortingOrder(int order, bool apply) {
    m_SortingOrder = order;
    if (m_Root) m_Root->SetSortingOrder(order);
    if (apply) ++m_SortApplied;
}

} // namespace uikit
