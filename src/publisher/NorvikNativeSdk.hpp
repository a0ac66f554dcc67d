// The publisher's native SDK as the bridge reaches it: static methods called by name, and its
// remote configuration. The SDK answers through messages on "AdObject" (NorvikAndroidAdManager).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

class NorvikNativeSdk {
public:
    virtual ~NorvikNativeSdk() = default;
    // Calls a method of the SDK with its numeric arguments (the current activity is implied).
    // False when the SDK has no such method or the call failed.
    virtual bool CallStatic(std::string_view method, std::initializer_list<float> numbers = {}) = 0;
    // Calls a method that answers a bool; false when it cannot be called.
    virtual bool CallStaticBool(std::string_view method) = 0;
    // The remote configuration's value for a key, empty when it has none.
    virtual std::string ConfigValueForKey(std::string_view key) = 0;

    // The SDK the bridge talks to; none (every call fails, nothing is ready) until one is installed.
    static NorvikNativeSdk* Current();
    static void SetCurrent(NorvikNativeSdk* sdk);
};
