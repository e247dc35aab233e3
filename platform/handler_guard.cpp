#include "platform/handler_guard.h"

#include <QString>
#include <exception>

#include "platform/message_box.h"

namespace plimsa {

namespace {

// Showing the error must not throw either: an exception has nowhere to go from here.
void report(const char* message) noexcept {
    try {
        showDefaultError(QString::fromUtf8(message));
    } catch (...) {  // NOLINT(bugprone-empty-catch): nothing is left to tell the user with
    }
}

}  // namespace

bool runGuarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {  // plimsa::Exception and the standard library's
        report(error.what());
    } catch (...) {
        report("Unknown exception");
    }
    return false;
}

}  // namespace plimsa
