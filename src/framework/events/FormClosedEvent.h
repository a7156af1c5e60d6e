#pragma once
// Raised (queued) when a form was closed.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class FormClosedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.FormClosedEvent";
    static int EventId() { return EventIdOf<FormClosedEvent>(); }
    int Id() const override { return EventId(); }

    static FormClosedEvent* Create(int serialId, const std::string& uIFormAssetName,
                                   const std::string& uIGroupName, const std::any& userData) {
        auto* e = ReferencePool::Acquire<FormClosedEvent>();
        e->SerialId = serialId;
        e->UIFormAssetName = uIFormAssetName;
        e->UIGroupName = uIGroupName;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SerialId = 0;
        UIFormAssetName = {};
        UIGroupName = {};
        UserData = {};
    }

    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    std::any UserData;
};

} // namespace fw
