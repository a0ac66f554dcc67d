// The Work 1 component types, each added by its own source beside its definition.
#include "work1/Work1Setup.hpp"

#include <vector>

namespace {
std::vector<void (*)()>& Registrations() {
    static std::vector<void (*)()> registrations;  // filled while the program's statics are made
    return registrations;
}
}  // namespace

bool Work1Type(void (*registerType)()) {
    Registrations().push_back(registerType);
    return true;
}

void RegisterWork1Types() {
    for (void (*registerType)() : Registrations()) registerType();
}
