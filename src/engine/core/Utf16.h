#pragma once
// Text is stored as UTF-8, but lengths and positions the game shows or counts are in UTF-16 code
// units, as the original runtime counts them: a character outside the Basic Multilingual Plane (most
// emoji) counts 2. Malformed UTF-8 bytes count 1 unit each and convert to U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The number of UTF-16 code units of the text.
size_t Utf16Length(std::string_view utf8);

// `length` UTF-16 units from unit `start`. std::out_of_range when start or length is negative or the
// range runs past the end. A cut through a surrogate pair leaves a lone half, which becomes U+FFFD.
std::string Utf16Substring(std::string_view utf8, ptrdiff_t start, ptrdiff_t length);
// From unit `start` to the end.
std::string Utf16Substring(std::string_view utf8, ptrdiff_t start);

// The UTF-16 index of the first ordinal occurrence of needle at or after unit `start`, or -1.
// An empty needle is found at `start`. std::out_of_range when start is negative or past the end.
ptrdiff_t Utf16IndexOf(std::string_view utf8, std::string_view needle, ptrdiff_t start = 0);

std::u16string Utf8ToUtf16(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// Appends the UTF-8 form of a code point (U+FFFD for surrogates and values beyond U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace engine
