// A scene, resource or build-list file that the engine refuses, with one line saying which
// file, which object or field, and what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace eng {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
