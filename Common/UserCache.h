#pragma once

#include <string>
#include <string_view>

// The user's cache of this program: what a run works out from files that
// do not change between runs (the installation), kept so that the next run
// need not work it out again. Nothing in it is needed: a file of it that is
// missing, cannot be read or written, or does not match what it was made
// from is only worked out again.

// "<cache home>/kuvo-configurator", the cache home being XDG_CACHE_HOME when
// it is an absolute path, else "~/.cache" (the home from HOME, else the
// user's entry). Empty without a home. Native path.
std::string UserCacheFolder();

// Writes a file of the cache whole: made beside it under a name of this
// process and renamed into place, so that a reader (another run at the same
// time) finds the old file or the new one, never a part; its folder is made
// first. False when it could not be written (nothing is left behind).
bool WriteUserCacheFile(const std::string& nativePath, std::string_view bytes);
