#pragma once

#include <string>

/// The game's analytics front end.
class Metrics {
public:
    /// Reports a broken set-up, if the user allows statistics to be sent. Never throws.
    static void GenericException(const std::string& exception);
};
