#pragma once
// A stage path a chapter map carries beside its own line and points, drawn by the scene art: told the
// stage the player stands at whenever the map shows its points (one past the last when the whole
// chapter is passed).
namespace game {

class IStagePath {
public:
    virtual ~IStagePath() = default;
    virtual void ShowStage(int stage) = 0;
};

} // namespace game
