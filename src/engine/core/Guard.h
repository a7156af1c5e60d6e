#pragma once
// The exception boundary: an exception leaving one unit of work (a hook call, a handler, a routine
// step, a callback) is logged at error level with the unit's name, and the frame goes on.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

enum class ExceptionPolicy {
    Log,     // log and continue (runs of the game)
    Rethrow, // let the exception through (tests that want to fail fast)
};

void SetExceptionPolicy(ExceptionPolicy policy);
ExceptionPolicy GetExceptionPolicy();

// Logs "{unit}: {what}" at error level, or rethrows under ExceptionPolicy::Rethrow.
void ReportUnitException(std::string_view unit, std::exception_ptr error);

// Runs fn; returns false when it threw (and the policy is Log).
template <class F> bool RunGuarded(std::string_view unit, F&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        ReportUnitException(unit, std::current_exception());
        return false;
    }
}

// As RunGuarded, for a unit whose name costs work to build (a demangled class name): unitName() is
// called only when fn threw, so a call that goes well builds no name.
template <class N, class F> bool RunGuardedNamedOnError(N&& unitName, F&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        ReportUnitException(unitName(), std::current_exception());
        return false;
    }
}

} // namespace engine
