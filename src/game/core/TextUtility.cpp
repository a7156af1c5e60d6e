/*
 * Builds display strings for the interface: mark-up tags, picture digits, clock strings and
 * localized countdowns, plus a parser for vectors written as text. The functions keep no state.
 * Clock strings get their zero padding from GetFormatNumberString, while the countdowns and the
 * day form of the clock take their unit texts through Localized, which asks GameEntry for the
 * localization component on each call. Countdowns differ in how many units they show and in
 * whether a zero unit is left out.
 */
#include "game/core/TextUtility.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/JsonText.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"

namespace game {

namespace {

// The localized text of the key, with the number as its argument when there is one. Without a
// localization component the key itself stands in, so that a countdown is never silently blank.
std::string Localized(std::string_view key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    if (localization == nullptr) {
        fw::Log::Warning("没有本地化组件，无法取得文本 '{0}'。", std::string(key));
        return std::string(key);
    }
    return localization->GetString(key);
}

std::string Localized(std::string_view key, int number) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    if (localization == nullptr) {
        fw::Log::Warning("没有本地化组件，无法取得文本 '{0}'。", std::string(key));
        // The number is lost in this fallback: a countdown of 3 and one of 4 both show the bare
        // key.
        return std::string(key);
    }
    return localization->GetString(key, number);
}

// The length in bytes of the UTF-8 sequence that starts with lead (1 for a stray byte).
size_t Utf8Length(unsigned char lead) {
    // The order of the tests matters: 0xF8 to 0xFF fail this one and reach the next, which gives
    // them 1. Continuation bytes (0x80 to 0xBF) also give 1. Only the lead byte is looked at, so
    // the bytes after it are not checked.
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

std::string TextUtility::ConversionUBB(std::string_view text) {
    std::string out(text);
    // Working byte by byte cannot damage UTF-8 text, because bytes of a multi-byte character are
    // never equal to an ASCII bracket. Brackets outside tags change too: "a < b" becomes "a [ b".
    for (char& c : out) {
        if (c == '<')
            c = '[';
        else if (c == '>')
            c = ']';
    }
    return out;
}

std::string TextUtility::FGUIChangeTextColor(std::string_view colorFromHex, std::string_view content) {
    // The colour is copied in exactly as given; no "#" is added.
    std::string out = "[color=";
    out.append(colorFromHex).append("]").append(content).append("[/color]");
    return out;
}

std::string TextUtility::FGUIChangeTextColor(std::string_view colorFromHex, int size,
                                             std::string_view content) {
    std::string out = "[color=";
    out.append(colorFromHex).append("][size=").append(fw::Text::Format("{0}", size)).append("]");
    out.append(content).append("[/size][/color]");
    return out;
}

std::string TextUtility::ChangeTextColor(std::string_view colorFromHex, std::string_view content) {
    std::string out = "<color=";
    out.append(colorFromHex).append(">").append(content).append("</color>");
    return out;
}

std::string TextUtility::GetColorString(std::string_view str, std::string_view color) {
    // The parameters are in the opposite order to ChangeTextColor. Both are string views, so the
    // compiler does not notice when they are mixed up.
    return ChangeTextColor(color, str);
}

std::string TextUtility::GetMeshTextProString(std::string_view context) {
    std::string out;
    for (size_t i = 0; i < context.size();) {
        // The minimum handles a character cut off at the end of the text: a three-byte lead with
        // one byte left takes that single byte, and i stops exactly at the end. "12" gives two
        // tags, for icon_sz_1 and icon_sz_2.
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(context[i])), context.size() - i);
        out.append("<sprite name=\"icon_sz_").append(context.substr(i, n)).append("\">");
        i += n;
    }
    return out;
}

engine::Vector3 TextUtility::String2Vector3(std::string_view str) {
    std::string text(str);
    for (char& c : text) {
        if (c == '(' || c == ')') c = ' ';
    }
    // The parts are views into text, so text must stay alive and unchanged until the numbers are
    // parsed. "(1, 2, 3)" splits into " 1", " 2" and " 3 "; the blanks stay in, and TryParseFloat
    // has to accept them.
    std::vector<std::string_view> parts;
    std::string_view rest(text);
    while (true) {
        size_t comma = rest.find(',');
        // Without a further comma the count is npos, so substr returns the whole remainder as the
        // last part. Empty text therefore still yields one part and fails the size check below.
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    float v[3] = {0.0f, 0.0f, 0.0f};
    if (parts.size() < 3) {
        throw std::invalid_argument(
            fw::Text::Format("{0} 不是三维向量：需要三个数。", engine::JsonText::Quoted(str)));
    }
    // Parts after the third are ignored, so "1,2,3,4" reads as (1, 2, 3). The message counts the
    // failing part from 1.
    for (int i = 0; i < 3; ++i) {
        if (!fw::Text::TryParseFloat(parts[static_cast<size_t>(i)], v[i])) {
            throw std::invalid_argument(fw::Text::Format("{0} 不是三维向量：第 {1} 个数无法解析。",
                                                         engine::JsonText::Quoted(str), i + 1));
        }
    }
    return engine::Vector3{v[0], v[1], v[2]};
}

std::string TextUtility::GetFormatNumberString(int num) {
    if (num >= 0 && num <= 9) return fw::Text::Format("0{0}", num);
    return fw::Text::Format("{0}", num);
}

std::string TextUtility::GetTimeString(const fw::TimeSpan& timeSpan, int type) {
    // For 1 day 2 h 3 min 4 s, type 1 gives "26:03:04" and any other type gives "1563:04" (1440 +
    // 120 + 3 minutes). The leading number may grow past two digits.
    if (type == 1) {
        int hours = timeSpan.Days() * 24 + timeSpan.Hours();
        return GetFormatNumberString(hours) + ":" + GetFormatNumberString(timeSpan.Minutes()) + ":" +
               GetFormatNumberString(timeSpan.Seconds());
    }
    int minutes = timeSpan.Days() * 1440 + timeSpan.Hours() * 60 + timeSpan.Minutes();
    return GetFormatNumberString(minutes) + ":" + GetFormatNumberString(timeSpan.Seconds());
}

// The leading zero goes through GetFormatNumberString, so a negative count reads "-5" rather than
// "0-5".
std::string TextUtility::GetTimeString(int seconds, int type) {
    switch (type) {
    case 1:
        // 3725 seconds read "62:05" here and "01:02:05" as type 2.
        return GetFormatNumberString(seconds / 60) + ":" + GetFormatNumberString(seconds % 60);
    case 3:
        // The comparison is strict, so exactly 86400 seconds falls through and reads "24:00:00".
        // 93784 seconds show 1 day and 2 hours; the 3 minutes and 4 seconds are dropped.
        if (seconds > 86400) {
            return fw::Text::Format("{0}", seconds / 86400) + Localized("InPurchasing.Day") +
                   fw::Text::Format("{0}", (seconds / 3600) % 24) + Localized("InPurchasing.Hours");
        }
        [[fallthrough]];
    case 2:
        return GetFormatNumberString(seconds / 3600) + ":" + GetFormatNumberString((seconds / 60) % 60) +
               ":" + GetFormatNumberString(seconds % 60);
    default:
        return {};
    }
}

// A span already past shows no countdown at all. Only its seconds used to be looked at, so a span
// of -1 min 0 s read as "0 s"; every negative span now gives none.
std::optional<std::string> TextUtility::GetRefreshTimeing(const fw::TimeSpan& timeing) {
    if (timeing.Ticks() < 0) return std::nullopt;
    // The largest unit decides the pair, and the smaller one is shown even when it is zero: 1 day
    // 0 h 5 min gives 1 day and 0 hours, without the minutes.
    if (timeing.Days() >= 1) {
        return Localized("text_Dailycopy_sky", timeing.Days()) + " " +
               Localized("text_Dailycopy_refresh", timeing.Hours());
    }
    if (timeing.Hours() >= 1) {
        return Localized("text_Dailycopy_refresh", timeing.Hours()) + " " +
               Localized("text_Dailycopy_refresh_m", timeing.Minutes());
    }
    if (timeing.Minutes() >= 1) {
        return Localized("text_Dailycopy_refresh_m", timeing.Minutes()) + " " +
               Localized("text_Dailycopy_refresh_s", timeing.Seconds());
    }
    return Localized("text_Dailycopy_refresh_s", timeing.Seconds());
}

std::optional<std::string> TextUtility::GetRefreshTimeing2(const fw::TimeSpan& timeing) {
    if (timeing.Ticks() < 0) return std::nullopt;
    // Smaller units are cut off, not rounded: 1 day 23 h shows 1 day.
    if (timeing.Days() >= 1) return Localized("text_shop_1_refresh_d", static_cast<int>(timeing.TotalDays()));
    if (timeing.Hours() >= 1) return Localized("text_shop_1_refresh_h", timeing.Hours());
    if (timeing.Minutes() >= 1) return Localized("text_shop_1_refresh_m", timeing.Minutes());
    return Localized("text_shop_1_refresh_s", timeing.Seconds());
}

std::string TextUtility::GetRefreshTimeing3(const fw::TimeSpan& timeing) {
    std::string out;
    bool unitTaken = false;
    if (timeing.Days() >= 1) {
        out += Localized("text_Dailycopy_sky", timeing.Days());
        unitTaken = true;
    }
    if (timeing.Hours() > 0) {
        out += " " + Localized("text_Dailycopy_refresh", timeing.Hours());
        // With days already written, the hours are the second unit and end the text. Otherwise
        // they become the first unit and the search goes on.
        if (unitTaken) return out;
        unitTaken = true;
    }
    if (timeing.Minutes() > 0) {
        out += " " + Localized("text_Dailycopy_refresh_m", timeing.Minutes());
        // unitTaken need not be set here, since only the seconds can follow. A zero unit is
        // skipped rather than counted, so 2 h 0 min 5 s shows hours and seconds.
        if (unitTaken) return out;
    }
    if (timeing.Seconds() >= 1) out += " " + Localized("text_Dailycopy_refresh_s", timeing.Seconds());
    return out;
}

} // namespace game
