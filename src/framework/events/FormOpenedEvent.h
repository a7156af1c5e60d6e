#pragma once
// Raised (queued) when a form was opened.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class UIForm;
class UIFormLogic;

class FormOpenedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.FormOpenedEvent";
    static int EventId() { return EventIdOf<FormOpenedEvent>(); }
    int Id() const override { return EventId(); }

    static FormOpenedEvent* Create(int serialId, const std::string& uIFormAssetName, UIForm* form,
                                   UIFormLogic* logic, float duration, const std::any& userData) {
        auto* e = ReferencePool::Acquire<FormOpenedEvent>();
        e->SerialId = serialId;
        e->UIFormAssetName = uIFormAssetName;
        e->Form = form;
        e->Logic = logic;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SerialId = 0;
        UIFormAssetName = {};
        Form = nullptr;
        Logic = nullptr;
        Duration = 0.f;
        UserData = {};
    }

    int SerialId = 0;
    std::string UIFormAssetName;
    UIForm* Form = nullptr;
    UIFormLogic* Logic = nullptr;
    float Duration = 0.f;
    std::any UserData;
};

} // namespace fw
