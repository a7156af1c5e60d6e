#pragma once
// A sprite atlas is loaded and kept under its name.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class SpriteAtlasLoadSuccessEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.SpriteAtlasLoadSuccessEventArgs";
    static int EventId() { return fw::EventIdOf<SpriteAtlasLoadSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static SpriteAtlasLoadSuccessEventArgs* Create(const std::string& assetName, const std::string& atlasName,
                                                   float duration, const std::any& userData) {
        auto* e = fw::ReferencePool::Acquire<SpriteAtlasLoadSuccessEventArgs>();
        e->AssetName = assetName;
        e->AtlasName = atlasName;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    // Resets nothing: the next Create sets every field.
    void Clear() override {}

    std::string AtlasName;
    std::string AssetName;
    // Seconds the load took.
    float Duration = 0.f;
    std::any UserData;
};

} // namespace game
