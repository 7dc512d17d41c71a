/*
 * Gives a type's readable name without its enclosing scopes, or the raw name if demangling fails.
 */
#include "engine/base/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ClassName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searches back from the first `<`, so scopes in template arguments stay: `a::Box<b::Part>`
  // gives `Box<b::Part>`.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace engine
