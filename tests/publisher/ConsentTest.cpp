// Data-protection consent against a local geolocation service, the privacy button and the consent
// canvas template; the user agreement's flows.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "LoopbackServer.hpp"
#include "PublisherFixture.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Resources.hpp"
#include "publisher/GDPR.hpp"
#include "publisher/GDPRCanvasCreator.hpp"
#include "publisher/GDPR_PrivacyButton.hpp"
#include "publisher/PolicyPage.hpp"
#include "publisher/PublisherSettings.hpp"
#include "publisher/UserAgreementPanel.hpp"
#include "shell/LanguageGraphic.hpp"

namespace {

// Counts the continuations the consent component fires.
class ConsentProbe : public Component {
public:
    // Call() spells this same text by hand as the prefix of the operation it looks up, so the name
    // and that prefix have to change together.
    static constexpr std::string_view kTypeName = "ConsentProbe";
    std::string_view TypeName() const override { return kTypeName; }
    // Settle() also reads this counter to learn that the check has let the player through.
    int continued = 0;
    int refused = 0;
    void Continue() { ++continued; }
    void Refused() { ++refused; }
};

// Drives a consent canvas from request to outcome. MakeConsent() builds the canvas against one
// path of the local server, Settle() runs frames until the panel shows or the continuation fires,
// and Stored() reads what was left in the settings. MakeConsent() has to come before Settle(),
// which reads the panel pointer.
class ConsentTest : public PublisherFixture {
protected:
    ConsentTest() {
        RegisterPlatformTypes();
        MirvoEditor::LanguageText::Register();
        // Binding the two methods by name is what lets Call() find them; the accept and refuse
        // events hold such named calls rather than C++ callbacks.
        ComponentTypes::Register<ConsentProbe>().Bind("Continue", &ConsentProbe::Continue).Bind("Refused", &ConsentProbe::Refused);
        probe = engine.CreateObject("Probe")->AddComponent<ConsentProbe>();
        server.Answer("/DE", R"({"status":"success","countryCode":"DE"})");
        // This answer and those for /de and /COUNTRYCODE carry no status member. /COUNTRYCODE
        // still brings up the panel, so the country alone decides.
        server.Answer("/JP", R"({"countryCode":"JP"})");
        server.Answer("/de", R"({"countryCode":"de"})");
        server.Answer("/COUNTRYCODE", R"({"COUNTRYCODE":"FR"})");
        server.Answer("/html", "<html>blocked</html>");
        server.Answer("/nocountry", R"({"status":"fail"})");
        server.Answer("/number", R"({"countryCode":49})");
        // The body is well-formed JSON naming DE, a country that otherwise brings up the panel.
        // Size is therefore the one reason left for the check to let the player through: the
        // padding alone is 20000 characters.
        server.Answer("/big", R"({"countryCode":"DE","pad":")" + std::string(20000, 'x') + "\"}");
        server.Answer("/error", "{}", 503);
    }

    // The consent canvas as a scene holds it.
    GDPR& MakeConsent(const std::string& url, bool useForAll = false) {
        GameObject* canvas = engine.CreateObject("Canvas");
        panel = engine.CreateObject("Panel", canvas);
        refuseButton = engine.CreateObject("RefuseButton", panel);
        // Both objects start inactive, so finding one active later proves that the consent code
        // switched it on.
        panel->SetActive(false);
        refuseButton->SetActive(false);
        GDPR* gdpr = canvas->AddComponent<GDPR>();
        gdpr->CheckIpUrl = url;
        gdpr->useForAll = useForAll;
        // Keeps a request without an answer short. Settle() allows 20000 passes of at least 1 ms
        // each, about 20 s, so the 300 ms limit runs out long before the waiting does.
        gdpr->requestOptions.totalTimeoutMs = 300;
        gdpr->GDPR_Panel = panel;
        gdpr->GDPR_RefuseButton = refuseButton;
        // The refuse event stays empty here; a test that wants a refusal to run an action has to
        // fill it itself.
        gdpr->acceptEvent = {Call("Continue")};
        return *gdpr;
    }
    // Builds the kind of call a scene stores: the probe as target, the operation found by its full
    // name, no arguments. Call("Continue") looks up "ConsentProbe.Continue".
    BoundCall Call(const std::string& operation) {
        const std::string name = "ConsentProbe." + operation;
        return BoundCall{probe, ComponentTypes::FindOperation(name), {}, name};
    }
    // Frames until the check has an outcome; the request itself runs on its own thread.
    void Settle() {
        // Either outcome ends the loop: the continuation ran or the panel came up. The sleep gives
        // the request's thread real time between frames. If neither happens the loop just runs out
        // without failing, and the caller's own expectations have to catch it.
        for (int i = 0; i < 20000 && probe->continued == 0 && !panel->activeSelf(); ++i) {
            engine.Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Gives -1 for a missing key, which keeps "never asked, or forgotten" apart from a stored 0.
    // The check table relies on this being the same number as kAbsent.
    int Stored() const { return store->HasKey(GDPR::gdpr_Key) ? store->GetInt(GDPR::gdpr_Key) : -1; }

    LoopbackServer server;
    ConsentProbe* probe = nullptr;
    // Null until MakeConsent() runs. These are plain pointers to objects created through the
    // engine, and the fixture does not delete them.
    GameObject* panel = nullptr;
    GameObject* refuseButton = nullptr;
};

// Has two uses in the table: as storedBefore it means that no key is written, as storedAfter that
// no key may be left. It has to equal what Stored() returns for a missing key.
constexpr int kAbsent = -1;

// One row of the check table: the service's address, the answer stored earlier, and the expected
// panel and key afterwards. Stored answers are 1 for accepted and 0 for asked but not accepted.
struct CheckCase {
    const char* name;
    const char* path;  // on the local service; null: an address where nothing listens; "": no address set
    int storedBefore;
    bool useForAll;
    bool panelShown;
    int storedAfter;
};

class ConsentCheck : public ConsentTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ConsentCheck, OutcomeAndStoredAnswer) {
    const CheckCase& c = GetParam();
    // The earlier answer has to be in the store before the canvas exists, because the check weighs
    // it when deciding whether to ask.
    if (c.storedBefore != kAbsent) store->SetInt(GDPR::gdpr_Key, c.storedBefore);
    // No second stack is ready (it never is with shipped game data): the check must not wait for it.
    MakeConsent(!c.path ? LoopbackServer::Closed() : *c.path ? server.Url(c.path) : "", c.useForAll);
    Settle();
    EXPECT_EQ(panel->activeSelf(), c.panelShown);
    // The outcomes exclude each other: while the panel waits for an answer the scene must not go
    // on, and without a panel it goes on exactly once.
    EXPECT_EQ(probe->continued, c.panelShown ? 0 : 1);
    // A first question offers no refuse button; the button comes up when the player reopens the
    // panel through GDPR_PrivacyButton.
    EXPECT_FALSE(refuseButton->activeSelf());
    EXPECT_EQ(Stored(), c.storedAfter);
}

// DE and FR are listed, JP and lower-case "de" are not. Showing the panel leaves 0 in the store,
// even where no key existed. Each pass-through without a listed country deletes the key, so a
// stored 1 is forgotten after a network error, a timeout or a bad reply. ListedAccepted is the one
// row that goes on and keeps its 1. useForAll asks in unlisted JP too, but not when no address is
// set.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentCheck,
    ::testing::Values(CheckCase{"ListedNeverAsked", "/DE", kAbsent, false, true, 0},
                      CheckCase{"ListedAccepted", "/DE", 1, false, false, 1},
                      CheckCase{"ListedRefusedBefore", "/DE", 0, false, true, 0},
                      CheckCase{"MemberNameInOtherCase", "/COUNTRYCODE", kAbsent, false, true, 0},
                      CheckCase{"UnlistedAccepted", "/JP", 1, false, false, kAbsent},
                      CheckCase{"LowerCaseIsUnlisted", "/de", 1, false, false, kAbsent},
                      CheckCase{"UseForAllNeverAsked", "/JP", kAbsent, true, true, 0},
                      CheckCase{"NetworkError", nullptr, 1, false, false, kAbsent},
                      CheckCase{"NoAddressSet", "", 1, true, false, kAbsent},
                      CheckCase{"Timeout", "/slow", 1, false, false, kAbsent},
                      CheckCase{"ErrorStatus", "/error", 1, false, false, kAbsent},
                      CheckCase{"NotJson", "/html", 1, false, false, kAbsent},
                      CheckCase{"NoCountry", "/nocountry", 0, false, false, kAbsent},
                      CheckCase{"CountryNotAString", "/number", 1, false, false, kAbsent},
                      CheckCase{"Oversized", "/big", 1, false, false, kAbsent}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentTest, AcceptStoresContinuesAndHides) {
    MakeConsent(server.Url("/DE"));
    Settle();
    ASSERT_TRUE(panel->activeSelf());
    engine.Find("Canvas")->GetComponent<GDPR>()->Accept();
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(GDPR::Accepted());
    // The panel came up without running the continuation, so this single call is Accept()'s own.
    EXPECT_EQ(probe->continued, 1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ConsentTest, RefuseRunsTheSceneActionOrReloadsTheConsentScene) {
    GDPR& gdpr = MakeConsent(server.Url("/DE"));
    Settle();
    // With an action set, refusing runs it and leaves the scene alone. Clearing the event below
    // switches the same call to its fallback, a scene load, so the order of the two halves
    // matters: a pending load would spoil the first check.
    gdpr.refuseEvent = {Call("Refused")};
    gdpr.Refuse();
    EXPECT_EQ(probe->refused, 1);
    EXPECT_EQ(Stored(), 0);
    EXPECT_FALSE(engine.sceneLoadPending());
    gdpr.refuseEvent.clear();
    gdpr.Refuse();
    EXPECT_TRUE(engine.sceneLoadPending());
    EXPECT_EQ(probe->continued, 0);
}

// The policy is the game's own text, shown inside the game in the device language; nothing leaves for a
// browser.
TEST_F(ConsentTest, OpenPrivacyShowsTheGamesOwnPolicyInTheDeviceLanguage) {
    Device::SetLanguageOverride("ko");
    // There is no Settle() here: the policy opens without waiting for the country check.
    MakeConsent(server.Url("/DE")).OpenPrivacy();
    EXPECT_TRUE(TraceLines("url").empty());
    ASSERT_NE(engine.Find("PolicyPage"), nullptr);
    EXPECT_TRUE(engine.Find("PolicyPage/Frame/PrivacyTitle")->activeSelf());
    EXPECT_FALSE(engine.Find("PolicyPage/Frame/TermsTitle")->activeSelf());
    // The fallback text makes a policy resource that cannot be loaded show up as a mismatch
    // instead of two empty strings agreeing.
    EXPECT_EQ(engine.Find("PolicyPage/Frame/TextBox/Body")->GetComponent<TextComponent>()->text,
              Resources::Get().LoadText("policy/policy_ko", ResourceKind::Text).value_or("missing"));
    engine.Find("PolicyPage")->GetComponent<PolicyPage>()->Close();  // its OK (the stage select's play taps it)
    Frames(1);
    EXPECT_EQ(engine.Find("PolicyPage"), nullptr);
}

TEST_F(ConsentTest, PrivacyButtonShowsOnlyAfterBeingAskedAndReopensWithRefuse) {
    GDPR& gdpr = MakeConsent(server.Url("/JP"));
    auto* hidden = engine.CreateObject("Hidden")->AddComponent<GDPR_PrivacyButton>();
    Frames(1);
    EXPECT_FALSE(hidden->gameObject().activeSelf()) << "never asked, or a pass-through deleted the key";
    // The key is written only after the first button has had its frame, so a second button is
    // needed to see the other case.
    store->SetInt(GDPR::gdpr_Key, 1);
    auto* shown = engine.CreateObject("Shown")->AddComponent<GDPR_PrivacyButton>();
    Frames(1);
    ASSERT_TRUE(shown->gameObject().activeSelf());
    shown->OnPointerClick({});
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(refuseButton->activeSelf());
    // Reopening the question turns the stored 1 into 0, so the earlier consent no longer counts
    // until the player accepts again.
    EXPECT_EQ(Stored(), 0);
    // The button sits on its own root object and outlives the canvas. A click then has no panel to
    // open and must end in a log line.
    engine.Destroy(&gdpr.gameObject());
    shown->OnPointerClick({});
    EXPECT_TRUE(Logged("GDPRのキャンバスが存在しません"));
}

// A player who was asked can change the answer from the privacy page on any screen: where no consent canvas
// is loaded, the link makes one that asks nobody where the device is (the shipped settings name no service,
// and a check would forget the answer) and shows the panel with its refuse button.
TEST_F(ConsentTest, ThePrivacyPageLetsAPlayerWhoWasAskedChangeTheAnswer) {
    // Looks the button up anew on each call, since opening a page replaces the one before and a
    // kept pointer would refer to the old page.
    const auto link = [this] { return engine.Find("PolicyPage/Frame/ConsentChoiceButton"); };
    PolicyPage::Open(PolicyPage::Page::Privacy);
    Frames(1);
    EXPECT_FALSE(link()->activeSelf()) << "never asked";
    store->SetInt(GDPR::gdpr_Key, 1);
    PolicyPage::Open(PolicyPage::Page::Terms);
    Frames(1);
    EXPECT_FALSE(link()->activeSelf()) << "the terms page";
    PolicyPage::Open(PolicyPage::Page::Privacy);
    Frames(1);
    ASSERT_TRUE(link()->activeSelf());
    link()->GetComponent<GDPR_PrivacyButton>()->OnPointerClick({});
    Frames(3);
    GameObject* canvas = engine.Find("GDPRCanvas");
    ASSERT_NE(canvas, nullptr);
    GDPR* gdpr = canvas->GetComponent<GDPR>();
    EXPECT_TRUE(gdpr->GDPR_Panel->activeSelf());
    EXPECT_TRUE(gdpr->GDPR_RefuseButton->activeSelf());
    EXPECT_EQ(Stored(), 0) << "asked again, and no check forgot the answer";
    // Complements the check of the stored 0: a canvas that ran its check with no service set would
    // log this line and delete the key.
    EXPECT_FALSE(Logged("no geolocation service is set (consent.geolocationUrl): nobody is asked for consent"));
    gdpr->Accept();
    EXPECT_EQ(Stored(), 1);
    EXPECT_FALSE(gdpr->GDPR_Panel->activeSelf());
}

TEST_F(ConsentTest, CanvasCreatorBuildsTheConsentCanvasWithTheScenesContinuation) {
    auto* creator = engine.CreateObject("Creator")->AddComponent<GDPRCanvasCreator>();
    creator->gdprCanvas = "CommonView/UI/Prefabs/GDPRCanvas";
    // The continuation is set on the creator, not on the canvas; the probe's count shows that it
    // was handed on to the GDPR component that was built.
    creator->acceptEvent = {Call("Continue")};
    Frames(1);
    EXPECT_EQ(probe->continued, 1) << "the shipped settings set no geolocation service: the scene's continuation runs at once";
    GameObject* canvas = engine.Find("GDPRCanvas");
    ASSERT_NE(canvas, nullptr);
    GDPR* gdpr = canvas->GetComponent<GDPR>();
    ASSERT_NE(gdpr, nullptr);
    // The component's panel must be the one inside the new canvas, not an object of the template
    // it was made from.
    EXPECT_EQ(gdpr->GDPR_Panel, engine.Find("GDPRCanvas/Panel"));
    EXPECT_FALSE(gdpr->GDPR_Panel->activeSelf());
    EXPECT_EQ(gdpr->CheckIpUrl, PublisherSettings::Get().geolocationUrl);
}

// --- the user agreement ---

class AgreementTest : public ConsentTest {
protected:
    void Open(UserAgreementPanel::AgeType age) {
        UserAgreementPanel::Open(age, [this] { ++entered; });
    }
    GameObject* At(const std::string& path) const { return engine.Find("UserAgreement/content/" + path); }
    // A path that does not exist counts as inactive, so the result can be tested without a null
    // check.
    bool Active(const std::string& path) const { return At(path) && At(path)->activeSelf(); }
    // Runs the button's calls directly, without a pointer event. The path itself must exist, as
    // At() is dereferenced at once. A failed ASSERT leaves only this helper; the test that called
    // it goes on.
    void Click(const std::string& path) {
        Button* button = At(path)->GetComponent<Button>();
        ASSERT_NE(button, nullptr) << path;
        RunCalls(button->onClick);
    }
    int entered = 0;
};

TEST_F(AgreementTest, AlreadyAgreedRunsTheCallbackAtOnceWithoutAPanel) {
    store->SetInt(UserAgreementPanel::HasAgreeFlg, 1);
    Open(UserAgreementPanel::AgeType::Age12);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(engine.Find("UserAgreement"), nullptr);
}

TEST_F(AgreementTest, AgreeRunsTheCallbackStoresTheFlagAndCloses) {
    Open(UserAgreementPanel::AgeType::Age16);
    ASSERT_NE(engine.Find("UserAgreement"), nullptr);
    EXPECT_TRUE(Active("AgreementView"));
    EXPECT_FALSE(Active("QuitView"));
    EXPECT_FALSE(Active("AgeTipsView"));
    // The age passed to Open() picks the image: Age16 shows Image16 and leaves Image8 off.
    EXPECT_TRUE(Active("AgreementView/AgeButton/Image16"));
    EXPECT_FALSE(Active("AgreementView/AgeButton/Image8"));
    Click("AgreementView/OKButton");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(store->GetInt(UserAgreementPanel::HasAgreeFlg), 1);
    EXPECT_EQ(engine.Find("UserAgreement"), nullptr);
}

TEST_F(AgreementTest, DeclineAsksToConfirmWhereAgreeingStillCounts) {
    Open(UserAgreementPanel::AgeType::Age8);
    Click("AgreementView/CancelButton");
    EXPECT_FALSE(Active("AgreementView"));
    EXPECT_TRUE(Active("QuitView"));
    Click("QuitView/OKButton");
    // The confirm view's OK button means agree, not quit: it runs the callback and stores the flag
    // just as the first view's does.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(store->GetInt(UserAgreementPanel::HasAgreeFlg), 1);
}

TEST_F(AgreementTest, QuittingStoresNothing) {
    Open(UserAgreementPanel::AgeType::Age8);
    Click("AgreementView/CancelButton");
    Click("QuitView/CancelButton");
    EXPECT_TRUE(Device::quitRequested());
    EXPECT_EQ(entered, 0);
    EXPECT_FALSE(store->HasKey(UserAgreementPanel::HasAgreeFlg));
}

TEST_F(AgreementTest, AgeNoteOpensOnTopAndCloses) {
    Open(UserAgreementPanel::AgeType::Age18);
    Click("AgreementView/AgeButton");
    EXPECT_TRUE(Active("AgeTipsView"));
    EXPECT_TRUE(Active("AgreementView"));
    EXPECT_TRUE(Active("AgeTipsView/AgeTips18"));
    EXPECT_FALSE(Active("AgeTipsView/AgeTips12"));
    Click("AgeTipsView/CloseButton");
    EXPECT_FALSE(Active("AgeTipsView"));
    EXPECT_TRUE(Active("AgreementView"));
}

TEST_F(AgreementTest, LinksShowTheGamesOwnAgreementAndPrivacyPages) {
    Open(UserAgreementPanel::AgeType::Age8);
    // Tells the page by which of its two titles is active. A page must already be open, since the
    // title is dereferenced.
    const auto shown = [this] {
        return engine.Find("PolicyPage/Frame/TermsTitle")->activeSelf() ? std::string("terms") : std::string("privacy");
    };
    Click("AgreementView/Url01Button");
    EXPECT_EQ(shown(), "terms");
    Click("AgreementView/Url02Button");
    EXPECT_EQ(shown(), "privacy") << "a second page replaces the first";
    Click("AgreementView/CancelButton");
    Click("QuitView/Url01Button");
    EXPECT_EQ(shown(), "terms");
    Click("QuitView/Url03Button");
    EXPECT_EQ(shown(), "privacy");
    EXPECT_TRUE(TraceLines("url").empty());
}

TEST_F(AgreementTest, SecondOpenKeepsOnePanelAndTakesTheNewCallbackAndAge) {
    Open(UserAgreementPanel::AgeType::Age8);
    int second = 0;
    // The callback captures a local by reference, which holds because the click that runs it
    // happens before the test returns.
    UserAgreementPanel::Open(UserAgreementPanel::AgeType::Age12, [&] { ++second; });
    UserAgreementPanel::ShowView(UserAgreementPanel::ViewType::AgreementView);
    EXPECT_TRUE(Active("AgreementView/AgeButton/Image12"));
    EXPECT_FALSE(Active("AgreementView/AgeButton/Image8"));
    int panels = 0;
    // Each comparison adds 0 or 1. Destroyed roots are left out, so a panel on its way out is not
    // counted as a second one.
    for (GameObject* root : engine.roots()) panels += root->name() == "UserAgreement" && !root->destroyed();
    EXPECT_EQ(panels, 1);
    Click("AgreementView/OKButton");
    // The second Open() replaces the first callback instead of adding to it, so one click enters
    // the game once.
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
