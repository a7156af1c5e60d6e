#pragma once
// A form for a web request's POST body, encoded as application/x-www-form-urlencoded: the fields in
// the order they were added, each name and value percent-encoded (every byte but A-Z a-z 0-9 - _ . ~,
// upper-case hex), a space as "+", the pairs joined by "&".
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

class WebForm {
public:
    void AddField(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return m_Fields; }
    // The encoded body.
    std::string Encode() const;
    std::vector<uint8_t> Data() const;

    // One name or value as the body carries it.
    static std::string EncodeComponent(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> m_Fields;
};

} // namespace fw
