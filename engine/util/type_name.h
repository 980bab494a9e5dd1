// Readable C++ type names for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace eng {

std::string demangle(const std::type_info& type);

}  // namespace eng
