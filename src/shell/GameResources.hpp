// The game's resource layout: the folders of assets/ behind its resource-path prefixes.
#pragma once

// Installs the layout on the engine's resources (idempotent).
void UseGameResourceLayout();
