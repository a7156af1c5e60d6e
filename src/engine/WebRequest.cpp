/*
 * Carries one HTTP request through a client that it uses but does not own. Sending yields an id,
 * polling by that id moves the answer into this handle, and the result is then read from the
 * stored copy. An id of 0 means nothing is held in the client, so whatever gives up the request
 * also zeroes the id.
 */
#include "engine/WebRequest.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Engine.h"

namespace engine {

WebRequest::WebRequest(IHttpClient* client, HttpRequest request)
    : m_Client(client), m_Request(std::move(request)) {}

WebRequest WebRequest::Get(std::string url) {
    Engine* engine = Engine::Current();
    HttpRequest request;
    request.method = "GET";
    request.url = std::move(url);
    return WebRequest(engine ? engine->GetServices().http : nullptr, std::move(request));
}

WebRequest::~WebRequest() {
    Dispose();
}

WebRequest::WebRequest(WebRequest&& other) noexcept
    : m_Client(other.m_Client), m_Request(std::move(other.m_Request)),
      m_Response(std::move(other.m_Response)), m_Id(other.m_Id), m_Sent(other.m_Sent), m_Done(other.m_Done),
      m_Disposed(other.m_Disposed) {
    // The request now belongs to the new handle. Without these two lines the old handle's
    // destructor would cancel it.
    other.m_Id = 0;
    other.m_Disposed = true;
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        Dispose();
        m_Client = other.m_Client;
        m_Request = std::move(other.m_Request);
        m_Response = std::move(other.m_Response);
        m_Id = other.m_Id;
        m_Sent = other.m_Sent;
        m_Done = other.m_Done;
        m_Disposed = other.m_Disposed;
        other.m_Id = 0;
        other.m_Disposed = true;
    }
    return *this;
}

void WebRequest::SetHeader(std::string name, std::string value) {
    for (auto& [key, v] : m_Request.headers)
        if (HeaderNameEquals(key, name)) {
            v = std::move(value);
            return;
        }
    m_Request.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send() {
    if (m_Sent || m_Disposed) return;
    m_Sent = true;
    // Fails within this same call, so a caller that polls sees the request done at its first look.
    if (!m_Client) {
        m_Done = true;
        m_Response.error = fmt::format("no HTTP client to send {}", m_Request.url);
        return;
    }
    m_Id = m_Client->Send(m_Request);
}

bool WebRequest::IsDone() {
    if (m_Done) return true;
    if (!m_Sent || m_Disposed || !m_Client) return false;
    HttpResponse response;
    if (!m_Client->Poll(m_Id, response)) return false;
    m_Response = std::move(response);
    m_Done = true;
    // The answer is copied out; the client may forget the request.
    m_Client->Cancel(m_Id);
    m_Id = 0;
    return true;
}

std::string WebRequest::Error() const {
    if (!m_Done) return {};
    if (!m_Response.error.empty()) return m_Response.error;
    // Reached only without a network error: status 404 gives "HTTP 404", while 302 gives an empty
    // string.
    if (m_Response.status >= 400) return fmt::format("HTTP {}", m_Response.status);
    return {};
}

// Leaves the stored response alone, so an answer that had already arrived can still be read.
void WebRequest::Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    if (m_Client && m_Id != 0) m_Client->Cancel(m_Id);
    m_Id = 0;
}

} // namespace engine
