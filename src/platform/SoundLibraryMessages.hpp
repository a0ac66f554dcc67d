// The system sound library's own diagnostics (ALSA prints several lines to standard error when a machine
// has no sound card); the game reports a missing device in one log line of its own instead.
#pragma once

// Hushes the sound library's own messages from now on; called before the sound device is opened.
void HushSoundLibraryMessages();
