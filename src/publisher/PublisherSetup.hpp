// What the publisher layer adds to a run: its component types, and the native SDK's simulation
// started before the first scene.
#pragma once
#include <string_view>

void RegisterPublisherTypes();
// Starts the simulated ad network with the fill mode `ads` ("fill", "nofill" or "flaky"); headless, its
// videos close by themselves. A run that starts past the title gets the SDK's enter-game call at once,
// before its first scene; at the title, the frame after InitSuccess.
void StartPublisherPlatform(std::string_view ads, bool headless, bool startsPastTitle);
