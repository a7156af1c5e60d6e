#pragma once
// An HTTP client for tests and offline runs, scripted per URL: an answer (status, headers, body)
// after N frames, a network error, or no answer at all. Every request is recorded. Frames are
// counted by Tick(), which the input phase calls once per frame.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Http.h"

namespace engine {

class Engine;

class FakeHttpClient : public IHttpClient {
public:
    struct Answer {
        enum class Kind { Respond, NetworkError, Never };
        Kind kind = Kind::Respond;
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::string error;
        int afterFrames = 1;
    };
    static Answer Respond(int status, std::string body = {},
                          std::vector<std::pair<std::string, std::string>> headers = {}, int afterFrames = 1);
    static Answer NetworkError(std::string error, int afterFrames = 1);
    static Answer Never();

    FakeHttpClient();
    ~FakeHttpClient() override;

    // An exact URL wins over prefixes; among prefixes the longest wins. A later script for the same
    // pattern replaces the earlier one. An unscripted URL fails with a network error after one frame.
    void ScriptExact(std::string url, Answer answer);
    void ScriptPrefix(std::string prefix, Answer answer);
    // With the network off every new request fails with a network error after one frame.
    void SetNetworkAvailable(bool available) { m_Network = available; }

    RequestId Send(HttpRequest request) override;
    bool Poll(RequestId id, HttpResponse& out) override;
    // Forgets the request; polling it afterwards reports an unknown request.
    void Cancel(RequestId id) override;

    // One frame passes for every request under way.
    void Tick() { ++m_Ticks; }
    // Calls Tick in the input phase of every frame.
    void Attach(Engine& engine);

    const std::vector<HttpRequest>& Requests() const { return m_Requests; }
    size_t PendingCount() const { return m_Pending.size(); }

private:
    struct Pending {
        Answer answer;
        uint64_t sentAt;
    };
    const Answer& Match(std::string_view url) const;

    std::map<std::string, Answer, std::less<>> m_Exact;
    std::vector<std::pair<std::string, Answer>> m_Prefixes;
    std::map<RequestId, Pending> m_Pending;
    std::vector<HttpRequest> m_Requests;
    Answer m_Unscripted;
    RequestId m_Next = 1;
    uint64_t m_Ticks = 0;
    bool m_Network = true;
    std::shared_ptr<FakeHttpClient*> m_Self;
};

} // namespace engine
