#pragma once
// What every module service offers: whether its file exists, loading, saving, and its key table.
#include <optional>
#include <string>
#include <string_view>

#include "game/database/DBTypes.h"

namespace game {

// Key text -> the JSON text of that key's value, in the order the service writes its keys.
using DBKeyTable = DBDict<std::string, std::string>;

class IService {
public:
    virtual ~IService() = default;
    virtual std::string ServiceName() const = 0;
    virtual bool HasModule() const = 0;
    // Reads the module from the given text, or from the module's file when no text is given.
    virtual void LoadData(std::optional<std::string_view> dataSource) = 0;
    // Writes the module; false when the file could not be written (logged).
    virtual bool SaveData() = 0;
    virtual const DBKeyTable& SourceData() const = 0;
    // Reads a module text into a separate copy of the service, leaving this one as it is: the first
    // key that is missing or does not read as its field's type, or "" when the whole text would load.
    // A text that is not a key table gives "(键值表)".
    virtual std::string FirstDamagedKey(std::string_view text) const = 0;
};

} // namespace game
