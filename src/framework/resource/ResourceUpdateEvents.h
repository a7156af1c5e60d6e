#pragma once
// One event per file of a resource update: the file was downloaded, checked and put in place, or one try
// at it failed.
#include <cstdint>
#include <string>

#include "framework/GameEventDecl.h"

#define FW_RESOURCEUPDATESUCCESSEVENT_FIELDS(X)                                                              \
    X(Reset, const std::string&, Name)                                                                       \
    X(Reset, const std::string&, DownloadPath)                                                               \
    X(Reset, const std::string&, DownloadUri)                                                                \
    X(Reset, int64_t, Length)                                                                                \
    X(Reset, int64_t, CompressedLength)
// RetryCount: tries that failed so far for this file, and the retries a file gets in all.
#define FW_RESOURCEUPDATEFAILUREEVENT_FIELDS(X)                                                              \
    X(Reset, const std::string&, Name)                                                                       \
    X(Reset, const std::string&, DownloadUri)                                                                \
    X(Reset, int, RetryCount)                                                                                \
    X(Reset, int, TotalRetryCount)                                                                           \
    X(Reset, const std::string&, ErrorMessage)

namespace fw {

class ResourceUpdateSuccessEvent final : public GameEventArgs {
    FW_GAME_EVENT(ResourceUpdateSuccessEvent, "fw.ResourceUpdateSuccessEvent",
                  FW_RESOURCEUPDATESUCCESSEVENT_FIELDS)
};

class ResourceUpdateFailureEvent final : public GameEventArgs {
    FW_GAME_EVENT(ResourceUpdateFailureEvent, "fw.ResourceUpdateFailureEvent",
                  FW_RESOURCEUPDATEFAILUREEVENT_FIELDS)
};

} // namespace fw
