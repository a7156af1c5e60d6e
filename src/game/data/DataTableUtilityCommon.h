#pragma once
// Lookups over the form, sound and effect tables and the game-basics row.
#include "game/data/DRGameBasic.h"
#include "game/data/DRGameEffect.h"
#include "game/data/DRGameSound.h"
#include "game/data/DRMusic.h"
#include "game/data/DRUIEffect.h"
#include "game/data/DRUIForm.h"
#include "game/data/DRUISound.h"

namespace game::DataTableUtility {

// The id of the one game-basics row the game reads.
inline constexpr int GameBasicRowId = 10000;

// The form row; null while the form table is not loaded. A missing row throws.
const DRUIForm* GetDRUIForm(int id);
const DRUISound& GetDRUISound(int id);
const DRMusic& GetDRMusic(int id);
const DRGameSound& GetDRGameSound(int id);
const DRGameEffect& GetDRGameEffect(int id);
const DRUIEffect& GetDRUIEffect(int id);
// The row 10000; every other row of the table is ignored.
const DRGameBasic& GetDRGameBasic();

} // namespace game::DataTableUtility
