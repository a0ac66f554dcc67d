// The Work 1 ending's texts.
#include "work1/EndingLocalize.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Graphic.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/Work1Setup.hpp"

// Fills three labels of the ending with the text for the current language when the component
// starts. The visitor names the labels, five texts for each and two fonts; Start then uses one
// language number to pick from each set and to adjust font and size. A label that is null is
// passed over.
void EndingLocalize::Register() { ComponentTypes::Register<EndingLocalize>(); }

void EndingLocalize::Fields(FieldVisitor& f) {
    f.Field("serifText", serifText);
    f.Field("serif_jp", serif_jp);
    f.Field("serif_en", serif_en);
    f.Field("serif_cn", serif_cn);
    f.Field("serif_tw", serif_tw);
    f.Field("serif_ko", serif_ko);
    f.Field("appsSerifText", appsSerifText);
    f.Field("appSerif_jp", appSerif_jp);
    f.Field("appSerif_en", appSerif_en);
    f.Field("appSerif_cn", appSerif_cn);
    f.Field("appSerif_tw", appSerif_tw);
    f.Field("appSerif_ko", appSerif_ko);
    f.Field("toBeText", toBeText);
    f.Field("toBe_jp", toBe_jp);
    f.Field("toBe_en", toBe_en);
    f.Field("toBe_cn", toBe_cn);
    f.Field("toBe_tw", toBe_tw);
    f.Field("toBe_ko", toBe_ko);
    f.Field("zhFont", zhFont);
    f.Field("koFont", koFont);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&EndingLocalize::Register);

void EndingLocalize::Start() {
    languageNo = LanguageNo();
    // The array order is the language numbering: 0 jp, 1 en, 2 cn, 3 tw, 4 ko. The number indexes
    // all three arrays without a range test, so it has to lie in 0 to 4.
    const std::string* serifs[] = {&serif_jp, &serif_en, &serif_cn, &serif_tw, &serif_ko};
    const std::string* appSerifs[] = {&appSerif_jp, &appSerif_en, &appSerif_cn, &appSerif_tw, &appSerif_ko};
    if (serifText) serifText->text = *serifs[languageNo];
    if (appsSerifText) appsSerifText->text = *appSerifs[languageNo];
    const std::string* toBes[] = {&toBe_jp, &toBe_en, &toBe_cn, &toBe_tw, &toBe_ko};
    if (toBeText) {
        toBeText->text = *toBes[languageNo];
        // Numbers 2 and 3 share zhFont and 4 takes koFont; the button's font size stays as it was,
        // unlike that of the two lines below.
        if (languageNo >= 2) toBeText->font = languageNo == 4 ? koFont : zhFont;
    }
    if (languageNo == 1 && serifText) serifText->fontSize = 35;
    if (languageNo >= 2) {
        const std::string& font = languageNo == 4 ? koFont : zhFont;
        for (TextComponent* text : {serifText, appsSerifText}) {
            if (!text) continue;
            text->font = font;
            text->fontSize = 50;
        }
    }
}
