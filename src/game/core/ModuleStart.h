#pragma once
// How a manager starts from its player-database module: it reads the module when there is one, else
// makes a new one, and then saves the module:
//
//     ModuleStart::LoadOrCreate<SigninService>({.load = [this](std::string_view text) { LoadData(text); },
//                                               .loaded = [this] { UpdateData(); },
//                                               .create = [this] { InitData(); },
//                                               .save = [this] { return SaveData(); }});
//
// A player's save is never given up on a first try. The module is read from its file. A file that
// cannot be read (a damaged text, or data the tables do not know, so that the manager's own load or
// check fails) is kept aside as "<module>.txt.bad" and the module's last good copy ("<module>.txt.prev",
// the save before) is read in its place. Only when that fails too is a new module made, and then what
// keeps the game playable is put back (the restore step: the starting heroes, the first chapter). A
// folder or anything else that is not a file in the module's place is left as it is and counts as a
// file that cannot be read. A module with neither a file nor a copy is the first run when the data
// folder held no module at start; in a player's folder it is made new with the playable state put back. The
// log says in one line, naming the module, what was done with a module that was not simply read.
//
// The start also registers the manager as the module's owner, so a cloud restore takes a module text
// over through the same steps (DBModuleOwners).
#include <functional>
#include <string_view>

namespace game {

class ModuleStart {
public:
    ModuleStart() = delete;

    enum class SaveWhen {
        Always,  // a module read from its file is written back too (its load may have refreshed it)
        Created, // a module read from its file is not written; any other start writes it
    };

    struct Steps {
        // Takes a module text over (the manager's LoadData with that text). The module is unusable
        // when the service finds the text damaged or this throws.
        std::function<void(std::string_view)> load{};
        // After a load that read usable data: the manager's checks and updates of that data. The
        // module is unusable when this throws.
        std::function<void()> loaded{};
        // A new module: the first-run data.
        std::function<void()> create{};
        // After a new module was made because the player's file and copy could not be read: what keeps
        // the game playable, put back once, with a line in the log saying why. May be empty.
        std::function<void()> restore{};
        // After any start, before the save; may be empty.
        std::function<void()> then{};
        // Writes the module; false when it could not be written (the cloud restore saves through it
        // too).
        std::function<bool()> save{};
        SaveWhen saveWhen = SaveWhen::Always;
        // What of a module text the load would look up in the tables and not find ("" when nothing),
        // found without touching the manager's state: a cloud restore asks before it writes anything.
        // May be empty.
        std::function<std::string(std::string_view)> check{};
    };

    // Where the module came from.
    enum class Source {
        New,      // no file and no copy: the first run
        File,     // the module's file
        Previous, // the module's last good copy
        Rebuilt,  // neither could be read: a new module over the player's save
        Replaced, // not read on purpose: the manager builds its module new (the save keeps the old file
                  // as the last good copy)
    };

    struct Result {
        Source source = Source::New;
        bool saved = false; // the start wrote the module
    };

    // True while a cloud restore hands a module text to its owner's steps: what the start does besides
    // taking the data over (a first tick of its timers) waits, so the module is written as it came.
    static bool TakingOver();

    template <class Service> static Result LoadOrCreate(const Steps& steps) {
        return Start(Service::Instance().ServiceName(), steps);
    }
    // The same for a module without a service. When mayRead is false the module is built new whatever
    // the disk holds.
    static Result Start(std::string_view module, const Steps& steps, bool mayRead = true);
};

} // namespace game
