/*
 * Maps name strings to the main menu's C++ classes, in one function that fills the caller's
 * component registry and then installs the menu's get-way targets.
 */
#include "game/menu/MenuRegistration.h"

#include "game/menu/BackpackForm.h"
#include "game/menu/ChapterSelectForm.h"
#include "game/menu/FiveStarEvaluationForm.h"
#include "game/menu/LogOnForm.h"
#include "game/menu/MenuForm.h"
#include "game/menu/MenuGetWayTargets.h"
#include "game/menu/MenuReadyBattleForm.h"
#include "game/menu/NewSkillUnlockTips.h"
#include "game/menu/PlayerLevelForm.h"
#include "game/menu/PlayerUpgradeTipsForm.h"
#include "game/menu/SceneChapterUpdate.h"
#include "game/menu/SettingForm.h"
#include "game/menu/SettingLegacyForms.h"
#include "game/menu/SkillManualForm.h"

namespace game::menu {

// Each key is "GameMain." followed by the class name, written out as a literal: renaming a class
// leaves its key as it was, and a lookup has to use the key's spelling. A new form needs its
// include above and a row here.
void RegisterClasses(Registries& registries) {
    engine::ComponentRegistry& c = registries.components;
    c.Register<BackpackForm>("GameMain.BackpackForm");
    c.Register<ChapterSelectForm>("GameMain.ChapterSelectForm");
    c.Register<MenuForm>("GameMain.MenuForm");
    c.Register<MenuReadyBattleForm>("GameMain.MenuReadyBattleForm");
    c.Register<PlayerLevelForm>("GameMain.PlayerLevelForm");
    c.Register<PlayerLevelTipsForm>("GameMain.PlayerLevelTipsForm");
    c.Register<PlayerUpgradeTipsForm>("GameMain.PlayerUpgradeTipsForm");
    c.Register<SkillManualForm>("GameMain.SkillManualForm");
    c.Register<SceneChapterUpdate>("GameMain.SceneChapterUpdate");
    c.Register<SettingForm>("GameMain.SettingForm");
    c.Register<SettingGiftExchangeForm>("GameMain.SettingGiftExchangeForm");
    c.Register<SettingGswitchLanguageForm>("GameMain.SettingGswitchLanguageForm");
    c.Register<SettingTipsForm>("GameMain.SettingTipsForm");
    c.Register<FiveStarEvaluationForm>("GameMain.FiveStarEvaluationForm");
    c.Register<NewSkillUnlockTips>("GameMain.NewSkillUnlockTips");
    c.Register<LogOnForm>("GameMain.LogOnForm");
    // Takes no argument, so this step does not go through the registries passed in; it runs again
    // on each call of RegisterClasses.
    MenuGetWayTargets::Install();
}

} // namespace game::menu
