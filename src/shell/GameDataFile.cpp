// Reading the game data asset.
#include "shell/GameDataFile.hpp"

#include <nlohmann/json.hpp>

#include "level/AssetReader.hpp"
#include "level/LevelFile.hpp"
#include "platform/DataFolder.hpp"
#include "platform/JsonText.hpp"
#include "platform/Resources.hpp"

namespace MirvoEditor {

namespace {

using Json = nlohmann::json;
using R = AssetReader;

// Turns the game data JSON into a GameData value through tables of key and handler pairs. Load
// fetches the text and passes it to Read, which sends each language bundle through ReadBundle and
// each level path through ReadLevel. Both helpers return false to have their element left out, and
// the rest of the list is still read. Problems from every stage go into the one findings list that
// the caller passes in, so a returned GameData may be partial and has to be judged together with
// that list.
constexpr std::string_view kLevelPrefix = "LevelDatas/";

// Reads one bundle; false when it serves no valid language target (it is then left out).
bool ReadBundle(R& r, const Json& value, const std::string& path, LocalizeResource& bundle) {
    // Stays false both when the key is absent and when its value is rejected; the check after the
    // Object call tells the two apart.
    bool targetRead = false;
    // Builds the handler for one string field. The inner lambda refers to the bundle's member
    // itself, which outlives the Object call, so the handler stays usable after this helper has
    // returned.
    auto text = [&r](std::string& field) {
        return [&r, &field](const Json& v, const std::string& p) { r.Value(v, p, field); };
    };
    auto image = [&r](const Image*& field) {
        return [&r, &field](const Json& v, const std::string& p) { r.Value(v, p, field); };
    };
    r.Object(value, path, {
        {"localizeTarget", [&](const Json& v, const std::string& p) {
             // The type test comes first because get would throw on a string or an object. The
             // range is checked in 64 bits before narrowing: 4294967297 cut to 32 bits would
             // become 1 and pass as a language.
             if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() < kLocalizeTargetCount) {
                 bundle.localizeTarget = static_cast<LocalizeTarget>(v.get<int>());
                 targetRead = true;
             } else {
                 r.Error(p, "expected a language target 0 … 4, found " + JsonPreview(v) + "; the bundle is left out");
             }
         }},
        {"font", text(bundle.font)},
        {"stageText", text(bundle.stageText)},
        {"itemGetText", text(bundle.itemGetText)},
        {"hintText", text(bundle.hintText)},
        {"hintFrameText", text(bundle.hintFrameText)},
        {"answerText", text(bundle.answerText)},
        {"failConnectText", text(bundle.failConnectText)},
        {"failLoadText", text(bundle.failLoadText)},
        {"review1Text", text(bundle.review1Text)},
        {"review2Text", text(bundle.review2Text)},
        {"reviewYesText", text(bundle.reviewYesText)},
        {"reviewNoText", text(bundle.reviewNoText)},
        {"tutorialMoveRight", text(bundle.tutorialMoveRight)},
        {"tutorialTapItem", text(bundle.tutorialTapItem)},
        {"tutorialItemUse", text(bundle.tutorialItemUse)},
        {"tutorialWearing", text(bundle.tutorialWearing)},
        {"titleLogoImage", image(bundle.titleLogoImage)},
        {"menuButton", image(bundle.menuButton)},
        {"hintButton", image(bundle.hintButton)},
        {"rectangleRetryButton", image(bundle.rectangleRetryButton)},
        {"rectangleHintButton", image(bundle.rectangleHintButton)},
        {"ViewHintVideoButton", image(bundle.ViewHintVideoButton)},
        {"ViewAnswerVideoButton", image(bundle.ViewAnswerVideoButton)},
        {"nextStageButton", image(bundle.nextStageButton)},
        {"otherStageButton", image(bundle.otherStageButton)},
        {"clearHeaderImage", image(bundle.clearHeaderImage)},
        {"failHeaderImage", image(bundle.failHeaderImage)},
        {"reviewDialog", image(bundle.reviewDialog)},
        {"reviewButton", image(bundle.reviewButton)},
    });
    // A rejected localizeTarget was already reported by its handler, so this error is only for an
    // object that lacks the key. Without the is_object test a value such as a number would get
    // this message too, since contains is false for it.
    if (!targetRead && value.is_object() && !value.contains("localizeTarget"))
        r.Error(path, "the bundle has no localizeTarget; it is left out");
    // Only the language target decides whether the bundle is kept; a problem in another field does
    // not drop it.
    return targetRead;
}

// Reads the level behind one "LevelDatas/<name>" entry; false when it is left out.
bool ReadLevel(R& r, const Json& value, const std::string& path, ContentFindings& findings, LevelData& level,
               LevelListEntry& entry) {
    std::string resource;
    // Must precede the get below, which throws on a value that is not a string.
    if (!value.is_string()) {
        r.Error(path, std::string("expected a level path \"LevelDatas/<name>\", found ") + value.type_name());
        return false;
    }
    resource = value.get<std::string>();
    // Searching backwards from position 0 can match only at the very start. "LevelDatas/level3"
    // passes, while "x/LevelDatas/level3" fails the prefix test and a bare "LevelDatas/" fails the
    // size test.
    if (resource.rfind(kLevelPrefix, 0) != 0 || resource.size() == kLevelPrefix.size()) {
        r.Error(path, "\"" + resource + "\" is not a level path \"LevelDatas/<name>\"");
        return false;
    }
    const auto file = Resources::Get().Find(resource, ResourceKind::Data);
    if (!file) {
        r.Error(path, "no level \"" + resource + "\" (looked for levels/" + resource.substr(kLevelPrefix.size()) +
                          ".json in every resource root)");
        return false;
    }
    // The loader writes to the same findings list; the error below adds which entry of the level
    // list was lost.
    auto read = LevelFile::Load(*file, findings);
    if (!read) {
        r.Error(path, "the level \"" + resource + "\" cannot be read");
        return false;
    }
    // Both outputs are assigned only after the last failure return, so a false result leaves them
    // as the caller passed them.
    level = std::move(*read);
    entry = {path, resource, file->string()};
    return true;
}

}  // namespace

GameData GameDataFile::Read(std::string_view text, const std::string& file, ContentFindings& findings,
                            std::vector<LevelListEntry>* levels) {
    GameData data;
    R r(file, findings);
    Json json;
    // Text that does not parse gives a default GameData, with no bundles and no levels.
    if (!r.Parse(text, json)) return data;
    r.Object(json, "$", {
        {"isPrototype", [&](const Json& v, const std::string& p) { r.Value(v, p, data.isPrototype); }},
        {"itemSound", [&](const Json& v, const std::string& p) { r.Sound(v, p, data.itemSound); }},
        {"bgm", [&](const Json& v, const std::string& p) { r.Sound(v, p, data.bgm); }},
        {"androidReviewURL", [&](const Json& v, const std::string& p) { r.Value(v, p, data.androidReviewURL); }},
        {"localizeResources", [&](const Json& v, const std::string& p) {
             r.Array(v, p, [&](const Json& e, const std::string& ep) {
                 // A new bundle for each element, so a field missing from one cannot keep the text
                 // or picture of the element before it.
                 LocalizeResource bundle;
                 if (ReadBundle(r, e, ep, bundle)) data.localizeResources.push_back(std::move(bundle));
             });
         }},
        {"levelDatas", [&](const Json& v, const std::string& p) {
             r.Array(v, p, [&](const Json& e, const std::string& ep) {
                 LevelData level;
                 LevelListEntry entry;
                 // A level left out closes the gap in the list. If entry 1 of three fails, the
                 // level from "$.levelDatas[2]" lands at index 1, and only its jsonPath still
                 // shows the position in the file.
                 if (!ReadLevel(r, e, ep, findings, level, entry)) return;
                 data.levelDatas.push_back(std::move(level));
                 // Added in the same step as the level, so for a vector that starts empty, element
                 // i describes data.levelDatas[i].
                 if (levels) levels->push_back(std::move(entry));
             });
         }},
    });
    return data;
}

GameData GameDataFile::Load(const std::filesystem::path& file, ContentFindings& findings, std::vector<LevelListEntry>* levels) {
    const auto text = ReadFile(file);
    if (!text) {
        // The JSON path is empty because the failure concerns the whole file rather than a value
        // inside it.
        findings.push_back({ContentFinding::Severity::Error, file.string(), "", "the game data file cannot be read"});
        return {};
    }
    return Read(*text, file.string(), findings, levels);
}

}  // namespace MirvoEditor
