/*
 * Turns type information into the short names that cells are registered under, and ends the
 * program when a dequeue fails.
 */
#include "keelbase/ui/base/EXReusableView.hpp"
#include "platform/core/Log.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace Keelbase {

std::string reusableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc; name already holds a copy, and free accepts
    // null.
    std::free(demangled);
    // Drop the namespaces and enclosing classes before the type's own name
    // (the last "::" outside template arguments).
    int depth = 0;
    // For "Keelbase::Box<a::B>" the first "::" sets start to 10, the one inside the brackets is
    // skipped at depth 1, and "Box<a::B>" remains.
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

void reusableDequeueFailed(const std::string& identifier) {
    platform::log(platform::LogLevel::Error, "Unable to dequeue cell with identifier: " + identifier);
    std::abort();
}

}  // namespace Keelbase
