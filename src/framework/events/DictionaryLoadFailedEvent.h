#pragma once
// Raised (queued) when a localization dictionary failed to load.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class DictionaryLoadFailedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.DictionaryLoadFailedEvent";
    static int EventId() { return EventIdOf<DictionaryLoadFailedEvent>(); }
    int Id() const override { return EventId(); }

    static DictionaryLoadFailedEvent* Create(const std::string& dictionaryAssetName,
                                             const std::string& errorMessage, const std::any& userData) {
        auto* e = ReferencePool::Acquire<DictionaryLoadFailedEvent>();
        e->DictionaryAssetName = dictionaryAssetName;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        DictionaryAssetName = {};
        ErrorMessage = {};
        UserData = {};
    }

    std::string DictionaryAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

} // namespace fw
