/*
 * Records what is drawn on a picture box as a list of operations and converts between the box's
 * scale and pixels. A drawing method copies the current pen, fill and font settings into an
 * operation, moves the current point and gives the operation to Push, which adds pixel coordinates
 * and reports a change. Those pixels are fixed at that moment, so a later change of scale affects
 * new drawing alone. Whenever the list is emptied generation_ goes up, which tells a new image
 * from one that has grown.
 */
#include "forms/picture.hpp"

#include <cmath>

#include "forms/form.hpp"
#include "forms/runtime.hpp"

namespace forms {

// Estimates the width from the characters alone; font name and weight play no part. A point is 20
// twips, so at size 9 a half-width character counts 90 twips and a full-width one 180.
double TextMetrics::WidthTwips(const std::string& text, const std::string&, double size, bool) const {
  double w = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    int code = FirstCode(rest);
    w += IsHalfWidth(code) ? size * 10 : size * 20;
    std::size_t len = Utf8FromCode(code).size();
    rest.remove_prefix(std::min(len, rest.size()));
  }
  return w;
}

double TextMetrics::HeightTwips(const std::string&, double size, bool) const { return size * 20; }

PictureBox::PictureBox(Form& f, std::string name, int index, Handlers* h, Place p)
    : Control(f, Kind::PictureBox, std::move(name), index, h, p) {
  SetBackColor(kButtonFace);
  UpdateScaleFromSize();
}

namespace {
// A border takes 4 pixels off the outer size in total. The floor at 0 keeps a box smaller than its
// border from getting a negative inner size.
double InnerTwips(double outer, int borderStyle) {
  double inner = outer - (borderStyle ? 4 * kTwipsPerPixel : 0);
  return inner < 0 ? 0 : inner;
}
}  // namespace

int PictureBox::InnerPixelWidth() const {
  return static_cast<int>(std::lround(InnerTwips(Width(), BorderStyle()) / kTwipsPerPixel));
}
int PictureBox::InnerPixelHeight() const {
  return static_cast<int>(std::lround(InnerTwips(Height(), BorderStyle()) / kTwipsPerPixel));
}

// Twips are worked out from the rounded pixel size, so the scale covers whole pixels. In a user
// scale nothing is touched: the same numbers then span the new size.
void PictureBox::UpdateScaleFromSize() {
  if (scaleMode_ == vbTwips) {
    scaleWidth_ = InnerPixelWidth() * static_cast<double>(kTwipsPerPixel);
    scaleHeight_ = InnerPixelHeight() * static_cast<double>(kTwipsPerPixel);
  } else if (scaleMode_ == vbPixels) {
    scaleWidth_ = InnerPixelWidth();
    scaleHeight_ = InnerPixelHeight();
  }
}

// Resizing starts a new image.
void PictureBox::OnResized() {
  UpdateScaleFromSize();
  ops_.clear();
  ++generation_;
}

void PictureBox::SetScaleMode(int mode) {
  if (mode == vbTwips || mode == vbPixels) {
    scaleMode_ = mode;
    scaleLeft_ = scaleTop_ = 0;
    UpdateScaleFromSize();
  } else {
    // Other modes count as a user scale, which keeps the current origin and extent.
    scaleMode_ = vbUser;
  }
}

// Setting one part of the scale turns it into a user scale; otherwise the next resize would
// overwrite the extent from the size. The other three setters do the same.
void PictureBox::SetScaleLeft(double v) {
  scaleMode_ = vbUser;
  scaleLeft_ = v;
}
void PictureBox::SetScaleTop(double v) {
  scaleMode_ = vbUser;
  scaleTop_ = v;
}
void PictureBox::SetScaleWidth(double v) {
  scaleMode_ = vbUser;
  scaleWidth_ = v;
}
void PictureBox::SetScaleHeight(double v) {
  scaleMode_ = vbUser;
  scaleHeight_ = v;
}

// Takes the scale values of the upper left and lower right corners. An axis may run backwards:
// Scale(0, 100, 200, 0) gives a height of -100, so y = 100 lies at pixel 0 and y = 0 at the bottom
// edge.
void PictureBox::Scale(double x1, double y1, double x2, double y2) {
  scaleMode_ = vbUser;
  scaleLeft_ = x1, scaleTop_ = y1;
  scaleWidth_ = x2 - x1, scaleHeight_ = y2 - y1;
}

void PictureBox::ScaleReset() { SetScaleMode(vbTwips); }

// In a box 200 pixels wide with scaleLeft_ 0 and scaleWidth_ 1000, x = 250 gives 250 * 200 / 1000
// = 50. A zero extent gives 0 instead of a division by zero.
double PictureBox::ToPixelX(double x) const {
  return scaleWidth_ == 0 ? 0 : (x - scaleLeft_) * InnerPixelWidth() / scaleWidth_;
}
double PictureBox::ToPixelY(double y) const {
  return scaleHeight_ == 0 ? 0 : (y - scaleTop_) * InnerPixelHeight() / scaleHeight_;
}
// The inverse of ToPixelX. A box without inner width maps to its left edge.
double PictureBox::FromPixelX(double px) const {
  int w = InnerPixelWidth();
  return w == 0 ? scaleLeft_ : scaleLeft_ + px * scaleWidth_ / w;
}
double PictureBox::FromPixelY(double py) const {
  int h = InnerPixelHeight();
  return h == 0 ? scaleTop_ : scaleTop_ + py * scaleHeight_ / h;
}

// Converts a length, not a position, so the origin of the scale isn't subtracted.
double PictureBox::ScaleXToTwips(double v) const {
  return scaleWidth_ == 0 ? 0 : v * InnerPixelWidth() * kTwipsPerPixel / scaleWidth_;
}
double PictureBox::ScaleYToTwips(double v) const {
  return scaleHeight_ == 0 ? 0 : v * InnerPixelHeight() * kTwipsPerPixel / scaleHeight_;
}

// A negative colour stands for "none given" and selects the current ForeColor.
Color PictureBox::Pen(long color) const { return color < 0 ? ForeColor() : static_cast<Color>(color); }

DrawOp PictureBox::Base(DrawKind kind) const {
  DrawOp op;
  op.kind = kind;
  op.color = ForeColor();
  op.drawWidth = drawWidth_;
  op.drawStyle = drawStyle_;
  op.drawMode = drawMode_;
  op.fillStyle = fillStyle_;
  op.fillColor = fillColor_;
  op.backColor = BackColor();
  return op;
}

// Takes the operation in scale units and stores the pixel values beside them, so these must be set
// before the call.
void PictureBox::Push(DrawOp op) {
  op.px1 = ToPixelX(op.x1), op.py1 = ToPixelY(op.y1);
  op.px2 = ToPixelX(op.x2), op.py2 = ToPixelY(op.y2);
  // The radius follows the horizontal scale. Its absolute value is taken because a reversed axis
  // has a negative width.
  if (op.kind == DrawKind::Circle)
    op.pradius = scaleWidth_ == 0 ? 0 : std::fabs(op.radius * InnerPixelWidth() / scaleWidth_);
  ops_.push_back(std::move(op));
  Changed();
}

void PictureBox::Cls() {
  ops_.clear();
  ++generation_;
  curX_ = curY_ = 0;
  Changed();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, long color) {
  DrawOp op = Base(DrawKind::Line);
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.color = Pen(color);
  curX_ = x2, curY_ = y2;
  Push(std::move(op));
}

// Starts at the current point, which Line then moves to the end, so calls in a row draw a
// connected path.
void PictureBox::LineTo(double x2, double y2, long color) { Line(curX_, curY_, x2, y2, color); }

void PictureBox::Box(double x1, double y1, double x2, double y2, long color) {
  DrawOp op = Base(DrawKind::Box);
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.color = Pen(color);
  curX_ = x2, curY_ = y2;
  Push(std::move(op));
}

void PictureBox::FilledBox(double x1, double y1, double x2, double y2, long color) {
  DrawOp op = Base(DrawKind::FilledBox);
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.color = Pen(color);
  // Overrides the current fill settings that Base copied: the inside is solid, in the colour of
  // the outline.
  op.fillStyle = vbFSSolid;
  op.fillColor = op.color;
  curX_ = x2, curY_ = y2;
  Push(std::move(op));
}

void PictureBox::Circle(double x, double y, double radius, long color) { Ellipse(x, y, radius, color, 1); }

void PictureBox::Ellipse(double x, double y, double radius, long color, double aspect) {
  DrawOp op = Base(DrawKind::Circle);
  op.x1 = op.x2 = x, op.y1 = op.y2 = y;
  op.radius = radius;
  op.aspect = aspect;
  op.color = Pen(color);
  curX_ = x, curY_ = y;
  Push(std::move(op));
}

void PictureBox::Arc(double x, double y, double radius, long color, double start, double end, double aspect) {
  DrawOp op = Base(DrawKind::Circle);
  op.x1 = op.x2 = x, op.y1 = op.y2 = y;
  op.radius = radius;
  op.aspect = aspect;
  op.hasArc = true;
  op.arcStart = start, op.arcEnd = end;
  op.color = Pen(color);
  curX_ = x, curY_ = y;
  Push(std::move(op));
}

void PictureBox::PSet(double x, double y, long color) {
  DrawOp op = Base(DrawKind::PSet);
  op.x1 = op.x2 = x, op.y1 = op.y2 = y;
  op.color = Pen(color);
  curX_ = x, curY_ = y;
  Push(std::move(op));
}

void PictureBox::Print(const std::string& text, bool newline) {
  DrawOp op = Base(DrawKind::Text);
  op.x1 = op.x2 = curX_, op.y1 = op.y2 = curY_;
  op.text = text;
  op.fontName = FontName();
  op.fontSize = FontSize();
  op.fontBold = FontBold();
  op.fontTransparent = fontTransparent_;
  // Both sizes are in scale units, ready to be added to the current point.
  double w = TextWidth(text), h = TextHeight(text);
  Push(std::move(op));
  if (newline) {
    curX_ = scaleLeft_;
    // On a scale that runs upwards h is negative, so adding it still moves the next line down the
    // box.
    curY_ += h;
  } else {
    curX_ += w;
  }
}

// Goes from twips to pixels and then to scale units, so the result changes with the scale as well
// as the font.
double PictureBox::TextWidth(const std::string& text) const {
  double twips = runtime().metrics().WidthTwips(text, FontName(), FontSize(), FontBold());
  int px = InnerPixelWidth();
  return px == 0 ? 0 : twips / kTwipsPerPixel * scaleWidth_ / px;
}

double PictureBox::TextHeight(const std::string&) const {
  double twips = runtime().metrics().HeightTwips(FontName(), FontSize(), FontBold());
  int px = InnerPixelHeight();
  return px == 0 ? 0 : twips / kTwipsPerPixel * scaleHeight_ / px;
}

// With autoRedraw_ the recorded operations stay and are shown again. Without it they are dropped
// and the Paint handler draws the image anew, so the list has to be emptied before Paint is
// raised.
void PictureBox::Refresh() {
  if (autoRedraw_) {
    Changed();
    return;
  }
  ops_.clear();
  ++generation_;
  Changed();
  int index = Index();
  Raise("Paint", [&](Handlers& h) {
    if (h.Paint) h.Paint(index);
  });
}

}  // namespace forms
