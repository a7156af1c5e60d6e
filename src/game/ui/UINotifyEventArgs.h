#pragma once
// A UI-wide notification: its kind and parameters (empty when the kind carries none). Handlers read
// NotifyType first and ignore every other kind.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "game/ui/UINotifyType.h"
#include <any>
#include <vector>

namespace game {

class UINotifyEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UINotifyEventArgs";
    static int EventId() { return fw::EventIdOf<UINotifyEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UINotifyEventArgs* Create(UINotifyType notifyType, const std::vector<std::any>& paramList) {
        auto* e = fw::ReferencePool::Acquire<UINotifyEventArgs>();
        e->NotifyType = notifyType;
        e->ParamList = paramList;
        return e;
    }

    UINotifyType NotifyType{UINotifyType::None};
    std::vector<std::any> ParamList;
};

} // namespace game
