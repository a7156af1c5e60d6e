/*
 * Binds each debug component class to the text name by which scenes refer to it. RegisterClasses
 * writes every pair into the component registry of the Registries object passed in, and it creates
 * no component itself. The headers above it supply the classes named as template arguments.
 */
#include "game/debug/DebugRegistration.h"

#include "game/debug/Ball.h"
#include "game/debug/BaseGame.h"
#include "game/debug/Buff_AccelerateControl.h"
#include "game/debug/BulletTestRotate.h"
#include "game/debug/ChangeLanguageDebuggerWindow.h"
#include "game/debug/ClickDamageTest.h"
#include "game/debug/DamageTest.h"
#include "game/debug/EffectCollisionPlayTest.h"
#include "game/debug/EnemyTest.h"
#include "game/debug/Fps_Display.h"
#include "game/debug/HalfToneTest.h"
#include "game/debug/ImageSheenTest.h"
#include "game/debug/ImageTest.h"
#include "game/debug/LoadExamples.h"
#include "game/debug/MUIToggleTest.h"
#include "game/debug/PlayerControlTest.h"
#include "game/debug/RingBuffModeTest.h"
#include "game/debug/ShotTest.h"
#include "game/debug/SunLitTest.h"
#include "game/debug/TestAnimation.h"
#include "game/debug/TestDirection.h"
#include "game/debug/TestMotion.h"
#include "game/debug/TestParticalSystemFadeOut.h"
#include "game/debug/TestProfile.h"
#include "game/debug/TestQuality.h"
#include "game/debug/TestSound.h"
#include "game/debug/TestUIRecast.h"
#include "game/debug/Testc.h"
#include "game/debug/UnitManager.h"
#include "game/debug/WoodPanel.h"
#include "game/debug/WoodenCrate.h"

namespace game::debug {

void RegisterClasses(Registries& registries) {
    // Taken by reference so that the entries land in the caller's registry; with plain auto they
    // would go into a copy.
    auto& c = registries.components;
    // Each name is "GameMain." plus the class name, typed by hand. Test scenes use these names, so
    // renaming a C++ class should leave its string alone unless the scenes change too.
    c.Register<ChangeLanguageDebuggerWindow>("GameMain.ChangeLanguageDebuggerWindow");
    c.Register<TestMotion>("GameMain.TestMotion");
    c.Register<TestQuality>("GameMain.TestQuality");
    c.Register<TestUIRecast>("GameMain.TestUIRecast");
    c.Register<TestProfile>("GameMain.TestProfile");
    c.Register<Testc>("GameMain.Testc");
    c.Register<Fps_Display>("GameMain.Fps_Display");
    c.Register<PlayerControlTest>("GameMain.PlayerControlTest");
    c.Register<ClickDamageTest>("GameMain.ClickDamageTest");
    c.Register<DamageTest>("GameMain.DamageTest");
    c.Register<EffectCollisionPlayTest>("GameMain.EffectCollisionPlayTest");
    c.Register<RingBuffModeTest>("GameMain.RingBuffModeTest");
    c.Register<ShotTest>("GameMain.ShotTest");
    c.Register<TestAnimation>("GameMain.TestAnimation");
    // The spelling "Partical" is part of the name and has to stay the same on both sides.
    c.Register<TestParticalSystemFadeOut>("GameMain.TestParticalSystemFadeOut");
    c.Register<TestSound>("GameMain.TestSound");
    c.Register<TestDirection>("GameMain.TestDirection");
    c.Register<EnemyTest>("GameMain.EnemyTest");
    c.Register<UnitManager>("GameMain.UnitManager");
    c.Register<ImageTest>("GameMain.ImageTest");
    c.Register<ImageSheenTest>("GameMain.ImageSheenTest");
    c.Register<HalfToneTest>("GameMain.HalfToneTest");
    c.Register<SunLitTest>("GameMain.SunLitTest");
    c.Register<MUIToggleTest>("GameMain.MUIToggleTest");
    c.Register<Buff_AccelerateControl>("GameMain.Buff_AccelerateControl");
    // This class, like Fps_Display, overrides Load to read authored fields.
    c.Register<BulletTestRotate>("GameMain.BulletTestRotate");
    c.Register<LoadExamples>("GameMain.LoadExamples");
    c.Register<WoodPanel>("GameMain.WoodPanel");
    c.Register<WoodenCrate>("GameMain.WoodenCrate");
    // This is the component's name; BaseGame::ObjectName, plain "BaseGame", is the name of the
    // object.
    c.Register<BaseGame>("GameMain.BaseGame");
    // Ball looks for WoodenCrate and WoodPanel on what it touches, so a scene with all three needs
    // all three entries.
    c.Register<Ball>("GameMain.Ball");
}

} // namespace game::debug
