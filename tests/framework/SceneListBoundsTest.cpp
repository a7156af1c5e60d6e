// The start scene's lists that make one object per entry (entity groups, UI groups, procedures) are
// held to what the game needs: a longer one fails the component's load naming the member, before
// anything is made.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/EntityComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/UIComponent.h"

namespace {

using Json = nlohmann::json;

// `count` entries made by `entry`.
Json SceneListEntries(int count, const std::function<Json(int)>& entry) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(entry(i));
    return list;
}

TEST(SceneListBounds, ListsThatMakeAnObjectPerEntryAreHeldToTheGamesNeeds) {
    const auto groupName = [](int i) { return Json("Group" + std::to_string(i)); };
    const auto uiGroup = [](int i) { return Json{{"name", "Group" + std::to_string(i)}}; };
    const auto procedure = [](int) { return Json("GameMain.ProcedureLaunch"); };
    struct Case {
        const char* what;
        std::function<void(const Json&)> load;
        Json fields;
        const char* error; // what the error says, or null when the load is accepted
    };
    const auto entity = [](const Json& f) { fw::EntityComponent().Load(f); };
    const auto ui = [](const Json& f) { fw::UIComponent().Load(f); };
    const auto procedures = [](const Json& f) { fw::ProcedureComponent().Load(f); };
    const int groups = fw::EntityComponent::MaxGroups;
    const int uiGroups = fw::UIComponent::MaxGroups;
    const int states = fw::ProcedureComponent::MaxProcedures;
    const Case cases[] = {
        {"entity groups at the bound", entity, Json{{"groups", SceneListEntries(groups, groupName)}},
         nullptr},
        {"entity groups past it", entity, Json{{"groups", SceneListEntries(groups + 1, groupName)}},
         "EntityComponent.groups holds 65 groups, more than 64"},
        {"UI groups at the bound", ui, Json{{"groups", SceneListEntries(uiGroups, uiGroup)}}, nullptr},
        {"UI groups past it", ui, Json{{"groups", SceneListEntries(uiGroups + 1, uiGroup)}},
         "UIComponent.groups holds 65 groups, more than 64"},
        {"procedures at the bound", procedures,
         Json{{"availableProcedures", SceneListEntries(states, procedure)}}, nullptr},
        {"100,000 procedures", procedures, Json{{"availableProcedures", SceneListEntries(100000, procedure)}},
         "availableProcedures: 100000 names, more than 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.error == nullptr) {
            EXPECT_NO_THROW(c.load(c.fields));
            continue;
        }
        try {
            c.load(c.fields);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

} // namespace
