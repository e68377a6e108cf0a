// Rasterising a picture's display list.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "forms_qt/view.hpp"

namespace forms_qt {

using forms::DrawKind;
using forms::DrawOp;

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

int PixelSizeOf(double points) {
  int px = static_cast<int>(std::lround(points * 96.0 / 72.0));
  return px < 1 ? 1 : px;
}

namespace {

QColor ToQt(forms::Color c) { return QColor(forms::RedOf(c), forms::GreenOf(c), forms::BlueOf(c)); }

QPainter::CompositionMode ModeOf(int drawMode) {
  switch (drawMode) {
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

int Px(double v) { return static_cast<int>(std::lround(v)); }

QPen PenOf(const DrawOp& op) {
  // Dash styles exist only for a one-pixel pen.
  Qt::PenStyle style = op.drawWidth > 1 && op.drawStyle != forms::vbInvisible ? Qt::SolidLine : StyleOf(op.drawStyle);
  QPen pen(ToQt(op.color), op.drawWidth, style, Qt::FlatCap, Qt::MiterJoin);
  if (op.drawWidth <= 1) pen.setCosmetic(true), pen.setWidth(0);
  return pen;
}

}  // namespace

void RenderOps(QImage& image, const std::vector<DrawOp>& ops, std::size_t from) {
  if (from >= ops.size()) return;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (std::size_t i = from; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    p.setCompositionMode(ModeOf(op.drawMode));
    p.setPen(PenOf(op));
    p.setBrush(Qt::NoBrush);
    switch (op.kind) {
      case DrawKind::Line:
        if (Px(op.px1) == Px(op.px2) && Px(op.py1) == Px(op.py2))
          p.drawPoint(Px(op.px1), Px(op.py1));
        else
          p.drawLine(Px(op.px1), Px(op.py1), Px(op.px2), Px(op.py2));
        break;
      case DrawKind::Box:
      case DrawKind::FilledBox: {
        QRect r = QRect(QPoint(Px(op.px1), Px(op.py1)), QPoint(Px(op.px2), Px(op.py2))).normalized();
        if (op.fillStyle != forms::vbFSTransparent) {
          QBrush brush(ToQt(op.fillColor), BrushOf(op.fillStyle));
          p.fillRect(r.adjusted(0, 0, 1, 1), brush);
        }
        if (op.kind == DrawKind::Box) p.drawRect(r);
        break;
      }
      case DrawKind::Circle: {
        double rx = op.pradius, ry = op.pradius;
        if (op.aspect < 1)
          ry = op.pradius * op.aspect;
        else if (op.aspect > 1)
          rx = op.pradius / op.aspect;
        QRectF box(op.px1 - rx, op.py1 - ry, 2 * rx, 2 * ry);
        if (!op.hasArc) {
          if (op.fillStyle != forms::vbFSTransparent) p.setBrush(QBrush(ToQt(op.fillColor), BrushOf(op.fillStyle)));
          p.drawEllipse(box);
          break;
        }
        double a = std::fabs(op.arcStart), b = std::fabs(op.arcEnd);
        double span = b - a;
        if (span <= 0) span += 2 * M_PI;
        int startDeg16 = static_cast<int>(std::lround(a * 180 / M_PI * 16));
        int spanDeg16 = static_cast<int>(std::lround(span * 180 / M_PI * 16));
        p.drawArc(box, startDeg16, spanDeg16);
        // A negative angle draws the radius to that end.
        if (op.arcStart < 0 || op.arcEnd < 0) {
          QPointF c(op.px1, op.py1);
          if (op.arcStart < 0) p.drawLine(c, c + QPointF(rx * std::cos(a), -ry * std::sin(a)));
          if (op.arcEnd < 0) p.drawLine(c, c + QPointF(rx * std::cos(b), -ry * std::sin(b)));
        }
        break;
      }
      case DrawKind::PSet:
        if (op.drawWidth <= 1)
          p.drawPoint(Px(op.px1), Px(op.py1));
        else
          p.fillRect(QRect(Px(op.px1) - op.drawWidth / 2, Px(op.py1) - op.drawWidth / 2, op.drawWidth, op.drawWidth),
                     ToQt(op.color));
        break;
      case DrawKind::Text: {
        QFont font(MapFontFamily(op.fontName));
        font.setPixelSize(PixelSizeOf(op.fontSize));
        font.setBold(op.fontBold);
        p.setFont(font);
        QFontMetricsF fm(font);
        QString text = QString::fromStdString(op.text);
        QPointF at(Px(op.px1), Px(op.py1));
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
