// The typed-field members of every module service (reading and writing the JSON texts of its keys),
// compiled here once.
#include "game/database/BaseServiceJson.h"
#include "game/database/DBServiceList.h"

namespace game {

#define GAME_DB_SERVICE_FIELDS_(Service) template class BaseService<Service>;
GAME_DB_SERVICES(GAME_DB_SERVICE_FIELDS_)
#undef GAME_DB_SERVICE_FIELDS_

} // namespace game
