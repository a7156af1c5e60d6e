/*
 * Expands the shared service list into pointers on each call and finds a module by an exact,
 * case-sensitive scan of their names.
 */
#include "game/database/DBServices.h"

#include "game/database/DBServiceList.h"

namespace game {

std::vector<IService*> DBServices::All() {
#define GAME_DB_SERVICE_INSTANCE_(Service) &Service::Instance(),
    return {GAME_DB_SERVICES(GAME_DB_SERVICE_INSTANCE_)};
#undef GAME_DB_SERVICE_INSTANCE_
}

IService* DBServices::Find(std::string_view moduleName) {
    for (IService* service : All()) {
        if (service->ServiceName() == moduleName) return service;
    }
    return nullptr;
}

} // namespace game
