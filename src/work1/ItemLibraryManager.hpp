// The Work 1 item library (scene "ItemLibrary"): a thumbnail per item of the item book, the item's dialog
// with its name, description and picture for collected ones.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "work1/SemicolonTable.hpp"

class Image;
class ImageComponent;
class TextComponent;

class ItemLibraryManager : public Component {
public:
    static constexpr std::string_view kTypeName = "ItemLibraryManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    static constexpr int kItems = 26;

    TextComponent* headerText = nullptr;
    std::string headerText_jp, headerText_en, headerText_cn, headerText_tw, headerText_ko;
    GameObject* dialogPanel = nullptr;
    TextComponent* itemNameText = nullptr;
    ImageComponent* itemImage = nullptr;
    TextComponent* itemStatusText = nullptr;
    std::vector<GameObject*> thumbnails;  // item n is entry n - 1: an Image and a Button
    const Image* noGet = nullptr;
    std::string zhFont = "zh", koFont = "ko";
    std::string fileName;
    std::vector<TableRow> itemDatabase;

    void Fields(FieldVisitor& f) override;
    void Start() override;

    void TapThumbnail(int itemID);
    void TapOkBtn();
    void TapReturnBtn();
};
