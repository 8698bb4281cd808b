#pragma once

#include <string>

// Thrown inside the reader with the line at fault; the reader adds the description's name.
struct TReadFailure {
    int Line;
    std::string Message;
};
