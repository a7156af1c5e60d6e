#pragma once
// A chapter was picked on the chapter map or the chapter list.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class UISelectChapterEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UISelectChapterEventArgs";
    static int EventId() { return fw::EventIdOf<UISelectChapterEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UISelectChapterEventArgs* Create(int chapterId) {
        auto* e = fw::ReferencePool::Acquire<UISelectChapterEventArgs>();
        e->ChapterId = chapterId;
        return e;
    }

    int ChapterId{0};
};

} // namespace game
