// The native advertisement follows its panel.
#include "publisher/NativeADController.hpp"

#include "platform/GameObject.hpp"
#include "publisher/VashelSDKManager.hpp"

void NativeADController::OnEnable() {
    // Without a progress source the stage does not count as the first, so the advertisement shows.
    const bool firstStageClear = gameObject().name() == kFirstClearPanel && Work2Progress() && Work2Progress()() == 1;
    if (!firstStageClear) VashelSDKManager::Instance().ShowNative();
}

// Runs even when OnEnable showed nothing.
void NativeADController::OnDisable() { VashelSDKManager::Instance().RemoveNative(); }
