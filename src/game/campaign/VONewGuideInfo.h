#pragma once
// One guide step as the guide and its form use it, built from the step's row of the guide table (a
// missing row throws the lookup's error).
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/campaign/NewGuideType.h"

namespace game {

class VONewGuideInfo {
public:
    explicit VONewGuideInfo(int guideId);

    int GuideId = 0;
    // Steps that form one sequence share a group.
    int Group = 0;
    NewGuideType GuideType = NewGuideType::MANUAL_COMPLETE;
    // Each condition a kind's name and its arguments.
    std::vector<std::vector<std::string>> StartGuideCondition;
    std::vector<std::vector<std::string>> CompleteGuideCondition;
    // A step to complete first (below 1: none), the next step (0: the end of the chain) and the step an
    // unfinished one is replayed from (0: itself).
    int PrevGuideId = 0;
    int NextGuideId = 0;
    int ResetGuideId = 0;
    // A form's name, then the child names down to the highlighted object and to the object whose click
    // completes the step.
    std::vector<std::string> GuideShowTargetPath;
    std::vector<std::string> GuideValidTargetPath;
    bool IsShowDialog = false;
    int DialogRoleId = 0;
    // The speaker's animated portrait.
    std::string DialogRoleIcon;
    engine::Vector2 DialogPosition;
    // 1: the speaker stands on one side, any other value on the other.
    int DialogRoleDirection = 0;
    engine::Vector2 RolePosition;
    int TextId = 0;
    // "plot" and the text number.
    std::string TextKey;
    int ShowType = 0;
    engine::Vector2 ShowSize;
    engine::Vector2 ShowOffset;
    // Seconds before the finger and circle appear.
    float DelayShowTime = 0.f;
    // The step's complete action: "CloseForm" and a form's name closes that form when it is open.
    std::vector<std::string> CompleteAction;
    void GuideCompleteAction() const;
};

} // namespace game
