/*
 * Runs HTTP requests side by side without a thread of its own. Send sets up an easy handle and
 * adds it to the shared multi handle, Pump drives the handles and passes completed ones to Finish,
 * and Poll copies out the response. An entry stays in m_Transfers after it is done, so a caller
 * polls until true and then calls Cancel to release it. Nothing advances unless Pump is called,
 * directly or through Attach.
 */
#include "engine/CurlHttpClient.h"

#include <cmath>
#include <mutex>
#include <string_view>

#include <curl/curl.h>

#include "engine/Engine.h"

namespace engine {

// libcurl keeps raw pointers to the response, the error buffer, the request body and the struct
// itself, so a Transfer sits behind a unique_ptr and must not move or die while its handle is in
// use. A null easy means the transfer has ended or never started.
struct CurlHttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool done = false;
};

namespace {

void GlobalInit() {
    // Global setup has to come before other libcurl use, and the flag keeps later clients from
    // repeating it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Called once per received chunk, so it appends. Returning a count other than n would make libcurl
// abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<HttpResponse*>(user);
    const size_t n = size * count;
    response->body.insert(response->body.end(), reinterpret_cast<uint8_t*>(data),
                          reinterpret_cast<uint8_t*>(data) + n);
    return n;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Gets one header line per call, without a terminating zero. Lines with no colon, such as the
// blank one that ends the headers, are accepted but not stored.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<HttpResponse*>(user);
    const size_t n = size * count;
    const std::string_view line(data, n);
    // Each answer (a redirect or an interim answer comes first) starts with its status line: only the
    // last answer's headers are kept.
    if (line.starts_with("HTTP/")) {
        response->headers.clear();
        return n;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return n;
    // The split is at the first colon, so values may contain more of them: "Host: a:80" with its
    // line end becomes "Host" and "a:80".
    response->headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                   std::string(Trim(line.substr(colon + 1))));
    return n;
}

// Never null: with a null body libcurl would read the request body from standard input.
const char* Body(const HttpRequest& request) {
    return request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data());
}

} // namespace

CurlHttpClient::CurlHttpClient() : m_Self(std::make_shared<CurlHttpClient*>(this)) {
    GlobalInit();
    m_Multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    *m_Self = nullptr;
    for (auto& [id, transfer] : m_Transfers) {
        (void)id;
        if (transfer->easy != nullptr) {
            // An easy handle must leave the multi handle before its own cleanup, and the multi
            // handle is cleaned up after all of them.
            curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
        curl_slist_free_all(transfer->headers);
    }
    m_Transfers.clear();
    curl_multi_cleanup(static_cast<CURLM*>(m_Multi));
}

RequestId CurlHttpClient::Send(HttpRequest request) {
    const RequestId id = m_Next++;
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.id = id;
    t.request = std::move(request);
    t.easy = curl_easy_init();
    if (t.easy == nullptr || m_Multi == nullptr) {
        // The failure is stored as a finished transfer, so the caller hears of it through Poll
        // like any other error.
        t.response.error = "cannot start an HTTP transfer for " + t.request.url;
        t.done = true;
        if (t.easy != nullptr) curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        m_Transfers.emplace(id, std::move(transfer));
        return id;
    }
    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, t.request.url.c_str());
    // Keeps libcurl from using signals, which affect the whole process, for its time-outs.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t.response);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t.response);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect ends the transfer with an error.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (t.request.timeoutSeconds && *t.request.timeoutSeconds > 0.f) {
        // Rounds up because libcurl takes 0 as no time-out: 0.0004 s is 0.4 ms and becomes 1 ms.
        const long ms = static_cast<long>(std::ceil(*t.request.timeoutSeconds * 1000.f));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms < 1 ? 1L : ms);
    }
    if (t.request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (t.request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. libcurl does not copy the data given
        // by POSTFIELDS, so it points into t.request, which lives as long as the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, Body(t.request));
    } else {
        // Setting POSTFIELDS alone would send a POST; the custom method word overrides that, so a
        // PUT with a body still goes out as PUT.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
        if (!t.request.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t.request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, Body(t.request));
        }
    }
    for (const auto& [name, value] : t.request.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    // libcurl uses this list in place, so it is freed only in Finish, Cancel or the destructor.
    if (t.headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    // Lets Pump get from a completed easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    const CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(m_Multi), easy);
    if (added != CURLM_OK) {
        t.response.error = std::string("cannot start an HTTP transfer: ") + curl_multi_strerror(added);
        t.done = true;
        curl_easy_cleanup(easy);
        t.easy = nullptr;
    }
    m_Transfers.emplace(id, std::move(transfer));
    return id;
}

// Ends a transfer that libcurl reports as complete. On a libcurl error the partial headers and
// body are dropped, so a response with error text has status 0 and no data. The handle is released
// here, while the response waits for Poll.
void CurlHttpClient::Finish(Transfer& t, int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.response.status = static_cast<int>(status);
        t.response.error.clear();
    } else {
        t.response.status = 0;
        t.response.headers.clear();
        t.response.body.clear();
        const std::string detail =
            t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : curl_easy_strerror(code);
        t.response.error = detail + " (" + t.request.url + ")";
    }
    curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
    t.done = true;
}

void CurlHttpClient::Pump(int waitMilliseconds) {
    if (m_Multi == nullptr) return;
    auto* multi = static_cast<CURLM*>(m_Multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    // Waits only while something is running, then performs again so that the activity that ended
    // the wait is handled in this same call.
    if (waitMilliseconds > 0 && running > 0) {
        curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr);
        curl_multi_perform(multi, &running);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        // The result is passed by value because Finish removes the handle, after which the message
        // is no longer valid.
        if (t != nullptr) Finish(*t, static_cast<int>(message->data.result));
    }
}

// True means there is nothing more to wait for. That includes an unknown or cancelled id, so a
// polling loop ends. The response is copied and can be polled again until Cancel.
bool CurlHttpClient::Poll(RequestId id, HttpResponse& out) {
    auto it = m_Transfers.find(id);
    if (it == m_Transfers.end()) {
        out = HttpResponse{};
        out.error = "unknown request";
        return true;
    }
    if (!it->second->done) return false;
    out = it->second->response;
    return true;
}

// Aborts a running transfer or releases a finished one; an unknown id is ignored. After Finish
// both easy and headers are null, which the steps below allow for.
void CurlHttpClient::Cancel(RequestId id) {
    auto it = m_Transfers.find(id);
    if (it == m_Transfers.end()) return;
    Transfer& t = *it->second;
    if (t.easy != nullptr) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_Multi), t.easy);
        curl_easy_cleanup(t.easy);
    }
    curl_slist_free_all(t.headers);
    m_Transfers.erase(it);
}

size_t CurlHttpClient::PendingCount() const {
    size_t n = 0;
    for (const auto& [id, t] : m_Transfers) {
        (void)id;
        // Finished transfers that still await Cancel are not counted.
        if (!t->done) ++n;
    }
    return n;
}

void CurlHttpClient::Attach(Engine& engine) {
    // The handler shares this pointer cell instead of capturing the client. The destructor sets
    // the cell to null, so a handler that outlives the client does nothing.
    std::shared_ptr<CurlHttpClient*> self = m_Self;
    engine.Frames().AddPhaseHandler(Phase::Input, "CurlHttpClient.Pump", [self] {
        if (CurlHttpClient* client = *self) client->Pump();
    });
}

} // namespace engine
