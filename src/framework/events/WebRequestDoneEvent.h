#pragma once
// Raised (queued) when a web request finished with a response.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class WebRequestDoneEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.WebRequestDoneEvent";
    static int EventId() { return EventIdOf<WebRequestDoneEvent>(); }
    int Id() const override { return EventId(); }

    static WebRequestDoneEvent* Create(int serialId, const std::string& webRequestUri,
                                       const std::vector<uint8_t>& bytes, const std::any& userData) {
        auto* e = ReferencePool::Acquire<WebRequestDoneEvent>();
        e->SerialId = serialId;
        e->WebRequestUri = webRequestUri;
        e->Bytes = bytes;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SerialId = 0;
        WebRequestUri = {};
        Bytes = {};
        UserData = {};
    }

    int SerialId = 0;
    std::string WebRequestUri;
    std::vector<uint8_t> Bytes;
    std::any UserData;
};

} // namespace fw
