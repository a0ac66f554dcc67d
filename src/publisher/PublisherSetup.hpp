// What the publisher layer adds to a run: its component types, and the native SDK's simulation
// started before the first scene.
#pragma once

struct AppOptions;

void RegisterPublisherTypes();
// Starts the simulated ad network for the run's options (fill mode, window or not, whether the run
// starts past the title).
void StartPublisherPlatform(const AppOptions& options);
