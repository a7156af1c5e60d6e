#pragma once
// Text helpers of the interface: colour and size mark-up (the UI toolkit writes its tags in square
// brackets, the engine's text fields in angle brackets), clock strings and localized countdowns.
// The countdown texts come from the localization of GameEntry; every key takes one number.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "framework/time/TimeSpan.h"

namespace game {

class TextUtility {
public:
    // ---- Mark-up ----
    // Every "<" turned into "[" and every ">" into "]".
    static std::string ConversionUBB(std::string_view text);
    // "[color={colour}]{content}[/color]".
    static std::string FGUIChangeTextColor(std::string_view colorFromHex, std::string_view content);
    // "[color={colour}][size={size}]{content}[/size][/color]".
    static std::string FGUIChangeTextColor(std::string_view colorFromHex, int size, std::string_view content);
    // "<color={colour}>{content}</color>".
    static std::string ChangeTextColor(std::string_view colorFromHex, std::string_view content);
    // "<color={color}>{str}</color>".
    static std::string GetColorString(std::string_view str, std::string_view color);
    // One digit picture per character: "<sprite name=\"icon_sz_{c}\">" for every character c.
    static std::string GetMeshTextProString(std::string_view context);
    // "(x, y, z)" (the brackets optional) read into a vector. Text with fewer than three numbers,
    // or a part that is not a number, throws std::invalid_argument naming the text.
    static engine::Vector3 String2Vector3(std::string_view str);

    // ---- Clock strings ----
    // "0{n}" for 0 to 9, else the plain number (negative numbers get no zero).
    static std::string GetFormatNumberString(int num);
    // type 1: "hh:mm:ss" with the days folded into the hours; any other type: "mm:ss" with days and
    // hours folded into the minutes.
    static std::string GetTimeString(const fw::TimeSpan& timeSpan, int type);
    // type 1: "mm:ss" (hours fold into the minutes); type 2: "hh:mm:ss"; type 3: past one day the
    // days, the day text, the hours and the hours text, else as type 2; any other type: "".
    static std::string GetTimeString(int seconds, int type);

    // ---- Localized countdowns ----
    // The two largest units ("1 day 2 h", "2 h 3 min", "3 min 4 s" or "4 s"); none for a span
    // already past.
    static std::optional<std::string> GetRefreshTimeing(const fw::TimeSpan& timeing);
    // The largest unit only (whole days, hours, minutes or seconds); none for a span already past.
    static std::optional<std::string> GetRefreshTimeing2(const fw::TimeSpan& timeing);
    // Up to two non-zero units, largest first. Every unit after days is preceded by a blank; empty
    // for a span below one second.
    static std::string GetRefreshTimeing3(const fw::TimeSpan& timeing);
};

} // namespace game
