#pragma once
// The feature that owns each module, as its start-up registered it: how it takes a module text over
// and how it writes the module. A cloud restore reaches the modules only through their owners, so what
// a feature holds in memory and what its file holds stay the same.
#include <functional>
#include <string>
#include <string_view>

#include "game/base/SingletonBase.h"
#include "game/database/DBTypes.h"

namespace game {

class DBModuleOwners : public SingletonBase<DBModuleOwners> {
    friend class SingletonBase<DBModuleOwners>;

public:
    struct Owner {
        // Takes a module text over as the start-up takes the file over; false when the text cannot be
        // used (the owner then keeps the module as it was on this device).
        std::function<bool(std::string_view)> restore{};
        // Writes the module; false when the file could not be written.
        std::function<bool()> save{};
        // What of a module text the owner's load would look up in the tables and not find, named
        // without a value ("" when nothing); the owner's state is left as it is. May be empty.
        std::function<std::string(std::string_view)> check{};
    };

    // A later registration of the same module replaces the earlier one (a restart starts every owner
    // again).
    void Set(std::string_view module, Owner owner) {
        m_Owners.InsertOrAssign(std::string(module), std::move(owner));
    }
    const Owner* Find(std::string_view module) const { return m_Owners.Find(std::string(module)); }

private:
    DBModuleOwners() = default;
    DBDict<std::string, Owner> m_Owners;
};

} // namespace game
