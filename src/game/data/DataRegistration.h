#pragma once
// The data folder's classes by name: GameMain.GameConfigComponent. The row classes have their own
// registry (DataRowRegistry), filled on first use.
namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game::data {
void RegisterClasses(engine::ComponentRegistry& components);
} // namespace game::data
