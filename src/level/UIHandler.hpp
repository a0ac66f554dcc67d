// The Work 2 level screen's interface: localised texts and button pictures, the stage scroll, the window
// queue (clear, fail, item and combined-item windows), fades, the scroll-button lock and the review panel.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"

class GameObject;
class Image;
class ImageComponent;
class TextComponent;

namespace MirvoEditor {

class LevelData;

class UIHandler : public Component {
public:
    static constexpr std::string_view kTypeName = "UIHandler";
    std::string_view TypeName() const override { return kTypeName; }
    // The component type and its bound operations.
    static void Register();

    // A window waiting in the queue, with what to do when it finally opens.
    class WindowEvent {
    public:
        explicit WindowEvent(GameObject* window) : _window(window) {}
        WindowEvent(GameObject* window, std::function<void()> openEvent) : _window(window) {
            if (openEvent) _openEvent.push_back(std::move(openEvent));
        }
        // Makes the window the open one, runs the open actions and shows it (no animation).
        void Open(GameObject*& activeWindow);

        std::vector<std::function<void()>> _openEvent;
        GameObject* _window = nullptr;
    };

    // Scene elements, set from the scene file by object path.
    GameObject* _RMoveButton = nullptr;
    GameObject* _LMoveButton = nullptr;
    GameObject* _GameClearWindow = nullptr;      // child "Image_GameClear"
    GameObject* _GameClearLastWindow = nullptr;  // child "Image_GameClear"
    GameObject* _GameOverWindow = nullptr;       // child "Image_GameOver"
    GameObject* _GetItemWindow = nullptr;        // child "Image_Item"
    GameObject* _GetCombineItemWindow = nullptr; // child "Image_Item"
    ImageComponent* _fadePanel = nullptr;        // only its alpha changes
    GameObject* _reviewPanel = nullptr;
    TextComponent* _hintText = nullptr;
    TextComponent* _answerText = nullptr;
    TextComponent* _hintFrameText = nullptr;
    TextComponent* _errorText = nullptr;
    TextComponent* _tutorialText1 = nullptr;
    TextComponent* _tutorialText2 = nullptr;
    TextComponent* _tutorialText3 = nullptr;
    TextComponent* _tutorialText4 = nullptr;
    TextComponent* _levelText = nullptr;
    ImageComponent* _hintButtonImage = nullptr;
    ImageComponent* _menuButtonImage = nullptr;
    TextComponent* _getItemText = nullptr;
    TextComponent* _getCombineItemText = nullptr;
    ImageComponent* _clearHeaderImage = nullptr;
    ImageComponent* _clearLastHeaderImage = nullptr;
    ImageComponent* _retryImage1 = nullptr;
    ImageComponent* _nextImage1 = nullptr;  // on the clear window's next button
    ImageComponent* _otherStage1 = nullptr;
    ImageComponent* _failHeaderImage = nullptr;
    ImageComponent* _retryImage2 = nullptr;
    ImageComponent* _hintImage = nullptr;
    ImageComponent* _watchVideoHintImage = nullptr;
    ImageComponent* _watchVideoAnswerImage = nullptr;  // carries the RewardButton that grants the answer
    ImageComponent* _watchVideoHideAnswerImage = nullptr;
    ImageComponent* _otherStageImage = nullptr;
    ImageComponent* _retryImage3 = nullptr;

    // Runtime state.
    GameObject* activeWindow = nullptr;
    std::deque<WindowEvent> nextActiveWindows;
    float moveX = 360;                       // the stage's |x| in either view
    GameObject* uiRectTransform = nullptr;   // the interface root, fitted into the safe area
    ImageComponent* _reviewDialog = nullptr;
    ImageComponent* _reviewBtn = nullptr;

    // Fits the interface root into the safe area, then localises.
    void Initialize(const LevelData& levelData);
    // Fills texts and pictures from the current language's bundle; on the last level the clear window's
    // next button leads back to the level list.
    void Localize(const LevelData& levelData);

    // Scrolls `BackGround` to the view of `direction` ("L" or "R") over `time` seconds, then runs
    // `EndAction`. Starts a timed sequence owned by this component.
    void MoveStage(std::function<void()> EndAction, GameObject* BackGround, float time, std::string direction);

    // Puts the picture into the window's picture child, then OpenWindow.
    void GameClear(const Image* image);
    void GameClearLastStage(const Image* image);
    void GameOver(const Image* image);
    // The item window's picture is written at once; the window opens animated (or waits its turn).
    void GetItem(const Image* image);
    // The combined-item window's picture is written when the window actually opens.
    void GetCombineItem(const Image* image);

    // The window queue: at most one window open, later requests wait in arrival order.
    void OpenWindow(GameObject* window);
    void OpenAnimateWindow(GameObject* window, std::function<void()> openEvent = {});
    void CloseWindow();

    // Timed sequences on the fade overlay's alpha, owned by this component.
    void FadeIn(float time);
    void FadeOut(float time);

    void AncharStage();                            // hides both scroll buttons
    void ActiveChangeObject(GameObject* element);  // toggles shown/hidden
    // Scene wiring that must not toggle: reward actions and close buttons may run more than once.
    void ShowElement(GameObject* element);
    void HideElement(GameObject* element);

    // The review-request panel (bound in the scene).
    void OpenReviewPanel();
    void TapOneCloseReview();
    void TapOneFunReview();
    Sequence ShowNativeReview();
    void ShowReviewInterstitial();

    void Fields(FieldVisitor& f) override;

private:
    Sequence MoveStageSequence(std::function<void()> EndAction, GameObject* BackGround, float time,
                               std::string direction);
    Sequence Fade(float time, bool rising);
    void SetWindowPicture(GameObject* window, std::string_view child, const Image* image);
};

}  // namespace MirvoEditor
