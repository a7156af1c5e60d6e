#pragma once
// Interface-side extensions: colours from HTML colour text and the word-by-word typewriter of the
// plot dialogue.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "tween/Tween.h"

namespace uikit {
class TextField;
}

namespace game {

// What the not yet typed part of a text shows while a typewriter runs.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

class CustomExtensionUI {
public:
    // The colour of HTML colour text: "#" and 3, 4, 6 or 8 hex digits (RGB, RGBA, RRGGBB, RRGGBBAA),
    // or a colour name ("red", "white", ...; any case). Fully transparent black when the text is no
    // colour. color is not used.
    static engine::Color GetColorFromHex(const engine::Color& color, std::string_view hex);

    // Types endValue into the field word by word (words split at single blanks): the field is
    // cleared, then over words * duration seconds of unscaled time, linearly, it shows the first
    // n words joined by blanks. The handle takes completion and step handlers. Inactive (and the field
    // left as it was) without a tween manager. The field is the tween's target: kill its tweens
    // (tween::KillTweensOf(field)) before the field goes away.
    static tween::Tween DOTextNew(uikit::TextField& target, const std::string& endValue, float duration);

    // Types endValue (written in the toolkit's square-bracket mark-up) into the field character by
    // character over the duration, linearly, in unscaled time. First the full text is laid out in the
    // field, a line break is written before the first character of every line the field wraps (unless
    // one stands there), and the field is cleared; so the text grows from nothing (or, with a scramble
    // mode, random characters stand in for the part not yet typed) and keeps its final lines. A missing
    // endValue types the empty text, with a warning. Without calculationMode the duration is per unit:
    // it is multiplied by a third (0.333) of the text's UTF-8 bytes, truncated, the red colour tags not
    // counted. With richTextEnabled a tag appears whole, never half typed.
    static tween::Tween DOText(uikit::TextField& target, const std::optional<std::string>& endValue,
                               float duration, bool calculationMode = true, bool richTextEnabled = true,
                               ScrambleMode scrambleMode = ScrambleMode::None,
                               std::string scrambleChars = {});
};

} // namespace game
