// Rasterising a picture's display list.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "forms_qt/view.hpp"

namespace forms_qt {

using forms::DrawKind;
using forms::DrawOp;

// The Japanese name must match exactly, the English one in any case, so "ms gothic" and "MS
// Gothic" both give IPAGothic. A name that matches none of the three pairs falls through to
// IPAPGothic, so a text has a family whatever the model names.
QString MapFontFamily(const std::string& name) {
  QString n = QString::fromStdString(name);
  if (n == QStringLiteral("ＭＳ ゴシック") || n.compare(QStringLiteral("MS Gothic"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("IPAGothic");
  if (n == QStringLiteral("ＭＳ 明朝") || n.compare(QStringLiteral("MS Mincho"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("IPAMincho");
  if (n == QStringLiteral("ＭＳ Ｐ明朝") || n.compare(QStringLiteral("MS PMincho"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("IPAPMincho");
  return QStringLiteral("IPAPGothic");
}

// Points become pixels at 96 to the inch: 9 points give 9 * 96 / 72 = 12. The floor of 1 is there
// because QFont::setPixelSize refuses sizes of zero or less.
int PixelSizeOf(double points) {
  int px = static_cast<int>(std::lround(points * 96.0 / 72.0));
  return px < 1 ? 1 : px;
}

QColor ToQt(forms::Color c) { return QColor(forms::RedOf(c), forms::GreenOf(c), forms::BlueOf(c)); }

namespace {

// Draw modes not listed here paint normally, so an unknown number still leaves a visible mark.
QPainter::CompositionMode ModeOf(int drawMode) {
  switch (drawMode) {
    // Under XOR, drawing the same shape twice gives back the pixels beneath it, which makes the
    // order and the number of such operations in the list matter.
    case forms::vbXorPen: return QPainter::RasterOp_SourceXorDestination;
    case forms::vbInvert: return QPainter::RasterOp_NotDestination;
    case 4: return QPainter::RasterOp_NotSource;  // not copy pen
    case 9: return QPainter::RasterOp_SourceAndDestination;  // mask pen
    case 15: return QPainter::RasterOp_SourceOrDestination;  // merge pen
    default: return QPainter::CompositionMode_SourceOver;
  }
}

Qt::PenStyle StyleOf(int drawStyle) {
  switch (drawStyle) {
    case forms::vbDash: return Qt::DashLine;
    case forms::vbDot: return Qt::DotLine;
    case forms::vbDashDot: return Qt::DashDotLine;
    case forms::vbDashDotDot: return Qt::DashDotDotLine;
    case forms::vbInvisible: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle BrushOf(int fillStyle) {
  switch (fillStyle) {
    case forms::vbFSSolid: return Qt::SolidPattern;
    case forms::vbHorizontalLine: return Qt::HorPattern;
    case forms::vbVerticalLine: return Qt::VerPattern;
    case forms::vbUpwardDiagonal: return Qt::BDiagPattern;
    case forms::vbDownwardDiagonal: return Qt::FDiagPattern;
    case forms::vbCross: return Qt::CrossPattern;
    case forms::vbDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. Callers clip or bound the value
// first, since a double beyond the range of int has no defined result in the cast.
int Rounded(double v) { return static_cast<int>(std::lround(v)); }

// Statements may name points far outside the picture (a figure's offset
// larger than its box): they are cut at a margin around the image in
// floating point, before anything becomes a whole pixel.
constexpr double kMargin = 4;

// Comparisons with NaN come out false and would slip through the range checks further on, so each
// shape's numbers are tested here first.
bool Finite(double a, double b, double c, double d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Liang-Barsky: false when nothing of the segment lies in the area.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, const QRectF& area) {
  if (!Finite(x1, y1, x2, y2)) return false;
  const double dx = x2 - x1, dy = y2 - y1;
  // t0 and t1 bound the part kept, as fractions of the way from the first point to the second. For
  // a 100 by 100 image the area runs from -4 to 104: the line (0,50)-(1000,50) gets t1 = 104 /
  // 1000 = 0.104 and so ends at x = 104.
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - area.left(), area.right() - x1, y1 - area.top(), area.bottom() - y1};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so there is no crossing to compute and a division
    // would be by zero. It is either outside for its whole length or not limited by this edge.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The new start waits in locals because the new end is still reckoned from the old x1 and y1.
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
  x1 = ax, y1 = ay;
  return true;
}

double Clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

QPen PenOf(const DrawOp& op) {
  // Dash styles exist only for a one-pixel pen.
  Qt::PenStyle style = op.drawWidth > 1 && op.drawStyle != forms::vbInvisible ? Qt::SolidLine : StyleOf(op.drawStyle);
  QPen pen(ToQt(op.color), op.drawWidth, style, Qt::FlatCap, Qt::MiterJoin);
  // Width 0 with the cosmetic flag is Qt's pen of exactly one pixel, whatever the painter's
  // transform.
  if (op.drawWidth <= 1) pen.setCosmetic(true), pen.setWidth(0);
  return pen;
}

}  // namespace

// Paints operations from index `from` onto what the image already holds and clears nothing, so a
// caller can hand over just the new tail of a growing list. Mode, pen and brush are set afresh for
// each operation, so none inherits them from the one before.
void RenderOps(QImage& image, const std::vector<DrawOp>& ops, std::size_t from) {
  if (from >= ops.size()) return;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QRectF area(-kMargin, -kMargin, image.width() + 2 * kMargin, image.height() + 2 * kMargin);
  for (std::size_t i = from; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    p.setCompositionMode(ModeOf(op.drawMode));
    p.setPen(PenOf(op));
    p.setBrush(Qt::NoBrush);
    switch (op.kind) {
      case DrawKind::Line: {
        double x1 = op.px1, y1 = op.py1, x2 = op.px2, y2 = op.py2;
        if (!ClipSegment(x1, y1, x2, y2, area)) break;
        // A segment shorter than a pixel after rounding would be a line of no length, so it is
        // drawn as a point.
        if (Rounded(x1) == Rounded(x2) && Rounded(y1) == Rounded(y2))
          p.drawPoint(Rounded(x1), Rounded(y1));
        else
          p.drawLine(Rounded(x1), Rounded(y1), Rounded(x2), Rounded(y2));
        break;
      }
      case DrawKind::Box:
      case DrawKind::FilledBox: {
        if (!Finite(op.px1, op.py1, op.px2, op.py2)) break;
        // Corners far outside move to the margin, where their edges stay unseen.
        auto cx = [&](double v) { return Rounded(Clamp(v, area.left(), area.right())); };
        auto cy = [&](double v) { return Rounded(Clamp(v, area.top(), area.bottom())); };
        // Both corners' pixels belong to the box, in whichever order they
        // come: its last column and row are the corner's, not one beyond.
        const int x1 = cx(op.px1), x2 = cx(op.px2), y1 = cy(op.py1), y2 = cy(op.py2);
        // A QRect built from two points includes both: corners at 10 and 5 give columns 5 to 10,
        // six pixels wide.
        const QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
        // The fill comes before the outline, which would otherwise be painted over.
        if (op.fillStyle != forms::vbFSTransparent) p.fillRect(r, QBrush(ToQt(op.fillColor), BrushOf(op.fillStyle)));
        // A stroked rectangle reaches one pixel beyond its width and height.
        if (op.kind == DrawKind::Box) p.drawRect(r.adjusted(0, 0, -1, -1));
        break;
      }
      case DrawKind::Circle: {
        if (!Finite(op.px1, op.py1, op.pradius, op.aspect)) break;
        // The longer half-axis keeps the radius and the aspect shortens the other. Radius 10 with
        // aspect 0.5 gives rx 10 and ry 5, with aspect 2 it gives rx 5 and ry 10.
        double rx = op.pradius, ry = op.pradius;
        if (op.aspect < 1)
          ry = op.pradius * op.aspect;
        else if (op.aspect > 1)
          rx = op.pradius / op.aspect;
        QRectF box(op.px1 - rx, op.py1 - ry, 2 * rx, 2 * ry);
        if (!box.intersects(area)) break;
        if (!op.hasArc) {
          if (op.fillStyle != forms::vbFSTransparent) p.setBrush(QBrush(ToQt(op.fillColor), BrushOf(op.fillStyle)));
          p.drawEllipse(box);
          break;
        }
        double a = std::fabs(op.arcStart), b = std::fabs(op.arcEnd);
        // The sign of an angle is a flag for its radius, so the sizes alone make the arc. Going
        // from 270 to 90 degrees gives -180, and a full turn added makes 180; equal ends give a
        // whole circle. Qt counts in sixteenths of a degree, here a start of 4320 and a span of
        // 2880.
        double span = b - a;
        if (span <= 0) span += 2 * M_PI;
        int startDeg16 = static_cast<int>(std::lround(a * 180 / M_PI * 16));
        int spanDeg16 = static_cast<int>(std::lround(span * 180 / M_PI * 16));
        p.drawArc(box, startDeg16, spanDeg16);
        // A negative angle draws the radius to that end.
        if (op.arcStart < 0 || op.arcEnd < 0) {
          QPointF c(op.px1, op.py1);
          // Angles run counter-clockwise while y grows downwards in the image, hence the minus
          // before the sine.
          if (op.arcStart < 0) p.drawLine(c, c + QPointF(rx * std::cos(a), -ry * std::sin(a)));
          if (op.arcEnd < 0) p.drawLine(c, c + QPointF(rx * std::cos(b), -ry * std::sin(b)));
        }
        break;
      }
      case DrawKind::PSet:
        if (!area.contains(op.px1, op.py1)) break;
        // A wide point is a square around its pixel: width 3 at x = 10 starts at 10 - 1 = 9 and
        // covers 9 to 11.
        if (op.drawWidth <= 1)
          p.drawPoint(Rounded(op.px1), Rounded(op.py1));
        else
          p.fillRect(QRect(Rounded(op.px1) - op.drawWidth / 2, Rounded(op.py1) - op.drawWidth / 2, op.drawWidth, op.drawWidth),
                     ToQt(op.color));
        break;
      case DrawKind::Text: {
        QFont font(MapFontFamily(op.fontName));
        font.setPixelSize(PixelSizeOf(op.fontSize));
        font.setBold(op.fontBold);
        p.setFont(font);
        QFontMetricsF fm(font);
        QString text = QString::fromStdString(op.text);
        if (!Finite(op.px1, op.py1, 0, 0) || op.px1 > area.right() || op.py1 > area.bottom()) break;
        // A text starting far to the left or above cannot reach into the picture.
        if (op.px1 < -1e5 || op.py1 < -1e5) break;
        // The operation names the top left corner of the text, but drawText wants the baseline, so
        // the ascent is added when the text is drawn.
        QPointF at(Rounded(op.px1), Rounded(op.py1));
        // The background is measured with the same font as the text and goes down first, or it
        // would cover the letters.
        if (!op.fontTransparent)
          p.fillRect(QRectF(at, QSizeF(fm.horizontalAdvance(text), fm.height())), ToQt(op.backColor));
        p.setPen(ToQt(op.color));
        p.drawText(at + QPointF(0, fm.ascent()), text);
        break;
      }
    }
  }
}

}  // namespace forms_qt
