// Whether a window shows anything cut: a label whose text is wider (or,
// wrapped, taller) than its box, a text box or drop-down list whose text is
// wider than the space it draws it in, a grid cell whose text is wider than
// its column (or, where the row holds two lines, taller than its row), a grid
// that shows a scroll bar while its rows and columns fit the size the design
// gives it. Widths are the fonts' own, measured by Qt.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>

#include <cmath>
#include <string>
#include <vector>

#include "forms/forms.hpp"
#include "forms_qt/view.hpp"

namespace forms_qt::testing {

inline int Px(double twips) { return static_cast<int>(std::lround(twips / forms::kTwipsPerPixel)); }

// The design's size of a grid's rows and columns, in pixels.
template <class Grid>
QSize Design_Content(const Grid& g) {
    int w = 0, h = 0;
    for (int c = 0; c < g.Cols(); ++c) w += Px(g.ColWidth(c));
    for (int r = 0; r < g.Rows(); ++r) h += Px(g.RowHeight(r));
    return {w, h};
}

// The cells of a grid whose text does not fit, one line each.
inline void Cut_Cells(forms::Control& c, QTableWidget& t, std::vector<std::string>& cut) {
    const QFontMetrics fm(t.font());
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.isRowHidden(r) || t.rowHeight(r) <= 0) continue;
        for (int col = 0; col < t.columnCount(); ++col) {
            if (t.isColumnHidden(col) || t.columnWidth(col) <= 0) continue;
            const QTableWidgetItem* item = t.item(r, col);
            if (!item || item->text().trimmed().isEmpty()) continue;
            const int room = t.columnWidth(col) - 2 * forms_qt::kCellTextMargin;
            const QRect need = fm.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, item->text());
            const bool wide = fm.horizontalAdvance(item->text()) > room;
            // One line wider than the column, or wrapped taller than the row.
            if ((wide && need.height() <= fm.height()) || need.height() > t.rowHeight(r) || need.width() > room)
                cut.push_back(c.Label() + " (" + std::to_string(r) + ", " + std::to_string(col) + ") 「" +
                              item->text().toStdString() + "」 " + std::to_string(fm.horizontalAdvance(item->text())) +
                              " px in " + std::to_string(room) + " x " + std::to_string(t.rowHeight(r)));
        }
    }
}

// The width a text box draws its text in: its frame and Qt's own margin of
// two pixels each side taken off.
inline int Text_Room(const QLineEdit& e) {
    const int frame = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &e) : 0;
    const QMargins m = e.textMargins();
    return e.width() - 2 * frame - 2 * 2 - m.left() - m.right();
}

// The width a drop-down list needs to show `text` whole beside its arrow.
inline int Combo_Needs(const QComboBox& b, const QString& text) {
    QStyleOptionComboBox opt;
    opt.initFrom(&b);
    opt.editable = b.isEditable();
    opt.frame = b.hasFrame();
    opt.currentText = text;
    return b.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(b.fontMetrics().horizontalAdvance(text), b.height()), &b)
        .width();
}

// What the form shows cut, one line each: the control, its text and why.
inline std::vector<std::string> Cut_Contents(forms_qt::View& view, forms::Form& form) {
    view.Flush();
    std::vector<std::string> cut;
    for (forms::Control* c : form.Controls()) {
        if (!c->EffectiveVisible()) continue;
        QWidget* w = view.WidgetOf(*c);
        if (!w) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QString text = l->text();
            if (text.trimmed().isEmpty()) continue;
            const int wide = l->fontMetrics().horizontalAdvance(text);
            const int tall = l->heightForWidth(l->width());
            // A label's text wraps: it is cut when it needs more lines than the box holds.
            if (wide > l->width() && tall > l->height() + 1)
                cut.push_back(c->Label() + " 「" + text.toStdString() + "」 " + std::to_string(wide) + " px in " +
                              std::to_string(l->width()) + " x " + std::to_string(l->height()) + " (needs " +
                              std::to_string(tall) + " high)");
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const int wide = e->fontMetrics().horizontalAdvance(e->text());
            if (!e->text().isEmpty() && wide > Text_Room(*e))
                cut.push_back(c->Label() + " 「" + e->text().toStdString() + "」 " + std::to_string(wide) +
                              " px in a box that shows " + std::to_string(Text_Room(*e)));
        } else if (auto* b = qobject_cast<QComboBox*>(w)) {
            if (!b->currentText().isEmpty() && Combo_Needs(*b, b->currentText()) > b->width())
                cut.push_back(c->Label() + " 「" + b->currentText().toStdString() + "」 needs " +
                              std::to_string(Combo_Needs(*b, b->currentText())) + " px beside its arrow in " +
                              std::to_string(b->width()));
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            Cut_Cells(*c, *t, cut);
            QSize design;
            if (c->kind() == forms::Kind::FlexGrid)
                design = Design_Content(static_cast<const forms::FlexGrid&>(*c));
            else if (c->kind() == forms::Kind::ZebGrid)
                design = Design_Content(static_cast<const forms::ZebGrid&>(*c));
            const int frame = 2 * t->frameWidth();
            if (design.height() + frame <= t->height() && design.width() + frame <= t->width() &&
                (t->verticalScrollBar()->isVisible() || t->horizontalScrollBar()->isVisible()))
                cut.push_back(c->Label() + ": a scroll bar though " + std::to_string(design.width()) + " x " +
                              std::to_string(design.height()) + " px of rows fit " + std::to_string(t->width()) +
                              " x " + std::to_string(t->height()));
        }
    }
    return cut;
}

}  // namespace forms_qt::testing
