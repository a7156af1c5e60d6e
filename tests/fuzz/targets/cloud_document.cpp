// A cloud document as a download hands it to the restore: the whole text is checked before anything
// of it is used. The check gives back a document or refuses it with an error; what it accepts holds
// every module (each a key table whose keys read as their fields' types), the item text and the
// settings, so the restore never meets a member it cannot take over.
#include <string>

#include "FuzzTarget.h"
#include "game/database/DBCloudDocument.h"
#include "game/database/DBServices.h"

FUZZ_TARGET(cloud_document) {
    std::string error;
    const auto contents = game::DBCloudDocument::Read(fuzz::Text(data), &error);
    if (!contents) {
        if (error.empty()) throw fuzz::Fault("a refused document gave no reason");
        return;
    }
    if (!contents->Item || !contents->Settings) throw fuzz::Fault("an accepted document lacks a member");
    for (game::IService* service : game::DBServices::All()) {
        const std::string* table = contents->Modules.Find(service->ServiceName());
        if (table == nullptr) throw fuzz::Fault("an accepted document lacks a module");
        if (!service->FirstDamagedKey(*table).empty())
            throw fuzz::Fault("an accepted document holds a key that does not read");
    }
}
