/*
 * Holds the process-wide exception policy, atomic so that threads may read and set it
 * concurrently, and turns a caught exception into a log line or lets it through.
 */
#include "engine/core/Guard.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace engine {
namespace {
std::atomic<ExceptionPolicy> g_Policy{ExceptionPolicy::Log};
}

void SetExceptionPolicy(ExceptionPolicy policy) {
    g_Policy = policy;
}
ExceptionPolicy GetExceptionPolicy() {
    return g_Policy;
}

void ReportUnitException(std::string_view unit, std::exception_ptr error) {
    if (g_Policy == ExceptionPolicy::Rethrow) std::rethrow_exception(error);
    std::string what;
    // An exception_ptr cannot be inspected directly; throwing it again is how its message is
    // reached.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    std::string line(unit);
    line += ": ";
    line += what;
    Logger::Write(LogLevel::Error, line);
}

} // namespace engine
