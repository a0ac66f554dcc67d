// Crash-safe whole-file writes with nothing but POSIX calls, so the art build's tools write their files
// the same way the engine does without linking it.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Writes the whole file through a temporary file in the same folder, flushed and renamed over the
// target, so the target holds either the old or the new bytes. On failure the target is untouched and
// `error` (when given) says what failed and where. `stopBeforeRename` ends the write once the temporary
// file is written, as a crash there would (tests).
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error,
                           bool stopBeforeRename = false);

// ".<name>.tmp-XXXXXX": the name of a temporary file that an interrupted write left behind.
bool IsAtomicWriteLeftover(const std::string& name);
