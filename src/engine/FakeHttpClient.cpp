/*
 * Matches each request against scripted answers when it is sent and releases the answer once
 * enough ticks have passed. Send copies the answer and stamps it with the current tick; Poll
 * compares that stamp with m_Ticks, so nothing finishes by wall-clock time. Scripts and the
 * network switch therefore affect later requests only, not those already under way.
 */
#include "engine/FakeHttpClient.h"

#include <fmt/format.h>

#include "engine/Engine.h"

namespace engine {

FakeHttpClient::Answer FakeHttpClient::Respond(int status, std::string body,
                                               std::vector<std::pair<std::string, std::string>> headers,
                                               int afterFrames) {
    Answer a;
    a.kind = Answer::Kind::Respond;
    a.status = status;
    a.body = std::move(body);
    a.headers = std::move(headers);
    a.afterFrames = afterFrames;
    return a;
}

FakeHttpClient::Answer FakeHttpClient::NetworkError(std::string error, int afterFrames) {
    Answer a;
    a.kind = Answer::Kind::NetworkError;
    a.status = 0;
    a.error = std::move(error);
    a.afterFrames = afterFrames;
    return a;
}

FakeHttpClient::Answer FakeHttpClient::Never() {
    Answer a;
    a.kind = Answer::Kind::Never;
    return a;
}

FakeHttpClient::FakeHttpClient()
    : m_Unscripted(NetworkError("no answer is scripted for this address")),
      m_Self(std::make_shared<FakeHttpClient*>(this)) {}

// The frame handler holds a share of m_Self, so clearing the pointer turns a handler that outlives
// this client into a no-op.
FakeHttpClient::~FakeHttpClient() {
    *m_Self = nullptr;
}

void FakeHttpClient::ScriptExact(std::string url, Answer answer) {
    m_Exact.insert_or_assign(std::move(url), std::move(answer));
}

void FakeHttpClient::ScriptPrefix(std::string prefix, Answer answer) {
    for (auto& [p, a] : m_Prefixes)
        if (p == prefix) {
            a = std::move(answer);
            return;
        }
    m_Prefixes.emplace_back(std::move(prefix), std::move(answer));
}

// With prefixes "/a" and "/a/b", the address "/a/b/c" first takes length 2, then 4, and the second
// wins. The !best test lets an empty prefix match, as its length 0 never exceeds the starting 0.
const FakeHttpClient::Answer& FakeHttpClient::Match(std::string_view url) const {
    if (auto it = m_Exact.find(url); it != m_Exact.end()) return it->second;
    const Answer* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, answer] : m_Prefixes)
        if (url.starts_with(prefix) && (!best || prefix.size() > bestLength)) {
            best = &answer;
            bestLength = prefix.size();
        }
    return best ? *best : m_Unscripted;
}

RequestId FakeHttpClient::Send(HttpRequest request) {
    const Answer& matched = Match(request.url);
    Answer answer = m_Network ? matched : NetworkError("the network is unreachable");
    // Match returns m_Unscripted itself when nothing fits, so comparing addresses detects that
    // case and the error can name the URL.
    if (m_Network && &matched == &m_Unscripted)
        answer.error = fmt::format("no answer is scripted for {}", request.url);
    m_Requests.push_back(std::move(request));
    RequestId id = m_Next++;
    m_Pending.emplace(id, Pending{std::move(answer), m_Ticks});
    return id;
}

bool FakeHttpClient::Poll(RequestId id, HttpResponse& out) {
    auto it = m_Pending.find(id);
    if (it == m_Pending.end()) {
        out = HttpResponse{};
        out.error = "unknown request";
        return true;
    }
    Pending& p = it->second;
    const Answer& a = p.answer;
    if (a.kind == Answer::Kind::Never) return false;
    uint64_t frames = m_Ticks - p.sentAt;
    // Sent at tick 5 with afterFrames 2, a request is answered from tick 7 on. Negative counts
    // become 0 before the cast, which would otherwise make them huge.
    if (frames < uint64_t(a.afterFrames < 0 ? 0 : a.afterFrames)) return false;
    out = HttpResponse{};
    if (a.kind == Answer::Kind::NetworkError) {
        out.error = a.error.empty() ? "network error" : a.error;
        return true;
    }
    out.status = a.status;
    out.headers = a.headers;
    out.body.assign(a.body.begin(), a.body.end());
    return true;
}

void FakeHttpClient::Cancel(RequestId id) {
    m_Pending.erase(id);
}

void FakeHttpClient::Attach(Engine& engine) {
    std::shared_ptr<FakeHttpClient*> self = m_Self;
    engine.Frames().AddPhaseHandler(Phase::Input, "FakeHttpClient.Tick", [self] {
        if (FakeHttpClient* client = *self) client->Tick();
    });
}

} // namespace engine
