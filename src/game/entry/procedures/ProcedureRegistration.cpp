/*
 * Fills the procedure table of the given registries, tying each procedure class to the text name
 * it can be looked up by. The single function does nothing but these registrations: it creates no
 * procedure itself and starts none, so the order of play is decided by the ChangeState calls
 * inside the procedures and not by the order of the lines here.
 */
#include "game/entry/procedures/ProcedureRegistration.h"

#include "game/entry/procedures/ProcedureBattle.h"
#include "game/entry/procedures/ProcedureChangeSceneBattleToMenu.h"
#include "game/entry/procedures/ProcedureChangeSceneMenuToBattle.h"
#include "game/entry/procedures/ProcedureChangeScenePrepareToMenu.h"
#include "game/entry/procedures/ProcedureCheckResource.h"
#include "game/entry/procedures/ProcedureCheckVersion.h"
#include "game/entry/procedures/ProcedureInitResource.h"
#include "game/entry/procedures/ProcedureLaunch.h"
#include "game/entry/procedures/ProcedureMenu.h"
#include "game/entry/procedures/ProcedurePreload.h"
#include "game/entry/procedures/ProcedurePrepare.h"
#include "game/entry/procedures/ProcedureSplash.h"
#include "game/entry/procedures/ProcedureUpdateResource.h"

namespace game {

void RegisterStartupProcedures(Registries& registries) {
    auto& p = registries.procedures;
    // Each name is "GameMain." followed by the class name, written out by hand. The compiler
    // doesn't compare the text with the template argument, so renaming a class leaves its string
    // as it was, and a new procedure needs both its include and a line here.
    p.Register<ProcedureLaunch>("GameMain.ProcedureLaunch");
    p.Register<ProcedureSplash>("GameMain.ProcedureSplash");
    p.Register<ProcedureInitResource>("GameMain.ProcedureInitResource");
    p.Register<ProcedureCheckVersion>("GameMain.ProcedureCheckVersion");
    p.Register<ProcedureCheckResource>("GameMain.ProcedureCheckResource");
    p.Register<ProcedureUpdateResource>("GameMain.ProcedureUpdateResource");
    p.Register<ProcedurePreload>("GameMain.ProcedurePreload");
    p.Register<ProcedurePrepare>("GameMain.ProcedurePrepare");
    p.Register<ProcedureChangeScenePrepareToMenu>("GameMain.ProcedureChangeScenePrepareToMenu");
    p.Register<ProcedureMenu>("GameMain.ProcedureMenu");
    p.Register<ProcedureChangeSceneMenuToBattle>("GameMain.ProcedureChangeSceneMenuToBattle");
    p.Register<ProcedureBattle>("GameMain.ProcedureBattle");
    p.Register<ProcedureChangeSceneBattleToMenu>("GameMain.ProcedureChangeSceneBattleToMenu");
}

} // namespace game
