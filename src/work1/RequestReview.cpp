// The review request panel.
#include "work1/RequestReview.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "publisher/PublisherSettings.hpp"
#include "publisher/SDKManager.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/Work1Setup.hpp"

namespace {

// Fills a yes-or-no panel in the device language and closes it on either answer. Start does all
// the preparation while the panel is hidden and shows it last; the tap handlers only hide it
// again, with yes opening the store page first. Entry supplies the texts and gives an empty string
// for a language number outside its list, so a list of three entries yields a blank text for
// language 3.
std::string Entry(const std::vector<std::string>& entries, int n) {
    return n >= 0 && n < static_cast<int>(entries.size()) ? entries[n] : std::string();
}

}  // namespace

void RequestReview::Register() {
    ComponentTypes::Register<RequestReview>()
        .Bind("TapYesBtn", &RequestReview::TapYesBtn)
        .Bind("TapNoBtn", &RequestReview::TapNoBtn);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&RequestReview::Register);

void RequestReview::Fields(FieldVisitor& f) {
    f.Field("reviewSerifText", reviewSerifText);
    f.Field("reviewSerif_langs", reviewSerif_langs);
    f.Field("yesBtnText", yesBtnText);
    f.Field("yesBtn_langs", yesBtn_langs);
    f.Field("noBtnText", noBtnText);
    f.Field("noBtn_langs", noBtn_langs);
    f.Field("zhFont", zhFont);
    f.Field("koFont", koFont);
}

void RequestReview::Start() {
    languageNo = LanguageNo();
    // Hidden until the texts, fonts and sizes are set, so the half-filled panel is not seen; the
    // last line of this method shows it again.
    gameObject().SetActive(false);
    if (reviewSerifText) reviewSerifText->text = Entry(reviewSerif_langs, languageNo);
    if (yesBtnText) yesBtnText->text = Entry(yesBtn_langs, languageNo);
    if (noBtnText) noBtnText->text = Entry(noBtn_langs, languageNo);
    // Languages 0 and 1 keep the font and sizes of the template. From 2 up, 4 takes the Korean
    // font and the others the Chinese one.
    if (languageNo >= 2) {
        const std::string& font = languageNo == 4 ? koFont : zhFont;
        for (TextComponent* text : {reviewSerifText, yesBtnText, noBtnText})
            if (text) text->font = font;
        if (reviewSerifText) reviewSerifText->fontSize = 45;
        // Both answers at one size, so the two buttons read as a pair.
        for (TextComponent* answer : {yesBtnText, noBtnText})
            if (answer) answer->fontSize = 40;
    }
    // The second stack's rectangle advertisement would sit over the panel.
    if (auto& sdk = SDKManagement::SDKManager::Instance()) sdk->ShowRectangle(false);
    gameObject().SetActive(true);
}

void RequestReview::TapYesBtn() {
    Device::OpenURL(PublisherSettings::Get().storePageUrl);
    gameObject().SetActive(false);
}

void RequestReview::TapNoBtn() { gameObject().SetActive(false); }
