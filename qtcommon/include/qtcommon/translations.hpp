#pragma once
// Qt's own texts in Japanese: the buttons of message boxes and the file and
// print dialogs, which Harlune and the report viewer show alike.

namespace qtcommon {

// Installs the Japanese translations of Qt's own texts, from those
// installed with Qt; false when there is no application yet or they are
// not installed (the dialogs then speak Qt's default language).
bool LoadJapaneseTranslations();

}  // namespace qtcommon
