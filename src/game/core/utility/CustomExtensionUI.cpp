/*
 * Parses colour text and types text into a field over time. Both typing methods cut the text into
 * units first, then run a linear integer tween from 0 to the unit count, whose setter rebuilds the
 * whole visible string from the first n units. The units and the counter are held by shared
 * pointers, since the tween's callbacks outlive the call that made them. The field is held by a
 * plain pointer and must stay alive while the tween can still call its setter.
 */
#include "game/core/utility/CustomExtensionUI.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Log.h"
#include "framework/utility/Rand.h"
#include "tween/Tweens.h"
#include "uikit/TextField.h"

namespace game {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

struct NamedColor {
    const char* name;
    engine::Color color;
};

// The colour names HTML colour text may use.
const NamedColor kNamedColors[] = {
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"darkblue", {0.0f, 0.0f, 160.0f / 255.0f, 1.0f}},
    {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1.0f}},
    {"purple", {128.0f / 255.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"fuchsia", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"silver", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1.0f}},
    {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 165.0f / 255.0f, 0.0f, 1.0f}},
    {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1.0f}},
    {"maroon", {128.0f / 255.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"olive", {128.0f / 255.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"navy", {0.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
    {"teal", {0.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The text split into typed units: one character (a whole UTF-8 sequence) each, or with tags kept
// whole, a tag ("<...>") joined to the character after it.
std::vector<std::string> TypedUnits(const std::string& text, bool tagsWhole) {
    std::vector<std::string> units;
    std::string pendingTags;
    for (size_t i = 0; i < text.size();) {
        if (tagsWhole && text[i] == '<') {
            // A '<' without a closing '>' is no tag and is typed like other characters.
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                pendingTags += text.substr(i, close + 1 - i);
                i = close + 1;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the UTF-8 sequence, so a character is never shown half
        // typed. The next line shortens a sequence that the end of the text cuts off.
        size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        n = std::min(n, text.size() - i);
        units.push_back(pendingTags + text.substr(i, n));
        pendingTags.clear();
        i += n;
    }
    // Tags after the last character have nothing to lead, so they join the unit before them:
    // "<b>Hi</b>" gives "<b>H" and "i</b>". A text of tags alone becomes one unit.
    if (!pendingTags.empty()) {
        if (units.empty())
            units.push_back(pendingTags);
        else
            units.back() += pendingTags;
    }
    return units;
}

std::string ScrambleSet(ScrambleMode mode, const std::string& custom) {
    switch (mode) {
    case ScrambleMode::All:
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    case ScrambleMode::Uppercase:
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case ScrambleMode::Lowercase:
        return "abcdefghijklmnopqrstuvwxyz";
    case ScrambleMode::Numerals:
        return "0123456789";
    case ScrambleMode::Custom:
        return custom.empty() ? std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ") : custom;
    default:
        // An empty set means that no scrambling takes place.
        return {};
    }
}

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

// The color argument has no influence on the result. Text that can't be parsed gives transparent
// black, which a caller can't tell from a valid "#00000000".
engine::Color CustomExtensionUI::GetColorFromHex(const engine::Color& color, std::string_view hex) {
    (void)color;
    const engine::Color none{0.0f, 0.0f, 0.0f, 0.0f};
    if (hex.empty()) return none;
    if (hex[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(named.name, hex)) return named.color;
        }
        return none;
    }
    std::string_view digits = hex.substr(1);
    std::vector<int> values;
    for (char c : digits) {
        std::optional<int> d = HexDigit(c);
        if (!d) return none;
        values.push_back(*d);
    }
    // Alpha starts at 1, so the forms with three or six digits are opaque.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Multiplying by 17 doubles a short digit: in "#f80" the 8 becomes 0x88 = 136, the same as in
    // "#ff8800".
    if (values.size() == 3 || values.size() == 4) {
        for (size_t i = 0; i < values.size(); ++i)
            channels[i] = static_cast<float>(values[i] * 17) / 255.0f;
    } else if (values.size() == 6 || values.size() == 8) {
        for (size_t i = 0; i < values.size() / 2; ++i)
            channels[i] = static_cast<float>(values[2 * i] * 16 + values[2 * i + 1]) / 255.0f;
    } else {
        return none;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

tween::Tween CustomExtensionUI::DOTextNew(uikit::TextField& target, const std::string& endValue,
                                          float duration) {
    // Consecutive blanks yield empty words, so joining with single blanks restores the text
    // exactly. Each empty word still takes its turn in the timing.
    auto words = std::make_shared<std::vector<std::string>>();
    size_t start = 0;
    while (true) {
        size_t blank = endValue.find(' ', start);
        words->push_back(
            endValue.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    // Leaving before the field is cleared keeps its present text when nothing could type the new
    // one.
    if (tween::TweenManager::Current() == nullptr) {
        return tween::To([] { return 0; }, [](int) {}, 0, 0.0f); // reports the missing manager
    }
    target.SetText("");
    auto shown = std::make_shared<int>(0);
    uikit::TextField* field = &target;
    const int count = static_cast<int>(words->size());
    // Here duration is the time per word: three words at 0.2 s take 0.6 s in all.
    tween::Tween t = tween::To([shown] { return *shown; },
                               [shown, words, field](int n) {
                                   *shown = n;
                                   std::string text;
                                   for (int i = 0; i < n && i < static_cast<int>(words->size()); ++i) {
                                       if (i > 0) text += ' ';
                                       text += (*words)[static_cast<size_t>(i)];
                                   }
                                   field->SetText(std::move(text));
                               },
                               count, static_cast<float>(count) * duration);
    t.Ease(engine::Ease::Linear).Clock(tween::Clock::Unscaled).Target(field);
    return t;
}

tween::Tween CustomExtensionUI::DOText(uikit::TextField& target, const std::optional<std::string>& endValue,
                                       float duration, bool calculationMode, bool richTextEnabled,
                                       ScrambleMode scrambleMode, std::string scrambleChars) {
    std::string text;
    if (endValue) {
        text = *endValue;
    } else {
        fw::Log::Warning("你不能传递一个空字符串给DOText:一个空字符串将被用来代替避免错误");
    }
    // Without calculationMode, duration is a time per third of a byte count, with the fraction cut
    // off. Ten characters of three bytes each give 30 * 0.333 = 9.99, so 9 times duration; up to
    // three bytes give 0. Only this one colour tag and its closing tag are left out of the count.
    // With calculationMode, duration is already the total.
    if (!calculationMode) {
        std::string counted = text;
        ReplaceAll(counted, "[color=#e11c1c]", "");
        ReplaceAll(counted, "[/color]", "");
        duration *= static_cast<float>(static_cast<int>(static_cast<double>(counted.size()) * 0.333));
    }
    if (tween::TweenManager::Current() == nullptr) {
        return tween::To([] { return 0; }, [](int) {}, 0, 0.0f); // reports the missing manager
    }
    // The full text is laid out once so that it keeps its final line breaks while it grows: every line
    // the field would wrap gets a written break before its first character.
    target.SetText(text);
    const std::vector<size_t> lineStarts = target.LineStarts(target.Text());
    target.SetText("");
    // Going from the last line to the second keeps the earlier offsets valid while breaks are
    // inserted. A line that already follows a written break gets no second one.
    for (size_t line = lineStarts.size(); line-- > 1;) {
        const size_t at = lineStarts[line];
        if (at > 0 && text[at - 1] != '\n') text.insert(at, "\n");
    }
    // TypedUnits knows tags by angle brackets, so the square ones are changed before the split.
    for (char& c : text) {
        if (c == '[')
            c = '<';
        else if (c == ']')
            c = '>';
    }
    auto units = std::make_shared<std::vector<std::string>>(TypedUnits(text, richTextEnabled));
    auto shown = std::make_shared<int>(0);
    // Taken by value into the setter, so the set lasts as long as the tween.
    const std::string scramble = ScrambleSet(scrambleMode, scrambleChars);
    uikit::TextField* field = &target;
    const int count = static_cast<int>(units->size());
    tween::Tween t = tween::To(
        [shown] { return *shown; },
        [shown, units, scramble, richTextEnabled, field](int n) {
            *shown = n;
            std::string out;
            for (int i = 0; i < n && i < static_cast<int>(units->size()); ++i)
                out += (*units)[static_cast<size_t>(i)];
            // Each unit not yet typed is stood in for by one random character, drawn anew at every
            // call. Once n reaches the count none is left and the final text stands alone.
            if (!scramble.empty())
                for (size_t i = static_cast<size_t>(n); i < units->size(); ++i)
                    out += scramble[static_cast<size_t>(fw::Rand::Next(static_cast<int>(scramble.size())))];
            // The field gets its tags back in square brackets; this must come after the units are
            // joined, as they hold the angle form.
            if (richTextEnabled) {
                for (char& c : out) {
                    if (c == '<')
                        c = '[';
                    else if (c == '>')
                        c = ']';
                }
            }
            field->SetText(std::move(out));
        },
        count, duration);
    // The unscaled clock keeps the typing at its pace when game time is slowed or stopped.
    t.Ease(engine::Ease::Linear).Clock(tween::Clock::Unscaled).Target(field);
    return t;
}

} // namespace game
