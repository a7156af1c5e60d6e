#pragma once
// The data folder's classes by name: GameMain.GameConfigComponent. The row classes have their own
// registry (DataRowRegistry), filled on first use.
namespace game {
struct Registries;
namespace data {
void RegisterClasses(Registries& registries);
} // namespace data
} // namespace game
