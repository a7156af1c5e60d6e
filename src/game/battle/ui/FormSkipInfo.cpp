/*
 * Turns a kind of defeat tip into the menu target, icon URL and localized title it is shown with,
 * by looking the kind up in a fixed table.
 */
#include "game/battle/ui/FormSkipInfo.h"

#include "game/core/Constant.h"
#include "game/ui/LocalizedText.h"

namespace game {

FormSkipInfo::FormSkipInfo(FailTitleType failTitle) : FailTitle(failTitle) {
    struct Row {
        FormSkipTargetType target;
        const char* icon;
        const char* title;
    };
    auto row = [&]() -> const Row* {
        static const Row rows[] = {
            {FormSkipTargetType::SkipRoleForm, "icon_dj", "text_battle_3_improve_rolelv"},
            {FormSkipTargetType::SkipRoleForm, "icon_dj", "text_battle_3_improve_rolestar"},
            {FormSkipTargetType::SkipRoleForm, "icon_dj", "text_battle_3_improve_weaponlv"},
            {FormSkipTargetType::SkipRoleForm, "icon_xj", "text_battle_3_improve_weaponstar"},
            {FormSkipTargetType::SkipRoleForm, "icon_dj", "text_battle_3_improve_roleskill"},
            {FormSkipTargetType::SkipMenuReadyBattleForm, "icon_zr", "text_battle_3_changeteam"},
            {FormSkipTargetType::SkipRelicForm, "icon_zr", "text_battle_3_changeteam"},
            {FormSkipTargetType::SkipRoleForm, "icon_zr", "text_battle_3_changeteam"},
        };
        // The rows follow the order of FailTitleType, starting at 1: UpLevel (1) reads row 0 and
        // WearChip (8) row 7. None gives -1 and finds no row. A new kind needs its row at the same
        // place and a higher limit here.
        const int at = static_cast<int>(failTitle) - 1;
        return at >= 0 && at < 8 ? &rows[at] : nullptr;
    }();
    if (row == nullptr) return;
    TargetType = static_cast<int>(row->target);
    Icon = std::string("ui://") + Constant::UIPackageName::Ui_FinishForm + "/" + row->icon;
    Title = LocalizedText(row->title);
}

} // namespace game
