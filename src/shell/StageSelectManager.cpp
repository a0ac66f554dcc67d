// The Work 2 stage select's layout formulas, start-up, page turns and buttons.
#include "shell/StageSelectManager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/LevelManager.hpp"
#include "platform/Audio.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "publisher/PolicyPage.hpp"
#include "publisher/PublisherSettings.hpp"
#include "publisher/VashelUtils.hpp"
#include "shell/GameManager.hpp"
#include "shell/SceneManager.hpp"
#include "shell/StageSelectButton.hpp"

namespace MirvoEditor {

namespace {
constexpr int kPerPage = StageSelectLayout::kButtonsPerPage;
constexpr float kSoundOnVolume = 0.3f;

// Page and place within the page for any button number, negative ones included.
int PageOf(int number) { return static_cast<int>(std::floor(number / static_cast<double>(kPerPage))); }
// The remainder of a negative number is negative in C++, so a page is added and the remainder
// taken again. With six to a page, -1 gives -1, then 5, the last place of the page before.
int PlaceOf(int number) { return ((number % kPerPage) + kPerPage) % kPerPage; }

// An object the scene leaves unset is skipped.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// ---- layout ----

Vec3 StageSelectLayout::GetButtonPosition(int number) const {
    return {GetButtonXPosition(number), GetButtonYPosition(number), 0};
}

// Even numbers take the left column and odd ones the right, measured from the centre of their
// page. With six to a page, button 7 is on page 1 (counted from 0) and odd, so its x is
// xCanvasOffset + xOffSet.
float StageSelectLayout::GetButtonXPosition(int number) const {
    const float page = static_cast<float>(PageOf(number)) * xCanvasOffset;
    return number % 2 == 0 ? page - xOffSet : page + xOffSet;
}

float StageSelectLayout::GetButtonYPosition(int number) const {
    // Two buttons share a row, so places 0 and 1 give row 0, 2 and 3 row 1, and the rest fall to
    // the last case.
    switch (PlaceOf(number) / 2) {
        case 0: return yOriginal + yOffSet;
        case 1: return yOriginal;
        default: return yOriginal - yOffSet;
    }
}

void StageSelectLayout::Fields(FieldVisitor& f) {
    // The manager passes its own visitor in, so the prefix keeps these names apart from the
    // manager's fields.
    f.Field("layout.xOffSet", xOffSet);
    f.Field("layout.xCanvasOffset", xCanvasOffset);
    f.Field("layout.yOffSet", yOffSet);
    f.Field("layout.yOriginal", yOriginal);
}

// ---- the manager ----

void StageSelectManager::Register() {
    // TapStageButtons is not bound by name: the buttons made in Start reach it through a callback
    // that carries their index.
    ComponentTypes::Register<StageSelectManager>()
        .Bind("TapLeftButton", &StageSelectManager::TapLeftButton)
        .Bind("TapRightButton", &StageSelectManager::TapRightButton)
        .Bind("TapStageSelectSelectButton", &StageSelectManager::TapStageSelectSelectButton)
        .Bind("TapFollowButton", &StageSelectManager::TapFollowButton)
        .Bind("TapWebPageButton", &StageSelectManager::TapWebPageButton)
        .Bind("TapPolicyButton", &StageSelectManager::TapPolicyButton)
        .Bind("TapSoundButton", &StageSelectManager::TapSoundButton);
}

void StageSelectManager::Fields(FieldVisitor& f) {
    f.Field("turnPageTime", turnPageTime);
    f.Field("RightButton", RightButton);
    f.Field("LeftButton", LeftButton);
    f.Field("stageButtons", stageButtons);
    f.Field("pageText", pageText);
    layout.Fields(f);
    f.Field("soundButton", soundButton);
    f.Field("on", on);
    f.Field("off", off);
    f.Field("policyHeader", policyHeader);
    f.Field("policyText", policyText);
}

// Builds the buttons of all pages at once under stageButtons, then shifts that parent to the page
// to show. Both checks come first, so nothing is half built when the parent object or the game
// data is missing.
void StageSelectManager::Start() {
    const std::string scene = gameObject().engine().activeSceneName();
    if (!stageButtons) {
        Log::Error("scene \"" + scene + "\": StageSelectManager.stageButtons is not set, so no level can be chosen");
        return;
    }
    if (!GameManager::Instance()) {
        Log::Error("StageSelectManager: no GameManager holds the game data, so the stage select stays empty");
        return;
    }
    const GameData& data = GameManager::Instance()->GetGameData();
    const int count = data.levelCount();
    // Rounds up, so a partly filled page still counts: with six to a page, 30 levels give 35 / 6 =
    // 5 pages and 31 give 36 / 6 = 6.
    maxPage = (count + kPerPage - 1) / kPerPage;

    const int last = LevelManager::LevelNumber();
    // Level numbers count from 0 and pages from 1; -1 means no level has been chosen yet and opens
    // the first page. With six to a page, level number 7 opens page 2.
    currentPage = last == -1 ? 1 : PageOf(last) + 1;
    // A level number past the list (no level of this game data) must not open a page beyond the last.
    currentPage = std::clamp(currentPage, 1, std::max(maxPage, 1));
    UpdatePageText();

    for (int index = 0; index < count; ++index) {
        const LevelData& level = data.levelDatas[index];
        if (!level._stageSelectImage)
            Log::Error("StageSelectManager: level " + std::to_string(index + 1) + " (_stageNumber " +
                       std::to_string(level._stageNumber) + ") has no _stageSelectImage; its button stays blank");
        const std::string name = "StageButton" + std::to_string(index + 1);
        GameObject* button = gameObject().engine().CreateObject(name, stageButtons);
        // The callback holds a Handle and tests it before the call, not a bare pointer to this
        // manager.
        button->AddComponent<StageSelectButton>()->Initialize(index, level._stageSelectImage,
                                                              [self = Handle<StageSelectManager>(this)](int chosen) {
                                                                  if (self) self->TapStageButtons(chosen);
                                                              });
        // Positions are relative to stageButtons, so moving that one object slides all pages
        // together.
        button->transform.localPosition = layout.GetButtonPosition(index);
    }
    UpdatePageButtons();

    // Subtracting keeps the x authored in the scene as the place of page 1; page 3 shifts the
    // parent by two page widths.
    stageButtons->transform.localPosition.x -= layout.xCanvasOffset * static_cast<float>(currentPage - 1);
    ShowSoundFace();
}

void StageSelectManager::UpdatePageText() {
    if (pageText) pageText->text = std::to_string(currentPage) + " / " + std::to_string(maxPage);
}

// The arrow handlers do not check the page range themselves: hiding the arrow at either end is
// what keeps currentPage between 1 and maxPage. With no levels, both arrows are hidden.
void StageSelectManager::UpdatePageButtons() {
    SetActive(LeftButton, currentPage > 1);
    SetActive(RightButton, currentPage < maxPage);
}

void StageSelectManager::ShowSoundFace() {
    if (!soundButton || !GameManager::Instance()) return;
    auto* image = soundButton->GetComponent<ImageComponent>();
    if (!image) {
        Log::Error("StageSelectManager.soundButton " + soundButton->Path() + " has no Image to show on or off");
        return;
    }
    // Reads the save record, so it must run after the switch has been changed.
    image->sprite = GameManager::Instance()->GetSaveData().IsSoundEnabled() ? on : off;
}

// ---- page turns ----

void StageSelectManager::TapLeftButton() {
    if (isAnimating) return;
    StartSequence(TurnPage(-1));
}

void StageSelectManager::TapRightButton() {
    if (isAnimating) return;
    StartSequence(TurnPage(+1));
}

Sequence StageSelectManager::TurnPage(int direction) {
    // Stays raised until the wait below is over; meanwhile the arrows and the level buttons ignore
    // taps.
    isAnimating = true;
    currentPage += direction;
    UpdatePageButtons();
    if (stageButtons) {
        const float from = stageButtons->transform.localPosition.x;
        // Turning right moves the buttons left: from x 0 with a page width of 800, direction +1
        // ends at -800. The target is worked out from the current x, so a turn begun in the middle
        // of another would stop between pages.
        gameObject().engine().tweens().MoveLocalX(*stageButtons, from - direction * layout.xCanvasOffset, turnPageTime);
    }
    UpdatePageText();
    // The same time as the slide, so the next turn starts from a settled position.
    co_await Wait(turnPageTime);
    isAnimating = false;
}

// ---- buttons ----

void StageSelectManager::TapStageButtons(int index) {
    const int progress = GameManager::Instance() ? GameManager::Instance()->GetSaveData().Progress() : 0;
    // The index counts from 0 while progress is the highest stage cleared, so progress 3 opens
    // indexes 0 to 3, the last being the next level to play.
    if (index > progress || isAnimating) return;
    // Set before the scene change, because it carries the choice to the next scenes; Start also
    // reads it to reopen this level's page.
    LevelManager::LevelNumber() = index;
    // The final level is always preceded by its opening, which then continues to the level.
    if (index == kFinalLevelIndex) {
        SceneManager::LoadScene(SceneID::St30Opening, false);
    } else {
        // The second argument puts the loading screen in front of the level; the final level's
        // opening above is loaded directly.
        SceneManager::LoadScene(SceneID::Game, true);
    }
}

void StageSelectManager::TapStageSelectSelectButton() { SceneManager::LoadScene(SceneID::StageSelectSelect, false); }

void StageSelectManager::TapFollowButton() { VashelUtils::OpenPrivacyURL(); }

void StageSelectManager::TapWebPageButton() { VashelUtils::OpenUrl(PublisherSettings::Get().developerSiteUrl); }

void StageSelectManager::TapPolicyButton() { PolicyPage::Open(PolicyPage::Page::Terms); }

void StageSelectManager::TapSoundButton() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    SaveData& save = manager->GetSaveData();
    save.SetIsSoundEnabled(!save.IsSoundEnabled());
    // Saved at once: leaving the app right after the tap keeps the choice.
    manager->Save();
    ShowSoundFace();
    // Read after the flip, so it follows the new state. Switching on sets this fixed volume for
    // music and effects alike, whatever they had before.
    const float volume = save.IsSoundEnabled() ? kSoundOnVolume : 0.0f;
    Audio::Get().SetMusicVolume(volume);
    Audio::Get().SetEffectVolume(volume);
}

}  // namespace MirvoEditor
