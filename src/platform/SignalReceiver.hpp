// What a scene does when a timeline fires a signal: the signal's name and the bound calls to run.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/Fields.hpp"

class SignalReceiver : public Component {
public:
    static constexpr std::string_view kTypeName = "SignalReceiver";
    std::string_view TypeName() const override { return kTypeName; }

    std::string signal;
    CallList reaction;

    void Fields(FieldVisitor& f) override {
        f.Field("signal", signal);
        f.Field("reaction", reaction);
    }
};
