// The placeholder of a native advertisement: a rectangle on a panel whose place on the screen is
// measured once per run, in screen pixels, and handed to the native SDK that draws the advertisement.
#pragma once
#include <string_view>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/RunState.hpp"

class NativeAd : public Component {
public:
    static constexpr std::string_view kTypeName = "NativeAd";
    std::string_view TypeName() const override { return kTypeName; }

    // Kept by the run: the placeholder woken last and the one measurement of the run.
    struct RunValues {
        Handle<NativeAd> s_instance;
        bool firstFlg = true;
        float m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    };
    static RunValues& Run() { return RunState::Current().Part<RunValues>(); }

    // A landscape card: at most as tall as wide and at most 1.2 times as wide as tall, kept centred.
    bool horizontal = false;

    void Awake() override;
    void Fields(FieldVisitor& f) override { f.Field("horizontal", horizontal); }

    // Shows the native advertisement over the placeholder when one is ready.
    void ShowNativeAd();
    // The measured frame: left edge, top edge from the top of the screen, width and height in pixels.
    // Before any placeholder woke they log "s_instance == null " and answer 0.
    static float GetX();
    static float GetY();
    static float GetWidth();
    static float GetHeight();

private:
    static bool FirstGetWAndH();
    void Measure();
};
