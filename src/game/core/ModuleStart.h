#pragma once
// How a manager starts from its player-database module: it loads the module when the module's file
// exists, else makes a new record, and then saves the module:
//
//     ModuleStart::LoadOrCreate<SigninService>({.load = [this] { LoadData(); UpdateData(); },
//                                               .create = [this] { InitData(); },
//                                               .save = [this] { SaveData(); }});
#include <functional>

namespace game {

class ModuleStart {
public:
    ModuleStart() = delete;

    enum class SaveWhen {
        Always,  // a loaded module is written back too (its load may have refreshed or repaired it)
        Created, // only a new record is written
    };

    struct Steps {
        std::function<void()> load{};   // the module's file exists
        std::function<void()> create{}; // it does not: a new record
        std::function<void()> then{};   // after either, before the save; may be empty
        std::function<void()> save{};   // may be empty: the manager saves on its own
        SaveWhen saveWhen = SaveWhen::Always;
    };

    // What the start did.
    struct Result {
        bool loaded = false; // the module was read from its file; else a new record was made
        bool saved = false;  // the start wrote the module
    };

    template <class Service> static Result LoadOrCreate(const Steps& steps) {
        return Run(Service::Instance().HasModule(), steps);
    }
    // The same, where the manager decides itself whether its module is there to be loaded.
    static Result Run(bool load, const Steps& steps);
};

} // namespace game
