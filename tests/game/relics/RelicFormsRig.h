/*
 * Sets up a world in which the relic forms can be opened and inspected, and records what they send
 * out. The constructor fills the tables, starts the relic manager, then subscribes two recorders
 * that append to the public vectors. A test gives items, opens the form, then reads controls by
 * path or checks the recorded data. The manager is a singleton, so its state outlives a rig unless
 * the destructor clears it.
 */
#pragma once
// The relic forms over the shipped forms and tables: the growth forms' world with the shipped relic,
// talent, grid and card tables, three box levels (120 experience to level 2, 200 more to level 3), the
// relic manager started, the toasts and the wear form's data recorded.
#include <any>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../ui/GrowthFormsRig.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRelicBoxLevelLib.h"
#include "game/data/meta/DRRelicGridLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "game/relics/RelicManager.h"
#include "game/relics/ui/RelicForm.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game::relicui {

struct RelicFormRig : uitest::GrowthFormsRig {
    std::vector<std::any> wearData;
    std::vector<std::string> toasts;
    // Every form opened, by asset name, with its data.
    std::vector<std::pair<std::string, std::any>> openedWith;

    RelicFormRig() {
        f.LoadShippedTable<DRRelicStarLevelLib>("RelicStarLevelLib");
        f.LoadShippedTable<DRRelicTalentLib>("RelicTalentLib");
        f.LoadShippedTable<DRRelicGridLib>("RelicGridLib");
        f.LoadShippedTable<DRCardPool>("CardPool");
        // Levels 1 to 3: 120 experience to level 2, 200 more to level 3.
        auto* levels = GameEntry::DataTable()->CreateTable<DRRelicBoxLevelLib>();
        // The header text comes from the shipped file, so the rows below are parsed under the
        // shipped columns and must follow their order.
        const std::string header =
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/RelicBoxLevelLib.txt")
                .substr(0, HeaderLength());
        EXPECT_EQ(DataTableExtension::ParseText(*levels, "RelicBoxLevelLib",
                                                header + "\t1\t\t1\t\t0\n\t2\t\t2\t[1,1002,50]\t120\n"
                                                         "\t3\t\t3\t[1,1002,100]\t200\n"),
                  "");
        RelicManager::Instance().Init();
        // Both handlers capture this, so the rig must stay at one address while they can fire; a
        // copy would record nothing.
        f.h.events->Subscribe(fw::FormOpenedEvent::EventId(),
                              fw::EventHandler::Bind(this, "wear", [this](void*, const fw::GameEventArgs& e) {
                                  const auto& opened = static_cast<const fw::FormOpenedEvent&>(e);
                                  // stem() drops the folders and the extension, so tests can
                                  // compare bare form names.
                                  openedWith.emplace_back(
                                      std::filesystem::path(opened.UIFormAssetName).stem().string(),
                                      opened.UserData);
                                  if (opened.UIFormAssetName.find("RelicWearForm") != std::string::npos)
                                      wearData.push_back(opened.UserData);
                              }));
        f.h.events->Subscribe(
            UIFlyTextEventArgs::EventId(),
            fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
            }));
        f.h.Step();
    }
    // Runs before the base rig is destroyed, so the manager is cleared while the world it was
    // started in still exists.
    ~RelicFormRig() { RelicManager::Instance().Clear(); }
    // Offset of the fifth line: each pass moves just past one newline. The file must hold at least
    // four of them.
    static size_t HeaderLength() {
        const std::string text =
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/RelicBoxLevelLib.txt");
        size_t at = 0;
        for (int line = 0; line < 4; ++line)
            at = text.find('\n', at) + 1;
        return at;
    }
    RelicForm* Open() {
        RelicForm* form = f.Open<RelicForm>(UIFormId::RelicForm);
        f.h.Step();
        return form;
    }
    static void Give(int item, int count) { ItemManager::Instance().AddItem(item, count, "测试"); }
    static uikit::GObject* At(uikit::GComponent* root, const char* path) { return root->FindByPath(path); }
    static std::string Text(uikit::GComponent* root, const char* path) {
        auto* text = dynamic_cast<uikit::TextField*>(root->FindByPath(path));
        return text != nullptr ? text->Text() : "<none>";
    }
};

} // namespace game::relicui
