// The Work 1 picture library (scene "PictureLibrary"): a thumbnail per collection picture, the picture's
// dialog with its punch line for collected ones, and for the others a hint key whose hint is uncovered by
// a rewarded video.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "work1/SemicolonTable.hpp"

class Image;
class ImageComponent;
class TextComponent;

class PictureLibraryManager : public Component {
public:
    static constexpr std::string_view kTypeName = "PictureLibraryManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    static constexpr int kPictures = 32;
    static constexpr size_t kPictureRows = 33;  // a header and a row per picture
    static constexpr size_t kHintRows = 16;

    TextComponent* headerText = nullptr;
    std::string headerText_jp, headerText_en, headerText_cn, headerText_tw, headerText_ko;
    GameObject* dialogPanel = nullptr;
    ImageComponent* pictureImage = nullptr;
    TextComponent* pictureStatusText = nullptr;
    // Picture n's thumbnail is entry n - 1: an Image, a Button and a child "HintKey".
    std::vector<GameObject*> thumbnails;
    const Image* noGet = nullptr;
    GameObject* hintPanel = nullptr;
    TextComponent* hintLogText = nullptr;
    GameObject* viewHintBtn = nullptr;
    ImageComponent* viewHintBtn_image = nullptr;
    std::vector<const Image*> viewHintSprite;  // by language number
    TextComponent* hintPanelFrameText = nullptr;
    std::vector<std::string> hintPanelFrame;
    GameObject* errorPanel = nullptr;
    TextComponent* errorText = nullptr;
    std::vector<std::string> cantCautionText, cantLoadText;
    std::string localizedCantCaution, localizedCantLoad;
    std::string zhFont = "zh", koFont = "ko";
    std::string statusFileName;
    std::vector<TableRow> pictureDatabase;
    std::vector<TableRow> hintKeyDatabase;
    int languageNo = 1;

    void Fields(FieldVisitor& f) override;
    // The table of the device language, the thumbnails by the stored keys, the screen's language.
    void Start() override;

    void TapThumbnail(int pictureID);
    void TapHintKey(int keyID);
    void TapViewHintBtn();
    void ReturnReward();
    void OpenCantLoad();
    void TapCancelBtn();
    void TapErrorPanelOK();
    void TapOkBtn();
    void TapReturnBtn();

private:
    void Localize();
    void ShowError(const std::string& message);
};
