#pragma once
// The battle's short text tips. Each operation looks up its text and fires one BattleTipEventArgs with
// the text and the seconds it stays; the info-tip form shows them one after another. A key the loaded
// localization lacks reads as its placeholder, "<NoKey>" followed by the key; before any localization
// is loaded the key itself is shown.
#include <string>

#include "game/base/SingletonBase.h"

namespace game {

// One declaration per tip: operation, localization key, seconds.
#define GAME_TIPMANGER_TIPS(X)                                                                               \
    X(ShowComposite, "text_Tips_1001", 5.f)                                                                  \
    X(EnterSpider, "text_Tips_2001", 5.f)                                                                    \
    X(StartGuard, "text_Tips_2002", 5.f)                                                                     \
    X(StartCollection, "text_Tips_2003", 5.f)                                                                \
    X(GuardSuccess, "text_Tips_2004", 5.f)                                                                   \
    X(CollectSuccess, "text_Tips_2005", 5.f)                                                                 \
    X(StoryGuardCarFail, "text_Tips_2006", 5.f)                                                              \
    X(StoryCollectFail, "text_Tips_2007", 5.f)                                                               \
    X(EnterMiniGun, "text_Tips_2008", 5.f)                                                                   \
    X(Boss_EleSawMan_CanageStage, "text_Tips_3001", 5.f)                                                     \
    X(Boss_Bride_Mirror, "text_Tips_3002", 5.f)                                                              \
    X(RoadOfTrialFinishTip, "text_Levelpopup_Finished", 2.5f)

class TipManger : public SingletonBase<TipManger> {
public:
#define GAME_TIPMANGER_DECLARE(Name, Text, Seconds)                                                          \
    void Name() {                                                                                            \
        ShowLocalized(Text, Seconds);                                                                        \
    }
    GAME_TIPMANGER_TIPS(GAME_TIPMANGER_DECLARE)
#undef GAME_TIPMANGER_DECLARE

    static constexpr const char* RoadOfTrialLayerKey = "text_trial_currentbattle";
    // "text_trial_currentbattle" formatted with the layer number, for 2.5 s.
    void RoadOfTrialShowLayerTip(int layer);
    void ShowTip(const std::string& text, float seconds, float offsetHeight = 0.f);

    // The key of the fixed tip whose loaded text this is, or the text itself when no fixed tip reads so
    // (a layer tip, a message of the energy form): how a record of the tips shown names them.
    static std::string KeyOfText(const std::string& text);

private:
    void ShowLocalized(const char* key, float seconds);
};

} // namespace game
