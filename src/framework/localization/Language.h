/*
 * Fixes one explicit number for each language, from 0 for Unspecified to 28 for Korean without
 * gaps, and lists the same names for the enum traits.
 */
#pragma once
// The framework's languages, with the values the game stores and compares.
#include "engine/core/EnumTraits.h"

namespace fw {

// JsonWriter writes an enum value as its integer, so French goes out as 18. Renumbering would
// change what already stored numbers mean; a new language needs an unused number.
enum class Language {
    Unspecified = 0,
    Afrikaans = 1,
    Albanian = 2,
    Arabic = 3,
    Basque = 4,
    Belarusian = 5,
    Bulgarian = 6,
    Catalan = 7,
    ChineseSimplified = 8,
    ChineseTraditional = 9,
    Croatian = 10,
    Czech = 11,
    Danish = 12,
    Dutch = 13,
    English = 14,
    Estonian = 15,
    Faroese = 16,
    Finnish = 17,
    French = 18,
    Georgian = 19,
    German = 20,
    Greek = 21,
    Hebrew = 22,
    Hungarian = 23,
    Icelandic = 24,
    Indonesian = 25,
    Italian = 26,
    Japanese = 27,
    Korean = 28,
};

} // namespace fw

ENGINE_ENUM_TRAITS(fw::Language, Unspecified, Afrikaans, Albanian, Arabic, Basque, Belarusian, Bulgarian,
                   Catalan, ChineseSimplified, ChineseTraditional, Croatian, Czech, Danish, Dutch, English,
                   Estonian, Faroese, Finnish, French, Georgian, German, Greek, Hebrew, Hungarian, Icelandic,
                   Indonesian, Italian, Japanese, Korean)
