// A new run of the game for tests: a fresh run whose resources are filed in the game's layout, as the
// game's own run is.
#pragma once
#include "platform/RunState.hpp"
#include "shell/GameResources.hpp"

struct GameRunState : RunState {
    GameRunState() { UseGameResourceLayout(); }
};
