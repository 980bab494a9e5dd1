// A reason the window front end cannot run (no display, no OpenGL 3.3, an unwritable
// screenshot); the message is one line for the player, without the program's name.
#pragma once

#include <stdexcept>

namespace app {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
