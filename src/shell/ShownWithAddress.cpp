// Hiding what would open an unset address.
#include "shell/ShownWithAddress.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "publisher/PublisherSettings.hpp"
#include "shell/GameManager.hpp"
#include "widgets/CentredRow.hpp"

namespace MirvoEditor {

namespace {
constexpr std::string_view kGameDataReview = "androidReviewURL";
}

void ShownWithAddress::Register() { ComponentTypes::Register<ShownWithAddress>(); }

// Only the name matters here, so a default-constructed settings object is asked and no loaded
// value is needed.
bool ShownWithAddress::Known(std::string_view name) { return name == kGameDataReview || PublisherSettings{}.Page(name); }

std::string ShownWithAddress::Address(std::string_view name) {
    if (!Known(name)) {
        Log::Error("ShownWithAddress: no address named \"" + std::string(name) + "\" (a pages setting or androidReviewURL)");
        return {};
    }
    // Without a game manager the review address counts as unset.
    if (name == kGameDataReview) return GameManager::Instance() ? GameManager::Instance()->GetGameData().androidReviewURL : "";
    // The pointer can be followed because Known has already found a page under this name.
    return *PublisherSettings::Get().Page(name);
}

void ShownWithAddress::Start() {
    // Keeps the object when "is empty" and whenSet differ: a set address with whenSet true gives
    // false != true and stays, while an empty one gives true != true and is hidden.
    if (Address(address).empty() != whenSet) return;
    gameObject().SetActive(false);
    if (GameObject* row = gameObject().parent())
        if (auto* centred = row->GetComponent<CentredRow>()) centred->Arrange();
}

}  // namespace MirvoEditor
