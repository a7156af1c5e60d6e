/*
 * Converts between UTF-8 and UTF-16 and measures, cuts and searches UTF-8 text by UTF-16 units.
 * Input in UTF-8 is read through DecodeNext, so counting and converting agree on how many units a
 * malformed text has. The substring and search calls convert the whole text first, work on unit
 * indexes, and throw through CheckRange before touching a bad range.
 */
#include "engine/core/Utf16.h"

#include <stdexcept>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at utf8[i], advancing i. A malformed sequence consumes one byte and gives
// U+FFFD.
char32_t DecodeNext(std::string_view s, size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // need counts the continuation bytes and min is the smallest code point that needs this
    // length. The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
    size_t need;
    char32_t cp;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        need = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // The last continuation byte sits at i + need, so that index must lie inside the text before
    // the loop reads it.
    if (i + need >= s.size()) { // truncated sequence
        ++i;
        return kReplacement;
    }
    for (size_t k = 1; k <= need; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Below min the sequence is overlong: C0 80 would decode to 0, so it is refused, and both
    // bytes become U+FFFD one after the other.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += need + 1;
    return cp;
}

size_t UnitsOf(char32_t cp) {
    return cp >= 0x10000 ? 2 : 1;
}

// Testing start against total first keeps total - start from wrapping, and comparing length with
// that rest avoids a sum that could overflow.
void CheckRange(ptrdiff_t start, ptrdiff_t length, size_t total) {
    if (start < 0 || length < 0 || static_cast<size_t>(start) > total ||
        static_cast<size_t>(length) > total - static_cast<size_t>(start))
        throw std::out_of_range("UTF-16 range [" + std::to_string(start) + ", +" + std::to_string(length) +
                                ") outside a text of " + std::to_string(total) + " unit(s)");
}

} // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();)
        units += UnitsOf(DecodeNext(utf8, i));
    return units;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for the whole result: one byte yields at most one unit, and four bytes yield two.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = DecodeNext(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here; its upper ten bits give D83D and its lower ten DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Steps onto the low half, so the loop's own increment then passes the whole pair.
            char32_t lo = utf16[++i];
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        } else {
            AppendUtf8(out, u); // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

std::string Utf16Substring(std::string_view utf8, ptrdiff_t start, ptrdiff_t length) {
    std::u16string units = Utf8ToUtf16(utf8);
    CheckRange(start, length, units.size());
    return Utf16ToUtf8(
        std::u16string_view(units).substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

std::string Utf16Substring(std::string_view utf8, ptrdiff_t start) {
    size_t total = Utf16Length(utf8);
    // CheckRange is called just to throw; past this line total - start cannot be negative.
    if (start < 0 || static_cast<size_t>(start) > total) CheckRange(start, 0, total);
    return Utf16Substring(utf8, start, static_cast<ptrdiff_t>(total) - start);
}

ptrdiff_t Utf16IndexOf(std::string_view utf8, std::string_view needle, ptrdiff_t start) {
    std::u16string hay = Utf8ToUtf16(utf8);
    CheckRange(start, 0, hay.size());
    // The needle takes the same conversion, so a malformed byte in it matches a malformed byte or
    // a real U+FFFD in the text.
    size_t at = hay.find(Utf8ToUtf16(needle), static_cast<size_t>(start));
    return at == std::u16string::npos ? -1 : static_cast<ptrdiff_t>(at);
}

} // namespace engine
