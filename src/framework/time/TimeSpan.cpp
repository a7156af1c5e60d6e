/*
 * Builds, combines, prints and parses durations held as one signed 64-bit count of ticks. The From
 * functions share Interval, which rounds to whole milliseconds, while the constructors from parts
 * share FromParts, which is exact. Printing splits the magnitude into days and a remainder below
 * one day and handles the sign apart. Overflow in construction or arithmetic throws, whereas Parse
 * reports bad or oversized text as an empty optional.
 */
#include "framework/time/TimeSpan.h"

#include "framework/text/FormatException.h"
#include "framework/time/TimeFormatText.h"

#include <cmath>
#include <stdexcept>

namespace fw {

namespace {

TimeSpan Interval(double value, double scale) {
    if (std::isnan(value))
        throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    const double tmp = value * scale;
    // Adding a half away from zero makes the truncating cast below round to nearest: -2.5 ms
    // becomes -3.0 and gives -3, while 0.4 ms becomes 0.9 and gives 0.
    const double millis = tmp + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMillis = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // This must precede the cast, since converting an out-of-range double to an integer is
    // undefined. Infinities are caught here as well.
    if (millis > kMaxMillis || millis < -kMaxMillis)
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

TimeSpan FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t millis) {
    // Parts need not be normalised and may differ in sign: 1 hour and -30 minutes make 30 minutes.
    // The 128-bit total lets large parts cancel before the range is judged.
    const __int128 total =
        (static_cast<__int128>(days) * 86400 + hours * 3600 + minutes * 60 + seconds) * 1000 + millis;
    const __int128 ticks = total * TimeSpan::TicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(ticks));
}

using timetext::Pad;

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : m_Ticks(FromParts(0, hours, minutes, seconds, 0).m_Ticks) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : m_Ticks(FromParts(days, hours, minutes, seconds, milliseconds).m_Ticks) {}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3600000);
}
TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86400000);
}

double TimeSpan::TotalMilliseconds() const {
    const double temp = static_cast<double>(m_Ticks) / static_cast<double>(TicksPerMillisecond);
    constexpr double kMax = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    // Values are clamped to whole-millisecond limits, so the largest span gives 922337203685477
    // without its fraction.
    if (temp > kMax) return kMax;
    if (temp < -kMax) return -kMax;
    return temp;
}

TimeSpan TimeSpan::Duration() const {
    // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
    if (m_Ticks == INT64_MIN)
        throw std::overflow_error("The duration cannot be returned for TimeSpan.MinValue.");
    return TimeSpan(m_Ticks < 0 ? -m_Ticks : m_Ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (m_Ticks == INT64_MIN)
        throw std::overflow_error("Negating the minimum value of a TimeSpan is invalid.");
    return TimeSpan(-m_Ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t r;
    // Signed overflow is undefined in C++, so the builtin detects it instead of a test on the
    // finished sum.
    if (__builtin_add_overflow(m_Ticks, other.m_Ticks, &r))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(r);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t r;
    if (__builtin_sub_overflow(m_Ticks, other.m_Ticks, &r))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(r);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude as unsigned so the minimum value has no overflow.
    const bool neg = m_Ticks < 0;
    const uint64_t mag = neg ? ~static_cast<uint64_t>(m_Ticks) + 1 : static_cast<uint64_t>(m_Ticks);
    const uint64_t days = mag / TicksPerDay;
    const uint64_t rest = mag % TicksPerDay;
    if (neg) out.push_back('-');
    // Days appear only when present, and the hours are what remains after them: 25 hours print as
    // "1.01:00:00".
    if (days != 0) {
        out += std::to_string(days);
        out.push_back('.');
    }
    Pad(out, static_cast<int64_t>(rest / TicksPerHour), 2);
    out.push_back(':');
    Pad(out, static_cast<int64_t>(rest / TicksPerMinute % 60), 2);
    out.push_back(':');
    Pad(out, static_cast<int64_t>(rest / TicksPerSecond % 60), 2);
    const uint64_t frac = rest % TicksPerSecond;
    // A fraction is printed in full, so 1.5 seconds give "00:00:01.5000000".
    if (frac != 0) {
        out.push_back('.');
        Pad(out, static_cast<int64_t>(frac), 7);
    }
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") return ToString();
    const bool neg = m_Ticks < 0;
    const uint64_t mag = neg ? ~static_cast<uint64_t>(m_Ticks) + 1 : static_cast<uint64_t>(m_Ticks);
    const uint64_t days = mag / TicksPerDay;
    const uint64_t rest = mag % TicksPerDay;
    const int64_t hours = static_cast<int64_t>(rest / TicksPerHour);
    const int64_t minutes = static_cast<int64_t>(rest / TicksPerMinute % 60);
    const int64_t seconds = static_cast<int64_t>(rest / TicksPerSecond % 60);
    const int64_t frac = static_cast<int64_t>(rest % TicksPerSecond);
    // For 1 day, 2 hours, 3 minutes and 4.5 seconds, "g" gives "1:2:03:04.5" and "G" gives
    // "1:02:03:04.5000000".
    if (format == "g" || format == "G") {
        // General short "[-][d:]h:mm:ss[.FFFFFFF]" and long "[-]d:hh:mm:ss.fffffff".
        std::string out = neg ? "-" : "";
        const bool longForm = format == "G";
        if (days != 0 || longForm) out += std::to_string(days) + ":";
        Pad(out, hours, longForm ? 2 : 1);
        out += ":";
        Pad(out, minutes, 2);
        out += ":";
        Pad(out, seconds, 2);
        if (longForm || frac != 0) {
            std::string f;
            Pad(f, frac, 7);
            if (!longForm) {
                while (!f.empty() && f.back() == '0')
                    f.pop_back();
            }
            out += "." + f;
        }
        return out;
    }
    // Custom patterns never print a sign; a literal "-" is written where the caller wants one.
    std::string out;
    const size_t n = format.size();
    // The loop header does not advance i, so each branch must step past what it consumed or throw.
    for (size_t i = 0; i < n;) {
        const char c = format[i];
        const size_t run = timetext::RunAt(format, i);
        switch (c) {
        case 'd':
            // Eight digits are enough for the largest day count, 10675199.
            if (run > 8) throw FormatException("Input string was not in a correct format.");
            Pad(out, static_cast<int64_t>(days), static_cast<int>(run));
            i += run;
            break;
        case 'h':
        case 'm':
        case 's': {
            if (run > 2) throw FormatException("Input string was not in a correct format.");
            // These are remainders, not totals: 25 hours under "hh" print "01", and the day is
            // lost unless the pattern also has a d field.
            const int64_t v = c == 'h' ? hours : (c == 'm' ? minutes : seconds);
            Pad(out, v, static_cast<int>(run));
            i += run;
            break;
        }
        case 'f':
        case 'F':
            // Digits are cut, not rounded, so a fraction of .1999999 under "f" prints 1.
            out += timetext::FractionDigits(frac, run, c == 'F');
            i += run;
            break;
        case '\\':
            if (i + 1 >= n) throw FormatException("Input string was not in a correct format.");
            out.push_back(format[i + 1]);
            i += 2;
            break;
        case '\'':
        case '"': {
            // The closing quote must be the same character as the opening one, so the other kind
            // can stand inside the literal.
            const size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos)
                throw FormatException("Input string was not in a correct format.");
            out.append(format.substr(i + 1, close - i - 1));
            i = close + 1;
            break;
        }
        // The percent sign prints nothing and the next character is read as usual, which lets "%h"
        // work as a single-letter pattern.
        case '%':
            ++i;
            break;
        default:
            // Any other character is an error in the runtime's custom time-span formats.
            throw FormatException("Input string was not in a correct format.");
        }
    }
    return out;
}

// Accepts a bare day count, or hours and minutes with optional leading days, seconds and fraction.
// Outer spaces are dropped, but inner spaces and a plus sign are refused.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    bool neg = false;
    if (!s.empty() && s.front() == '-') {
        neg = true;
        s.remove_prefix(1);
    }
    // Consumes digits from the front of s and returns how many it took, zero meaning that none was
    // there. Digits beyond the limit stay in s and fail a later check: "1:234" reads 23 minutes
    // and then stops at the 4.
    auto number = [&](int64_t& out, int maxDigits) {
        int digits = 0;
        out = 0;
        while (!s.empty() && s.front() >= '0' && s.front() <= '9' && digits < maxDigits) {
            out = out * 10 + (s.front() - '0');
            s.remove_prefix(1);
            ++digits;
        }
        return digits;
    };
    int64_t first = 0;
    if (number(first, 8) == 0) return std::nullopt;
    int64_t days = 0;
    int64_t hours;
    // The magnitude may reach 2^63 for a negative value (the minimum span).
    auto make = [neg](__int128 magnitude) -> std::optional<TimeSpan> {
        // The sign is applied in 128 bits before the range check, so "-10675199.02:48:05.4775808"
        // parses as the minimum while the same text without the minus is refused.
        const __int128 v = neg ? -magnitude : magnitude;
        if (v > INT64_MAX || v < INT64_MIN) return std::nullopt;
        return TimeSpan(static_cast<int64_t>(v));
    };
    // A number alone means days, so "5" is five days.
    if (s.empty()) return make(static_cast<__int128>(first) * TicksPerDay);
    // The first number becomes days only when a dot follows. "1.02:03" is one day, two hours and
    // three minutes, but "1.5" fails because an hour must be followed by a colon.
    if (s.front() == '.') {
        days = first;
        s.remove_prefix(1);
        if (number(hours, 2) == 0) return std::nullopt;
    } else {
        hours = first;
    }
    int64_t minutes = 0;
    int64_t seconds = 0;
    if (s.empty() || s.front() != ':') return std::nullopt;
    s.remove_prefix(1);
    if (number(minutes, 2) == 0) return std::nullopt;
    if (!s.empty() && s.front() == ':') {
        s.remove_prefix(1);
        if (number(seconds, 2) == 0) return std::nullopt;
    }
    int64_t fracTicks = 0;
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
        int digits = 0;
        while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
            // An eighth digit would be finer than a tick and is refused rather than rounded.
            if (digits == 7) return std::nullopt;
            fracTicks = fracTicks * 10 + (s.front() - '0');
            s.remove_prefix(1);
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scaling to seven digits gives the fraction its place value: "5" becomes 5000000 ticks
        // and "05" becomes 500000.
        for (int i = digits; i < 7; ++i)
            fracTicks *= 10;
    }
    // Leftover text is an error, and the limits hold even without a day part, so "24:00:00" is
    // refused rather than carried into a day.
    if (!s.empty() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return make(static_cast<__int128>(days) * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                seconds * TicksPerSecond + fracTicks);
}

} // namespace fw
