#pragma once
// The HTTP client interface. Requests are sent at once and polled; a client hands its answers over on
// the main thread only, in the input phase of a frame.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using RequestId = uint64_t; // 0 is never a valid request

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;
    std::optional<float> timeoutSeconds; // none: no time-out
};

struct HttpResponse {
    int status = 0;
    std::string error; // network-level error, empty when none
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;

    // The first header of that name, compared without regard to case as HTTP defines; empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    std::string BodyText() const { return std::string(body.begin(), body.end()); }
};

// ASCII case-insensitive comparison of header names.
inline bool HeaderNameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

inline std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (HeaderNameEquals(key, name)) return value;
    return {};
}

inline bool HttpResponse::HasHeader(std::string_view name) const {
    for (const auto& header : headers)
        if (HeaderNameEquals(header.first, name)) return true;
    return false;
}

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual RequestId Send(HttpRequest request) = 0;
    // True once the request is finished (answered, failed or cancelled); `out` then holds the result.
    // False while it is still under way. An unknown id counts as finished with an error.
    virtual bool Poll(RequestId id, HttpResponse& out) = 0;
    virtual void Cancel(RequestId id) = 0;
};

} // namespace engine
