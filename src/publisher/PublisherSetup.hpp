// What the publisher layer adds to a run: its component types, and the native SDK's simulation
// started before the first scene.
#pragma once

struct AppOptions;

void RegisterPublisherTypes();
// Starts the simulated ad network for the run's options (fill mode, window or not). A run that starts
// past the title gets the SDK's enter-game call on its first frame; at the title, after InitSuccess.
void StartPublisherPlatform(const AppOptions& options, bool startsPastTitle);
