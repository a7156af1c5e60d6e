/*
 * Carries the details of a failed atlas load to event listeners: the asset asked for, the atlas
 * name, the error text and the caller's user data. Create takes a pooled object and fills it, and
 * EventId ties the event to its type.
 */
#pragma once
// A sprite atlas could not be loaded.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class SpriteAtlasLoadFailureEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.SpriteAtlasLoadFailureEventArgs";
    static int EventId() { return fw::EventIdOf<SpriteAtlasLoadFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static SpriteAtlasLoadFailureEventArgs* Create(const std::string& assetName, const std::string& atlasName,
                                                   const std::string& errorMessage,
                                                   const std::any& userData) {
        // A pooled object can still hold the values of its previous use, so a field added to this
        // class must also be assigned here.
        auto* e = fw::ReferencePool::Acquire<SpriteAtlasLoadFailureEventArgs>();
        e->Assetname = assetName;
        e->AtlasName = atlasName;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }
    // Resets nothing: the next Create sets every field.
    void Clear() override {}

    std::string AtlasName;
    std::string Assetname;
    std::string ErrorMessage;
    std::any UserData;
};

} // namespace game
