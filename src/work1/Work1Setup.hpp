// Registers the Work 1 component types and their bound operations.
#pragma once

void RegisterWork1Types();
