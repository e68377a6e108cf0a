#pragma once
// Qt's own file dialog as Harlune and the report viewer show it: the same
// dialog whatever the desktop, wide enough for its places and columns, its
// files listed by name, size, type and date in Japanese.

class QFileDialog;

namespace qtcommon {

// Makes `dialog` Qt's own (not the desktop's), in detail view, sized to
// show its columns whole, with the sizes ("1 バイト", "12 KB"), types
// ("VEK ファイル", "フォルダー") and dates ("2026/12/17 08:20") the rest of
// the programs write, whatever the desktop's language. Called before the
// dialog is shown.
void ShowFileDialogInJapanese(QFileDialog& dialog);

}  // namespace qtcommon
