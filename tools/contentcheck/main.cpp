// contentcheck: checks the compiled content of a build.
//   contentcheck <contentDir>
// Prints one line per violation (table, row, column and what is wrong; a tree file and the place in it) and
// exits with 1 when there is any, 0 when the content is sound, 2 on a usage error.
#include <exception>
#include <iostream>
#include <utility>

#include "TreeContent.h"
#include "engine/core/EnumTraits.h"
#include "game/data/ContentCheck.h"
#include "game/enemy/SpecialKinds.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/UIFormId.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: contentcheck <contentDir>\n";
        return 2;
    }
    try {
        // Guide rows may name a page of the main menu; the menu's pages are the interface's, so they are
        // passed in here, where the whole game is linked.
        game::ContentCheck::Settings settings;
        for (game::MenuPanelIndexEnum page : engine::EnumValues<game::MenuPanelIndexEnum>())
            settings.menuPanelNames.emplace_back(engine::EnumName(page));
        // Stage rows name the forms to open after their battle by form id name.
        for (game::UIFormId id : engine::EnumValues<game::UIFormId>())
            settings.formIdNames.emplace_back(engine::EnumName(id));
        // Skill rows run on the skills' controller classes; the stand-ins among them fire nothing.
        game::RoleSkillControllerRegistry controllers;
        game::skills::RegisterClasses(controllers);
        settings.standInControllers = controllers.StandInNames();
        // A special row's ClassName must be a kind with a clip table; the kinds are the enemies'.
        settings.specialKindClasses = game::SpecialKindClassNames();
        const auto violations = game::ContentCheck::CheckContent(argv[1], std::move(settings));
        for (const auto& v : violations)
            std::cerr << "contentcheck: " << v.ToString() << "\n";
        const auto trees = contentcheck::CheckTrees(argv[1]);
        for (const auto& line : trees)
            std::cerr << "contentcheck: " << line << "\n";
        if (!violations.empty() || !trees.empty()) {
            std::cerr << "contentcheck: " << violations.size() + trees.size() << " problem(s) in " << argv[1]
                      << "\n";
            return 1;
        }
        std::cout << "contentcheck: the content in " << argv[1] << " is sound\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "contentcheck: " << e.what() << "\n";
        return 1;
    }
}
