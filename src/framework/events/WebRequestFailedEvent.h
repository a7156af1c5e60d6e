#pragma once
// Raised (queued) when a web request failed.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class WebRequestFailedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.WebRequestFailedEvent";
    static int EventId() { return EventIdOf<WebRequestFailedEvent>(); }
    int Id() const override { return EventId(); }

    static WebRequestFailedEvent* Create(int serialId, const std::string& webRequestUri,
                                         const std::string& errorMessage, const std::any& userData) {
        auto* e = ReferencePool::Acquire<WebRequestFailedEvent>();
        e->SerialId = serialId;
        e->WebRequestUri = webRequestUri;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SerialId = 0;
        WebRequestUri = {};
        ErrorMessage = {};
        UserData = {};
    }

    int SerialId = 0;
    std::string WebRequestUri;
    std::string ErrorMessage;
    std::any UserData;
};

} // namespace fw
