#pragma once
// Web requests over the engine's HTTP client: a GET, or a POST with a body, each with user data and a
// time-out. A request is sent when it is added; its answer is awaited in the loader step of the framework
// update, and its end is announced (queued through the event component) as WebRequestDoneEvent (an answer
// with a status of 200 to 299: the bytes) or WebRequestFailedEvent (a network error, an error status or
// the time-out: the reason). Both carry the request's serial id, its address and its user data.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Http.h"
#include "framework/FrameworkComponent.h"
#include "framework/WebForm.h"

namespace fw {

class WebRequestComponent : public FrameworkComponent {
public:
    static constexpr float DefaultTimeoutSeconds = 30.f;

    WebRequestComponent() = default;

    // A GET of the address; the request's serial id (from 1, never reused in a run).
    int AddWebRequest(const std::string& webRequestUri, const std::any& userData = {});
    // A POST of the bytes to the address.
    int AddWebRequest(const std::string& webRequestUri, std::vector<uint8_t> postData,
                      const std::any& userData = {});
    // A POST of the form, URL-encoded.
    int AddWebRequest(const std::string& webRequestUri, const WebForm& form, const std::any& userData = {});
    // Drops a request that has not ended, without an event; false when there is none of that id.
    bool RemoveWebRequest(int serialId);
    // The serial ids of the requests that have not ended, in the order they were added.
    std::vector<int> PendingRequests() const;

    // Seconds of real time a request may take before it fails; it counts from the request's sending.
    float Timeout() const { return m_Timeout; }
    // A time-out of 0 or less (or not a number) is refused and the old one kept.
    void SetTimeout(float seconds);
    // Requests sent and not yet ended.
    int WaitingCount() const { return static_cast<int>(m_Tasks.size()); }

    // Where requests go; by default the HTTP client of the running engine, looked up at each request.
    void SetHttpClient(engine::IHttpClient* http) { m_Http = http; }

    // Reads "timeout" (seconds) when the scene gives it; a bad value throws, naming the member.
    void Load(const nlohmann::json& fields) override;

    FrameworkStage Stage() const override { return FrameworkStage::Loaders; }
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Requests under way are cancelled without events.
    void FrameworkShutdown() override;

private:
    struct Task {
        int serialId = 0;
        std::string uri;
        std::any userData;
        engine::RequestId request = 0;
        float elapsed = 0.f;
        float timeout = 0.f;
    };

    int Send(const std::string& method, const std::string& uri, std::vector<uint8_t> body,
             const std::any& userData);
    engine::IHttpClient* Client() const;
    void Finish(const Task& task, const engine::HttpResponse& response);

    engine::IHttpClient* m_Http = nullptr;
    std::vector<Task> m_Tasks;
    std::vector<Task> m_Unsent; // no client: they fail in the next update
    float m_Timeout = DefaultTimeoutSeconds;
    int m_NextSerialId = 1;
};

} // namespace fw
