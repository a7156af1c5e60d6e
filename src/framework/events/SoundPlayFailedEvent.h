#pragma once
// Raised (queued) when a sound could not be played.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class SoundPlayFailedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.SoundPlayFailedEvent";
    static int EventId() { return EventIdOf<SoundPlayFailedEvent>(); }
    int Id() const override { return EventId(); }

    static SoundPlayFailedEvent* Create(int serialId, const std::string& soundAssetName,
                                        const std::string& soundGroupName, const std::string& errorMessage,
                                        const std::any& userData) {
        auto* e = ReferencePool::Acquire<SoundPlayFailedEvent>();
        e->SerialId = serialId;
        e->SoundAssetName = soundAssetName;
        e->SoundGroupName = soundGroupName;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SerialId = 0;
        SoundAssetName = {};
        SoundGroupName = {};
        ErrorMessage = {};
        UserData = {};
    }

    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    std::string ErrorMessage;
    std::any UserData;
};

} // namespace fw
