// The game's own privacy policy and terms of use, read inside the game in the device language: a page
// made from its template in front of whatever shows, closed by its OK button or the back key.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"

class GameObject;
class TextComponent;

class PolicyPage : public Component {
public:
    static constexpr std::string_view kTypeName = "PolicyPage";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    static constexpr std::string_view kTemplatePath = "CommonView/UI/Prefabs/PolicyPage";
    enum class Page { Privacy, Terms };
    // Shows the page; a page already open is replaced.
    static void Open(Page page);

    // Set in the template: the two headings (one shows) and the body, and the texts' resource paths by
    // language (Japanese, English, Simplified Chinese, Traditional Chinese, Korean).
    GameObject* privacyTitle = nullptr;
    GameObject* termsTitle = nullptr;
    TextComponent* body = nullptr;
    // The privacy page's link for changing the consent answer (it shows itself only to players who were
    // asked); never on the terms page.
    GameObject* consentChoice = nullptr;
    std::vector<std::string> privacyFiles;
    std::vector<std::string> termsFiles;

    void Fields(FieldVisitor& f) override;
    // Bound to the page's OK button.
    void Close();

private:
    void Show(Page page);
};
