#include "game/database/DBServices.h"

#include "game/database/DBServiceList.h"

namespace game {

const std::vector<IService*>& DBServices::All() {
#define GAME_DB_SERVICE_INSTANCE_(Service) &Service::Instance(),
    static const std::vector<IService*> services{GAME_DB_SERVICES(GAME_DB_SERVICE_INSTANCE_)};
#undef GAME_DB_SERVICE_INSTANCE_
    return services;
}

IService* DBServices::Find(std::string_view moduleName) {
    for (IService* service : All()) {
        if (service->ServiceName() == moduleName) return service;
    }
    return nullptr;
}

} // namespace game
