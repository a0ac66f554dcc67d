// A shared library opened at run time, when first needed, and never closed (what it gave out stays in use):
// its functions are taken by name, and the first thing missing (the library, or one of its functions)
// becomes the reason it cannot serve. Desktop builds only; the browser build links its libraries in.
#pragma once
#include <dlfcn.h>

#include <string>

class LoadedLibrary {
public:
    // `file` as the loader looks it up ("libcurl.so.4"); `what` names it in messages ("libcurl"); `package`
    // is the Debian package that brings it.
    LoadedLibrary(const char* file, const std::string& what, const char* package) : what_(what) {
        handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (handle_) return;
        const char* why = dlerror();
        error_ = "cannot load " + what + " (the Debian package " + package + "): " + (why ? why : "not found");
    }

    // Sets `function` to the library's function `name`, or to null.
    template <class F>
    void Take(F& function, const char* name) {
        function = handle_ ? reinterpret_cast<F>(dlsym(handle_, name)) : nullptr;
        if (!function && error_.empty()) error_ = what_ + " lacks " + name;
    }

    // Why the library cannot serve; empty while it can.
    const std::string& error() const { return error_; }

private:
    void* handle_ = nullptr;
    std::string what_;
    std::string error_;
};
