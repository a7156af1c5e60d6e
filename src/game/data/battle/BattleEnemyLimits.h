#pragma once
// The most enemies a battle brings into play at once, the bound of every count of the tables and the
// game configuration that makes that many enemies (a wave's enemies, the screen's limit) or sizes a
// buffer by it. The battle frame is measured up to this many (bench/); the shipped battles hold 150.
namespace game {

inline constexpr int MaxBattleEnemies = 10000;

} // namespace game
