/*
 * Supplies the fallback parsing of a dictionary: the byte form checks its range and forwards to
 * the text form, which refuses. A subclass that overrides just the text form therefore handles
 * both.
 */
#include "framework/localization/LocalizationHelperBase.h"

#include "framework/Log.h"

namespace fw {

bool LocalizationHelperBase::ParseData(LocalizationComponent& localization, std::string_view text,
                                       const std::any& userData) {
    (void)localization;
    (void)text;
    (void)userData;
    Log::Warning("The localization helper does not read dictionaries in text form.");
    return false;
}

bool LocalizationHelperBase::ParseData(LocalizationComponent& localization, std::span<const uint8_t> bytes,
                                       int start, int length, const std::any& userData) {
    // The signs are tested before the casts, and the sum is taken in size_t so that two large ints
    // cannot overflow. With 10 bytes, start 4 and length 6 pass, length 7 fails.
    if (start < 0 || length < 0 || static_cast<size_t>(start) + static_cast<size_t>(length) > bytes.size()) {
        Log::Warning("Can not parse dictionary bytes: the range runs past the {0} bytes of the asset.",
                     static_cast<int>(bytes.size()));
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()) + start,
                                static_cast<size_t>(length));
    return ParseData(localization, text, userData);
}

} // namespace fw
