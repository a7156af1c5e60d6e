/*
 * Copies one row of the guide table into a flat step record and carries out the step's closing
 * action. The constructor does the table reading, and GuideCompleteAction later works from the
 * copied CompleteAction without another lookup.
 */
#include "game/campaign/VONewGuideInfo.h"

#include "engine/core/EnumTraits.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

namespace {

// A pair of numbers as a position; a shorter list gives zeros for what it lacks.
engine::Vector2 PairOf(const std::vector<int>& list) {
    // {5} gives (5, 0); numbers after the second are ignored.
    return {list.size() > 0 ? static_cast<float>(list[0]) : 0.f,
            list.size() > 1 ? static_cast<float>(list[1]) : 0.f};
}

} // namespace

VONewGuideInfo::VONewGuideInfo(int guideId) {
    const DRNewGuide& row = DataTableUtility::GetDRNewGuide(guideId);
    GuideId = row.Id();
    Group = row.Group();
    // The number is taken as the enum value directly, so the table and NewGuideType must keep the
    // same numbering.
    GuideType = static_cast<NewGuideType>(row.GuideType());
    StartGuideCondition = row.StartGuideCondition();
    CompleteGuideCondition = row.CompleteGuideCondition();
    PrevGuideId = row.PrevGuideId();
    NextGuideId = row.NextGuideId();
    ResetGuideId = row.ResetGuideId();
    GuideShowTargetPath = row.GuideShowTargetPath();
    GuideValidTargetPath = row.GuideValidTargetPath();
    IsShowDialog = row.IsShowDialog();
    DialogRoleId = row.DialogRoleId();
    // Role 12 asks for "spine_role_121": the id followed by a fixed 1.
    DialogRoleIcon = DataTableUtility::UiItemUrl(VONewRoleInfo::SpinePackage,
                                                 "spine_role_" + std::to_string(DialogRoleId) + "1");
    DialogPosition = PairOf(row.DialogPosition());
    DialogRoleDirection = row.DialogRoleDirection();
    RolePosition = PairOf(row.RolePosition());
    TextId = row.TextId();
    TextKey = "plot" + std::to_string(TextId);
    ShowType = row.ShowType();
    ShowSize = PairOf(row.ShowSize());
    ShowOffset = PairOf(row.ShowOffset());
    DelayShowTime = row.DelayShowTime();
    CompleteAction = row.CompleteAction();
}

void VONewGuideInfo::GuideCompleteAction() const {
    // The size test comes first so that both index reads stay in range. A step with no action, or
    // with another first word, does nothing.
    if (CompleteAction.size() < 2 || CompleteAction[0] != "CloseForm") return;
    // A name that UIFormId does not have is logged and closes nothing.
    const std::optional<UIFormId> form = engine::TryParseEnum<UIFormId>(CompleteAction[1]);
    if (!form) {
        fw::Log::Error("引导完成回调:" + CompleteAction[1] + "条件填写有误！无法解析枚举！");
        return;
    }
    if (fw::UIComponent* ui = GameEntry::UI()) UIExtension::CloseUIForm(ui, *form);
}

} // namespace game
