/*
 * Implements a calendar date and time as one count of ticks since 0001-01-01 plus a kind (Utc,
 * Local or Unspecified). Constructors turn calendar fields into ticks and GetDate turns them back;
 * the date getters, month arithmetic and text output build on that pair. Arithmetic throws
 * std::out_of_range when it leaves the range, clock readings and zone shifts are clipped to it,
 * and the parsers answer nullopt for text they can't read. Overloads without a clock or zone take
 * them from TimeSource and forward to the explicit ones.
 */
#include "framework/time/DateTime.h"

#include "engine/time/Clock.h"
#include "framework/text/FormatException.h"
#include "framework/time/TimeFormatText.h"
#include "framework/time/TimeSource.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace fw {

namespace {

// Days before each month, with the year's total as a 13th entry, so that days[m] - days[m - 1] is
// the length of month m even for December. March in a common year: 90 - 59 = 31.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Sunday comes first because DayOfWeek() values index this table, and ParseExact compares a found
// index with them.
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr int64_t kTicksPerMinute = TimeSpan::TicksPerMinute;

[[noreturn]] void OutOfRange() {
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
}

// Counts whole days before the date, then scales to ticks. For 2000-03-01, y is 1999: 729635 + 499
// - 19 + 4 = 730119 days before the year, plus 60 for January and February of a leap year, plus 1
// - 1, gives 730179.
int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    // The year has to be checked before this, since IsLeapYear throws with a different message for
    // a year outside 1 to 9999.
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1])
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    const int64_t y = year - 1;
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// The largest result is 23:59:59, so adding it to a midnight never carries into the next day. Leap
// seconds (second 60) are refused.
int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

using timetext::Pad;

// The sign is written first and the digits come from the absolute value; dividing a negative
// offset directly would give negative hours and minutes. -210 becomes "-03:30", or "-0330" without
// the colon.
std::string OffsetText(int minutes, bool colon) {
    std::string out(1, minutes < 0 ? '-' : '+');
    const int m = std::abs(minutes);
    Pad(out, m / 60, 2);
    if (colon) out.push_back(':');
    Pad(out, m % 60, 2);
    return out;
}

// Saturates where CheckedTicks would throw, so a zone shift close to either end of the range
// yields the limit instead of an exception.
int64_t Clip(int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// The casts to unsigned char matter: std::tolower is undefined for negative values other than EOF,
// which bytes above 127 become where char is signed.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A small cursor over the text being parsed.
struct Reader {
    // A view, not a copy: the parsed text must outlive the reader.
    std::string_view s;
    size_t pos = 0;
    bool AtEnd() const { return pos >= s.size(); }
    // The '\0' at the end matches no digit, sign or separator, so callers can test the next
    // character without a bounds check.
    char Peek() const { return AtEnd() ? '\0' : s[pos]; }
    // Moves only on a match, which lets callers probe for optional parts, as in Take(':') &&
    // !Number(...).
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    // Reads between minDigits and maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& out) {
        // Stops after maxDigits even when more digits follow: Number(4, 4) on "20245" reads 2024
        // and leaves the 5 for the next step to reject. On failure the digits already read stay
        // consumed and out holds their value, so callers give up rather than retry.
        int digits = 0;
        out = 0;
        while (digits < maxDigits && !AtEnd() && s[pos] >= '0' && s[pos] <= '9') {
            out = out * 10 + (s[pos] - '0');
            ++pos;
            ++digits;
        }
        return digits >= minDigits;
    }
    // Reads one of the names (or only its first three letters), ignoring case; gives its index, or -1
    // when the text here starts with none of them.
    int TakeName(const char* const* names, int count, bool abbreviated) {
        // No name in either table, full or cut to three letters, is the start of another in the
        // same table, so the first match is the only one.
        for (int k = 0; k < count; ++k) {
            std::string_view name = names[k];
            if (abbreviated) name = name.substr(0, 3);
            // substr shortens itself at the end of the text, and the size test in EqualsNoCase
            // then rejects a name that is cut off.
            if (EqualsNoCase(s.substr(pos, name.size()), name)) {
                pos += name.size();
                return k;
            }
        }
        return -1;
    }
};

// Lets parsers reject a date without exceptions. DaysInMonth throws on a bad year or month, so it
// must stay last in the chain.
bool ValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DateTime::DaysInMonth(y, m);
}

} // namespace

int64_t DateTime::CheckedTicks(int64_t ticks) {
    if (ticks < MinTicks || ticks > MaxTicks) OutOfRange();
    return ticks;
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_Ticks(CheckedTicks(ticks)), m_Kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_Ticks(DateToTicks(year, month, day)), m_Kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_Ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_Kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_Ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_Kind(kind) {
    // The date and time are already in m_Ticks here; only the millisecond still needs its own
    // check before it is added.
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("Millisecond must lie in [0, 999].");
    m_Ticks = CheckedTicks(m_Ticks + millisecond * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::UtcNow(const engine::IClock& clock) {
    return DateTime(Clip(clock.UtcNowTicks()), DateTimeKind::Utc);
}

DateTime DateTime::Now(const engine::IClock& clock, const engine::ITimeZone& zone) {
    // Goes through UTC so that the zone is asked for its offset at a real moment, not at a local
    // reading.
    return UtcNow(clock).ToLocalTime(zone);
}

DateTime DateTime::Today(const engine::IClock& clock, const engine::ITimeZone& zone) {
    return Now(clock, zone).Date();
}

DateTime DateTime::Now() {
    return Now(TimeSource::Clock(), TimeSource::Zone());
}
DateTime DateTime::UtcNow() {
    return UtcNow(TimeSource::Clock());
}
DateTime DateTime::Today() {
    return Today(TimeSource::Clock(), TimeSource::Zone());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t r;
    // The overflow test has to precede the range check: a wrapped sum could land back inside the
    // valid range. The kind carries over to the result.
    if (__builtin_add_overflow(m_Ticks, ticks, &r)) OutOfRange();
    return DateTime(CheckedTicks(r), m_Kind);
}

namespace {
// Converts to whole milliseconds, halves away from zero: adding or subtracting 0.5 and then
// truncating turns 1.5 into 2, -1.5 into -2 and 0.4 into 0. Anything finer than a millisecond is
// lost; AddTicks keeps it.
int64_t RoundedMillis(double value, double scale) {
    // Must come first: comparisons with NaN are false, so it would slip past the bounds below and
    // reach an undefined cast.
    if (std::isnan(value)) throw std::out_of_range("The added or subtracted value is not a number.");
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMillis = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond) + 1;
    // Also stops infinities, and keeps both the cast and the callers' multiplication by
    // TicksPerMillisecond within 64 bits.
    if (millis <= -kMaxMillis || millis >= kMaxMillis) OutOfRange();
    return static_cast<int64_t>(millis);
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedMillis(value, 1) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedMillis(value, 1000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedMillis(value, 60000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedMillis(value, 3600000) * TimeSpan::TicksPerMillisecond);
}
// The scale is the milliseconds in one unit, so 0.5 days adds 43200000. A day here is a fixed 24
// hours, whatever the zone's offset does in between.
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedMillis(value, 86400000) * TimeSpan::TicksPerMillisecond);
}

// Moves by calendar months, keeping the time of day and the kind. A day the target month lacks
// becomes its last day, so the step can't always be undone: January 31 plus one month is February
// 28 (29 in a leap year), and minus one month is then January 28.
DateTime DateTime::AddMonths(int months) const {
    // Ten thousand years either way covers every possible result and keeps the int sums below from
    // overflowing.
    if (months < -120000 || months > 120000) OutOfRange();
    int y, m, d;
    GetDate(y, m, d);
    // Months counted from January of year y, so 0 to 11 stay within that year.
    int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // C++ division truncates toward zero, hence the shifted formulas for negative i. i = -1
        // gives month 12 and year -12 / 12 = -1; i = -12 gives month 12 - 11 = 1 and year -23 / 12
        // = -1; i = -13 gives month 12 and year -2.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) OutOfRange();
    const int dim = DaysInMonth(y, m);
    if (d > dim) d = dim;
    return DateTime(DateToTicks(y, m, d) + m_Ticks % TimeSpan::TicksPerDay, m_Kind);
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 inside an int and inside the limit of AddMonths. The day is clamped there
    // too: 2024-02-29 plus one year is 2025-02-28.
    if (years < -10000 || years > 10000) OutOfRange();
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    int64_t r;
    // Subtracts directly instead of adding the negated span, because the smallest 64-bit value has
    // no positive counterpart.
    if (__builtin_sub_overflow(m_Ticks, span.Ticks(), &r)) OutOfRange();
    return DateTime(CheckedTicks(r), m_Kind);
}

DateTime DateTime::Date() const {
    return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind);
}

// Peels off 400-, 100-, 4- and 1-year blocks of 146097, 36524, 1461 and 365 days, then finds the
// month in the cumulative table. It is the inverse of DateToTicks.
void DateTime::GetDate(int& year, int& month, int& day) const {
    int64_t n = m_Ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // A 400-year block is one day longer than four centuries, so its last day, n = 146096, divides
    // to 4. Capped at 3, that day ends up as December 31 of year 400 rather than in year 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // The same cap for the 366th day of a leap year, where 1460 / 365 gives 4.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    // n is a zero-based day of the year and always below the table's last entry, so the loop ends
    // by December. n = 31 moves on to m = 2 and becomes February 1.
    while (n >= days[m])
        ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

// The + 1 makes day 0 give 1, Monday, in a numbering that starts with Sunday as 0.
fw::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<fw::DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    // March 1 gives 59 + 1 = 60, or 61 in a leap year.
    return (IsLeapYear(y) ? kDaysToMonth366 : kDaysToMonth365)[m - 1] + d;
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must lie in [1, 12].");
    if (year < 1 || year > 9999) throw std::out_of_range("Year must lie in [1, 9999].");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must lie in [1, 9999].");
    // 2024 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

DateTime DateTime::ToLocalTime(const engine::ITimeZone& zone) const {
    // An Unspecified value is taken as UTC here, whereas ToUniversalTime takes it as local, so the
    // two calls are not inverses for that kind.
    if (m_Kind == DateTimeKind::Local) return *this;
    const int64_t offset = static_cast<int64_t>(zone.UtcOffsetMinutesAt(m_Ticks)) * kTicksPerMinute;
    return DateTime(Clip(m_Ticks + offset), DateTimeKind::Local);
}

// Example: a zone goes from +60 to +120 at 01:00 UTC. For the local reading 01:30 the first
// lookup, at 01:30 UTC, gives 120; the guess is then 23:30 UTC the day before, where the offset is
// 60, the right one.
int DateTime::LocalOffsetMinutes(int64_t localTicks, const engine::ITimeZone& zone) {
    // The offset that maps some UTC moment onto this local reading: guess with the offset at the
    // reading itself, then correct once with the offset at the guessed moment.
    const int first = zone.UtcOffsetMinutesAt(localTicks);
    return zone.UtcOffsetMinutesAt(localTicks - static_cast<int64_t>(first) * kTicksPerMinute);
}

DateTime DateTime::ToUniversalTime(const engine::ITimeZone& zone) const {
    if (m_Kind == DateTimeKind::Utc) return *this;
    const int64_t offset = static_cast<int64_t>(LocalOffsetMinutes(m_Ticks, zone)) * kTicksPerMinute;
    return DateTime(Clip(m_Ticks - offset), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return ToLocalTime(TimeSource::Zone());
}
DateTime DateTime::ToUniversalTime() const {
    return ToUniversalTime(TimeSource::Zone());
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    // A single character names a whole standard pattern, expanded by one recursive call. To get
    // one field on its own, put '%' in front: "d" is the short date, "%d" just the day number.
    if (format.size() == 1) {
        switch (format[0]) {
        case 'd':
            return ToString("MM/dd/yyyy");
        case 'D':
            return ToString("dddd, dd MMMM yyyy");
        case 't':
            return ToString("HH:mm");
        case 'T':
            return ToString("HH:mm:ss");
        case 'g':
            return ToString("MM/dd/yyyy HH:mm");
        case 'G':
            return ToString("MM/dd/yyyy HH:mm:ss");
        case 's':
            return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
        case 'u':
            return ToString("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
        default:
            throw FormatException("Input string was not in a correct format.");
        }
    }
    if (format.empty()) return ToString();
    int y, mo, d;
    GetDate(y, mo, d);
    const int64_t frac = m_Ticks % TimeSpan::TicksPerSecond;
    std::string out;
    const size_t n = format.size();
    for (size_t i = 0; i < n;) {
        const char c = format[i];
        // Number of pattern characters this pass consumes. Escapes, quotes and '%' replace it,
        // since they don't take a plain run of one letter.
        size_t run = timetext::RunAt(format, i);
        const int r = static_cast<int>(run);
        switch (c) {
        case 'y':
            // One or two letters keep only the last two digits of the year: 2005 is "5" with "y"
            // and "05" with "yy".
            if (r <= 2) {
                Pad(out, y % 100, r);
            } else {
                Pad(out, y, r);
            }
            break;
        case 'M':
            if (r >= 4) {
                out += kMonthNames[mo - 1];
            } else if (r == 3) {
                out += std::string_view(kMonthNames[mo - 1]).substr(0, 3);
            } else {
                Pad(out, mo, r);
            }
            break;
        case 'd':
            if (r >= 4) {
                out += kDayNames[static_cast<int>(DayOfWeek())];
            } else if (r == 3) {
                out += std::string_view(kDayNames[static_cast<int>(DayOfWeek())]).substr(0, 3);
            } else {
                Pad(out, d, r);
            }
            break;
        case 'H':
            Pad(out, Hour(), std::min(r, 2));
            break;
        case 'h':
            // Hours 0 and 12 both show as 12, and 13 as 1.
            Pad(out, Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(r, 2));
            break;
        case 'm':
            Pad(out, Minute(), std::min(r, 2));
            break;
        case 's':
            Pad(out, Second(), std::min(r, 2));
            break;
        case 't':
            out += (Hour() < 12 ? std::string_view("AM") : std::string_view("PM")).substr(0, r == 1 ? 1 : 2);
            break;
        case 'f':
        case 'F': {
            const std::string f = timetext::FractionDigits(frac, run, c == 'F');
            // A '.' just before an all-zero F field is dropped too.
            if (c == 'F' && f.empty() && !out.empty() && out.back() == '.') out.pop_back();
            out += f;
            break;
        }
        case 'K':
            // An Unspecified value writes nothing for K, but for z it gets the local zone's
            // offset.
            if (m_Kind == DateTimeKind::Utc) out.push_back('Z');
            if (m_Kind == DateTimeKind::Local)
                out += OffsetText(LocalOffsetMinutes(m_Ticks, TimeSource::Zone()), true);
            break;
        case 'z': {
            const int off = m_Kind == DateTimeKind::Utc ? 0 : LocalOffsetMinutes(m_Ticks, TimeSource::Zone());
            if (r == 1) {
                // Hours only: an offset of -210 minutes prints "-3".
                out += (off < 0 ? "-" : "+") + std::to_string(std::abs(off) / 60);
            } else if (r == 2) {
                out += OffsetText(off, false).substr(0, 3);
            } else {
                out += OffsetText(off, true);
            }
            break;
        }
        case '\\':
            if (i + 1 >= n) throw FormatException("Input string was not in a correct format.");
            out.push_back(format[i + 1]);
            run = 2;
            break;
        case '\'':
        case '"': {
            const size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos)
                throw FormatException("Input string was not in a correct format.");
            out.append(format.substr(i + 1, close - i - 1));
            // Skips the text and both quotes. Inside quotes a backslash has no special meaning.
            run = close - i + 1;
            break;
        }
        case '%':
            // Writes nothing itself; the character after it starts a new run.
            run = 1;
            break;
        default:
            // Other characters, '/' and ':' included, are copied as they stand, with no
            // culture-dependent replacement.
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToJsonText(const engine::ITimeZone& zone) const {
    // The offset is appended separately below instead of through K, because K would use
    // TimeSource's zone and not the one passed in.
    std::string out = ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    const int64_t frac = m_Ticks % TimeSpan::TicksPerSecond;
    // Writing the fraction only when it isn't zero also guarantees that the trimming loop stops at
    // a nonzero digit. 1230000 ticks become ".123", and 500 ticks ".00005".
    if (frac != 0) {
        std::string f;
        Pad(f, frac, 7);
        while (f.back() == '0')
            f.pop_back();
        out += "." + f;
    }
    if (m_Kind == DateTimeKind::Utc) out.push_back('Z');
    if (m_Kind == DateTimeKind::Local) out += OffsetText(LocalOffsetMinutes(m_Ticks, zone), true);
    return out;
}

std::string DateTime::ToJsonText() const {
    return ToJsonText(TimeSource::Zone());
}

// Reads a date alone, or a date with 'T' and a time whose seconds and fraction are optional, then
// 'Z', an offset or nothing. 'Z' gives Utc, an offset gives Local in the zone passed in, and no
// suffix gives Unspecified.
std::optional<DateTime> DateTime::ParseJson(std::string_view text, const engine::ITimeZone& zone) {
    Reader r{text};
    int y, mo, d, h = 0, mi = 0, s = 0;
    if (!r.Number(4, 4, y) || !r.Take('-') || !r.Number(2, 2, mo) || !r.Take('-') || !r.Number(2, 2, d))
        return std::nullopt;
    // Together with the time check below, this keeps DateToTicks and TimeToTicks from throwing on
    // bad text.
    if (!ValidDate(y, mo, d)) return std::nullopt;
    int64_t fracTicks = 0;
    if (r.Take('T')) {
        if (!r.Number(2, 2, h) || !r.Take(':') || !r.Number(2, 2, mi)) return std::nullopt;
        if (r.Take(':') && !r.Number(2, 2, s)) return std::nullopt;
        if (h > 23 || mi > 59 || s > 59) return std::nullopt;
        if (r.Take('.')) {
            int digits = 0;
            while (!r.AtEnd() && r.Peek() >= '0' && r.Peek() <= '9') {
                // Seven digits are exactly one tick, so an eighth is refused rather than rounded.
                if (digits == 7) return std::nullopt;
                fracTicks = fracTicks * 10 + (r.Peek() - '0');
                ++r.pos;
                ++digits;
            }
            if (digits == 0) return std::nullopt;
            // Scales shorter fractions up to ticks: ".5" reads 5 and becomes 5000000.
            for (int i = digits; i < 7; ++i)
                fracTicks *= 10;
        }
    }
    const int64_t ticks = DateToTicks(y, mo, d) + TimeToTicks(h, mi, s) + fracTicks;
    if (r.AtEnd()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (r.Take('Z')) {
        if (!r.AtEnd()) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Utc);
    }
    const char sign = r.Peek();
    if (sign != '+' && sign != '-') return std::nullopt;
    ++r.pos;
    int oh, om = 0;
    if (!r.Number(2, 2, oh)) return std::nullopt;
    // The offset may be "+02:00", "+0200" or just "+02".
    if (r.Take(':')) {
        if (!r.Number(2, 2, om)) return std::nullopt;
    } else if (!r.AtEnd() && !r.Number(2, 2, om)) {
        return std::nullopt;
    }
    if (!r.AtEnd() || oh > 14 || om > 59) return std::nullopt;
    const int64_t offset = (static_cast<int64_t>(oh) * 60 + om) * (sign == '-' ? -1 : 1) * kTicksPerMinute;
    // An offset is local minus UTC, so it is subtracted: 10:00+02:00 is 08:00 UTC. The offset in
    // the text isn't kept after the conversion to the zone's own.
    const int64_t utc = ticks - offset;
    // A date near either limit can leave the range here; testing first yields nullopt where the
    // constructor would throw.
    if (utc < MinTicks || utc > MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime(zone);
}

std::optional<DateTime> DateTime::ParseJson(std::string_view text) {
    return ParseJson(text, TimeSource::Zone());
}

// Month first, then day, each with one or two digits, and a four-digit year; a time after a space
// is optional. Only spaces are trimmed at the ends, not tabs or line breaks.
std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    Reader r{text};
    int mo, d, y, h = 0, mi = 0, s = 0;
    if (!r.Number(1, 2, mo) || !r.Take('/') || !r.Number(1, 2, d) || !r.Take('/') || !r.Number(4, 4, y))
        return std::nullopt;
    if (!ValidDate(y, mo, d)) return std::nullopt;
    if (r.Take(' ')) {
        if (!r.Number(1, 2, h) || !r.Take(':') || !r.Number(2, 2, mi)) return std::nullopt;
        if (r.Take(':') && !r.Number(2, 2, s)) return std::nullopt;
        if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    }
    if (!r.AtEnd()) return std::nullopt;
    return DateTime(DateToTicks(y, mo, d) + TimeToTicks(h, mi, s));
}

// Walks the format as ToString does, but matches the text instead of writing it. Standard
// one-letter patterns aren't expanded here, so the format has to spell out its year, month and
// day.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    Reader r{text};
    // -1 marks date fields not read yet, which the final check refuses; missing time fields simply
    // count as zero.
    int y = -1, mo = -1, d = -1, h = 0, mi = 0, s = 0;
    int dayName = -1;
    bool utc = false;
    int offsetMinutes = 0;
    const size_t n = format.size();
    for (size_t i = 0; i < n;) {
        const char c = format[i];
        size_t run = timetext::RunAt(format, i);
        const int len = static_cast<int>(run);
        switch (c) {
        case 'y':
            // The year takes exactly as many digits as the pattern has letters, and two-digit
            // years all fall in this century: "99" is 2099.
            if (!r.Number(len <= 2 ? 2 : len, len <= 2 ? 2 : len, y)) return std::nullopt;
            if (len <= 2) y += 2000;
            break;
        case 'M':
            if (len >= 3) {
                const int found = r.TakeName(kMonthNames, 12, len == 3);
                if (found < 0) return std::nullopt;
                mo = found + 1;
            } else if (!r.Number(len, 2, mo)) {
                return std::nullopt;
            }
            break;
        case 'd':
            if (len >= 3) {
                const int found = r.TakeName(kDayNames, 7, len == 3);
                if (found < 0) return std::nullopt;
                // Kept for later, because the date may follow the name in the text and the two can
                // only be compared once it is complete.
                dayName = found;
            } else if (!r.Number(len, 2, d)) {
                return std::nullopt;
            }
            break;
        case 'H':
            if (!r.Number(len, 2, h)) return std::nullopt;
            break;
        case 'm':
            if (!r.Number(len, 2, mi)) return std::nullopt;
            break;
        case 's':
            if (!r.Number(len, 2, s)) return std::nullopt;
            break;
        case 'z': {
            const char sign = r.Peek();
            if (sign != '+' && sign != '-') return std::nullopt;
            ++r.pos;
            int oh = 0, om = 0;
            if (!r.Number(1, 2, oh)) return std::nullopt;
            // "z" and "zz" read hours only; from "zzz" on, minutes are required.
            if (len >= 3) {
                // "+08:00" and "+0800" are both read.
                r.Take(':');
                if (!r.Number(2, 2, om)) return std::nullopt;
            }
            if (oh > 14 || om > 59) return std::nullopt;
            offsetMinutes = (oh * 60 + om) * (sign == '-' ? -1 : 1);
            utc = true;
            break;
        }
        case '\'':
        case '"': {
            const size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            const std::string_view lit = format.substr(i + 1, close - i - 1);
            if (text.substr(r.pos, lit.size()) != lit) return std::nullopt;
            // Only a quoted zone word marks the result as UTC. An unquoted Z in the format is
            // matched as a plain character and leaves the kind alone.
            if (lit == "GMT" || lit == "Z" || lit == "UTC") utc = true;
            r.pos += lit.size();
            run = close - i + 1;
            break;
        }
        case '\\':
            if (i + 1 >= n || !r.Take(format[i + 1])) return std::nullopt;
            run = 2;
            break;
        default:
            // This also covers letters that ToString expands, such as h, t, f and K: here they
            // must stand in the text literally.
            for (size_t k = 0; k < run; ++k)
                if (!r.Take(c)) return std::nullopt;
            break;
        }
        i += run;
    }
    if (!r.AtEnd() || y < 0 || mo < 0 || d < 0) return std::nullopt;
    if (!ValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const int64_t ticks = DateToTicks(y, mo, d) + TimeToTicks(h, mi, s);
    // A weekday that contradicts the date rejects the text: 2000-01-01 was a Saturday, so "Sun"
    // with it fails.
    if (dayName >= 0 && static_cast<int>(DateTime(ticks).DayOfWeek()) != dayName) return std::nullopt;
    if (!utc) return DateTime(ticks);
    // With a quoted zone word and no z field the offset is still 0, and the ticks are UTC as read.
    const int64_t u = ticks - static_cast<int64_t>(offsetMinutes) * kTicksPerMinute;
    if (u < MinTicks || u > MaxTicks) return std::nullopt;
    return DateTime(u, DateTimeKind::Utc);
}

std::optional<TimeSpan> DateTime::ParseTimeOfDay(std::string_view text) {
    Reader r{text};
    int h, mi, s;
    // The chain stops at the first mismatch, so h, mi and s are read further down only after
    // Number has set all three. Seconds are required and surrounding spaces are not accepted.
    if (!r.Number(1, 2, h) || !r.Take(':') || !r.Number(2, 2, mi) || !r.Take(':') || !r.Number(2, 2, s))
        return std::nullopt;
    if (!r.AtEnd() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return TimeSpan(h, mi, s);
}

} // namespace fw
