// The footer menu of the Work 1 stage select: the picture and item library buttons with their new-entry
// badges ("PIC_NEW", "ITEM_NEW"), the sound toggle, the other-games panel, the settings panel with the
// policy text, and the links to web pages.
//
// The policy text: `policyFile` lists one text resource per language (language-number order) and
// `policyHeaderTextText` one heading per language; the settings button puts the chosen file's text into
// `policyText`.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"

class Image;
class ImageComponent;
class TextComponent;

class FooterAreaManager : public Component {
public:
    static constexpr std::string_view kTypeName = "FooterAreaManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    TextComponent *albumText = nullptr, *itemsText = nullptr, *appsText = nullptr, *settingsText = nullptr;
    std::vector<std::string> albumTextText, itemsTextText, appsTextText, settingsTextText;  // by language number
    GameObject* appsPanel = nullptr;
    TextComponent* bossSerif = nullptr;
    std::string jpText, enText, cnText, twText, koText;
    GameObject* settingPanel = nullptr;
    ImageComponent* soundBtn = nullptr;
    const Image* soundOn = nullptr;
    const Image* soundOff = nullptr;
    GameObject* loadPanel = nullptr;
    GameObject* picNew = nullptr;
    GameObject* itemNew = nullptr;
    GameObject* policyPanel = nullptr;
    TextComponent* policyHeaderText = nullptr;
    std::vector<std::string> policyHeaderTextText;
    TextComponent* policyText = nullptr;
    std::vector<std::string> policyFile;  // text resources
    std::string policyTextFile;
    int languageNo = 1;
    std::string zhFont = "zh", koFont = "ko";

    // The save file's sound switch.
    static bool SoundEnabled();
    static void SetSoundEnabled(bool on);

    void Fields(FieldVisitor& f) override;
    void Start() override;

    void TapPictureLibraryBtn();
    void TapItemLibraryBtn();
    void TapAppsBtn();
    void TapSettingBtn();
    void TapPolicyOkBtn();
    void TapFooterCancelBtn();
    void TapSoundBtn();
    void TapWebsiteBtn();
    void TapFollowBtn();
    void TapReviewBtn();
    void TapInfoBtn();

private:
    void OpenLibrary(const std::string& scene, GameObject* badge, const std::string& badgeKey);
    void ShowSoundFace();
    const std::string* LanguageFont() const;
};
