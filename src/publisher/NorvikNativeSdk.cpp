// The installed native SDK.
#include "publisher/NorvikNativeSdk.hpp"

namespace {
NorvikNativeSdk* currentSdk = nullptr;
}

NorvikNativeSdk* NorvikNativeSdk::Current() { return currentSdk; }

void NorvikNativeSdk::SetCurrent(NorvikNativeSdk* sdk) { currentSdk = sdk; }
