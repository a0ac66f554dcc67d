// The in-game policy and terms page.
#include "publisher/PolicyPage.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"

// Shows either the privacy policy or the terms on one page template. Open replaces a page that is
// already there, makes a new one and passes the choice to Show, which sets the titles and loads
// the text for the device's language. Close, bound by name for the scene, destroys the page's
// object.
void PolicyPage::Register() { ComponentTypes::Register<PolicyPage>().Bind("Close", &PolicyPage::Close); }

void PolicyPage::Fields(FieldVisitor& f) {
    f.Field("privacyTitle", privacyTitle);
    f.Field("termsTitle", termsTitle);
    f.Field("body", body);
    f.Field("consentChoice", consentChoice);
    f.Field("privacyFiles", privacyFiles);
    f.Field("termsFiles", termsFiles);
}

void PolicyPage::Open(Page page) {
    Engine& engine = Engine::Current();
    // Looked up before the new page is made, so the search cannot hit the new one.
    if (GameObject* open = engine.FindByName("PolicyPage")) engine.Destroy(open);
    GameObject* root = engine.Instantiate(kTemplatePath);
    PolicyPage* shown = root ? root->GetComponent<PolicyPage>() : nullptr;
    if (!shown) {
        Log::Error("PolicyPage: the template \"" + std::string(kTemplatePath) + "\" has no PolicyPage");
        return;
    }
    shown->Show(page);
}

void PolicyPage::Show(Page page) {
    if (privacyTitle) privacyTitle->SetActive(page == Page::Privacy);
    if (termsTitle) termsTitle->SetActive(page == Page::Terms);
    // Only ever hidden here; on the privacy page it keeps the state the template gave it.
    if (consentChoice && page != Page::Privacy) consentChoice->SetActive(false);
    const std::vector<std::string>& files = page == Page::Privacy ? privacyFiles : termsFiles;
    const auto n = static_cast<size_t>(FiveLanguageIndex(Device::systemLanguage()));
    // A language index beyond the authored list gives an empty path instead of reading past its
    // end.
    const std::string path = n < files.size() ? files[n] : std::string();
    const auto text = Resources::Get().LoadText(path, ResourceKind::Text);
    if (!text) Log::Error("PolicyPage: no text \"" + path + "\"");
    // A failed load blanks the body, so no template text remains under the title.
    if (body) body->text = text.value_or("");
}

void PolicyPage::Close() { gameObject().engine().Destroy(&gameObject()); }
