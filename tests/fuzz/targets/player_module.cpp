// A player module as the game loads it: the input's first line names the module ("Player", "Item",
// ...), the rest is the module's text. The text is saved as the module's file in a data folder of
// this process and loaded back through the module's service, so a damaged file also takes the way
// the game takes it (kept aside, the module read with its keys absent). What was read must hold to the
// rules the game relies on (no item counted below 1, no team beyond its slots; no relic counted below 0,
// worn in a locked grid or in a grid of a hero not owned, with heroes 1001 and 1002 owned; no chip
// record twice), and saved and read again it must read the same.
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "FuzzTarget.h"
#include <set>
#include <utility>

#include "game/database/ChipSystemService.h"
#include "game/database/DBException.h"
#include "game/database/DBItemModule.h"
#include "game/database/DBModule.h"
#include "game/database/DBService.h"
#include "game/database/DBServices.h"
#include "game/database/NewRoleService.h"
#include "game/database/RelicService.h"

namespace {

constexpr std::string_view kKey = "fuzz-key-of-forty-six-printable-characters-000";
static_assert(kKey.size() == 46);

// The folder lives as long as the process (it is never destroyed, so the removal at exit can use it).
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path* folder = [] {
        // A folder in memory where there is one: every save is flushed to its disk.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        auto* path = new std::filesystem::path(base / ("fuzz-player-module-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(DataFolder(), ec);
        });
        return path;
    }();
    return *folder;
}

// The heroes a relic save is read against, as the hero module holds them when the relics load.
void OwnHeroes() {
    game::DBDict<int, game::DBRef<game::DBNewRoleInfo>>& heroes =
        game::NewRoleService::Instance().Record.RoleInfoDict;
    heroes.Clear();
    for (const int roleId : {1001, 1002}) {
        auto hero = game::MakeDB<game::DBNewRoleInfo>();
        hero->roleId = roleId;
        heroes.InsertOrAssign(roleId, hero);
    }
}

void CheckRelics() {
    const game::RelicService& relics = game::RelicService::Instance();
    for (const auto& [relicId, record] : relics.AllHaveRelic)
        if (record == nullptr || record->HaveNumber < 0)
            throw fuzz::Fault("a relic counted below 0 was kept");
    for (const auto& [roleId, grids] : relics.GridInfo) {
        if (roleId != 1001 && roleId != 1002) throw fuzz::Fault("the grids of a hero not owned were kept");
        for (const auto& grid : grids)
            if (grid != nullptr && grid->Status == game::DBRelicGridInfo::StatusLocked && grid->RelicId != 0)
                throw fuzz::Fault("a relic worn in a locked grid was kept");
    }
}

void CheckChips() {
    const game::DBRef<game::DBChipSystemInfo>& chips = game::ChipSystemService::Instance().chipSystemInfo;
    if (chips == nullptr) return;
    std::set<std::pair<int, int>> held;
    for (const auto& chip : chips->ChipInfos)
        if (chip == nullptr || !held.insert({chip->SkillId, chip->ChipId}).second)
            throw fuzz::Fault("a chip record null or twice was kept");
}

} // namespace

FUZZ_TARGET(player_module) {
    const auto [module, body] = fuzz::SplitFirstLine(data);
    game::IService* service = game::DBServices::Find(module);
    const bool items = module == game::Constant::DBModule::Item;
    if (service == nullptr && !items) return;
    game::DBService::Initialise(DataFolder(), kKey);
    game::DBService& store = game::DBService::Instance();
    if (!store.Save(module, fuzz::Text(body), false))
        throw fuzz::Fault("the module file could not be written");
    if (items) {
        const game::DBItemModule::ItemMap read = game::DBItemModule::Load(std::nullopt);
        for (const auto& [id, record] : read)
            if (record == nullptr || record->num < 1) throw fuzz::Fault("an item counted below 1 was kept");
        const std::string saved = game::DBItemModule::ToText(read);
        if (game::DBItemModule::ToText(game::DBItemModule::Load(saved)) != saved)
            throw fuzz::Fault("the items saved again do not read the same");
    } else {
        const bool relics = module == game::Constant::DBModule::Relic;
        if (relics) OwnHeroes();
        // The service starts from an empty module, as at a fresh start.
        service->LoadData(std::string_view("{}"));
        service->LoadData(std::nullopt);
        if (relics) CheckRelics();
        if (module == game::Constant::DBModule::ChipSystem) CheckChips();
        if (module == game::Constant::DBModule::NewRole) {
            const game::NewRoleRecord& record = game::NewRoleService::Instance().Record;
            for (const auto* team : {&record.CurrentTeamRoleIdList, &record.FirstTeamRoleIdList,
                                     &record.SecondTeamRoleIdList, &record.DifficultyCurrentTeamRoleIdList})
                if (team->size() > static_cast<size_t>(game::NewRoleService::TeamSlotCount))
                    throw fuzz::Fault("a team beyond its slots was kept");
        }
        // What was read saves again, and reads back the same.
        if (!service->SaveData()) throw fuzz::Fault("the module could not be saved again");
        const std::string saved = store.Load(module);
        service->LoadData(std::nullopt);
        if (!service->SaveData()) throw fuzz::Fault("the module could not be saved a second time");
        if (store.Load(module) != saved) throw fuzz::Fault("the module saved again does not read the same");
    }
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        std::error_code ec;
        std::filesystem::remove(entry.path(), ec);
    }
}
