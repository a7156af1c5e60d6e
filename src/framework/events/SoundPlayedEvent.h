#pragma once
// Raised (queued) when a sound started playing.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class SoundPlayedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.SoundPlayedEvent";
    static int EventId() { return EventIdOf<SoundPlayedEvent>(); }
    int Id() const override { return EventId(); }

    static SoundPlayedEvent* Create(int serialId, const std::string& soundAssetName,
                                    const std::string& soundGroupName, float duration,
                                    const std::any& userData) {
        auto* e = ReferencePool::Acquire<SoundPlayedEvent>();
        e->SerialId = serialId;
        e->SoundAssetName = soundAssetName;
        e->SoundGroupName = soundGroupName;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SerialId = 0;
        SoundAssetName = {};
        SoundGroupName = {};
        Duration = 0.f;
        UserData = {};
    }

    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    float Duration = 0.f;
    std::any UserData;
};

} // namespace fw
