#pragma once

// Helpers the engine's tables share.

#include <string>

#include "calc/errors.h"

namespace plimsa::test_support {

// Runs `read` and returns the message of the EConvertError it raised, or a note that it raised
// none.
template <typename Read>
std::string convertErrorOf(Read read) {
    try {
        read();
    } catch (const EConvertError& e) {
        return e.what();
    }
    return "<no EConvertError>";
}

}  // namespace plimsa::test_support
