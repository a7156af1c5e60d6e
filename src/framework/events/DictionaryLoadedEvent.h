#pragma once
// Raised (queued) when a localization dictionary was loaded.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class DictionaryLoadedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.DictionaryLoadedEvent";
    static int EventId() { return EventIdOf<DictionaryLoadedEvent>(); }
    int Id() const override { return EventId(); }

    static DictionaryLoadedEvent* Create(const std::string& dictionaryAssetName, float duration,
                                         const std::any& userData) {
        auto* e = ReferencePool::Acquire<DictionaryLoadedEvent>();
        e->DictionaryAssetName = dictionaryAssetName;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        DictionaryAssetName = {};
        Duration = 0.f;
        UserData = {};
    }

    std::string DictionaryAssetName;
    float Duration = 0.f;
    std::any UserData;
};

} // namespace fw
