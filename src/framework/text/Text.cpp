/*
 * Formats values through composite format strings and parses numbers back from text, without state
 * between calls. FormatArgs reads each item and hands its argument to FormatValue, which sends
 * numbers to NumberText; that picks the default form, a standard letter format or a custom
 * pattern. Numbers travel as Digits: they are extracted, rounded on the decimal string, and only
 * then laid out by one of the text functions, so rounding must come before layout. Bad formats
 * throw FormatException, while the TryParse functions report failure by returning false.
 */
#include "framework/text/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace fw::Text {

namespace {

// A decimal number as a digit string: value = 0.d1 d2 d3 ... x 10^scale. No trailing zeros; an empty
// digit string is zero.
struct Digits {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

// Gives zero a single form, an empty string with scale 0, because later code tests digits.empty().
// The sign is left alone, so a negative value that rounds to zero still carries it.
void TrimTrailingZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Parses the output of to_chars(..., scientific): "d[.ddd]e[+-]xx".
Digits FromScientific(const char* first, const char* last, bool negative) {
    Digits d;
    d.negative = negative;
    const char* p = first;
    int exp10 = 0;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    }
    if (p != last) {
        ++p;
        bool neg = false;
        if (p != last && (*p == '+' || *p == '-')) neg = *p++ == '-';
        for (; p != last; ++p)
            exp10 = exp10 * 10 + (*p - '0');
        if (neg) exp10 = -exp10;
    }
    // The stored form puts the point before the first digit, so the scale is one above the
    // exponent: 1.25e+03 gives digits 125 and scale 4, and 0.125 x 10^4 is 1250.
    d.scale = exp10 + 1;
    // Leading zeros only appear for the value zero.
    if (!d.digits.empty() && d.digits.front() == '0') d.digits.clear();
    TrimTrailingZeros(d);
    return d;
}

// A float must be narrowed back before the conversion: the shortest digits of 0.1f are 1 as a
// float but 10000000149011612 as a double. signbit is used because a comparison with 0 would miss
// the sign of negative zero.
Digits ShortestDigits(double v, bool single) {
    char buf[64];
    const bool neg = std::signbit(v);
    const double a = std::fabs(v);
    std::to_chars_result r =
        single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(a), std::chars_format::scientific)
               : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    return FromScientific(buf, r.ptr, neg);
}

// Digits of v with `precision` digits after the first one, correctly rounded (ties to even).
Digits DigitsWithPrecision(double v, int precision) {
    std::string buf(static_cast<size_t>(precision) + 32, '\0');
    const bool neg = std::signbit(v);
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific,
                           precision);
    return FromScientific(buf.data(), r.ptr, neg);
}

// Keeps the first `keep` digits, rounding half away from zero on the digits given.
void RoundDigits(Digits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is below a tenth of the last kept unit here, so it becomes zero. At keep 0 the
    // first digit can still round up: 0.06 at one decimal gives 0.1.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // Carries through nines. 99.5 at no decimals has digits 995 and keep 2: both nines turn to
        // 0, a 1 goes in front and the scale grows from 2 to 3, which reads as 100.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.scale += 1;
        } else {
            d.digits[static_cast<size_t>(i)] += 1;
        }
    }
    TrimTrailingZeros(d);
}

// The exact value of v rounded half away from zero, keeping digits up to position keepOf(scale).
// A double has at most 767 significant decimal digits, so precision 770 is exact; a short
// generation is used first and the exact one only when the cut falls on a near-tie.
template <class KeepFn> Digits RoundedExact(double v, KeepFn keepOf) {
    if (v == 0.0) {
        Digits z;
        z.negative = std::signbit(v);
        return z;
    }
    constexpr int kShort = 40;
    Digits d = DigitsWithPrecision(v, kShort);
    // keepOf turns the scale into a digit count: two decimals of 123.456, with scale 3, keep 5
    // digits. It is asked again after the exact conversion, because rounding in the short one can
    // have raised the scale.
    int keep = keepOf(d.scale);
    // The short form has at most 41 digits; a cut at 38 or later leaves too few behind it to tell
    // a tie from a near miss.
    bool ambiguous = keep >= kShort - 2;
    if (!ambiguous && keep >= 0 && keep < static_cast<int>(d.digits.size())) {
        // Digits after the cut that read "5000..." or "4999..." may come from the short rounding.
        std::string_view rest(d.digits);
        rest.remove_prefix(static_cast<size_t>(keep));
        // 0.125 cut to two digits leaves a lone 5, so the exact digits are fetched; they confirm
        // the tie and it rounds up to 0.13. 2.675 is stored slightly low and leaves a 4, a run of
        // nines and then other digits, so the short form is enough and gives 2.67.
        const bool five = rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
        const bool four = rest.front() == '4' && rest.size() > 10 &&
                          rest.find_first_not_of('9', 1) == std::string_view::npos;
        ambiguous = five || four;
    }
    if (ambiguous) {
        d = DigitsWithPrecision(v, 770);
        keep = keepOf(d.scale);
    }
    RoundDigits(d, keep);
    return d;
}

Digits IntegerDigits(const FormatArg& a) {
    Digits d;
    uint64_t mag;
    if (a.kind == FormatArg::Kind::Signed) {
        d.negative = a.i < 0;
        // Negating in unsigned arithmetic also works for the lowest int64_t, whose magnitude does
        // not fit the signed type.
        mag = d.negative ? (~static_cast<uint64_t>(a.i) + 1) : static_cast<uint64_t>(a.i);
    } else {
        mag = a.u;
    }
    if (mag != 0) {
        d.digits = std::to_string(mag);
        // Taken before the zeros are trimmed, so that the scale remembers them: 1200 becomes
        // digits 12 with scale 4.
        d.scale = static_cast<int>(d.digits.size());
        TrimTrailingZeros(d);
    }
    return d;
}

bool IsInteger(const FormatArg& a) {
    return a.kind == FormatArg::Kind::Signed || a.kind == FormatArg::Kind::Unsigned;
}
bool IsFloating(const FormatArg& a) {
    return a.kind == FormatArg::Kind::Single || a.kind == FormatArg::Kind::Double;
}

// Digits of the value for a fixed number of decimals (F, N, P).
Digits FixedDigits(const FormatArg& a, int decimals, int extraScale) {
    // An integer has no digits behind the point, so with zero or more decimals nothing is cut and
    // only the scale moves: 5 with extraScale 2 goes from scale 1 to 3 and reads as 500.
    if (IsInteger(a)) {
        Digits d = IntegerDigits(a);
        if (!d.digits.empty()) d.scale += extraScale;
        return d;
    }
    // The cut has to allow for the shift that is applied afterwards: 0.1234 at one decimal with
    // extraScale 2 keeps 0 + 2 + 1 = 3 digits and becomes 12.3.
    Digits d = RoundedExact(a.d, [&](int scale) { return scale + extraScale + decimals; });
    if (!d.digits.empty()) d.scale += extraScale;
    return d;
}

// Digits of the value with at most `significant` significant digits.
Digits SignificantDigits(const FormatArg& a, int significant) {
    if (IsInteger(a)) {
        Digits d = IntegerDigits(a);
        RoundDigits(d, significant);
        return d;
    }
    return RoundedExact(a.d, [&](int) { return significant; });
}

void AppendGrouped(std::string& out, const std::string& intDigits) {
    const size_t n = intDigits.size();
    for (size_t i = 0; i < n; ++i) {
        out.push_back(intDigits[i]);
        // A comma follows when the number of digits left is a multiple of three: 1234567 gets one
        // after the 1 with six left and one after the 4 with three left.
        const size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
}

// "ddd.fff" for digits d with exactly `decimals` decimals, optionally grouped.
std::string FixedText(const Digits& d, int decimals, bool grouped) {
    std::string intPart;
    std::string frac;
    const int n = static_cast<int>(d.digits.size());
    if (d.scale > 0) {
        for (int i = 0; i < d.scale; ++i)
            intPart.push_back(i < n ? d.digits[static_cast<size_t>(i)] : '0');
    } else {
        intPart = "0";
    }
    for (int i = 0; i < decimals; ++i) {
        // Positions before or past the digits read as 0. 0.05 has digits 5 and scale -1, so its
        // two decimals come from positions -1 and 0. Digits beyond the last decimal are cut
        // without rounding, so the value must be rounded already.
        const int idx = d.scale + i;
        frac.push_back(idx >= 0 && idx < n ? d.digits[static_cast<size_t>(idx)] : '0');
    }
    std::string out;
    if (d.negative) out.push_back('-');
    if (grouped) {
        AppendGrouped(out, intPart);
    } else {
        out += intPart;
    }
    if (decimals > 0) {
        out.push_back('.');
        out += frac;
    }
    return out;
}

std::string ExponentText(int exp10, int minDigits) {
    std::string out(1, exp10 < 0 ? '-' : '+');
    std::string num = std::to_string(exp10 < 0 ? -exp10 : exp10);
    if (static_cast<int>(num.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - num.size(), '0');
    return out + num;
}

// Scientific "d.dddE+ddd" with exactly `decimals` decimals (E format).
std::string ScientificText(const Digits& d, int decimals, char e, int minExpDigits, bool trim) {
    std::string out;
    if (d.negative) out.push_back('-');
    const int n = static_cast<int>(d.digits.size());
    out.push_back(n > 0 ? d.digits[0] : '0');
    std::string frac;
    for (int i = 1; i <= decimals; ++i)
        frac.push_back(i < n ? d.digits[static_cast<size_t>(i)] : '0');
    if (trim) {
        while (!frac.empty() && frac.back() == '0')
            frac.pop_back();
    }
    if (!frac.empty()) {
        out.push_back('.');
        out += frac;
    }
    out.push_back(e);
    // One digit stands before the point, so the exponent is one below the scale: digits 125 with
    // scale 4 give 1.25E+003 at two decimals. Zero has no first digit and takes exponent 0.
    out += ExponentText(n > 0 ? d.scale - 1 : 0, minExpDigits);
    return out;
}

// The general form: plain digits, or the exponent form when the scale leaves [-3, maxDigits].
std::string GeneralText(const Digits& d, int maxDigits, char e) {
    const int n = static_cast<int>(d.digits.size());
    if (n == 0) return d.negative ? "-0" : "0";
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes 1E-05. Passing n - 1
    // decimals means that no digit is lost in the exponent form.
    if (d.scale > maxDigits || d.scale < -3) {
        return ScientificText(d, n - 1, e, 2, true);
    }
    std::string out;
    if (d.negative) out.push_back('-');
    if (d.scale <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-d.scale), '0');
        out += d.digits;
        return out;
    }
    for (int i = 0; i < d.scale; ++i)
        out.push_back(i < n ? d.digits[static_cast<size_t>(i)] : '0');
    if (n > d.scale) {
        out.push_back('.');
        out.append(d.digits, static_cast<size_t>(d.scale), std::string::npos);
    }
    return out;
}

std::string SpecialText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// The limit grows with the digit count: 1234567890123456 has 16 digits and scale 16 and stays
// plain, while 1E+15 has one digit and the same scale, which is above its limit of 15.
std::string DefaultFloating(double v, bool single) {
    if (!std::isfinite(v)) return SpecialText(v);
    Digits d = ShortestDigits(v, single);
    // Exponent form from 1e15 up, and below 1e-4 (the first exponent text is "1E-05").
    return GeneralText(d, std::max(static_cast<int>(d.digits.size()), 15), 'E');
}

[[noreturn]] void BadSpec(std::string_view spec) {
    throw FormatException("Format specifier was invalid: '" + std::string(spec) + "'");
}

std::string HexText(const FormatArg& a, int minDigits, bool upper) {
    uint64_t bitsValue;
    if (a.kind == FormatArg::Kind::Signed) {
        bitsValue = static_cast<uint64_t>(a.i);
        // Keeps the two's complement bits of the argument's own width, so -1 with 32 bits gives
        // eight f digits and not sixteen. Shifting by 64 is undefined, so that width skips the
        // mask.
        if (a.bits < 64) bitsValue &= (uint64_t{1} << a.bits) - 1;
    } else {
        bitsValue = a.u;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, bitsValue, 16);
    std::string s(buf, r.ptr);
    if (upper) {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
    return s;
}

// ---- custom patterns ("0.00", "#,##0", "0.#%", "'x'0;(0)") ----

std::vector<std::string_view> SplitSections(std::string_view spec) {
    std::vector<std::string_view> out;
    size_t start = 0;
    char quote = 0;
    // A semicolon inside quotes or after a backslash is literal and does not split. The last piece
    // is added even when empty, so the result has at least one section and callers may read
    // sections[0].
    for (size_t i = 0; i < spec.size(); ++i) {
        const char c = spec[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            out.push_back(spec.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(spec.substr(start));
    return out;
}

struct PatternInfo {
    int intPlaces = 0;     // 0 and # before the point
    int firstIntZero = -1; // index (from the left, among the integer places) of the first '0'
    int fracPlaces = 0;
    int lastFracZero = -1; // index of the last '0' among the fraction places
    bool hasPoint = false;
    bool grouped = false;
    int thousandsScale = 0;
    int percent = 0;
};

// For #,##0.00 this finds four integer places with the first 0 at index 3, and two fraction places
// with the last 0 at index 1. Quoted and escaped characters are passed over, so a literal 0 does
// not count as a placeholder.
PatternInfo Analyze(std::string_view p) {
    PatternInfo info;
    char quote = 0;
    bool pendingComma = false; // a ',' after an integer placeholder, not yet known to be grouping
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        switch (c) {
        case '\'':
        case '"':
            quote = c;
            break;
        case '\\':
            ++i;
            break;
        case '0':
        case '#':
            if (info.hasPoint) {
                if (c == '0') info.lastFracZero = info.fracPlaces;
                ++info.fracPlaces;
            } else {
                // A comma between two integer placeholders means grouping, so its count towards
                // scaling is dropped. Commas after the last integer placeholder each divide by a
                // thousand: 0,, keeps a count of 2 and shows 5000000 as 5.
                if (pendingComma) info.grouped = true;
                pendingComma = false;
                info.thousandsScale = 0;
                if (c == '0' && info.firstIntZero < 0) info.firstIntZero = info.intPlaces;
                ++info.intPlaces;
            }
            break;
        case '.':
            if (!info.hasPoint) {
                info.hasPoint = true;
                if (!pendingComma) info.thousandsScale = 0;
                pendingComma = false;
            }
            break;
        case ',':
            if (!info.hasPoint && info.intPlaces > 0) {
                pendingComma = true;
                ++info.thousandsScale;
            }
            break;
        case '%':
            ++info.percent;
            break;
        default:
            break;
        }
    }
    if (!info.hasPoint && !pendingComma) info.thousandsScale = 0;
    return info;
}

std::string ApplyPattern(std::string_view p, const PatternInfo& info, const Digits& d) {
    // Integer digits and fraction digits of the rounded value.
    std::string intDigits;
    const int n = static_cast<int>(d.digits.size());
    for (int i = 0; i < d.scale; ++i)
        intDigits.push_back(i < n ? d.digits[static_cast<size_t>(i)] : '0');
    std::string fracDigits;
    for (int i = 0; i < info.fracPlaces; ++i) {
        const int idx = d.scale + i;
        fracDigits.push_back(idx >= 0 && idx < n ? d.digits[static_cast<size_t>(idx)] : '0');
    }
    int fracShown = static_cast<int>(fracDigits.size());
    while (fracShown > 0 && fracDigits[static_cast<size_t>(fracShown - 1)] == '0')
        --fracShown;
    // Zeros at the end are hidden only behind the last 0 placeholder: 1.5 under 0.0# shows one
    // decimal and 3 under 0.00 shows two, while 3 under 0.## shows none and loses the point as
    // well.
    fracShown = std::max(fracShown, info.lastFracZero + 1);

    // Digits forced by '0' placeholders: from the first '0' to the point.
    const int forced = info.firstIntZero < 0 ? 0 : info.intPlaces - info.firstIntZero;
    const int intLen = std::max(static_cast<int>(intDigits.size()), forced);
    if (static_cast<int>(intDigits.size()) < intLen)
        intDigits.insert(0, static_cast<size_t>(intLen) - intDigits.size(), '0');

    std::string out;
    auto emitDigit = [&](int place) { // place counts from the right, 0 = units
        out.push_back(intDigits[static_cast<size_t>(intLen - 1 - place)]);
        if (info.grouped && place > 0 && place % 3 == 0) out.push_back(',');
    };
    int intSeen = 0;
    int fracSeen = 0;
    bool inFraction = false;
    char quote = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out.push_back(c);
            }
            continue;
        }
        switch (c) {
        case '\'':
        case '"':
            quote = c;
            break;
        case '\\':
            if (i + 1 < p.size()) out.push_back(p[++i]);
            break;
        case '0':
        case '#':
            if (!inFraction) {
                const int place = info.intPlaces - 1 - intSeen; // this placeholder's place
                // The first placeholder also prints the digits that outnumber the pattern. 1234567
                // under #,##0 has seven digits for four places, so places 6, 5 and 4 come out
                // before place 3, with commas after places 6 and 3.
                if (intSeen == 0) {
                    for (int q = intLen - 1; q > place; --q)
                        emitDigit(q);
                }
                // A placeholder to the left of the number prints nothing. Forced zeros are already
                // in intDigits, which is why 0 and # can share this code.
                if (place < intLen) emitDigit(place);
                ++intSeen;
            } else {
                if (fracSeen < fracShown) out.push_back(fracDigits[static_cast<size_t>(fracSeen)]);
                ++fracSeen;
            }
            break;
        case '.':
            if (!inFraction) {
                // Without integer placeholders the whole part has not been printed yet: 12.5 under
                // .00 puts out 12 here and ends as 12.50.
                if (info.intPlaces == 0 && intLen > 0) {
                    for (int q = intLen - 1; q >= 0; --q)
                        emitDigit(q);
                }
                inFraction = true;
                if (fracShown > 0) out.push_back('.');
            }
            break;
        case ',':
            break;
        // A percent sign is printed here like other literals; its factor of 100 is already in the
        // scale of d.
        default:
            out.push_back(c);
            break;
        }
    }
    return out;
}

std::string CustomText(const FormatArg& a, std::string_view spec) {
    const std::vector<std::string_view> sections = SplitSections(spec);
    // Floating values are first taken to 15 (double) or 7 (single) significant digits.
    Digits raw;
    if (IsInteger(a)) {
        raw = IntegerDigits(a);
    } else {
        if (!std::isfinite(a.d)) return SpecialText(a.d);
        // This first rounding can change a later one: 2.675 becomes exactly 2675 at 15 digits and
        // gives 2.68 under 0.00, where F2 works on the stored value and gives 2.67.
        raw = SignificantDigits(a, a.kind == FormatArg::Kind::Single ? 7 : 15);
    }
    // Starts again from raw for each section, because the section's own decimals, percent signs
    // and scaling commas move the cut: 0.256 under 0.#% gets scale 2, keeps 2 + 1 digits and shows
    // 25.6%.
    auto rounded = [&](std::string_view section, PatternInfo& info) {
        info = Analyze(section);
        Digits d = raw;
        if (!d.digits.empty()) d.scale += 2 * info.percent - 3 * info.thousandsScale;
        RoundDigits(d, d.scale + info.fracPlaces);
        return d;
    };
    PatternInfo info;
    std::string_view section = sections[0];
    Digits d = rounded(section, info);
    bool useSign = true;
    // The negative section takes over the job of the minus, so -5 under 0;(0) gives (5). If that
    // section is empty, the first one is used and the sign stays.
    if (raw.negative && !raw.digits.empty() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        d = rounded(section, info);
        useSign = false;
    }
    // Looks at the rounded digits, not the input, so -0.2 under 0;(0);'none' prints none.
    if (d.digits.empty() && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
        d = rounded(section, info);
        useSign = false;
    }
    std::string body = ApplyPattern(section, info, d);
    // The minus goes in front of literals as well: -5 under $0 gives -$5. A value that rounded to
    // zero gets no sign.
    if (useSign && d.negative && !d.digits.empty()) body.insert(0, 1, '-');
    return body;
}

int ParsePrecision(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int value = 0;
    for (size_t i = 1; i < spec.size(); ++i) {
        if (spec[i] < '0' || spec[i] > '9') return -2; // not a standard specifier
        value = value * 10 + (spec[i] - '0');
        if (value > 999999999) BadSpec(spec);
    }
    return value;
}

std::string NumberText(const FormatArg& a, std::string_view spec) {
    if (spec.empty()) {
        if (IsInteger(a)) return GeneralText(IntegerDigits(a), std::numeric_limits<int>::max(), 'E');
        return DefaultFloating(a.d, a.kind == FormatArg::Kind::Single);
    }
    const char f = spec[0];
    const bool letter = (f >= 'A' && f <= 'Z') || (f >= 'a' && f <= 'z');
    // -1 means a letter without a precision, for which each format has its own default. -2 means
    // the spec is not a letter followed by digits, so FF is read as a custom pattern.
    const int explicitPrec = letter ? ParsePrecision(spec, -1) : -2;
    if (!letter || explicitPrec == -2) return CustomText(a, spec);
    // Must come before the digit routines, which find no digits in inf or nan and would treat them
    // as zero.
    if (IsFloating(a) && !std::isfinite(a.d)) return SpecialText(a.d);
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(f)));
    switch (up) {
    case 'D': {
        if (!IsInteger(a)) BadSpec(spec);
        Digits d = IntegerDigits(a);
        std::string s = d.digits.empty() ? "0" : std::string();
        if (!d.digits.empty()) {
            // Puts back the zeros that were trimmed: 1200 is held as 12 with scale 4. The padding
            // is done before the sign is added, so D5 of -42 is -00042.
            s = d.digits;
            s.append(static_cast<size_t>(d.scale) - d.digits.size(), '0');
        }
        if (static_cast<int>(s.size()) < explicitPrec)
            s.insert(0, static_cast<size_t>(explicitPrec) - s.size(), '0');
        return d.negative ? "-" + s : s;
    }
    case 'X': {
        if (!IsInteger(a)) BadSpec(spec);
        return HexText(a, explicitPrec < 0 ? 0 : explicitPrec, f == 'X');
    }
    case 'F':
    case 'N': {
        const int decimals = explicitPrec < 0 ? 2 : explicitPrec;
        return FixedText(FixedDigits(a, decimals, 0), decimals, up == 'N');
    }
    case 'P': {
        const int decimals = explicitPrec < 0 ? 2 : explicitPrec;
        Digits d = FixedDigits(a, decimals, 2);
        return FixedText(d, decimals, true) + " %";
    }
    case 'E': {
        const int decimals = explicitPrec < 0 ? 6 : explicitPrec;
        // The digit before the point counts too, so E2 keeps three digits and 12345 becomes
        // 1.23E+004.
        Digits d = SignificantDigits(a, decimals + 1);
        return ScientificText(d, decimals, f == 'e' ? 'e' : 'E', 3, false);
    }
    case 'G': {
        // G0 behaves like a bare G. Integers get the largest possible limit, which their scale
        // cannot pass, so they stay in plain digits.
        if (explicitPrec <= 0) {
            if (IsInteger(a)) return GeneralText(IntegerDigits(a), std::numeric_limits<int>::max(), 'E');
            if (f == 'g') {
                std::string s = DefaultFloating(a.d, a.kind == FormatArg::Kind::Single);
                for (char& c : s)
                    if (c == 'E') c = 'e';
                return s;
            }
            return DefaultFloating(a.d, a.kind == FormatArg::Kind::Single);
        }
        Digits d = SignificantDigits(a, explicitPrec);
        // The precision is also the limit for plain digits: 12345 under G3 has scale 5 and becomes
        // 1.23E+04.
        return GeneralText(d, explicitPrec, f == 'g' ? 'e' : 'E');
    }
    case 'R': {
        if (IsInteger(a)) BadSpec(spec);
        return DefaultFloating(a.d, a.kind == FormatArg::Kind::Single);
    }
    default:
        BadSpec(spec);
    }
}

[[noreturn]] void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

template <class I> bool ParseInteger(std::string_view text, I& out) {
    std::string_view s = Trim(text);
    bool neg = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    uint64_t mag = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        // Checked before each step so that mag * 10 + 9 still fits in 64 bits. A number refused
        // here is beyond the range of int64_t anyway.
        if (mag > (std::numeric_limits<uint64_t>::max() - 9) / 10) return false;
        mag = mag * 10 + static_cast<uint64_t>(c - '0');
    }
    const uint64_t maxPos = static_cast<uint64_t>(std::numeric_limits<I>::max());
    if (neg) {
        // The negative side reaches one further: for int, 2147483648 is accepted only with a
        // minus. It is assigned as min() because the positive magnitude does not fit in I.
        if (mag > maxPos + 1) return false;
        out = mag == maxPos + 1 ? std::numeric_limits<I>::min() : static_cast<I>(-static_cast<I>(mag));
    } else {
        if (mag > maxPos) return false;
        out = static_cast<I>(mag);
    }
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

template <class F> bool ParseFloating(std::string_view text, F& out) {
    std::string_view s = Trim(text);
    bool neg = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        neg = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsNoCase(body, "Infinity") || body == "\u221E") {
        out = neg ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    if (EqualsNoCase(body, "NaN")) {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    // Shape: digits (with ',' separators) [. digits] [e|E [sign] digits]; at least one mantissa digit.
    std::string clean;
    // from_chars takes neither a leading plus nor commas, so only accepted characters are copied
    // to clean. Commas are skipped wherever they follow a digit, with no check for groups of
    // three: 1,234.5 reads as 1234.5 and 1,2 as 12.
    size_t i = 0;
    int mantissaDigits = 0;
    bool seenDigitBeforePoint = false;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            ++mantissaDigits;
            seenDigitBeforePoint = true;
        } else if (c == ',' && seenDigitBeforePoint) {
            continue;
        } else {
            break;
        }
    }
    if (i < body.size() && body[i] == '.') {
        clean.push_back('.');
        for (++i; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
            clean.push_back(body[i]);
            ++mantissaDigits;
        }
    }
    // Lets .5 and 5. through but refuses a lone point.
    if (mantissaDigits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        clean.push_back('e');
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) clean.push_back(body[i++]);
        int expDigits = 0;
        for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i, ++expDigits)
            clean.push_back(body[i]);
        if (expDigits == 0) return false;
    }
    if (i != body.size()) return false;
    F value{};
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity and underflow zero, as the runtime's parse does.
        const bool tiny = clean.find("e-") != std::string::npos;
        value = tiny ? F(0) : std::numeric_limits<F>::infinity();
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        return false;
    }
    // out is written only on paths that return true, so a failed parse leaves the caller's value
    // as it was.
    out = neg ? -value : value;
    return true;
}

} // namespace

std::string FormatValue(const FormatArg& arg, std::string_view spec) {
    switch (arg.kind) {
    case FormatArg::Kind::Bool:
        return arg.i ? "True" : "False";
    case FormatArg::Kind::Text:
        return arg.text;
    default:
        return NumberText(arg, spec);
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            BadFormat();
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        size_t index = 0;
        int indexDigits = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            if (index > 1000000) BadFormat();
            ++i;
            ++indexDigits;
        }
        if (indexDigits == 0) BadFormat();
        while (i < n && format[i] == ' ')
            ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            bool leftAlign = false;
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            int digits = 0;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > 1000000) BadFormat();
                ++i;
                ++digits;
            }
            if (digits == 0) BadFormat();
            if (leftAlign) alignment = -alignment;
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string spec;
        if (i < n && format[i] == ':') {
            ++i;
            while (true) {
                if (i >= n) BadFormat();
                if (format[i] == '}') {
                    // A doubled brace is tried as a literal before a closing one, so {0:0}}} reads
                    // the spec as 0} and closes on the third brace.
                    if (i + 1 < n && format[i + 1] == '}') {
                        spec.push_back('}');
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (format[i] == '{') {
                    if (i + 1 < n && format[i + 1] == '{') {
                        spec.push_back('{');
                        i += 2;
                        continue;
                    }
                    BadFormat();
                }
                spec.push_back(format[i++]);
            }
        }
        if (i >= n || format[i] != '}') BadFormat();
        ++i;
        // Reached once the whole item has been read, so a malformed item is reported before a bad
        // index.
        if (index >= args.size()) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        }
        std::string text = FormatValue(args[index], spec);
        // Alignment counts characters; UTF-8 continuation bytes do not count.
        int width = 0;
        for (unsigned char ch : text)
            if ((ch & 0xC0) != 0x80) ++width;
        // 42 under {0,6} gets four spaces in front and under {0,-6} four behind; text wider than
        // the alignment is kept whole.
        const int pad = std::abs(alignment) - width;
        if (pad > 0 && alignment > 0) out.append(static_cast<size_t>(pad), ' ');
        out += text;
        if (pad > 0 && alignment < 0) out.append(static_cast<size_t>(pad), ' ');
    }
    return out;
}

std::string FloatToString(float v) {
    return DefaultFloating(static_cast<double>(v), true);
}

std::string DoubleToString(double v) {
    return DefaultFloating(v, false);
}

const char* BoolToString(bool v) {
    return v ? "True" : "False";
}

std::string ToFixed(double v, int decimals) {
    if (decimals < 0 || decimals > 99) throw std::out_of_range("ToFixed: decimals must lie in [0, 99]");
    if (!std::isfinite(v)) return SpecialText(v);
    FormatArg a;
    a.kind = FormatArg::Kind::Double;
    a.d = v;
    // A negative value that rounds to zero keeps its minus: -0.001 at two decimals gives -0.00.
    return FixedText(FixedDigits(a, decimals, 0), decimals, false);
}

bool TryParseInt(std::string_view text, int& out) {
    return ParseInteger<int>(text, out);
}

bool TryParseInt64(std::string_view text, int64_t& out) {
    return ParseInteger<int64_t>(text, out);
}

bool TryParseFloat(std::string_view text, float& out) {
    return ParseFloating<float>(text, out);
}

bool TryParseDouble(std::string_view text, double& out) {
    return ParseFloating<double>(text, out);
}

} // namespace fw::Text
