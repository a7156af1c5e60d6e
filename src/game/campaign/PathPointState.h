#pragma once
// Whether a stage point of the chapter map is drawn as still ahead of the player (Unlock) or behind
// them (Lock); the point material reads it as "_PointState" (1 Unlock, 0 Lock).
namespace game {

enum class PathPointState { Lock = 0, Unlock = 1 };

} // namespace game
