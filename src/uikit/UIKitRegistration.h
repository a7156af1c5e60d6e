#pragma once
// The toolkit's scene components, by content name ("UIPanel").
namespace engine {
class ComponentRegistry;
}

namespace uikit {

void RegisterComponents(engine::ComponentRegistry& registry);

} // namespace uikit
