#pragma once
// What draws a frame. Headless runs have none; a window build reads the world and the UI stage.
namespace engine {

class Engine;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Called in the render phase of every frame.
    virtual void RenderFrame(Engine& engine) = 0;
};

} // namespace engine
