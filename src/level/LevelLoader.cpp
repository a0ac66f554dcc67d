// Level lookup by index and by resource path.
#include "level/LevelLoader.hpp"

#include "level/LevelFile.hpp"
#include "level/LevelHost.hpp"
#include "platform/Log.hpp"

namespace MirvoEditor {

// Fetches a level by reference from the installed host, which must not be null, or reads one from
// a resource as a new value.
const LevelData& LevelLoader::Load(int index) { return LevelHost::Current()->Level(index); }

std::optional<LevelData> LevelLoader::Load(std::string_view path) {
    ContentFindings findings;
    std::optional<LevelData> level = LevelFile::LoadResource(path, findings);
    // Runs even when no level came back, so the cause still reaches the log.
    for (const ContentFinding& finding : findings) {
        if (finding.IsError())
            Log::Error(finding.Text());
        else
            Log::Info(finding.Text());
    }
    return level;
}

}  // namespace MirvoEditor
