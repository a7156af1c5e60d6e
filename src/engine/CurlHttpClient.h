#pragma once
// The real HTTP client: every request runs on one libcurl multi handle that the main thread pumps (in the
// input phase once attached to an engine), so answers are handed over on the main thread and no thread
// of the game touches the transfers. HTTPS certificates and host names are verified; a time-out is per
// request (none by default). A network failure (refused connection, time-out, bad certificate) is
// reported as the response's error text; an HTTP error status is reported as the status with no error.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Http.h"

namespace engine {

class Engine;

class CurlHttpClient : public IHttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId Send(HttpRequest request) override;
    bool Poll(RequestId id, HttpResponse& out) override;
    void Cancel(RequestId id) override;

    // Moves the transfers on and collects the finished ones; waits up to waitMilliseconds for activity
    // first when there is something under way.
    void Pump(int waitMilliseconds = 0);
    // Pumps in the input phase of every frame.
    void Attach(Engine& engine);

    size_t PendingCount() const;

private:
    struct Transfer;
    void Finish(Transfer& transfer, int curlCode);

    void* m_Multi = nullptr;
    RequestId m_Next = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> m_Transfers;
    std::shared_ptr<CurlHttpClient*> m_Self;
};

} // namespace engine
