/*
 * Turns a runtime type into the bare class name that SingletonMono gives the scene object it
 * creates.
 */
#include "foundation/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace dogpark {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // The demangled text comes from malloc, so it is released with free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  std::string full = status == 0 && name ? name.get() : type.name();
  size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace dogpark
