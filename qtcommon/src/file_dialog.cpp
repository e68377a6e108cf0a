#include "qtcommon/file_dialog.hpp"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace qtcommon {

namespace {

// The file model names a file's size and type and writes its date in the
// desktop's language and order ("1 bytes", "vek File", "12/17/26 8:00 AM"); the dialog shows
// them in Japanese, the date as the rest of the program writes it.
class JapaneseFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() >= 1 && index.column() <= 3) {
            if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel())) {
                const QFileInfo info = files->fileInfo(mapToSource(index));
                if (index.column() == 1) {
                    if (info.isDir()) return QString();
                    const qint64 size = info.size();
                    if (size < 1024) return QString::number(size) + QString::fromUtf8(" バイト");
                    if (size < 1024 * 1024) return QString::number((size + 1023) / 1024) + QStringLiteral(" KB");
                    return QString::number(static_cast<double>(size) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
                }
                if (index.column() == 3) return info.lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm"));
                if (info.isDir()) return QString::fromUtf8("フォルダー");
                const QString suffix = info.suffix();
                return suffix.isEmpty() ? QString::fromUtf8("ファイル") : suffix.toUpper() + QString::fromUtf8(" ファイル");
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            static const char* const kTitles[] = {"名前", "サイズ", "種類", "更新日時"};
            if (section >= 0 && section < 4) return QString::fromUtf8(kTitles[section]);
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

}  // namespace

void ShowFileDialogInJapanese(QFileDialog& dialog) {
    // Qt's own dialog, which speaks the program's language whatever the desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new JapaneseFileColumns(&dialog));
    // Qt's own dialog opens small, its places and its name, size, type and
    // date columns cut: it is made wide enough to show them whole, the name
    // column taking what is left.
    dialog.resize(std::max(dialog.width(), 900), std::max(dialog.height(), 540));
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({200, dialog.width() - 200});
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    dialog.setViewMode(QFileDialog::Detail);
}

}  // namespace qtcommon
