/*
 * Keeps the set of skill controllers as a macro list that takes another macro, X, and expands it
 * once per entry in the listed order. A reader defines its own X with two parameters, passes it to
 * the list and gets one piece of code or data per controller, so several uses stay in step with a
 * single edit. X receives plain tokens, which it can paste into a class name or turn into text.
 * Below the list, the header uses this technique itself to count the entries at compile time and
 * checks the total. Each row of the list except the last must end in a backslash, or the macro
 * stops there.
 */
#pragma once
// Every hero skill controller class the game has, as X(sign id, suffix): the class name is
// "RoleSkillController_" + sign id + suffix, "Level" for the controller of a skill at any of its levels
// and the evolution row's SkillSignName ("Max01" to "Max03") for an evolution. The skill pool's
// registry and the content check both read this one list.

#define GAME_SKILL_CONTROLLER_NAMES(X)                                                                       \
    X(1000, Level)                                                                                           \
    X(1000, Max01)                                                                                           \
    X(1000, Max03)                                                                                           \
    X(1001, Level)                                                                                           \
    X(1001, Max01)                                                                                           \
    X(1001, Max02)                                                                                           \
    X(1001, Max03)                                                                                           \
    X(1002, Level)                                                                                           \
    X(1002, Max01)                                                                                           \
    X(1002, Max02)                                                                                           \
    X(1002, Max03)                                                                                           \
    X(1003, Level)                                                                                           \
    X(1003, Max01)                                                                                           \
    X(1003, Max02)                                                                                           \
    X(1003, Max03)                                                                                           \
    X(1004, Level)                                                                                           \
    X(1004, Max01)                                                                                           \
    X(1004, Max02)                                                                                           \
    X(1004, Max03)                                                                                           \
    X(1005, Level)                                                                                           \
    X(1005, Max01)                                                                                           \
    X(1005, Max02)                                                                                           \
    X(1005, Max03)                                                                                           \
    X(1006, Level)                                                                                           \
    X(1006, Max01)                                                                                           \
    X(1006, Max02)                                                                                           \
    X(1006, Max03)                                                                                           \
    X(1007, Level)                                                                                           \
    X(1007, Max01)                                                                                           \
    X(1007, Max02)                                                                                           \
    X(1007, Max03)                                                                                           \
    X(1008, Level)                                                                                           \
    X(1008, Max01)                                                                                           \
    X(1008, Max02)                                                                                           \
    X(1008, Max03)                                                                                           \
    X(1009, Level)                                                                                           \
    X(1010, Level)                                                                                           \
    X(1010, Max01)                                                                                           \
    X(1010, Max02)                                                                                           \
    X(1010, Max03)                                                                                           \
    X(1011, Level)                                                                                           \
    X(1011, Max01)                                                                                           \
    X(1011, Max02)                                                                                           \
    X(1011, Max03)                                                                                           \
    X(1012, Level)                                                                                           \
    X(1012, Max01)                                                                                           \
    X(1012, Max02)                                                                                           \
    X(1012, Max03)                                                                                           \
    X(1013, Level)                                                                                           \
    X(1013, Max01)                                                                                           \
    X(1013, Max02)                                                                                           \
    X(1013, Max03)                                                                                           \
    X(1014, Level)                                                                                           \
    X(1014, Max01)                                                                                           \
    X(1014, Max02)                                                                                           \
    X(1014, Max03)                                                                                           \
    X(1015, Level)                                                                                           \
    X(1015, Max01)                                                                                           \
    X(1015, Max02)                                                                                           \
    X(1015, Max03)                                                                                           \
    X(1016, Level)                                                                                           \
    X(1016, Max02)                                                                                           \
    X(1017, Level)                                                                                           \
    X(1017, Max01)                                                                                           \
    X(1017, Max02)                                                                                           \
    X(1017, Max03)                                                                                           \
    X(1018, Level)                                                                                           \
    X(1018, Max01)                                                                                           \
    X(1018, Max02)                                                                                           \
    X(1018, Max03)                                                                                           \
    X(1019, Level)                                                                                           \
    X(1019, Max01)                                                                                           \
    X(1019, Max02)                                                                                           \
    X(1019, Max03)                                                                                           \
    X(1020, Level)                                                                                           \
    X(1020, Max01)                                                                                           \
    X(1020, Max02)                                                                                           \
    X(1020, Max03)                                                                                           \
    X(1021, Level)                                                                                           \
    X(1021, Max01)                                                                                           \
    X(1021, Max02)                                                                                           \
    X(1021, Max03)                                                                                           \
    X(1022, Level)                                                                                           \
    X(1022, Max01)                                                                                           \
    X(1022, Max02)                                                                                           \
    X(1022, Max03)                                                                                           \
    X(1023, Level)                                                                                           \
    X(1023, Max01)                                                                                           \
    X(1023, Max02)                                                                                           \
    X(1023, Max03)                                                                                           \
    X(1024, Level)                                                                                           \
    X(1024, Max01)                                                                                           \
    X(1024, Max02)                                                                                           \
    X(1024, Max03)                                                                                           \
    X(1025, Level)                                                                                           \
    X(1025, Max01)                                                                                           \
    X(1026, Level)                                                                                           \
    X(1026, Max01)                                                                                           \
    X(1027, Level)                                                                                           \
    X(1027, Max01)                                                                                           \
    X(1028, Level)                                                                                           \
    X(1028, Max01)                                                                                           \
    X(1029, Level)                                                                                           \
    X(1029, Max01)                                                                                           \
    X(1030, Level)                                                                                           \
    X(1030, Max01)                                                                                           \
    X(1031, Level)                                                                                           \
    X(1031, Max01)                                                                                           \
    X(1032, Level)                                                                                           \
    X(1032, Max01)                                                                                           \
    X(1033, Level)                                                                                           \
    X(1033, Max01)                                                                                           \
    X(1034, Level)                                                                                           \
    X(1034, Max01)                                                                                           \
    X(1035, Level)                                                                                           \
    X(1035, Max01)                                                                                           \
    X(1036, Level)                                                                                           \
    X(1036, Max01)                                                                                           \
    X(4000, Level)                                                                                           \
    X(4001, Level)                                                                                           \
    X(4002, Level)                                                                                           \
    X(4003, Level)                                                                                           \
    X(4004, Level)

namespace game {

// The fixed front part of every controller name, for code that builds the name at run time. Sign
// id and suffix follow it with nothing in between, so entry (1016, Max02) is
// "RoleSkillController_1016Max02". The suffixes differ from id to id: 1009 has only Level, 1000
// has no Max02, 1016 has Max02 as its sole evolution, 1025 to 1036 stop at Max01, and 4000 to 4004
// have only Level. A name put together from an id and a suffix is therefore not certain to be in
// the list. Being inline, the constant can sit in a header included by many source files.
inline constexpr const char* SkillControllerPrefix = "RoleSkillController_";

// Ignores both arguments and leaves only "+1", so each entry adds one to the sum below. It is
// removed again right after its use, so files that include this header do not see the helper
// macro.
#define GAME_SKILL_CONTROLLER_COUNT_ONE(Sign, Suffix) +1
// The list expands to a chain of "+1" with no separators, and the leading 0 gives the chain its
// first operand: three entries would read 0 +1 +1 +1, which is 3, and an empty list would still
// compile and give 0. The result is a compile-time constant, usable as an array size. It counts
// rows, not distinct names, so an entry listed twice counts twice.
inline constexpr int SkillControllerClassCount =
    0 GAME_SKILL_CONTROLLER_NAMES(GAME_SKILL_CONTROLLER_COUNT_ONE);
#undef GAME_SKILL_CONTROLLER_COUNT_ONE
// The total is made up of 42 Level entries (37 for 1000 to 1036 and 5 for 4000 to 4004) and 81
// evolutions: 2 for 1000, 24 for 1001 to 1008, 18 for 1010 to 1015, 1 for 1016, 24 for 1017 to
// 1024 and 12 for 1025 to 1036. Adding or removing a row stops the build until the number here is
// changed with it, which guards against a row lost by accident. Only the total is compared, so
// replacing one entry by another passes.
static_assert(SkillControllerClassCount == 123, "skills 1000 to 1036 with their evolutions and 4000 to 4004");

} // namespace game
