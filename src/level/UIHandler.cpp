// The Work 2 level screen's interface: localisation, stage scroll, window queue, fades, review panel.
#include "level/UIHandler.hpp"

#include <algorithm>
#include <cmath>

#include "level/LevelData.hpp"
#include "level/LevelHost.hpp"
#include "level/LocalizeResource.hpp"
#include "level/LevelManager.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "widgets/NotchCanvasScaler.hpp"
#include "widgets/SoundButton.hpp"

namespace MirvoEditor {

namespace {

constexpr float kWindowStartScale = 0.8f;
constexpr float kWindowOpenSeconds = 0.5f;

// A null font keeps the font the element already has; the text is replaced either way.
void SetText(TextComponent* target, const std::string& text, const std::string* font) {
    if (!target) return;
    target->text = text;
    if (font) target->font = *font;
}

void SetSprite(ImageComponent* target, const Image* sprite) {
    if (target) target->sprite = sprite;
}

void Hide(ImageComponent* target) {
    if (target) target->gameObject().SetActive(false);
}

// The scene's level manager, wherever it sits.
LevelManager* FindLevelManager(Engine& engine) {
    // Goes through the roots in order and takes the first manager found, so a scene is expected to
    // hold one.
    for (GameObject* root : engine.roots())
        if (auto* found = root->GetComponentInChildren<LevelManager>(true)) return found;
    return nullptr;
}

// Makes `call` the only click handler of the button on `object` (a plain or a sound button).
void ReplaceClickHandlers(GameObject& object, BoundCall call) {
    // Assigning a one-entry list drops the handlers the button had before, so its old action does
    // not run next to the new one.
    if (auto* button = object.GetComponent<Button>()) button->onClick = {call};
    if (auto* button = object.GetComponent<SoundButton>()) button->onClick = {call};
}

}  // namespace

// `activeWindow` is the handler's own slot, passed by reference. It is filled before the actions
// run, so an action that opens another window finds the slot taken and queues it. The actions come
// before SetActive so that the window appears with its picture already set.
void UIHandler::WindowEvent::Open(GameObject*& activeWindow) {
    activeWindow = _window;
    for (const auto& action : _openEvent) action();
    if (_window) _window->SetActive(true);
}

void UIHandler::Register() {
    ComponentTypes::Register<UIHandler>()
        .Bind("OpenReviewPanel", &UIHandler::OpenReviewPanel)
        .Bind("TapOneCloseReview", &UIHandler::TapOneCloseReview)
        .Bind("TapOneFunReview", &UIHandler::TapOneFunReview)
        .Bind("ShowReviewInterstitial", &UIHandler::ShowReviewInterstitial)
        .Bind("ShowElement", &UIHandler::ShowElement)
        .Bind("HideElement", &UIHandler::HideElement);
}

void UIHandler::Fields(FieldVisitor& f) {
    f.Field("_RMoveButton", _RMoveButton);
    f.Field("_LMoveButton", _LMoveButton);
    f.Field("_GameClearWindow", _GameClearWindow);
    f.Field("_GameClearLastWindow", _GameClearLastWindow);
    f.Field("_GameOverWindow", _GameOverWindow);
    f.Field("_GetItemWindow", _GetItemWindow);
    f.Field("_GetCombineItemWindow", _GetCombineItemWindow);
    f.Field("_fadePanel", _fadePanel);
    f.Field("_reviewPanel", _reviewPanel);
    f.Field("_hintText", _hintText);
    f.Field("_answerText", _answerText);
    f.Field("_hintFrameText", _hintFrameText);
    f.Field("_errorText", _errorText);
    f.Field("_tutorialText1", _tutorialText1);
    f.Field("_tutorialText2", _tutorialText2);
    f.Field("_tutorialText3", _tutorialText3);
    f.Field("_tutorialText4", _tutorialText4);
    f.Field("_levelText", _levelText);
    f.Field("_hintButtonImage", _hintButtonImage);
    f.Field("_menuButtonImage", _menuButtonImage);
    f.Field("_getItemText", _getItemText);
    f.Field("_getCombineItemText", _getCombineItemText);
    f.Field("_clearHeaderImage", _clearHeaderImage);
    f.Field("_clearLastHeaderImage", _clearLastHeaderImage);
    f.Field("_retryImage1", _retryImage1);
    f.Field("_nextImage1", _nextImage1);
    f.Field("_otherStage1", _otherStage1);
    f.Field("_failHeaderImage", _failHeaderImage);
    f.Field("_retryImage2", _retryImage2);
    f.Field("_hintImage", _hintImage);
    f.Field("_watchVideoHintImage", _watchVideoHintImage);
    f.Field("_watchVideoAnswerImage", _watchVideoAnswerImage);
    f.Field("_watchVideoHideAnswerImage", _watchVideoHideAnswerImage);
    f.Field("_otherStageImage", _otherStageImage);
    f.Field("_retryImage3", _retryImage3);
    f.Field("moveX", moveX);
    f.Field("uiRectTransform", uiRectTransform);
    f.Field("_reviewDialog", _reviewDialog);
    f.Field("_reviewBtn", _reviewBtn);
}

void UIHandler::Initialize(const LevelData& levelData) {
    // Done before Localize, which may return early, so the layout is adapted even when there is no
    // language bundle.
    if (uiRectTransform) NotchCanvasScaler::Resize(uiRectTransform->transform);
    Localize(levelData);
}

void UIHandler::Localize(const LevelData& levelData) {
    const LevelHost* host = LevelHost::Current();
    const LocalizeResource* res = host ? host->Language() : nullptr;
    // Returning here also skips the last-level and prototype adjustments at the end of this
    // method, not only the texts.
    if (!res) {
        Log::Error("UIHandler: no language bundle in the game data, the level screen keeps its scene texts");
        return;
    }
    const int t = static_cast<int>(host->LanguageTarget());
    const std::string* font = &res->font;
    // A level may carry fewer texts than there are languages: index 2 in a list of two gives an
    // empty string instead of reading past the end.
    auto entry = [t](const std::vector<std::string>& texts) {
        return t >= 0 && t < static_cast<int>(texts.size()) ? texts[t] : std::string();
    };

    SetText(_hintText, entry(levelData._hintTexts), font);
    SetText(_answerText, entry(levelData._answerTexts), font);
    // The number is appended directly, so any space has to be part of stageText. The null font
    // keeps the scene's font for this label.
    SetText(_levelText, res->stageText + std::to_string(levelData._stageNumber), nullptr);
    if (_hintButtonImage) {
        _hintButtonImage->sprite = res->hintButton;
        // Has to follow the sprite assignment, because the native size is taken from the current
        // sprite.
        _hintButtonImage->SetNativeSize();
    }
    SetSprite(_menuButtonImage, res->menuButton);
    SetText(_hintFrameText, res->hintFrameText, font);
    SetText(_errorText, res->failLoadText, font);
    SetText(_getItemText, res->itemGetText, font);
    SetText(_getCombineItemText, res->itemGetText, font);
    SetText(_tutorialText1, res->tutorialMoveRight, font);
    SetText(_tutorialText2, res->tutorialTapItem, font);
    SetText(_tutorialText3, res->tutorialItemUse, font);
    SetText(_tutorialText4, res->tutorialWearing, font);
    SetSprite(_clearHeaderImage, res->clearHeaderImage);
    SetSprite(_clearLastHeaderImage, res->clearHeaderImage);
    SetSprite(_retryImage1, res->rectangleRetryButton);
    SetSprite(_retryImage2, res->rectangleRetryButton);
    SetSprite(_retryImage3, res->rectangleRetryButton);
    SetSprite(_nextImage1, res->nextStageButton);
    SetSprite(_otherStage1, res->otherStageButton);
    SetSprite(_otherStageImage, res->otherStageButton);
    SetSprite(_failHeaderImage, res->failHeaderImage);
    SetSprite(_hintImage, res->rectangleHintButton);
    SetSprite(_watchVideoAnswerImage, res->ViewAnswerVideoButton);
    SetSprite(_watchVideoHideAnswerImage, res->ViewAnswerVideoButton);
    SetSprite(_reviewDialog, res->reviewDialog);
    SetSprite(_reviewBtn, res->reviewButton);

    // _stageNumber counts from 1, so with 20 levels the one numbered 20 is the last. This block
    // must stay below the general assignment of _nextImage1, which would otherwise put the "next"
    // picture back.
    if (host->LevelCount() == levelData._stageNumber && _nextImage1) {
        // The last level: "next" leads back to the level list.
        _nextImage1->sprite = res->otherStageButton;
        BoundCall exit;
        exit.name = "LevelManager.GameExit";
        exit.operation = ComponentTypes::FindOperation(exit.name);
        exit.target = FindLevelManager(gameObject().engine());
        // The handlers are replaced only when both the operation and the manager were found; a
        // half-filled call never reaches the button.
        if (exit.operation && exit.target) ReplaceClickHandlers(_nextImage1->gameObject(), exit);
        else Log::Error("UIHandler: no level manager in the scene for the last level's next button");
    }
    if (host->IsPrototype()) {
        Hide(_hintImage);
        Hide(_hintButtonImage);
    }
}

// Returns at once while the move runs on as a sequence; EndAction is called when the time is up.
void UIHandler::MoveStage(std::function<void()> EndAction, GameObject* BackGround, float time, std::string direction) {
    StartSequence(MoveStageSequence(std::move(EndAction), BackGround, time, std::move(direction)));
}

// The callback and the direction are taken by value because the sequence outlives the call that
// started it; references could dangle after the first wait.
Sequence UIHandler::MoveStageSequence(std::function<void()> EndAction, GameObject* BackGround, float time,
                                      std::string direction) {
    // Another string is only logged. Further down it hides both buttons and moves the way "R"
    // does.
    if (direction != "L" && direction != "R")
        Log::Info("意図しない文字列" + direction + "が画面移動ボタンに登録されています");
    // After a move only the button for the way back is left: "L" shows the right one, "R" the left
    // one.
    if (_LMoveButton) _LMoveButton->SetActive(direction == "R");
    if (_RMoveButton) _RMoveButton->SetActive(direction == "L");
    // Taking the absolute value first makes the result independent of the previous move: with 540
    // or -540 stored, "L" gives 540 and "R" gives -540. Only the size of the scene's value
    // matters.
    moveX = direction == "L" ? std::fabs(moveX) : -std::fabs(moveX);
    if (BackGround) gameObject().engine().tweens().MoveLocalX(*BackGround, moveX, time).SetEase(Ease::Linear);
    // Waits as long as the tween lasts. The wait does not depend on BackGround, so EndAction still
    // runs when there is nothing to move.
    co_await Wait(time);
    if (EndAction) EndAction();
}

// Looks the picture up by child name, so renaming that child in the scene breaks the link. A
// missing child or image component is logged and the window keeps its old picture; the null test
// comes first because the error text needs the window's path.
void UIHandler::SetWindowPicture(GameObject* window, std::string_view child, const Image* image) {
    if (!window) return;
    GameObject* picture = window->Find(child);
    ImageComponent* target = picture ? picture->GetComponent<ImageComponent>() : nullptr;
    if (!target) {
        Log::Error("UIHandler: the window " + window->Path() + " has no picture \"" + std::string(child) + "\"");
        return;
    }
    target->sprite = image;
}

// The picture is set right away, even if the window itself has to wait in the queue behind another
// one.
void UIHandler::GameClear(const Image* image) {
    SetWindowPicture(_GameClearWindow, "Image_GameClear", image);
    OpenWindow(_GameClearWindow);
}

void UIHandler::GameClearLastStage(const Image* image) {
    SetWindowPicture(_GameClearLastWindow, "Image_GameClear", image);
    OpenWindow(_GameClearLastWindow);
}

void UIHandler::GameOver(const Image* image) {
    SetWindowPicture(_GameOverWindow, "Image_GameOver", image);
    OpenWindow(_GameOverWindow);
}

void UIHandler::GetItem(const Image* image) {
    SetWindowPicture(_GetItemWindow, "Image_Item", image);
    OpenAnimateWindow(_GetItemWindow);
}

// The picture is set only when the window's turn comes. Two combinations queued behind an open
// window therefore each show their own item, although they share one window object.
void UIHandler::GetCombineItem(const Image* image) {
    OpenAnimateWindow(_GetCombineItemWindow,
                      [self = Handle<UIHandler>(this), image] {
                          // A queued action can run long after this call, so it holds a handle and
                          // tests it instead of relying on a bare `this`.
                          if (self) self->SetWindowPicture(self->_GetCombineItemWindow, "Image_Item", image);
                      });
}

// One window is open at a time: while the slot is taken, further windows line up behind it. A null
// window leaves the slot empty, so the next request opens directly.
void UIHandler::OpenWindow(GameObject* window) {
    if (activeWindow) {
        nextActiveWindows.emplace_back(window);
        return;
    }
    activeWindow = window;
    if (window) window->SetActive(true);
}

void UIHandler::OpenAnimateWindow(GameObject* window, std::function<void()> openEvent) {
    if (activeWindow) {
        nextActiveWindows.emplace_back(window, std::move(openEvent));
        return;
    }
    // Runs before the window is activated so that its contents are ready when it appears. When the
    // window has to wait, the event travels with the queue entry and WindowEvent::Open runs it
    // instead.
    if (openEvent) openEvent();
    activeWindow = window;
    if (!window) return;
    // The start scale is set before activation, so the window does not flash at full size first.
    // It then grows from 0.8 to 1 in half a second. Windows opened from the queue skip this and
    // appear at the scale they have.
    window->transform.localScale = Vec3{1, 1, 1} * kWindowStartScale;
    gameObject().engine().tweens().Scale(*window, {1, 1, 1}, kWindowOpenSeconds).SetEase(Ease::OutExpo);
    window->SetActive(true);
}

// Closes the current window and opens the one that has waited longest: with A open and B, then C
// queued, the first call shows B and the second shows C. Does nothing when no window is open.
void UIHandler::CloseWindow() {
    if (!activeWindow) return;
    // A window closed while it still grows is back at full size when it opens again.
    gameObject().engine().tweens().Kill(*activeWindow, true);
    activeWindow->SetActive(false);
    if (nextActiveWindows.empty()) {
        activeWindow = nullptr;
        return;
    }
    // The entry leaves the queue before it opens, because its actions may themselves queue or
    // close windows and must not meet the same entry again. Open() puts the new window into
    // activeWindow, so the slot is not cleared in between.
    WindowEvent next = std::move(nextActiveWindows.front());
    nextActiveWindows.pop_front();
    next.Open(activeWindow);
}

// Clears the overlay by lowering its alpha to 0; FadeOut raises it to 1.
void UIHandler::FadeIn(float time) { StartSequence(Fade(time, false)); }

void UIHandler::FadeOut(float time) { StartSequence(Fade(time, true)); }

Sequence UIHandler::Fade(float time, bool rising) {
    float timer = time;
    while (timer >= 0) {
        timer -= Time::deltaTime();
        // A zero duration lands on the end value at once; alpha stays within what can be drawn.
        const float fraction = time > 0 ? timer / time : -1.0f;
        const float alpha = rising ? 1 - fraction : fraction;
        // Only the alpha changes, so the panel keeps the colour given in the scene.
        if (_fadePanel) _fadePanel->color.a = std::clamp(alpha, 0.0f, 1.0f);
        co_await NextFrame();
    }
}

// Lasts until the next MoveStage, which sets both buttons again according to its direction.
void UIHandler::AncharStage() {
    if (_RMoveButton) _RMoveButton->SetActive(false);
    if (_LMoveButton) _LMoveButton->SetActive(false);
}

void UIHandler::ActiveChangeObject(GameObject* element) {
    // Toggles the element's own flag; under an inactive parent it may stay invisible even when
    // switched on.
    if (element) element->SetActive(!element->activeSelf());
}

void UIHandler::ShowElement(GameObject* element) {
    if (element) element->SetActive(true);
}

void UIHandler::HideElement(GameObject* element) {
    if (element) element->SetActive(false);
}

void UIHandler::OpenReviewPanel() {
    if (_reviewPanel) _reviewPanel->SetActive(true);
}

void UIHandler::TapOneCloseReview() {
    if (_reviewPanel) _reviewPanel->SetActive(false);
}

void UIHandler::TapOneFunReview() {
    if (_reviewPanel) _reviewPanel->SetActive(false);
    StartSequence(ShowNativeReview());
}

// The store's own review sheet has no desktop counterpart.
Sequence UIHandler::ShowNativeReview() { co_return; }

// Does nothing when called, yet stays bound in Register() so that a button naming it still finds
// an operation.
void UIHandler::ShowReviewInterstitial() {}

}  // namespace MirvoEditor
