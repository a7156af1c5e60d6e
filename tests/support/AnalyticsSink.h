/*
 * Construction puts a web-request component and a data-node component into GameEntry and points
 * the SDK component at the given address, so reports sent from then on land in the fake client.
 * Posts() parses whatever that client has recorded at the moment of the call, so a test sends its
 * reports first and reads them afterwards. Destruction clears both GameEntry slots.
 */
#pragma once
// A recording analytics server for the SDK component's reports: a web-request component over a
// scripted HTTP client (every address answers {"code":200} unless scripted otherwise), and the posts as
// the server reads them (each value decoded twice).
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/DataNodeComponent.h"
#include "framework/WebRequestComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/WebUtility.h"
#include "game/entry/SDKComponent.h"

namespace game::test {

struct AnalyticsSink {
    struct Post {
        std::string url;
        std::string body;
        std::vector<std::pair<std::string, std::string>> fields;
        // Returns the first match when a name repeats; an absent name gives a visible marker, so a
        // failed comparison shows which field was missing.
        std::string Field(const std::string& name) const {
            for (const auto& [n, v] : fields)
                if (n == name) return v;
            return "<no field " + name + ">";
        }
    };

    engine::FakeHttpClient http;
    fw::WebRequestComponent* web = nullptr;
    fw::DataNodeComponent* nodes = nullptr;

    AnalyticsSink(engine::Engine& engine, SDKComponent& sdk, std::string server) {
        http.Attach(engine);
        http.ScriptPrefix(server, engine::FakeHttpClient::Respond(200, R"({"code":200,"msg":"","data":""})"));
        engine::GameObject& root = engine.GetWorld().CreateObject("AnalyticsSink");
        web = &root.AddComponent<fw::WebRequestComponent>();
        web->SetHttpClient(&http);
        nodes = &root.AddComponent<fw::DataNodeComponent>();
        GameEntry::SetWebRequest(web);
        GameEntry::SetDataNode(nodes);
        // Moved from last, since the ScriptPrefix call above still needs the address.
        sdk.m_AnalyticsServer = std::move(server);
    }
    ~AnalyticsSink() {
        GameEntry::SetWebRequest(nullptr);
        GameEntry::SetDataNode(nullptr);
    }

    // One form component decoded: "+" as a space, %XX as its byte.
    static std::string FormDecode(const std::string& text) {
        std::string plus = text;
        // Runs before the unescape, so that an escaped plus (%2B) stays a plus and does not become
        // a space.
        for (char& c : plus)
            if (c == '+') c = ' ';
        return WebUtility::UnescapeString(plus);
    }

    std::vector<Post> Posts() const {
        std::vector<Post> posts;
        for (const engine::HttpRequest& request : http.Requests()) {
            if (request.method != "POST") continue;
            Post post{request.url, std::string(request.body.begin(), request.body.end()), {}};
            size_t at = 0;
            while (at < post.body.size()) {
                size_t end = post.body.find('&', at);
                if (end == std::string::npos) end = post.body.size();
                // Splitting comes before decoding, so an escaped & or = inside a value cannot
                // break the pair.
                const std::string pair = post.body.substr(at, end - at);
                const size_t eq = pair.find('=');
                // For example, the value a%2520b becomes a%20b in FormDecode, then "a b" in the
                // second unescape.
                post.fields.emplace_back(FormDecode(pair.substr(0, eq)),
                                         WebUtility::UnescapeString(FormDecode(pair.substr(eq + 1))));
                at = end + 1;
            }
            posts.push_back(std::move(post));
        }
        return posts;
    }
};

} // namespace game::test
