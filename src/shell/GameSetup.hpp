// What the game adds to a run: its component types and the managers created before the first scene.
#pragma once
#include "shell/GameOptions.hpp"

struct GameHooks;

// Registers every component type of the engine and the game, and the game's resource layout (idempotent).
void RegisterGameTypes();
// The hooks main hands to the run, for the game's options.
GameHooks MakeGameHooks(GameOptions game = {});
