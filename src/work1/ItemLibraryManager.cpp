// The Work 1 item library.
#include "work1/ItemLibraryManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Resources.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/AudioManager.hpp"
#include "work1/CollectionTable.hpp"
#include "work1/Work1Setup.hpp"

// Fills a library screen from a text table and answers its taps. Start picks the language, sets
// the header and fonts, loads the table and locks the thumbnails whose item has not been
// collected. TapThumbnail later reads the dialog's texts and picture from that same table, so it
// relies on Start having filled itemDatabase and fileName. The remaining handlers close the dialog
// or go back to the stage select.
void ItemLibraryManager::Register() {
    ComponentTypes::Register<ItemLibraryManager>()
        .Bind("TapThumbnail", &ItemLibraryManager::TapThumbnail)
        .Bind("TapOkBtn", &ItemLibraryManager::TapOkBtn)
        .Bind("TapReturnBtn", &ItemLibraryManager::TapReturnBtn);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&ItemLibraryManager::Register);

void ItemLibraryManager::Fields(FieldVisitor& f) {
    f.Field("headerText", headerText);
    f.Field("headerText_jp", headerText_jp);
    f.Field("headerText_en", headerText_en);
    f.Field("headerText_cn", headerText_cn);
    f.Field("headerText_tw", headerText_tw);
    f.Field("headerText_ko", headerText_ko);
    f.Field("dialogPanel", dialogPanel);
    f.Field("itemNameText", itemNameText);
    f.Field("itemImage", itemImage);
    f.Field("itemStatusText", itemStatusText);
    f.Field("thumbnails", thumbnails);
    f.Field("noGet", noGet);
    f.Field("zhFont", zhFont);
    f.Field("koFont", koFont);
}

void ItemLibraryManager::Start() {
    const int languageNo = LanguageNo();
    // The order is the language number, 0 Japanese to 4 Korean; the index below is unchecked, so
    // LanguageNo has to stay within 0 to 4.
    const std::string* headers[] = {&headerText_jp, &headerText_en, &headerText_cn, &headerText_tw, &headerText_ko};
    if (headerText) headerText->text = *headers[languageNo];
    // Both Chinese variants share one font. Languages 0 and 1 give null, which leaves the texts
    // the font they already have.
    const std::string* font = languageNo == 2 || languageNo == 3 ? &zhFont : languageNo == 4 ? &koFont : nullptr;
    if (font)
        for (TextComponent* text : {headerText, itemNameText, itemStatusText})
            if (text) text->font = *font;
    fileName = "ItemDatabase" + std::string(LanguageSuffix(languageNo));
    itemDatabase = LoadCollectionTable(kTypeName, fileName);

    // Stops at the shorter of kItems and the list, so a scene with fewer thumbnails works too. n
    // counts from 1: item 1 is entry 0 and has the key "ITEM1".
    for (int n = 1; n <= kItems && n <= static_cast<int>(thumbnails.size()); ++n) {
        GameObject* thumbnail = thumbnails[n - 1];
        if (!thumbnail || Collected("ITEM" + std::to_string(n))) continue;
        if (auto* tap = thumbnail->GetComponent<Button>()) {
            tap->interactable = false;  // an item not found yet turns a tap away, as a locked card does
            tap->answersLockedTap = true;
        }
        if (auto* image = thumbnail->GetComponent<ImageComponent>()) image->sprite = noGet;
    }
}

void ItemLibraryManager::TapThumbnail(int itemID) {
    if (dialogPanel) dialogPanel->SetActive(true);
    // The ID is the row index as it comes, so 3 reads row 3. A negative one becomes 0, since the
    // cast would turn -1 into a huge index.
    const size_t row = static_cast<size_t>(itemID < 0 ? 0 : itemID);
    if (itemNameText) itemNameText->text = CollectionCell(itemDatabase, row, 1, fileName);
    if (itemStatusText) itemStatusText->text = CollectionCell(itemDatabase, row, 2, fileName);
    if (itemImage) itemImage->sprite = Resources::Get().LoadImage("Item/" + CollectionCell(itemDatabase, row, 3, fileName));
    PlaySE("s_get");
}

void ItemLibraryManager::TapOkBtn() {
    if (dialogPanel) dialogPanel->SetActive(false);
    PlaySE("s_OK");
}

void ItemLibraryManager::TapReturnBtn() {
    gameObject().engine().LoadScene("StageSelect");
    PlaySE("s_OK");
}
