// Windows of the Qt view offscreen: where dialogs open, which button holds
// the focus, windows that syncing must leave in place, and Qt's own dialogs
// in Japanese.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <fstream>

#include "artifacts.hpp"
#include "forms_qt/view.hpp"
#include "modal_dialog.hpp"
#include "qtcommon/translations.hpp"
#include "test_form.hpp"

namespace {

using namespace forms_test;

// A message-like dialog: a picture, a label, OK (default and cancel) and Help.
class Dialog : public Form {
 public:
  explicit Dialog(Runtime& rt) : Form(rt, "frmDialog") {}
  Single<PictureBox> Pic{this, "Pic"};
  Single<Label> Lbl{this, "Lbl"};
  ControlArray<CommandButton> Bt{this, "Bt"};
  int closes = 0;

 protected:
  void Design() override {
    SetCaption("確認");
    SetBorderStyle(3);
    SetStartUpPosition(1);
    Move(0, 0, 4800, 1740);
    auto& pic = Pic.Create({}, 0, 0, 825, 825);
    pic.SetBorderStyle(0);
    pic.SetAutoRedraw(true);
    pic.FilledBox(150, 150, 675, 675, Rgb(220, 0, 0));
    Lbl.Create({}, 1020, 210, 3600, 540).SetCaption("杭径が正しく設定されていません");
    auto& ok = Bt.Create(0, {}, 1035, 845, 1335, 315);
    ok.SetCaption("OK");
    ok.SetDefault(true);
    ok.SetCancel(true);
    Bt.Create(1, {}, 2430, 845, 1335, 315).SetCaption("ヘルプ");
    Bt.handlers.Click = [this](int i) {
      if (i == 0) ++closes, Unload();
    };
  }
};

// Counts the times a window is hidden.
struct HideCounter : QObject {
  int hides = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide) ++hides;
    return false;
  }
};

TEST(QtDialogs, ModalWindowOpensCentredOnItsOwnerWithItsDefaultButtonFocused) {
  Runtime rt;
  forms_qt::View view(rt);
  TestForm owner(rt, "frmOwner");
  owner.Show();
  QWidget* ownerWindow = view.WindowOf(owner);
  ownerWindow->move(140, 90);  // the user moved it
  QApplication::processEvents();
  EXPECT_EQ(owner.Left(), 140 * kTwipsPerPixel);

  Dialog dialog(rt);
  bool inspected = false;
  QTimer::singleShot(0, [&] {
    QWidget* w = view.WindowOf(dialog);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const QRect mine = w->frameGeometry(), theirs = ownerWindow->frameGeometry();
    EXPECT_LE(std::abs(mine.center().x() - theirs.center().x()), 1) << mine.x();
    EXPECT_LE(std::abs(mine.center().y() - theirs.center().y()), 1) << mine.y();
    // A fixed dialog border: one size, no minimise or maximise box.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QWidget* ok = view.WidgetOf(dialog.Bt(0));
    EXPECT_EQ(w->focusWidget(), ok);
    EXPECT_TRUE(static_cast<QPushButton*>(ok)->isDefault());
    SaveArtifact(w->grab().toImage(), "forms_qt_dialog.png");
    inspected = true;
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);  // closes: OK is the cancel button
  });
  dialog.Show(vbModal, &owner);
  EXPECT_TRUE(inspected);
  EXPECT_EQ(dialog.closes, 1);
  EXPECT_FALSE(dialog.Loaded());
}

TEST(QtDialogs, SyncingNeverHidesOrMovesAShownWindow) {
  Runtime rt;
  forms_qt::View view(rt);
  TestForm form(rt);
  form.Show();
  QWidget* w = view.WindowOf(form);
  HideCounter counter;
  w->installEventFilter(&counter);
  w->move(123, 45);
  QApplication::processEvents();
  const QPoint at = w->pos();
  // What page switches and runs do: containers shown and hidden, the window
  // disabled and enabled, the caption changed.
  for (int round = 0; round < 3; ++round) {
    form.Frm(0).SetVisible(false);
    form.Tab->SetTab(1);
    form.SetEnabled(false);
    view.Flush();
    form.SetCaption("計算中 " + std::to_string(round));
    form.Frm(0).SetVisible(true);
    form.Tab->SetTab(0);
    form.SetEnabled(true);
    view.Flush();
    QApplication::processEvents();
  }
  EXPECT_EQ(counter.hides, 0);
  EXPECT_EQ(w->pos(), at);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(form.Left(), at.x() * kTwipsPerPixel);
  // The program itself may still move it.
  form.Move(0, 0, form.Width(), form.Height());
  view.Flush();
  EXPECT_EQ(w->pos(), QPoint(0, 0));
  w->removeEventFilter(&counter);
}

// A question about a small window, the analysis progress, opens beside it
// and leaves its texts in view.
TEST(QtDialogs, AMessageLeavesTheSmallWindowItSpeaksOfInView) {
  ASSERT_TRUE(qtcommon::LoadJapaneseTranslations());
  {
    const QSize size(246, 133);
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("計算中"));
    owner.resize(size);
    owner.move(400, 300);
    owner.show();
    owner.activateWindow();
    QApplication::setActiveWindow(&owner);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &owner);
    QRect asked;
    vek::testing::WhenModal<QMessageBox> question([&](QMessageBox* box) {
      asked = box->frameGeometry();
      {
        QImage shot(QSize(900, 700), QImage::Format_RGB32);
        shot.fill(Qt::black);
        QPainter painter(&shot);
        painter.drawImage(owner.geometry().topLeft() - QPoint(200, 150), owner.grab().toImage());
        painter.drawImage(box->geometry().topLeft() - QPoint(200, 150), box->grab().toImage());
        painter.end();
        SaveArtifact(shot, "forms_qt_question_beside_progress.png");
      }
      box->button(QMessageBox::Cancel)->click();
    });
    forms_qt::QtMessageBoxes boxes;
    EXPECT_EQ(boxes.Show({"処理を中断します", vbOKCancel + vbQuestion, "中断"}), vbCancel);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_FALSE(asked.intersects(owner.frameGeometry())) << "the question hides the progress";
  }
}

TEST(QtDialogs, FileFiltersShowTheirPatternsOnce) {
  const std::pair<const char*, QStringList> cases[] = {
      {"横桟橋(*.vek)|*.vek", {"横桟橋 (*.vek)"}},
      {"横桟橋 (*.vek)|*.vek|すべて|*.*", {"横桟橋 (*.vek)", "すべて (*.*)"}},
      {"帳票|*.pdt;*.pfm", {"帳票 (*.pdt *.pfm)"}},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(forms_qt::NameFiltersOf(filter), expected) << filter;
}

// Whatever the desktop's language, the standard buttons and the file dialog
// speak Japanese once the translations are loaded.
TEST(QtDialogs, StandardDialogsSpeakJapanese) {
  ASSERT_TRUE(qtcommon::LoadJapaneseTranslations()) << "Qt's translations (qt6-translations-l10n) are missing";
  forms_qt::QtMessageBoxes boxes;
  QStringList texts;
  // A dialog a failed check leaves open is closed, and the test fails, rather than wait.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "a modal dialog was left open";
      w->close();
    }
  });
  watchdog.start(vek::testing::kEventDeadlineMs);
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    SaveArtifact(box->grab().toImage(), "forms_qt_message_box.png");
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(boxes.Show({"データは更新されています。保存しますか？", vbYesNoCancel + vbExclamation, "横桟橋"}), vbCancel);
  ASSERT_EQ(texts.size(), 3);
  for (const char* word : {"はい", "いいえ", "キャンセル"})
    EXPECT_TRUE(texts.filter(QString::fromUtf8(word)).size() == 1) << word << ": " << texts.join(",").toStdString();

  forms_qt::QtFileDialogs dialogs;
  QStringList filters, labels, row;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // Closed however the checks below end: a failed one must not leave the test waiting.
    struct Closer {
      QFileDialog* d;
      ~Closer() { d->reject(); }
    } closer{dialog};
    filters = dialog->nameFilters();
    for (QLabel* l : dialog->findChildren<QLabel*>()) labels << l->text();
    // Every column and the places beside them show their texts whole.
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->isVisible());
    // The folder is read in the background.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) > 0; },
                                vek::testing::kEventDeadlineMs));
    QApplication::processEvents();
    for (int col = 0; col < 4; ++col)
      EXPECT_GE(tree->header()->sectionSize(col),
                std::max(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(col), tree->header()->sectionSizeHint(col)))
          << "column " << col;
    auto* places = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    ASSERT_NE(places, nullptr);
    EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0));
    for (int col = 0; col < 4; ++col) {
      row << tree->model()->headerData(col, Qt::Horizontal).toString();
      row << tree->model()->index(0, col, tree->rootIndex()).data().toString();
    }
    SaveArtifact(dialog->grab().toImage(), "forms_qt_file_dialog.png");
  });
  const auto folder = std::filesystem::temp_directory_path() / "forms_qt_file_dialog";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "桟橋の計算例_水深マイナス12メートル.vek") << "x";
  forms::FileDialogRequest request;
  request.title = "開く";
  request.filter = "横桟橋(*.vek)|*.vek";
  request.initDir = folder.string();
  EXPECT_TRUE(dialogs.Show(request).cancelled);
  EXPECT_EQ(filters, QStringList{"横桟橋 (*.vek)"});
  EXPECT_FALSE(labels.filter(QString::fromUtf8("ファイル名")).isEmpty()) << labels.join(",").toStdString();
  // The columns' titles, the file's size, type and date in Japanese.
  ASSERT_EQ(row.size(), 8) << row.join(",").toStdString();
  EXPECT_EQ(row[0], QString::fromUtf8("名前"));
  EXPECT_EQ(row[3], QString::fromUtf8("1 バイト"));
  EXPECT_EQ(row[4], QString::fromUtf8("種類"));
  EXPECT_EQ(row[5], QString::fromUtf8("VEK ファイル"));
  EXPECT_EQ(row[6], QString::fromUtf8("更新日時"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}$")).match(row[7]).hasMatch())
      << row[7].toStdString();
}

}  // namespace
