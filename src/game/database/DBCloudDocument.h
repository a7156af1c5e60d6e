#pragma once
// The cloud save's document: every module's key table in one JSON object.
//
//     {"NewRole":{"RoleInfoDict":"...",...}, ..., "Item":{"Item":"<item module text>"},
//      "Settings":{...}}
//
// One member per service module holds that module's key table as it is in memory (exactly the object
// of the module's file); "Item" holds the item module's text; "Settings" the backed-up settings.
// "GiftBagReward" has no member. The cloud-save feature sends and fetches the text; building it and
// reading it back are here.
#include <optional>
#include <string>
#include <string_view>

#include "game/database/DBTypes.h"

namespace game {

class DBCloudDocument {
public:
    struct Contents {
        // Module name -> the JSON text of its key table, for the service modules present.
        DBDict<std::string, std::string> Modules;
        // The item module's text, when present.
        std::optional<std::string> Item;
        // The JSON text of the backed-up settings, when present.
        std::optional<std::string> Settings;
    };

    // The document of every service's key table in memory, the item text and the settings (a JSON
    // text; empty for none).
    static std::string Build(std::string_view itemText, std::string_view settingsJson);

    // Reads a whole document before anything of it is used: no value when the text is not an object,
    // or a module member is not a key table, or "Item" is not {"Item":"..."}. The error names the
    // member that is wrong. A document that fails here must not be applied in part.
    static std::optional<Contents> Read(std::string_view text, std::string* error = nullptr);

    // Feeds every module of a read document to its service (LoadData with the module's text) and
    // saves it. Returns false when a save failed (logged); the other modules are still restored.
    static bool RestoreServices(const Contents& contents);
};

} // namespace game
