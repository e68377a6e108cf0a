#pragma once
// A runtime folder for Qt. Qt keeps its runtime files in the folder
// XDG_RUNTIME_DIR names, which a desktop session gives; started without one
// (a terminal, a remote shell), Qt falls back to a folder of its own and
// says so on standard error in English. Each windowed program names a
// folder first, before its application object is made.

#include <string>

namespace qtcommon {

// Keeps XDG_RUNTIME_DIR when it names a folder Qt takes: a folder, not a
// link, this user owns and alone may enter (mode 0700). Otherwise names
// one of the user's own under TMPDIR (else /tmp), "vek-runtime-<uid>":
// made with mode 0700, or taken when it is a folder, not a link, this user
// owns and no one else may enter (its own bits made 0700); anything else at
// that name is left alone and a new folder is made beside it (mkdtemp).
// Returns the folder, empty when none could be made (Qt then speaks for
// itself).
std::string UsePrivateRuntimeFolder();

}  // namespace qtcommon
