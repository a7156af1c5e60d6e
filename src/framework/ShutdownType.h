#pragma once

namespace fw {

enum class ShutdownType {
    None = 0,    // shut the framework's modules down
    Restart = 1, // shut down, unload the scenes and start the game again from the start scene
    Quit = 2,    // shut down and end the application
};

} // namespace fw
