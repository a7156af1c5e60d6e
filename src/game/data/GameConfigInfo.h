/*
 * Expands one macro list of types and names into the fields of GameConfigInfo and into the two
 * Visit walks over them. GameConfigComponent::Parse starts from a record of zero and empty values,
 * lets the JSON reader fill it, and then checks two of its counts against their bounds.
 * InitAssetData moves the result to the heap, and features read it through a const pointer. A new
 * setting therefore needs a line in the list and a new MemberCount, but no reading code of its own
 * as long as its type is one the reader already handles.
 */
#pragma once
// The game configuration: global tuning values, server addresses and limits, read once at launch from a
// JSON document whose member names are the field names below, letter for letter. Nothing writes the
// record after it is read. The fields are declared once (the list below) for the fields themselves and
// for Visit, which the JSON reading walks.
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace game {

// An int-keyed JSON object, in document order.
using IntStringListMap = engine::OrderedMap<int, std::vector<std::string>>;
using IntIntMap = engine::OrderedMap<int, int>;

// Each entry must be exactly two macro arguments. The preprocessor does not treat angle brackets
// as grouping, so a map type written out here would split at its comma; IntIntMap and
// IntStringListMap avoid that. Every line but the last ends in a backslash, so an entry added at
// the end needs one on the line before it. A // comment inside the list would swallow the entries
// after it. The names are also the JSON keys, so changing even the case of
// ELITE_BOSS_SEEk_INTERVAL_FRAME stops the document's value from being found.
#define GAME_GAMECONFIGINFO_MEMBERS(X)                                                                       \
    X(std::string, RESOURCE_UPLOAD_SERVER_URL)                                                               \
    X(std::string, CHECK_VERSION_URL)                                                                        \
    X(std::string, UPDATE_RESOURCE_URL)                                                                      \
    X(int, TEST_CHAPTER_INDEX)                                                                               \
    X(std::vector<int>, ROLE_LIST_NOT_USE)                                                                   \
    X(int, ROLE_MAX_STAR_PHASE)                                                                              \
    X(int, WEAPON_MAX_STAR)                                                                                  \
    X(int, WEAPON_MAX_STAR_PHASE)                                                                            \
    X(std::vector<int>, SPECIAL_ROLE_FRAG_LIST)                                                              \
    X(std::vector<int>, SPECIAL_WEAPON_FRAG_LIST)                                                            \
    X(int, SkillReSetCost)                                                                                   \
    X(int, LIMIT_BATTLE_CHEST_DROP_NUM_3)                                                                    \
    X(int, LIMIT_BATTLE_CHEST_DROP_NUM_5)                                                                    \
    X(float, BATTLE_REPLENISH_TIME)                                                                          \
    X(int, BATTLE_MINIGUN_REVIVE_NUM)                                                                        \
    X(int, BATTLE_REVIVE_NUM)                                                                                \
    X(int, BATTLE_REVIVE_CUTDOWN)                                                                            \
    X(int, BATTLE_OUT_VIEW_UPDATE_POS)                                                                       \
    X(float, BATTLE_OUT_VIEW_UPDATE_DIS)                                                                     \
    X(float, BATTLE_ENEMY_ACTIVE_INTERVAL)                                                                   \
    X(int, BATTLE_ENEMY_ACTIVE_COUNT)                                                                        \
    X(int, ENEMY_SPECIAL_SEEK_INTERVAL_FRAME)                                                                \
    X(int, ELITE_BOSS_SEEk_INTERVAL_FRAME)                                                                   \
    X(int, BATTLE_ENEMY_MAX_LIMIT)                                                                           \
    X(int, BATTLE_ENEMY_MIN_LIMIT)                                                                           \
    X(int, BATTLE_ENEMY_MAX_LIMIT_SPIDER)                                                                    \
    X(int, BATTLE_ENEMY_MAX_LIMIT_STORY_GUARD)                                                               \
    X(int, BATTLE_ENEMY_MAX_LIMIT_MINIGUN)                                                                   \
    X(int, BATTLE_AUTO_CREATE_DISTANCE_SHORT)                                                                \
    X(int, BATTLE_AUTO_CREATE_DISTANCE_LONG)                                                                 \
    X(int, BATTLE_AUTO_CREATE_PERCENT_BETWEEN_DISTANCE)                                                      \
    X(int, BATTLE_AUTO_CREATE_DISTANCE_SHORT_ELITE)                                                          \
    X(int, BATTLE_AUTO_CREATE_DISTANCE_LONG_ELITE)                                                           \
    X(int, BATTLE_AUTO_CREATE_PERCENT_BETWEEN_DISTANCE_ELITE)                                                \
    X(std::vector<int>, BATTLE_AUTO_CREATE_OUT_SIGHT_DISTANCE_LIST)                                          \
    X(float, BATTLE_FOLLOW_MAIN_ROLE_MOVE_DISTANCE)                                                          \
    X(int, BATTLE_MonsterNum_Min)                                                                            \
    X(int, BATTLE_MonsterNum_Max)                                                                            \
    X(std::vector<int>, SpecialDealSkillIds)                                                                 \
    X(int, BATTLE_ATTR_STRENGTH_MAX_LEVEL)                                                                   \
    X(IntStringListMap, BATTLE_BGM_DICT)                                                                     \
    X(std::vector<int>, BATTLE_BGM_BOSS)                                                                     \
    X(IntIntMap, BATTLE_ROLE_COMPOSE_WEIGHT_DICT)                                                            \
    X(float, BATTLE_SPIDER_COCOON_SAVE_DURATION)                                                             \
    X(int, BATTLE_SPIDER_LEFT_ENEMY_SHOW_POINT)                                                              \
    X(std::vector<std::string>, STANDOUT_SCENES)                                                             \
    X(float, BATTLE_STORY_SEARCH_CREATE_ENEMY_GROUP_INTERVAL)                                                \
    X(std::vector<int>, BATTLE_CHAPTER_CAMERA_ENTRANCE_STAGE_ID_LIST)                                        \
    X(int, BATTLE_CHAPTER_SHOW_LITTLE_MONSTER_LIMIT)                                                         \
    X(float, BATTLE_MINIGUN_MAX_TURN_ANGLE)                                                                  \
    X(float, BATTLE_MINIGUN_GUN_TURN_SPEED)                                                                  \
    X(float, BATTLE_MINIGUN_SHOOT_ANGLE_OFFSET)                                                              \
    X(float, BATTLE_MINIGUN_DAMAGED_STAGE_HP_PERCENT)                                                        \
    X(float, BATTLE_MINIGUN_MAX_ROTATE_MUZZLE_SPEED)                                                         \
    X(float, BATTLE_MINIGUN_MUZZLE_ROTATE_ACCELERATION)                                                      \
    X(float, BATTLE_MINIGUN_PRE_FIRE_TIME)                                                                   \
    X(float, BATTLE_MINIGUN_STOP_FIRE_TIME)                                                                  \
    X(std::vector<int>, BATTLE_MINIGUN_DISABLE_ROLE_LIST)                                                    \
    X(float, BATTLE_MINIGUN_ROTATE_SOUND_DELAY_TIME)                                                         \
    X(std::vector<int>, BATTLE_RUNAWAY_NPC_ROLES)                                                            \
    X(std::vector<int>, BATTLE_REPORT_ROLE_SKILL_ID)                                                         \
    X(std::vector<int>, SHOWSTAGES)                                                                          \
    X(int, RandomSkillCountLimit)                                                                            \
    X(float, BulletDffsetDistance)                                                                           \
    X(float, TriggerAttackRange)                                                                             \
    X(float, TriggerAttackTime)                                                                              \
    X(float, BoomAttackTime)                                                                                 \
    X(float, BoomAttackRange)                                                                                \
    X(int, HpBallProbability)                                                                                \
    X(int, BoomProbability)                                                                                  \
    X(int, MagnetProbability)                                                                                \
    X(float, ExpBallFall)                                                                                    \
    X(std::vector<int>, ExpBallWeight)                                                                       \
    X(std::vector<int>, ExpBallAddExp)                                                                       \
    X(float, CRIT_BOOST)                                                                                     \
    X(std::vector<int>, Enemy_BloodProbability)                                                              \
    X(std::vector<int>, Enemy_BloodProbabilityByHight)                                                       \
    X(int, NormalRandEventProb)                                                                              \
    X(float, DifficultyRandEventProb)

// Turns X(int, WEAPON_MAX_STAR) into int WEAPON_MAX_STAR{}; and supplies the semicolon, since the
// list has no separators. The braces matter: without them a number absent from the document would
// be indeterminate instead of 0. That 0 then goes through the same checks as a written one, so an
// absent ENEMY_SPECIAL_SEEK_INTERVAL_FRAME is warned about twice, once as missing and once as 0.
#define GAME_GAMECONFIGINFO_FIELD_(Type, Name) Type Name{};
// Turns X(int, WEAPON_MAX_STAR) into v("WEAPON_MAX_STAR", WEAPON_MAX_STAR); so the key text comes
// from the field name itself and the two cannot drift apart. The v is not a macro parameter: it is
// picked up from the function the list is expanded in, so Visit must keep that name for its
// argument. Type is unused here, but has to stay because both expansions share the list's
// two-argument form.
#define GAME_GAMECONFIGINFO_VISIT_(Type, Name) v(#Name, Name);

// A plain record with public fields and no invariants of its own; the range checks are in
// GameConfigComponent::Parse, so a record filled in another way has not passed them. For example,
// Parse accepts a RandomSkillCountLimit of 10 and throws GameConfigError for 11.
// GameConfigComponent has a method with this same name, which is why its code writes
// game::GameConfigInfo for the type.
class GameConfigInfo {
public:
    // Expands to 79 declarations, from RESOURCE_UPLOAD_SERVER_URL to DifficultyRandEventProb,
    // initialised in that order.
    GAME_GAMECONFIGINFO_MEMBERS(GAME_GAMECONFIGINFO_FIELD_)

    // v("MemberName", field) for each of the 79 fields, in declaration order.
    template <class V> void Visit(V& v) { GAME_GAMECONFIGINFO_MEMBERS(GAME_GAMECONFIGINFO_VISIT_) }
    // Chosen for a const record, such as the one GameConfigComponent hands out; the visitor then
    // gets const references and cannot change a field. In both overloads v must accept every type
    // in the list: int, float, string, the two vector types and the two maps. It is taken by
    // non-const reference, so whatever the visitor collects stays in the caller's object, and an
    // ordinary temporary cannot be passed.
    template <class V> void Visit(V& v) const { GAME_GAMECONFIGINFO_MEMBERS(GAME_GAMECONFIGINFO_VISIT_) }

    // Written by hand, not computed from the list, so it must change together with it: one more X
    // line makes it 80. It is not in the list itself, so Visit does not report it and the document
    // has no such member.
    static constexpr int MemberCount = 79;
};

} // namespace game
