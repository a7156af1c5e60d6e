#pragma once
// Stage ids of the first chapter that code refers to directly.
namespace game::Const {

struct StageId {
    // Stages 1 to 5 and 10 of the first chapter on the simple difficulty. Stage 1011 is the very first
    // battle: the loading page shows no progress group for it.
    static constexpr int CHAPTER_SIMPLE_1_1 = 1011;
    static constexpr int CHAPTER_SIMPLE_1_2 = 1021;
    static constexpr int CHAPTER_SIMPLE_1_3 = 1031;
    static constexpr int CHAPTER_SIMPLE_1_4 = 1041;
    static constexpr int CHAPTER_SIMPLE_1_5 = 1051;
    static constexpr int CHAPTER_SIMPLE_1_10 = 1101;
};

} // namespace game::Const
