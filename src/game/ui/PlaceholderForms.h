#pragma once
// Forms that the menu and its pop-ups open before their own features exist: each opens and closes like
// the real form (row, prefab and package item are shipped) and shows nothing of its own yet.
//   X(class, form id)
#include "game/ui/UIFormBase.h"

#define GAME_PLACEHOLDER_FORMS(X)                                                                            \
    X(SettingForm, 226)                                                                                      \
    X(FiveStarEvaluationForm, 305)                                                                           \
    X(NewSkillUnlockTips, 307)

namespace game {

#define GAME_PLACEHOLDER_FORM_CLASS(name, id)                                                                \
    class name : public UIFormBase {                                                                         \
    public:                                                                                                  \
        name() = default;                                                                                    \
        name(const name& other) : UIFormBase(other) {}                                                       \
    };
GAME_PLACEHOLDER_FORMS(GAME_PLACEHOLDER_FORM_CLASS)
#undef GAME_PLACEHOLDER_FORM_CLASS

} // namespace game
