#pragma once
// Guarantee counters of one recruitment pool ("Recruit" module).
namespace game {

class DBRecruitProgress {
public:
    int recruitCardGroup = 0;
    // Draws counted towards the small and the big guarantee.
    int MiniMum = 0;
    int MaxMum = 0;

    template <class V> void Visit(V& v) {
        v("recruitCardGroup", recruitCardGroup);
        v("MiniMum", MiniMum);
        v("MaxMum", MaxMum);
    }
};

} // namespace game
