// Whether a window manager looks after the game window (one that answers full-screen requests). Kept apart
// because the X11 headers define names (None, Status, Bool) that collide with ours.
#pragma once

struct SDL_Window;

// True where the platform always has one, or when unsure; false on an X display that runs none.
bool HasWindowManager(SDL_Window* window);

// From here on an X error about the window (another program destroyed it) or a broken connection to the
// display marks it gone instead of ending the program, so the run can end as a normal quit; other X errors
// still end it as before.
void WatchForWindowGone(SDL_Window* window);
// Whether the watched window has been destroyed from outside, or its display connection broke.
bool WindowGone();
// Whether the connection to the display broke: nothing may ask the display anything any more, not even to
// destroy the window (the server already let everything of the game's go).
bool DisplayLost();
// After the gone window's own destruction: takes the errors that destruction earns while they are still
// answered here, before SDL puts its own error handling back.
void SettleWindowGone();
