#pragma once
// Turns a dictionary asset into texts of the localization component. The game overrides the parse of
// the form its dictionary comes in; the other form keeps the default here.
#include <any>
#include <cstdint>
#include <span>
#include <string_view>

namespace fw {

class LocalizationComponent;

class LocalizationHelperBase {
public:
    virtual ~LocalizationHelperBase() = default;

    // A dictionary in text form. The default understands no text form: it logs a warning and fails.
    virtual bool ParseData(LocalizationComponent& localization, std::string_view text,
                           const std::any& userData);
    // A dictionary in binary form (bytes[start, start + length)). The default reads the bytes as UTF-8
    // text and hands them to the text form.
    virtual bool ParseData(LocalizationComponent& localization, std::span<const uint8_t> bytes, int start,
                           int length, const std::any& userData);
};

} // namespace fw
