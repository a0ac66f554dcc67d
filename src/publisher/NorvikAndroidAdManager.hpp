// The Android wrapper of the publisher's native SDK: calls by name into the SDK, and the "AdObject"
// that receives the SDK's event messages and runs the matching NorvikUniversalFunc slots.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"

class NorvikAndroidAdManager : public Component {
public:
    static constexpr std::string_view kTypeName = "NorvikAndroidAdManager";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kObjectName = "AdObject";

    // The wrapper on the surviving object "AdObject", made on first use.
    static NorvikAndroidAdManager& Instance();
    // The wrapper if "AdObject" exists, else null (a message then has no receiver).
    static NorvikAndroidAdManager* Find();

    void Loadinterstitial();
    bool IsReadyinterstitial();
    void Showinterstitial();
    void LoadVideo();
    bool IsReadyVideo();
    void ShowVideo();
    // The SDK places the native advertisement itself; it takes only the size.
    void ShowNative(float x, float y, float width, float height);
    // Takes the native advertisement away again (the SDK would otherwise keep it over the next screens).
    void RemoveNative();

    // An event message from the native SDK: the event's method name and its one string argument.
    void SendMessage(std::string_view method, const std::string& argument);
};
