/*
 * Loads a shared library by its full path and looks up symbols in it; the unique_ptr calls
 * dlclose() when the object goes.
 */
#include "platform/SharedLibrary.h"

#include <stdexcept>

#include <dlfcn.h>

#include "platform/Paths.h"

namespace ulvo::platform {
namespace {

void* load(std::string_view path) {
    // dlopen() goes through the search path for a name without a slash; a full path has one.
    const auto file = fullPath(path);
    if (!file.ok()) throw std::runtime_error("Ungueltiger Pfad der Bibliothek: " + std::string(path));
    void* handle = ::dlopen(file.value.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(::dlerror());
    return handle;
}

}  // namespace

SharedLibrary::SharedLibrary(std::string_view path) : handle_(load(path), ::dlclose) {}

void* SharedLibrary::findSymbol(const std::string& name) const {
    return ::dlsym(handle_.get(), name.c_str());
}

}  // namespace ulvo::platform
