// The game's resource layout: the folders of assets/ behind its resource-path prefixes.
#pragma once
#include <vector>

#include "platform/Resources.hpp"

std::vector<ResourceAlias> GameResourceLayout();
// Files the current run's resource paths in the game's layout (tools and tests; the game's own run gets
// it through its hooks).
void UseGameResourceLayout();
