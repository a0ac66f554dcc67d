// What the game adds to a run: its component types and the managers created before the first scene.
#pragma once

struct GameHooks;

// Registers every component type of the engine and the game (idempotent).
void RegisterGameTypes();
// The hooks main hands to the run.
GameHooks MakeGameHooks();
