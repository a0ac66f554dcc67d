// The footer menu of the Work 1 stage select.
#include "work1/FooterAreaManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/PolicyPage.hpp"
#include "publisher/PublisherSettings.hpp"
#include "publisher/VashelUtils.hpp"
#include "shell/LanguageNo.hpp"
#include "shell/Work1Host.hpp"
#include "work1/AudioManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {

// Answers the footer's buttons, which open and close panels, load the library scenes, open pages
// and switch the sound. Start reads the language number once and sets the labels, badges and sound
// picture; later taps reuse that number to choose text and font. The sound state is not kept here
// but asked of Work1Host, and the badge flags sit in the settings store, where OpenLibrary clears
// them.
constexpr float kVolumeOn = 0.3f;

// A list too short for the language number gives an empty string instead of a read past its end:
// with three entries, number 4 yields no text.
std::string Entry(const std::vector<std::string>& entries, int n) {
    return n >= 0 && n < static_cast<int>(entries.size()) ? entries[n] : std::string();
}

}  // namespace

void FooterAreaManager::Register() {
    ComponentTypes::Register<FooterAreaManager>()
        .Bind("TapPictureLibraryBtn", &FooterAreaManager::TapPictureLibraryBtn)
        .Bind("TapItemLibraryBtn", &FooterAreaManager::TapItemLibraryBtn)
        .Bind("TapAppsBtn", &FooterAreaManager::TapAppsBtn)
        .Bind("TapSettingBtn", &FooterAreaManager::TapSettingBtn)
        .Bind("TapPolicyOkBtn", &FooterAreaManager::TapPolicyOkBtn)
        .Bind("TapFooterCancelBtn", &FooterAreaManager::TapFooterCancelBtn)
        .Bind("TapSoundBtn", &FooterAreaManager::TapSoundBtn)
        .Bind("TapWebsiteBtn", &FooterAreaManager::TapWebsiteBtn)
        .Bind("TapFollowBtn", &FooterAreaManager::TapFollowBtn)
        .Bind("TapReviewBtn", &FooterAreaManager::TapReviewBtn)
        .Bind("TapInfoBtn", &FooterAreaManager::TapInfoBtn);
}

// Initialising this constant is what hands Register to Work1Type; nothing reads its value, hence
// maybe_unused. A const at namespace scope is local to its source file, so the same name can recur
// in the others.
[[maybe_unused]] const bool kRegistered = Work1Type(&FooterAreaManager::Register);

// languageNo and policyTextFile are not visited, because Start and TapSettingBtn work them out.
void FooterAreaManager::Fields(FieldVisitor& f) {
    f.Field("albumText", albumText);
    f.Field("itemsText", itemsText);
    f.Field("appsText", appsText);
    f.Field("settingsText", settingsText);
    f.Field("albumTextText", albumTextText);
    f.Field("itemsTextText", itemsTextText);
    f.Field("appsTextText", appsTextText);
    f.Field("settingsTextText", settingsTextText);
    f.Field("appsPanel", appsPanel);
    f.Field("bossSerif", bossSerif);
    f.Field("jpText", jpText);
    f.Field("enText", enText);
    f.Field("cnText", cnText);
    f.Field("twText", twText);
    f.Field("koText", koText);
    f.Field("settingPanel", settingPanel);
    f.Field("soundBtn", soundBtn);
    f.Field("soundOn", soundOn);
    f.Field("soundOff", soundOff);
    f.Field("loadPanel", loadPanel);
    f.Field("picNew", picNew);
    f.Field("itemNew", itemNew);
    f.Field("policyPanel", policyPanel);
    f.Field("policyHeaderText", policyHeaderText);
    f.Field("policyHeaderTextText", policyHeaderTextText);
    f.Field("policyText", policyText);
    f.Field("policyFile", policyFile);
    f.Field("zhFont", zhFont);
    f.Field("koFont", koFont);
}

// On while there is no game manager.
bool FooterAreaManager::SoundEnabled() {
    const MirvoEditor::Work1Host* host = MirvoEditor::Work1Host::Current();
    return !host || host->SoundEnabled();
}

void FooterAreaManager::SetSoundEnabled(bool on) {
    if (MirvoEditor::Work1Host* host = MirvoEditor::Work1Host::Current()) host->SetSoundEnabled(on);
}

// Null means that the text keeps the font it has, which is the case for numbers 0 and 1. Otherwise
// the pointer refers to a member and is valid only as long as this component.
const std::string* FooterAreaManager::LanguageFont() const {
    return languageNo == 2 || languageNo == 3 ? &zhFont : languageNo == 4 ? &koFont : nullptr;
}

void FooterAreaManager::Start() {
    // Has to come before the labels, since both Entry and LanguageFont depend on the number.
    languageNo = LanguageNo();
    ShowSoundFace();
    const SettingsStore& store = SettingsStore::Current();
    // Badges are only switched on here; with a flag of 0 the object keeps the state it already
    // had.
    if (picNew && store.GetInt("PIC_NEW", 0) == 1) picNew->SetActive(true);
    if (itemNew && store.GetInt("ITEM_NEW", 0) == 1) itemNew->SetActive(true);
    const std::pair<TextComponent*, const std::vector<std::string>*> labels[] = {
        {albumText, &albumTextText}, {itemsText, &itemsTextText}, {appsText, &appsTextText}, {settingsText, &settingsTextText}};
    for (const auto& [label, texts] : labels) {
        if (!label) continue;
        label->text = Entry(*texts, languageNo);
        if (const std::string* font = LanguageFont()) label->font = *font;
    }
}

void FooterAreaManager::ShowSoundFace() {
    if (soundBtn) soundBtn->sprite = SoundEnabled() ? soundOn : soundOff;
}

void FooterAreaManager::OpenLibrary(const std::string& scene, GameObject* badge, const std::string& badgeKey) {
    if (loadPanel) loadPanel->SetActive(true);
    gameObject().engine().LoadScene(scene);
    PlaySE("s_OK");
    // The flag goes back to 0 only together with a badge that is hidden, and only while this
    // component is enabled; otherwise the stored value stays and the next Start reads it again.
    if (badge && enabled()) {
        SettingsStore::Current().SetInt(badgeKey, 0);
        badge->SetActive(false);
    }
}

void FooterAreaManager::TapPictureLibraryBtn() { OpenLibrary("PictureLibrary", picNew, "PIC_NEW"); }
void FooterAreaManager::TapItemLibraryBtn() { OpenLibrary("ItemLibrary", itemNew, "ITEM_NEW"); }

void FooterAreaManager::TapAppsBtn() {
    if (bossSerif) {
        // The order is that of the language numbers. Plain indexing needs a number from 0 to 4,
        // whereas Entry accepts any.
        const std::string* texts[] = {&jpText, &enText, &cnText, &twText, &koText};
        bossSerif->text = *texts[languageNo];
        if (const std::string* font = LanguageFont()) {
            bossSerif->font = *font;
            bossSerif->fontSize = 50;
        }
    }
    if (appsPanel) appsPanel->SetActive(true);
    PlaySE("s_OK");
}

void FooterAreaManager::TapSettingBtn() {
    if (policyHeaderText) policyHeaderText->text = Entry(policyHeaderTextText, languageNo);
    policyTextFile = Entry(policyFile, languageNo);
    if (policyText) {
        // Number 0 keeps the size the text already has; the other languages get 65.
        if (languageNo != 0) policyText->fontSize = 65;
        if (const std::string* font = LanguageFont()) policyText->font = *font;
        // Read anew at each opening. A missing resource is logged and leaves the text blank, so no
        // earlier content stays on the panel.
        const auto text = Resources::Get().LoadText(policyTextFile, ResourceKind::Text);
        if (!text) Log::Error("FooterAreaManager: no policy text \"" + policyTextFile + "\"");
        policyText->text = text.value_or("");
    }
    // The policy's OK hides the policy panel with the settings panel; each opening shows it again.
    if (policyPanel) policyPanel->SetActive(true);
    if (settingPanel) settingPanel->SetActive(true);
    PlaySE("s_OK");
}

void FooterAreaManager::TapPolicyOkBtn() {
    if (policyPanel) policyPanel->SetActive(false);
    if (settingPanel) settingPanel->SetActive(false);
}

void FooterAreaManager::TapFooterCancelBtn() {
    // The panel is reached through its button: the object with this name is looked up and its
    // parent switched off, so the button must be a direct child of the panel it closes. If either
    // is absent, only the sound plays.
    if (GameObject* cancel = gameObject().engine().FindByName("FooterCancelBtn"))
        if (GameObject* panel = cancel->parent()) panel->SetActive(false);
    PlaySE("s_OK");
}

void FooterAreaManager::TapSoundBtn() {
    const bool on = !SoundEnabled();
    // Stored before ShowSoundFace, which reads the state back through SoundEnabled to choose the
    // picture.
    SetSoundEnabled(on);
    ShowSoundFace();
    if (AudioManager* audio = AudioManager::instance()) {
        // Music and effects both go to 0 or to kVolumeOn; a different level set earlier is not
        // remembered.
        audio->ChangeBGMVolume(on ? kVolumeOn : 0);
        audio->ChangeSEVolume(on ? kVolumeOn : 0);
    }
}

// The terms button: the game's own terms, inside the game.
void FooterAreaManager::TapWebsiteBtn() { PolicyPage::Open(PolicyPage::Page::Terms); }
void FooterAreaManager::TapFollowBtn() { VashelUtils::OpenPrivacyURL(); }
void FooterAreaManager::TapReviewBtn() { Device::OpenURL(PublisherSettings::Get().storePageUrl); }
void FooterAreaManager::TapInfoBtn() { PolicyPage::Open(PolicyPage::Page::Privacy); }
