// One language's bundle of texts, font and images for the Work 2 screens.
#pragma once
#include <string>

#include "level/LocalizeTarget.hpp"

class Image;

namespace MirvoEditor {

struct LocalizeResource {
    LocalizeTarget localizeTarget = LocalizeTarget::日本;
    std::string font;  // a text font name: "jp", "zh", "tw", "ko" or a font family

    std::string stageText;      // before the stage number (loading screen, level screen)
    std::string itemGetText;    // caption of the item-get and combined-item windows
    std::string hintText;
    std::string hintFrameText;  // caption of the hint frame
    std::string answerText;
    std::string failConnectText;
    std::string failLoadText;   // the level screen's error window
    std::string review1Text;
    std::string review2Text;
    std::string reviewYesText;
    std::string reviewNoText;
    std::string tutorialMoveRight;  // the four Work 2 tutorial captions, in order
    std::string tutorialTapItem;
    std::string tutorialItemUse;
    std::string tutorialWearing;

    const Image* titleLogoImage = nullptr;
    const Image* menuButton = nullptr;
    const Image* hintButton = nullptr;
    const Image* rectangleRetryButton = nullptr;
    const Image* rectangleHintButton = nullptr;
    const Image* ViewHintVideoButton = nullptr;
    const Image* ViewAnswerVideoButton = nullptr;
    const Image* nextStageButton = nullptr;
    const Image* otherStageButton = nullptr;
    const Image* clearHeaderImage = nullptr;
    const Image* failHeaderImage = nullptr;
    const Image* reviewDialog = nullptr;
    const Image* reviewButton = nullptr;
};

}  // namespace MirvoEditor
