// The back key (Escape, a phone's back key): it presses the screen's back or close button. A screen marks
// that button with this component (scene files, or code for buttons made at run time); where several are
// active the frontmost wins, so a window's close button beats the screen's menu button behind it. A back
// button that a tap could not reach now (a window without one covers it) is not pressed, and a screen
// without one ignores the key.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class BackButton : public Component {
public:
    static constexpr std::string_view kTypeName = "BackButton";
    std::string_view TypeName() const override { return kTypeName; }

    // Taps the frontmost active back button at its centre, as the player would; false when there is none
    // to press (or a press is in progress). Traced as an input "back".
    static bool PressFrontmost(Engine& engine);
};
