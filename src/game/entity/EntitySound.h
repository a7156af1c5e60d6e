#pragma once
// Game sounds of the combat core (buff stacks, freezes, a frost shield's blast). A sound is presentation
// only: without a sound component nothing plays, and a sound the tables lack is reported as a warning
// instead of stopping the buff or shield that asked for it.
namespace game {

void PlayEntityGameSound(int soundId);

} // namespace game
