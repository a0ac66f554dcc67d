// The Work 1 component types and their bound operations. Each type adds itself where it is defined, beside
// its Register():
//     [[maybe_unused]] const bool kRegistered = Work1Type(&Stage16Manager::Register);
#pragma once

// Adds a type's registration; true, for the constant that makes the call at start-up.
bool Work1Type(void (*registerType)());
// Registers every Work 1 type (the program, the content check and the tests call it after the shell's
// RegisterGameTypes).
void RegisterWork1Types();
