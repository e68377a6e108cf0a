// Whether a window shows anything cut: a label whose text is wider (or,
// wrapped, taller) than its box, a grid that shows a scroll bar while its
// rows and columns fit the size the design gives it.
#pragma once

#include <QLabel>
#include <QScrollBar>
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
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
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
