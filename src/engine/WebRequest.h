#pragma once
// One HTTP request as game code sees it: send, poll IsDone() each frame, read the result, dispose.
// The request is cancelled when the handle is disposed or destroyed before it is done.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Http.h"

namespace engine {

class WebRequest {
public:
    // Without a client (null) the request fails when sent.
    WebRequest(IHttpClient* client, HttpRequest request);
    // A GET through the current engine's HTTP client.
    static WebRequest Get(std::string url);
    ~WebRequest();
    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetHeader(std::string name, std::string value);
    void SetTimeout(float seconds) { m_Request.timeoutSeconds = seconds; }

    // Sends once; later calls do nothing.
    void Send();
    // True once the request has an answer or has failed (polls the client).
    bool IsDone();
    // Empty while under way or after a good answer; else the network error, or "HTTP {status}" for
    // an error status.
    std::string Error() const;
    bool IsNetworkError() const { return m_Done && !m_Response.error.empty(); }
    bool IsHttpError() const { return m_Done && m_Response.error.empty() && m_Response.status >= 400; }
    int Status() const { return m_Response.status; }
    // Case-insensitive; empty when absent.
    std::string Header(std::string_view name) const { return m_Response.Header(name); }
    bool HasHeader(std::string_view name) const { return m_Response.HasHeader(name); }
    const std::vector<uint8_t>& Body() const { return m_Response.body; }
    std::string BodyText() const { return m_Response.BodyText(); }
    const HttpRequest& Request() const { return m_Request; }
    // Cancels a request under way and releases it in the client.
    void Dispose();
    bool IsDisposed() const { return m_Disposed; }

private:
    IHttpClient* m_Client;
    HttpRequest m_Request;
    HttpResponse m_Response;
    RequestId m_Id = 0;
    bool m_Sent = false;
    bool m_Done = false;
    bool m_Disposed = false;
};

} // namespace engine
