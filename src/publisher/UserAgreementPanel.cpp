// The user-agreement panel: its views, buttons and the stored agreement.
#include "publisher/UserAgreementPanel.hpp"

#include <algorithm>

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/PolicyPage.hpp"

namespace {
// Holds back entry to the game until the player has agreed. Open runs the caller's callback at
// once when the agreement is already stored; otherwise it parks the callback in the run's values
// and makes the panel. Enabling the panel finds its child objects, wires the buttons and shows the
// agreement. Agreeing, there or in the quit view, ends in agreeEnterGame, which runs the parked
// callback, stores the agreement and destroys the panel.
constexpr std::array<std::string_view, 4> kAgeSuffixes = {"8", "12", "16", "18"};
}

// Wire looks these names up with the type name in front, so a renamed operation has to change in
// both places, odd spellings such as "OnButton_quitview_cancenbtn" included.
void UserAgreementPanel::Register() {
    ComponentTypes::Register<UserAgreementPanel>()
        .Bind("OnButton_agreementview_okbtn", &UserAgreementPanel::OnButton_agreementview_okbtn)
        .Bind("OnButton_agreementview_cancelbtn", &UserAgreementPanel::OnButton_agreementview_cancelbtn)
        .Bind("OnButton_agreementview_agebtn", &UserAgreementPanel::OnButton_agreementview_agebtn)
        .Bind("OnButton_quitview_okbtn", &UserAgreementPanel::OnButton_quitview_okbtn)
        .Bind("OnButton_quitview_cancenbtn", &UserAgreementPanel::OnButton_quitview_cancenbtn)
        .Bind("OnButton_OpenUrl01", &UserAgreementPanel::OnButton_OpenUrl01)
        .Bind("OnButton_OpenUrl02", &UserAgreementPanel::OnButton_OpenUrl02)
        .Bind("OnButton_agetipsview_closebtn", &UserAgreementPanel::OnButton_agetipsview_closebtn);
}

void UserAgreementPanel::Open(AgeType _ageType, std::function<void()> _enterGameCallback) {
    if (SettingsStore::Current().GetInt(HasAgreeFlg) == 1) {
        if (_enterGameCallback) _enterGameCallback();
        return;
    }
    RunValues& run = Run();
    // Set before the panel is made, because enabling it ends in ShowAge, which reads this value to
    // choose the images.
    run.ageType = _ageType;
    if (!run.userAgreementPanel) {
        GameObject* object = Engine::Current().Instantiate(kTemplatePath);
        UserAgreementPanel* panel = object ? object->GetComponent<UserAgreementPanel>() : nullptr;
        if (!panel) {
            Log::Error(std::string(kTemplatePath) + ": no UserAgreementPanel on the template's first object");
            // Leaves no stray object behind when the template lacks the component; the handle
            // stays empty, so a later Open tries again.
            if (object) Engine::Current().Destroy(object);
            return;
        }
        object->SetName("UserAgreement");
        run.userAgreementPanel = panel;
    }
    run.enterGameCallback = std::move(_enterGameCallback);
}

GameObject* UserAgreementPanel::Child(std::string_view path) const {
    GameObject* found = gameObject().Find(path);
    if (!found) Log::Error("UserAgreement: no object at \"" + std::string(path) + "\"");
    return found;
}

void UserAgreementPanel::Wire(std::string_view path, std::string_view operation) {
    GameObject* object = Child(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return;
    const std::string name = std::string(kTypeName) + "." + std::string(operation);
    const Operation* op = ComponentTypes::FindOperation(name);
    // OnEnable can run many times on one panel. Without this search for the same target and
    // operation, a click would run the operation once per enable.
    const bool wired = std::any_of(button->onClick.begin(), button->onClick.end(),
                                   [&](const BoundCall& c) { return c.target == this && c.operation == op; });
    if (!wired) button->onClick.push_back(BoundCall{this, op, {}, name});
}

void UserAgreementPanel::OnEnable() {
    AgreementView = Child("content/AgreementView");
    QuitView = Child("content/QuitView");
    AgeTipsView = Child("content/AgeTipsView");
    for (size_t i = 0; i < kAgeSuffixes.size(); ++i) {
        imageAge[i] = Child("content/AgreementView/AgeButton/Image" + std::string(kAgeSuffixes[i]));
        bgAgeTips[i] = Child("content/AgeTipsView/AgeTips" + std::string(kAgeSuffixes[i]));
    }
    Wire("content/AgreementView/OKButton", "OnButton_agreementview_okbtn");
    Wire("content/AgreementView/CancelButton", "OnButton_agreementview_cancelbtn");
    Wire("content/AgreementView/AgeButton", "OnButton_agreementview_agebtn");
    Wire("content/AgreementView/Url01Button", "OnButton_OpenUrl01");
    Wire("content/AgreementView/Url02Button", "OnButton_OpenUrl02");
    Wire("content/QuitView/OKButton", "OnButton_quitview_okbtn");
    Wire("content/QuitView/CancelButton", "OnButton_quitview_cancenbtn");
    Wire("content/QuitView/Url01Button", "OnButton_OpenUrl01");
    Wire("content/QuitView/Url02Button", "OnButton_OpenUrl02");
    Wire("content/QuitView/Url03Button", "OnButton_OpenUrl02");
    Wire("content/AgeTipsView/CloseButton", "OnButton_agetipsview_closebtn");
    // Has to come last, since Show switches the objects found above. It also returns a re-enabled
    // panel to the agreement, whatever view it was left on.
    Show(ViewType::AgreementView);
}

void UserAgreementPanel::ShowView(ViewType _viewId) {
    if (UserAgreementPanel* panel = Run().userAgreementPanel.get()) panel->Show(_viewId);
}

void UserAgreementPanel::ShowAgeType() {
    if (UserAgreementPanel* panel = Run().userAgreementPanel.get()) panel->ShowAge();
}

void UserAgreementPanel::Show(ViewType view) {
    // The order must follow ViewType, whose value is the index: QuitView is 1 and picks the second
    // entry. An entry is null when Child found nothing, hence the checks.
    GameObject* views[] = {AgreementView, QuitView, AgeTipsView};
    for (GameObject* each : views)
        if (each) each->SetActive(false);
    if (GameObject* shown = views[static_cast<int>(view)]) shown->SetActive(true);
    ShowAge();
}

// The age type's value is an index into kAgeSuffixes: Age16 is 2, so Image16 and AgeTips16 are
// switched on and the other three of each set off.
void UserAgreementPanel::ShowAge() {
    const auto age = static_cast<size_t>(Run().ageType);
    for (size_t i = 0; i < kAgeSuffixes.size(); ++i) {
        if (imageAge[i]) imageAge[i]->SetActive(i == age);
        if (bgAgeTips[i]) bgAgeTips[i]->SetActive(i == age);
    }
}

void UserAgreementPanel::OnButton_agreementview_agebtn() {
    if (AgeTipsView) AgeTipsView->SetActive(true);
}

void UserAgreementPanel::OnButton_agetipsview_closebtn() {
    if (AgeTipsView) AgeTipsView->SetActive(false);
}

// Quits without storing anything, so Open asks again in the next run.
void UserAgreementPanel::OnButton_quitview_cancenbtn() { Device::Quit(); }
// The game's own user agreement and privacy policy, inside the game.
void UserAgreementPanel::OnButton_OpenUrl01() { PolicyPage::Open(PolicyPage::Page::Terms); }
void UserAgreementPanel::OnButton_OpenUrl02() { PolicyPage::Open(PolicyPage::Page::Privacy); }

void UserAgreementPanel::agreeEnterGame() {
    // Taken first: the callback may open the panel again or leave the scene.
    std::function<void()> callback = std::move(Run().enterGameCallback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    Run().enterGameCallback = nullptr;
    if (callback) callback();
    SettingsStore::Current().SetInt(HasAgreeFlg, 1);
    SettingsStore::Current().Save();
    hide();
}

void UserAgreementPanel::hide() {
    // The handle is cleared only if it still points to this panel, so another live panel stays
    // registered.
    if (Run().userAgreementPanel.get() == this) Run().userAgreementPanel.reset();
    gameObject().engine().Destroy(&gameObject());
}
