// Whether a window manager looks after the game window (one that answers full-screen requests). Kept apart
// because the X11 headers define names (None, Status, Bool) that collide with ours.
#pragma once

struct SDL_Window;

// True where the platform always has one, or when unsure; false on an X display that runs none.
bool HasWindowManager(SDL_Window* window);
