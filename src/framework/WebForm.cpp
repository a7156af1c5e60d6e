/*
 * Collects name and value pairs and joins them on demand into one encoded string, which Data then
 * copies into bytes. Nothing is cached: a field added after one Encode call shows up in the next.
 */
#include "framework/WebForm.h"

namespace fw {

void WebForm::AddField(std::string name, std::string value) {
    m_Fields.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::EncodeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Taken as unsigned so that a byte of 0x80 or more gives a table index from 0 to 15: 0xE9
        // becomes "%E9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string WebForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : m_Fields) {
        // The body is empty only before the first pair, since even an empty name and value leave
        // their "=".
        if (!body.empty()) body += '&';
        body += EncodeComponent(name);
        body += '=';
        body += EncodeComponent(value);
    }
    return body;
}

std::vector<uint8_t> WebForm::Data() const {
    const std::string body = Encode();
    return {body.begin(), body.end()};
}

} // namespace fw
