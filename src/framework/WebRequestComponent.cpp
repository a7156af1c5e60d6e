/*
 * Hands requests to an HTTP client, polls them on each framework update and turns their outcomes
 * into events. The AddWebRequest overloads meet in Send, which files a task in m_Tasks with the
 * client's request id, or in m_Unsent when it could not be sent. FrameworkUpdate fails the unsent
 * tasks first, then polls the sent ones and finishes them or times them out. A task leaves its
 * list before its event is fired, so it is no longer pending by then. Removal and shutdown drop
 * tasks without an event.
 */
#include "framework/WebRequestComponent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "framework/FrameworkEntry.h"
#include "framework/events/WebRequestDoneEvent.h"
#include "framework/events/WebRequestFailedEvent.h"
#include "framework/text/Text.h"

namespace fw {

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, const std::any& userData) {
    return Send("GET", webRequestUri, {}, userData);
}

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, std::vector<uint8_t> postData,
                                       const std::any& userData) {
    return Send("POST", webRequestUri, std::move(postData), userData);
}

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, const WebForm& form,
                                       const std::any& userData) {
    return Send("POST", webRequestUri, form.Data(), userData);
}

// A task sits in just one of the two lists and its id is unique, so the first match ends the
// search. Only a sent task has something to cancel at the client.
bool WebRequestComponent::RemoveWebRequest(int serialId) {
    for (auto it = m_Tasks.begin(); it != m_Tasks.end(); ++it)
        if (it->serialId == serialId) {
            if (engine::IHttpClient* http = Client()) http->Cancel(it->request);
            m_Tasks.erase(it);
            return true;
        }
    for (auto it = m_Unsent.begin(); it != m_Unsent.end(); ++it)
        if (it->serialId == serialId) {
            m_Unsent.erase(it);
            return true;
        }
    return false;
}

std::vector<int> WebRequestComponent::PendingRequests() const {
    std::vector<int> ids;
    for (const Task& task : m_Tasks)
        ids.push_back(task.serialId);
    for (const Task& task : m_Unsent)
        ids.push_back(task.serialId);
    // Ids grow with each request, so sorting restores the order of adding across both lists: sent
    // 1 and 3 with unsent 2 give 1, 2, 3.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void WebRequestComponent::SetTimeout(float seconds) {
    // The negated comparison also refuses NaN, for which "greater than 0" is false; infinity
    // passes it and needs the second test.
    if (!(seconds > 0.f) || !std::isfinite(seconds)) return;
    m_Timeout = seconds;
}

void WebRequestComponent::Load(const nlohmann::json& fields) {
    FrameworkComponent::Load(fields);
    if (!fields.is_object()) return;
    if (auto it = fields.find("timeout"); it != fields.end()) {
        // The type is tested before the conversion so that text in place of a number gives the
        // error that names the member. On a throw m_Timeout keeps its old value; a missing key
        // leaves it alone too.
        if (!it->is_number() || !(it->get<float>() > 0.f))
            throw std::runtime_error("member 'timeout' must be a number of seconds above 0");
        m_Timeout = it->get<float>();
    }
}

// A client set by hand wins, then the engine of the framework entry, and the current engine only
// when the entry is missing or has none. The result can be null, which callers must check.
engine::IHttpClient* WebRequestComponent::Client() const {
    if (m_Http != nullptr) return m_Http;
    engine::Engine* engine = nullptr;
    if (FrameworkEntry* entry = Entry()) engine = entry->GetEngine();
    if (engine == nullptr) engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetServices().http : nullptr;
}

int WebRequestComponent::Send(const std::string& method, const std::string& uri, std::vector<uint8_t> body,
                              const std::any& userData) {
    Task task;
    // Numbered before the client is looked up, so a request that cannot be sent still has an id
    // for its failure event to carry.
    task.serialId = m_NextSerialId++;
    task.uri = uri;
    task.userData = userData;
    // A copy, so a later SetTimeout changes only the requests added after it.
    task.timeout = m_Timeout;
    engine::IHttpClient* http = Client();
    // The failure is left to the next update, so the caller has the id before the event is fired.
    // Method and body are dropped here, as nothing will be sent later.
    if (http == nullptr || uri.empty()) {
        m_Unsent.push_back(std::move(task));
        return m_Unsent.back().serialId;
    }
    engine::HttpRequest request;
    request.method = method;
    request.url = uri;
    request.body = std::move(body);
    // Applies to raw bytes as well as to a WebForm: both overloads arrive here as "POST".
    if (method == "POST") request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.timeoutSeconds = m_Timeout;
    task.request = http->Send(std::move(request));
    m_Tasks.push_back(std::move(task));
    return m_Tasks.back().serialId;
}

void WebRequestComponent::Finish(const Task& task, const engine::HttpResponse& response) {
    // An error text outranks the status, so a response with status 200 and an error still fails.
    // With no error text, a 404 is reported as "HTTP status 404".
    if (response.error.empty() && response.status >= 200 && response.status < 300) {
        FireFrameworkEvent(
            WebRequestDoneEvent::Create(task.serialId, task.uri, response.body, task.userData));
        return;
    }
    const std::string error =
        !response.error.empty() ? response.error : "HTTP status " + std::to_string(response.status);
    FireFrameworkEvent(WebRequestFailedEvent::Create(task.serialId, task.uri, error, task.userData));
}

void WebRequestComponent::FrameworkUpdate(float elapse, float realElapse) {
    (void)elapse;
    // The list is moved into a temporary that lives as long as the loop, which leaves m_Unsent
    // empty while the events are fired.
    for (const Task& task : std::vector<Task>(std::move(m_Unsent))) {
        // The empty address is tested first, so it is the reason given even when there is no
        // client either.
        const std::string error = task.uri.empty() ? "the web request has no address"
                                                   : "there is no HTTP client to send the web request";
        FireFrameworkEvent(WebRequestFailedEvent::Create(task.serialId, task.uri, error, task.userData));
    }
    m_Unsent.clear();
    engine::IHttpClient* http = Client();
    for (auto it = m_Tasks.begin(); it != m_Tasks.end();) {
        engine::HttpResponse response;
        // Polled before the time is counted, so an answer that is ready in the update that would
        // reach the limit still counts.
        if (http != nullptr && http->Poll(it->request, response)) {
            // Moved out first because erase destroys the element; erase then gives the next
            // position, so the loop goes on without stepping.
            const Task done = std::move(*it);
            it = m_Tasks.erase(it);
            Finish(done, response);
            continue;
        }
        // Counts real time, not the game's elapse. With a limit of 30 and updates of 0.5 s, the
        // 60th update without an answer reaches 30 and ends the request.
        it->elapsed += realElapse;
        // Without a client no answer can be polled, so the task fails at once instead of waiting
        // for its limit.
        if (http == nullptr || it->elapsed >= it->timeout) {
            if (http != nullptr) http->Cancel(it->request);
            const Task late = std::move(*it);
            it = m_Tasks.erase(it);
            const std::string error =
                http == nullptr ? "there is no HTTP client to send the web request"
                                : "the request timed out after " + Text::FloatToString(late.timeout) + " s";
            FireFrameworkEvent(WebRequestFailedEvent::Create(late.serialId, late.uri, error, late.userData));
            continue;
        }
        ++it;
    }
}

void WebRequestComponent::FrameworkShutdown() {
    engine::IHttpClient* http = Client();
    if (http != nullptr)
        for (const Task& task : m_Tasks)
            http->Cancel(task.request);
    m_Tasks.clear();
    m_Unsent.clear();
}

} // namespace fw
