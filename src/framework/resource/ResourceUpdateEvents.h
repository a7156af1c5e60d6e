#pragma once
// One event per file of a resource update: the file was downloaded, checked and put in place, or one try
// at it failed.
#include <cstdint>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class ResourceUpdateSuccessEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.ResourceUpdateSuccessEvent";
    static int EventId() { return EventIdOf<ResourceUpdateSuccessEvent>(); }
    int Id() const override { return EventId(); }

    static ResourceUpdateSuccessEvent* Create(const std::string& name, const std::string& downloadPath,
                                              const std::string& downloadUri, int64_t length,
                                              int64_t compressedLength) {
        auto* e = ReferencePool::Acquire<ResourceUpdateSuccessEvent>();
        e->Name = name;
        e->DownloadPath = downloadPath;
        e->DownloadUri = downloadUri;
        e->Length = length;
        e->CompressedLength = compressedLength;
        return e;
    }
    void Clear() override {
        Name.clear();
        DownloadPath.clear();
        DownloadUri.clear();
        Length = CompressedLength = 0;
    }

    std::string Name;
    std::string DownloadPath;
    std::string DownloadUri;
    int64_t Length = 0;
    int64_t CompressedLength = 0;
};

class ResourceUpdateFailureEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.ResourceUpdateFailureEvent";
    static int EventId() { return EventIdOf<ResourceUpdateFailureEvent>(); }
    int Id() const override { return EventId(); }

    static ResourceUpdateFailureEvent* Create(const std::string& name, const std::string& downloadUri,
                                              int retryCount, int totalRetryCount,
                                              const std::string& errorMessage) {
        auto* e = ReferencePool::Acquire<ResourceUpdateFailureEvent>();
        e->Name = name;
        e->DownloadUri = downloadUri;
        e->RetryCount = retryCount;
        e->TotalRetryCount = totalRetryCount;
        e->ErrorMessage = errorMessage;
        return e;
    }
    void Clear() override {
        Name.clear();
        DownloadUri.clear();
        RetryCount = TotalRetryCount = 0;
        ErrorMessage.clear();
    }

    std::string Name;
    std::string DownloadUri;
    // Tries that failed so far for this file, and the retries a file gets in all.
    int RetryCount = 0;
    int TotalRetryCount = 0;
    std::string ErrorMessage;
};

} // namespace fw
