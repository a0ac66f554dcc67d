// The language-picked scene texts and pictures.
#include "shell/LanguageGraphic.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "shell/LanguageNo.hpp"

namespace MirvoEditor {

namespace {
// Fills a scene object's text or picture with the entry for the device's language. Both components
// do this in Awake through Pick, which checks the list and chooses the index from LanguageNo. A
// later change of language is not followed, because nothing here runs again after Awake.
constexpr size_t kLanguages = 5;

// The entry for the device's language; a short list is an authoring fault, logged with the object.
template <class T>
const T* Pick(const std::vector<T>& entries, const GameObject& object, std::string_view type) {
    // A list of the wrong length is logged but still used; only an empty one yields null.
    if (entries.size() != kLanguages) {
        Log::Error(std::string(type) + " on " + object.Path() + ": expected " + std::to_string(kLanguages) +
                   " entries (ja, en, zh-Hans, zh-Hant, ko), found " + std::to_string(entries.size()));
        if (entries.empty()) return nullptr;
    }
    const size_t no = static_cast<size_t>(LanguageNo());
    // An index beyond a short list falls back to the first entry: Korean, number 4, in a list of
    // three shows entry 0. The pointer leads into the vector and holds only while that is
    // unchanged.
    return &entries[no < entries.size() ? no : 0];
}
}  // namespace

void LanguageText::Register() { ComponentTypes::Register<LanguageText>(); }

void LanguageText::Fields(FieldVisitor& f) { f.Field("texts", texts); }

void LanguageText::Awake() {
    auto* text = gameObject().GetComponent<TextComponent>();
    if (!text) {
        Log::Error("LanguageText on " + gameObject().Path() + " has no Text to fill");
        return;
    }
    if (const std::string* picked = Pick(texts, gameObject(), kTypeName)) text->text = *picked;
}

void LanguageImage::Register() { ComponentTypes::Register<LanguageImage>(); }

void LanguageImage::Fields(FieldVisitor& f) {
    f.Field("images", images);
    f.Field("nativeSize", nativeSize);
}

void LanguageImage::Awake() {
    auto* image = gameObject().GetComponent<ImageComponent>();
    if (!image) {
        Log::Error("LanguageImage on " + gameObject().Path() + " has no Image to fill");
        return;
    }
    // A non-null result means the list had an entry; the image pointer stored in it may itself be
    // null.
    if (const Image* const* picked = Pick(images, gameObject(), kTypeName)) {
        image->sprite = *picked;
        // Follows the sprite assignment because the native size comes from the picture being
        // shown.
        if (nativeSize) image->SetNativeSize();
    }
}

}  // namespace MirvoEditor
