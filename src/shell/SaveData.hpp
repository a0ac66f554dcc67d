// The Work 2 save record: progress, the watched-scene flags and the sound switch, and its JSON form.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace MirvoEditor {

class SaveData {
public:
    bool IsFirstTime() const { return _isFirstTime; }
    void SetIsFirstTime(bool value) { _isFirstTime = value; }
    bool IsOpeningWatch() const { return _isOpeningWatch; }
    void SetIsOpeningWatch(bool value) { _isOpeningWatch = value; }
    bool IsTutorialWatch() const { return _isTutorialWatch; }
    void SetIsTutorialWatch(bool value) { _isTutorialWatch = value; }
    bool IsTutorial2Watch() const { return _isTutorial2Watch; }
    void SetIsTutorial2Watch(bool value) { _isTutorial2Watch = value; }
    bool IsSt15EndingWatch() const { return _isSt15EndingWatch; }
    void SetIsSt15EndingWatch(bool value) { _isSt15EndingWatch = value; }
    bool IsSt30OpeningWatch() const { return _isSt30OpeningWatch; }
    void SetIsSt30OpeningWatch(bool value) { _isSt30OpeningWatch = value; }
    bool IsSt30EndingWatch() const { return _isSt30EndingWatch; }
    void SetIsSt30EndingWatch(bool value) { _isSt30EndingWatch = value; }
    bool IsSoundEnabled() const { return _isSoundEnabled; }
    void SetIsSoundEnabled(bool value) { _isSoundEnabled = value; }

    // Highest Work 2 stage number cleared (0: none). Setting keeps the larger value: progress never goes down.
    int Progress() const { return _progress; }
    void SetProgress(int progress) { _progress = progress > _progress ? progress : _progress; }
    // Sets the progress as given, lower values included.
    void SetProgressDebug(int progress) { _progress = progress; }

    // Back to a fresh player: first time, sound on, nothing watched, no progress.
    void Clear();

    // The save file's bytes: one compact JSON object, UTF-8, the nine keys in their fixed order.
    std::string ToJson() const;
    // A record from save file bytes. Keys that are missing, of the wrong type or out of range keep their
    // defaults; each such problem, a text that is not a JSON object, and any unknown key is described in
    // `problems`, so an empty list means the file was whole.
    static SaveData FromJson(std::string_view text, std::vector<std::string>& problems);

private:
    bool _isFirstTime = true;
    bool _isOpeningWatch = false;
    bool _isTutorialWatch = false;
    bool _isTutorial2Watch = false;
    bool _isSt15EndingWatch = false;
    bool _isSt30OpeningWatch = false;
    bool _isSt30EndingWatch = false;
    bool _isSoundEnabled = true;
    int _progress = 0;
};

}  // namespace MirvoEditor
