// What a frame of the engine's object tree shows, as one number: two equal numbers draw the same picture.
// A window redraws only when the number changes, so a frame whose updates moved, showed, hid, recoloured
// or retexted nothing costs no drawing, whichever component ran.
#pragma once
#include <cstdint>

class Engine;

// Reads exactly what the Renderer draws from: the active, uncovered objects in drawing order with their
// transforms, and each enabled image's and text's picture, colour, rectangle and text settings.
uint64_t DrawnStateOf(const Engine& engine);
