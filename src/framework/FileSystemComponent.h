#pragma once
// The virtual file system. Registered because the start scene carries it; the game does not use it.
#include "framework/FrameworkComponent.h"

namespace fw {

class FileSystemComponent : public FrameworkComponent {
public:
    FileSystemComponent() = default;
};

} // namespace fw
