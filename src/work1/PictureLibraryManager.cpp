// The Work 1 picture library.
#include "work1/PictureLibraryManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/AudioManager.hpp"
#include "work1/CollectionTable.hpp"
#include "work1/Work1Setup.hpp"

// Runs a picture collection screen from one text table that holds both the picture rows and the
// hint rows. Start splits the table, locks the thumbnails of pictures not collected yet, shows
// their hint keys and then applies the language. From there two paths open: TapThumbnail fills the
// picture dialog, and TapHintKey fills the hint panel, whose cover ReturnReward takes away. Both
// error messages are chosen once in Localize and shown through ShowError.
void PictureLibraryManager::Register() {
    ComponentTypes::Register<PictureLibraryManager>()
        .Bind("TapThumbnail", &PictureLibraryManager::TapThumbnail)
        .Bind("TapHintKey", &PictureLibraryManager::TapHintKey)
        .Bind("TapViewHintBtn", &PictureLibraryManager::TapViewHintBtn)
        .Bind("ReturnReward", &PictureLibraryManager::ReturnReward)
        .Bind("OpenCantLoad", &PictureLibraryManager::OpenCantLoad)
        .Bind("TapCancelBtn", &PictureLibraryManager::TapCancelBtn)
        .Bind("TapErrorPanelOK", &PictureLibraryManager::TapErrorPanelOK)
        .Bind("TapOkBtn", &PictureLibraryManager::TapOkBtn)
        .Bind("TapReturnBtn", &PictureLibraryManager::TapReturnBtn);
}

// Hands Register to Work1Type during static initialisation; the constant has internal linkage, so
// other source files can use the same name, and its value is not read here.
[[maybe_unused]] const bool kRegistered = Work1Type(&PictureLibraryManager::Register);

void PictureLibraryManager::Fields(FieldVisitor& f) {
    f.Field("headerText", headerText);
    f.Field("headerText_jp", headerText_jp);
    f.Field("headerText_en", headerText_en);
    f.Field("headerText_cn", headerText_cn);
    f.Field("headerText_tw", headerText_tw);
    f.Field("headerText_ko", headerText_ko);
    f.Field("dialogPanel", dialogPanel);
    f.Field("pictureImage", pictureImage);
    f.Field("pictureStatusText", pictureStatusText);
    f.Field("thumbnails", thumbnails);
    f.Field("noGet", noGet);
    f.Field("hintPanel", hintPanel);
    f.Field("hintLogText", hintLogText);
    f.Field("viewHintBtn", viewHintBtn);
    f.Field("viewHintBtn_image", viewHintBtn_image);
    f.Field("viewHintSprite", viewHintSprite);
    f.Field("hintPanelFrameText", hintPanelFrameText);
    f.Field("hintPanelFrame", hintPanelFrame);
    f.Field("errorPanel", errorPanel);
    f.Field("errorText", errorText);
    f.Field("cantCautionText", cantCautionText);
    f.Field("cantLoadText", cantLoadText);
    f.Field("zhFont", zhFont);
    f.Field("koFont", koFont);
}

void PictureLibraryManager::Start() {
    // Has to come first: the table's name and everything Localize picks depend on it.
    languageNo = LanguageNo();
    statusFileName = "PictureDatabase" + std::string(LanguageSuffix(languageNo));
    std::vector<TableRow> rows = LoadCollectionTable(kTypeName, statusFileName);
    // A short table is reported but still used as far as it goes. An empty one is left out of this
    // message.
    if (!rows.empty() && rows.size() < kPictureRows + kHintRows)
        Log::Error("PictureLibraryManager: CSV/" + statusFileName + " has " + std::to_string(rows.size()) +
                   " lines, fewer than the " + std::to_string(kPictureRows + kHintRows) + " it needs");
    for (size_t i = 0; i < rows.size() && i < kPictureRows + kHintRows; ++i)
        (i < kPictureRows ? pictureDatabase : hintKeyDatabase).push_back(std::move(rows[i]));

    // n counts from 1: picture 1 is entry 0 of the list and has the key "PICTURE1". The second
    // bound keeps a shorter list from being overrun.
    for (int n = 1; n <= kPictures && n <= static_cast<int>(thumbnails.size()); ++n) {
        GameObject* thumbnail = thumbnails[n - 1];
        if (!thumbnail || Collected("PICTURE" + std::to_string(n))) continue;
        // A picture still to be found loses its button and gets the placeholder image, and its
        // "HintKey" child becomes the way in instead.
        if (auto* tap = thumbnail->GetComponent<Button>()) tap->SetEnabled(false);
        if (auto* image = thumbnail->GetComponent<ImageComponent>()) image->sprite = noGet;
        if (GameObject* key = thumbnail->Find("HintKey")) key->SetActive(true);
    }
    Localize();
}

void PictureLibraryManager::Localize() {
    const std::string* headers[] = {&headerText_jp, &headerText_en, &headerText_cn, &headerText_tw, &headerText_ko};
    // Indexes the headers unchecked, so it must be 0 to 4. The lists filled from the scene are
    // checked against their size, as they may hold fewer entries.
    const size_t n = static_cast<size_t>(languageNo);
    if (headerText) headerText->text = *headers[n];
    const std::string* font = languageNo == 2 || languageNo == 3 ? &zhFont : languageNo == 4 ? &koFont : nullptr;
    if (font)
        for (TextComponent* text : {headerText, hintPanelFrameText, errorText, pictureStatusText, hintLogText})
            if (text) text->font = *font;
    // With no entry for the language, the cover and the frame keep what the scene gave them, while
    // the two error messages below become empty.
    if (viewHintBtn_image && n < viewHintSprite.size()) viewHintBtn_image->sprite = viewHintSprite[n];
    if (hintPanelFrameText && n < hintPanelFrame.size()) hintPanelFrameText->text = hintPanelFrame[n];
    localizedCantCaution = n < cantCautionText.size() ? cantCautionText[n] : "";
    localizedCantLoad = n < cantLoadText.size() ? cantLoadText[n] : "";
}

void PictureLibraryManager::TapThumbnail(int pictureID) {
    if (dialogPanel) dialogPanel->SetActive(true);
    // The ID is used as the row index unchanged, so picture 1 reads row 1, past the header in row
    // 0. Negative IDs are raised to 0 before the cast, which would otherwise make them huge.
    const size_t row = static_cast<size_t>(pictureID < 0 ? 0 : pictureID);
    if (pictureStatusText) pictureStatusText->text = CollectionCell(pictureDatabase, row, 1, statusFileName);
    if (pictureImage)
        pictureImage->sprite = Resources::Get().LoadImage("Picture/" + CollectionCell(pictureDatabase, row, 2, statusFileName));
    PlaySE("s_get");
}

void PictureLibraryManager::TapHintKey(int keyID) {
    if (hintPanel) hintPanel->SetActive(true);
    // ReturnReward may have hidden the cover for an earlier key. Putting it back makes each key
    // start covered, even one whose hint was uncovered before.
    if (viewHintBtn && !viewHintBtn->activeSelf()) viewHintBtn->SetActive(true);
    const size_t row = static_cast<size_t>(keyID < 0 ? 0 : keyID);
    // The text is written while the cover is still up, so ReturnReward has nothing to look up and
    // only needs to remove the cover.
    if (hintLogText) hintLogText->text = CollectionCell(hintKeyDatabase, row, 1, statusFileName);
    PlaySE("s_OK");
}

void PictureLibraryManager::TapViewHintBtn() {
    // Handles just the offline case, with the caution message; with a connection this method does
    // nothing, and the cover stays until ReturnReward is called.
    if (!Device::reachable()) ShowError(localizedCantCaution);
}

void PictureLibraryManager::ReturnReward() {
    if (viewHintBtn) viewHintBtn->SetActive(false);
}

void PictureLibraryManager::OpenCantLoad() { ShowError(localizedCantLoad); }

void PictureLibraryManager::ShowError(const std::string& message) {
    // The two messages share one text and one panel, so the text is set before the panel appears
    // and a later error replaces an earlier one.
    if (errorText) errorText->text = message;
    if (errorPanel) errorPanel->SetActive(true);
}

void PictureLibraryManager::TapCancelBtn() {
    if (hintPanel) hintPanel->SetActive(false);
    PlaySE("s_OK");
}

void PictureLibraryManager::TapErrorPanelOK() {
    if (errorPanel) errorPanel->SetActive(false);
    PlaySE("s_OK");
}

void PictureLibraryManager::TapOkBtn() {
    if (dialogPanel) dialogPanel->SetActive(false);
    PlaySE("s_OK");
}

void PictureLibraryManager::TapReturnBtn() {
    gameObject().engine().LoadScene("StageSelect");
    PlaySE("s_OK");
}
