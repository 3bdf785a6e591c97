#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ulvo::platform {

/// Keeps a shared library loaded. Whatever its code created must be destroyed before this object is.
class SharedLibrary {
public:
    /// Loads the file at `path`, which is never looked up in the search path, and binds all its symbols at once.
    /// Throws `std::runtime_error` with the loader's message.
    explicit SharedLibrary(std::string_view path);

    /// The exported function of that name, or null: `library.find<int(const char*)>("name")`.
    template <typename Function>
    Function* find(const std::string& name) const {
        return reinterpret_cast<Function*>(findSymbol(name));
    }

private:
    void* findSymbol(const std::string& name) const;

    std::unique_ptr<void, int (*)(void*)> handle_;
};

}  // namespace ulvo::platform
