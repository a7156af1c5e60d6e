/*
 * Gives names to item ids and to item kinds, as two separate int-backed enums. The item store
 * keeps plain int ids and casts the named ones where it treats an item specially, while the kind
 * drives choices such as turning hero fragments into star dust. The kinds are also registered by
 * name, so reports can write them as text.
 */
#pragma once
#include "engine/core/EnumTraits.h"

// Ids of the item table that the code names. Any other id of the item table is equally valid.
namespace game {

// The fixed int base lets any table id be held in this type, named or not.
enum class ItemIdEnum : int {
    Bill = 1001,
    Diamond = 1002,
    RECRUIT_NORMAL_TICKET = 1003,
    RECRUIT_SPECIAL_TICKET = 1004,
    STAR_DUST = 1005,
    NormalFreeAd = 1007,
    Gold = 1008,
    VIP_EXP = 1009,
    AdTicket = 1010,
    // The same value as AdTicket: both names mean one item, and a switch cannot have a case for
    // each.
    ADS_TICKET = 1010,
    DifficultFreeAd = 1011,
    ROLE_EXP = 2001,
    ROLE_1_BREACH = 2002,
    ROLE_2_BREACH = 2003,
    ROLE_3_BREACH = 2004,
    ROLE_4_BREACH = 2005,
    ROLE_5_BREACH = 2006,
    ROLE_STAR_UP_STONE = 2007,
    ROLE_SKILL_POINT = 2008,
    WEAPON_EXP = 3001,
    ROLE_1_WEAPON_BREACH = 3002,
    ROLE_2_WEAPON_BREACH = 3003,
    ROLE_3_WEAPON_BREACH = 3004,
    ROLE_4_WEAPON_BREACH = 3005,
    ROLE_5_WEAPON_BREACH = 3006,
    WEAPON_STAR_UP_STONE = 3007,
    PLAYER_EXP = 4001,
    DAILY_MISSION_SCORE = 4002,
    ROLE_SKILL_ENHABCEMENT = 6004,
    ROLE_REVIVE_COIN = 7002,
    Battle_Energy = 7003,
    ROLE_LEVEL_PACKAGE = 8001,
    WEAPON_LEVEL_PACKAGE = 8002,
    // These ids do not follow from the number in the name (ROLE_3_FRAG_1 is 10040). Each hero's
    // weapon fragment below is its fragment id plus one, as 10040 and 10041.
    ROLE_1_FRAG_1 = 10010,
    ROLE_2_FRAG_1 = 10020,
    ROLE_3_FRAG_1 = 10040,
    ROLE_4_FRAG_1 = 10060,
    ROLE_5_FRAG_1 = 10080,
    ROLE_6_FRAG_1 = 10110,
    ROLE_1_WEAPON_FRAG_1 = 10011,
    ROLE_2_WEAPON_FRAG_1 = 10021,
    ROLE_3_WEAPON_FRAG_1 = 10041,
    ROLE_4_WEAPON_FRAG_1 = 10061,
    ROLE_5_WEAPON_FRAG_1 = 10081,
    ROLE_6_WEAPON_FRAG_1 = 10111
};

// The item table's ItemType column.
enum class ItemTypeEnum : int {
    // Kinds share some names with ids but not their numbers: Bill is 1 here and 1001 as an id.
    None = 0,
    Bill = 1,
    Gold = 2,
    ROLE_EXP = 3,
    WEAPON_EXP = 4,
    STAR = 5,
    ROLE_FRAG = 6,
    WEAPON_FRAG = 7,
    ADS_TICKET = 8,
    PLAYER_EXP = 9,
    RECRUIT_TICKET = 10,
    DAILY_MISSION_SCORE = 11,
    STAR_DUST = 12,
    ROLE_BREACH = 13,
    WEAPON_BREACH = 14,
    ROLE_STAR_UP_STONE = 15,
    WEAPON_STAR_UP_STONE = 16,
    ROLE_SKILL_POINT = 17,
    RewardBox = 18,
    SelcetBox = 21,
    ItemBox = 29,
    CHIP = 100,
    // A kind added to this enum also needs an entry in the list below to have a name.
    CHIP_DEBRIS = 101
};

} // namespace game

// The item kinds by name, as the analytics item reports name them.
ENGINE_ENUM_TRAITS(game::ItemTypeEnum, None, Bill, Gold, ROLE_EXP, WEAPON_EXP, STAR, ROLE_FRAG, WEAPON_FRAG,
                   ADS_TICKET, PLAYER_EXP, RECRUIT_TICKET, DAILY_MISSION_SCORE, STAR_DUST, ROLE_BREACH,
                   WEAPON_BREACH, ROLE_STAR_UP_STONE, WEAPON_STAR_UP_STONE, ROLE_SKILL_POINT, RewardBox,
                   SelcetBox, ItemBox, CHIP, CHIP_DEBRIS)
