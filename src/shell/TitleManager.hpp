// The Work 1 title, the game's first scene: it reports start-up success to the publisher bridge, has the
// consent check asked, and routes the player once the SDK has entered the game and consent is settled.
#pragma once
#include <string_view>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/RunState.hpp"
#include "platform/Sequence.hpp"

class TitleManager : public Component {
public:
    static constexpr std::string_view kTypeName = "TitleManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    void Start() override;

    // The attribution service's first initialisation, then the Work 1 title's route, once the title has
    // been up long enough to be seen and consent is settled; asked again, it routes once.
    void StageProgressionFix();
    // The consent canvas's continuation: the player accepted, or needs no asking (outside the consent
    // countries, or the look-up failed).
    void OnConsentSettled() { consentSettled_ = true; }
    // Whether the route has been asked for (it may still be waiting for the title to have been seen).
    bool routing() const { return routing_; }
    // The continuation after the user agreement was accepted.
    void OnAgreeHander();

    // The title that is showing, kept by the run; the bridge's listeners act only while it is.
    struct RunValues {
        Handle<TitleManager> showing;
    };
    static Handle<TitleManager>& Showing() { return RunState::Current().Part<RunValues>().showing; }

private:
    Sequence RouteOnceSeen();

    double shownAt_ = 0;
    bool routing_ = false;
    bool consentSettled_ = false;
};
