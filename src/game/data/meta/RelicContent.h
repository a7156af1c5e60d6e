#pragma once
// The relic rows and card groups the game names: the relic a new player starts with and the card groups
// of the three relic boxes (ordinary, advanced, rare), which draw at every player level from 1.
namespace game::RelicContent {

inline constexpr int FirstRelicId = 21601;
inline constexpr int BoxCardGroups[] = {40, 41, 42};

} // namespace game::RelicContent
