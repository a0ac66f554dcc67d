// The Work 2 title: a tap waits for the game manager and the second advertising stack, then routes.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class GameObject;
class ImageComponent;
class TextComponent;

namespace MirvoEditor {

class TitleSceneManager : public Component {
public:
    static constexpr std::string_view kTypeName = "TitleSceneManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    ImageComponent* titleLogo = nullptr;
    TextComponent* versionText = nullptr;
    GameObject* loadPanel = nullptr;
    bool isTap = false;

    void Start() override;
    void Fields(FieldVisitor& f) override;

    // The tap on the title; only the first one of a visit counts.
    void ChangeScene();
    void LoadPanelActivate(bool value);
    // Opts the attribution client in or out from the stored consent answer, then connects it.
    void SetGDPR();

private:
    Sequence WaitThenRoute();
};

}  // namespace MirvoEditor
