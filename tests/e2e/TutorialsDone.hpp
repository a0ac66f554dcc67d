// A save record with both Work 2 tutorials completed and nothing cleared, so a level plays without overlays.
#pragma once

inline constexpr const char* kTutorialsDone =
    R"({"_isFirstTime":true,"_isOpeningWatch":true,"_isTutorialWatch":true,"_isTutorial2Watch":true,)"
    R"("_isSt15EndingWatch":false,"_isSt30OpeningWatch":false,"_isSt30EndingWatch":false,)"
    R"("_isSoundEnabled":true,"_progress":0})";
