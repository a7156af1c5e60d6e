#pragma once
// Raised (queued) when a form could not be opened.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class FormOpenFailedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.FormOpenFailedEvent";
    static int EventId() { return EventIdOf<FormOpenFailedEvent>(); }
    int Id() const override { return EventId(); }

    static FormOpenFailedEvent* Create(int serialId, const std::string& uIFormAssetName,
                                       const std::string& uIGroupName, bool pauseCoveredUIForm,
                                       const std::string& errorMessage, const std::any& userData) {
        auto* e = ReferencePool::Acquire<FormOpenFailedEvent>();
        e->SerialId = serialId;
        e->UIFormAssetName = uIFormAssetName;
        e->UIGroupName = uIGroupName;
        e->PauseCoveredUIForm = pauseCoveredUIForm;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SerialId = 0;
        UIFormAssetName = {};
        UIGroupName = {};
        PauseCoveredUIForm = false;
        ErrorMessage = {};
        UserData = {};
    }

    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    bool PauseCoveredUIForm = false;
    std::string ErrorMessage;
    std::any UserData;
};

} // namespace fw
