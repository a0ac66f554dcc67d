// The loading screen: the title logo and the number of the level about to be played, its own look for
// the final level, then the scene the router asked for.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"

class GameObject;
class ImageComponent;
class TextComponent;

namespace MirvoEditor {

class LoadSceneManager : public Component {
public:
    static constexpr std::string_view kTypeName = "LoadSceneManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    // The stage number whose loading screen swaps defaultObjects for st30Objects.
    static constexpr int kFinalStageNumber = 30;

    TextComponent* stageNumber = nullptr;
    ImageComponent* titleLogo = nullptr;
    std::string loadSound;  // sound resource path, played once as the screen opens
    std::vector<GameObject*> defaultObjects;
    std::vector<GameObject*> st30Objects;

    void Start() override;
    void Fields(FieldVisitor& f) override;

private:
    Sequence Load();
    // The stage number of LevelManager::LevelNumber()'s level, or -1 (logged) when there is none.
    static int StageNumberToLoad();
};

}  // namespace MirvoEditor
