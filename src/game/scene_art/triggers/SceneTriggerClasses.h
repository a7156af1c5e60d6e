/*
 * Gathers the scene trigger and executer headers and names their classes once in a macro list. The
 * list makes no code by itself: the user passes in a one-argument macro, and the preprocessor
 * applies it to each class name in order. Code that must treat all these classes alike can so be
 * generated from one place, and a class left off the list is missing from whatever is generated
 * from it.
 */
#pragma once
// Every scene trigger and executer class, each registered as "GameMain.{name}".
#include "game/scene_art/triggers/EnemyExecuters.h"
#include "game/scene_art/triggers/ObjectExecuters.h"
#include "game/scene_art/triggers/PlayExecuters.h"
#include "game/scene_art/triggers/SceneObjectTrigger.h"

// X gets the bare class name as a token, so its body can use it as a type and also spell it with
// #: a body that joins "GameMain." and the spelled name turns RangeTrigger into
// "GameMain.RangeTrigger". Nothing separates the entries, so X must bring its own semicolon or
// comma. Each line but the last ends in a backslash; a class added after GuideExecuter needs one
// on that line too. A // comment inside the list would swallow the entries after it, because lines
// are joined before comments are removed.
#define GAME_SCENE_TRIGGER_CLASSES(X)                                                                        \
    X(RangeTrigger)                                                                                          \
    X(AllTeamTrigger)                                                                                        \
    X(BeHitTrigger)                                                                                          \
    X(AddMonsterExecuter)                                                                                    \
    X(AddMonsterStackExecuter)                                                                               \
    X(ClearEnemyExecuter)                                                                                    \
    X(ChangeStyleExecuter)                                                                                   \
    X(MoveDirectionExecuter)                                                                                 \
    X(OpenDoorExecuter)                                                                                      \
    X(OpenBridgeExecuter)                                                                                    \
    X(ChangeShowExecuter)                                                                                    \
    X(ChangeObjectShowExecuter)                                                                              \
    X(GameObjectActiveExecuter)                                                                              \
    X(GameObjectGroupActiveExecuter)                                                                         \
    X(MonoActiveExecuter)                                                                                    \
    X(MonoGroupActiveExecuter)                                                                               \
    X(RigidbodyActiveExecuter)                                                                               \
    X(GameObjectBoomExecuter)                                                                                \
    X(GlassBrokenDownExecuter)                                                                               \
    X(CGControlExecuter)                                                                                     \
    X(PlayAnimator)                                                                                          \
    X(PlaySoundExecuter)                                                                                     \
    X(OverTurnExecuter)                                                                                      \
    X(RoleActiveExecuter)                                                                                    \
    X(GuideExecuter)
