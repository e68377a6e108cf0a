// Picture box: a drawing surface with the pages' drawing statements. Every drawing
// operation is kept in a display list; the view rasterises it.
#pragma once

#include <string>
#include <vector>

#include "forms/control.hpp"

namespace forms {

enum class DrawKind { Line, Box, FilledBox, Circle, PSet, Text };

struct DrawOp {
  DrawKind kind = DrawKind::Line;
  // Coordinates as the code gave them, in the picture's scale.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The same in pixels of the picture's inner area.
  double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  // Circle: radius in scale units (along x) and in pixels; arc angles in radians
  // (hasArc), negative angles draw the radius to that end; aspect height/width.
  double radius = 0, pradius = 0;
  bool hasArc = false;
  double arcStart = 0, arcEnd = 0;
  double aspect = 1;
  Color color = kBlack;
  int drawWidth = 1;
  int drawStyle = vbSolid;
  int drawMode = vbCopyPen;
  int fillStyle = vbFSTransparent;
  Color fillColor = kBlack;
  // Text.
  std::string text;
  std::string fontName;
  double fontSize = 9;
  bool fontBold = false;
  bool fontTransparent = true;
  Color backColor = kBlack;
};

// Width and height of texts, in twips. The default counts nominal widths:
// half-width characters size x 10 twips, others size x 20; height size x 20.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double WidthTwips(const std::string& text, const std::string& font, double size, bool bold) const;
  virtual double HeightTwips(const std::string& font, double size, bool bold) const;
  // The size a font actually takes when `size` is asked for; FontSize reads it back.
  virtual double GrantedSize(const std::string& /*font*/, double size) const { return size; }
};

class PictureBox : public Control {
 public:
  PictureBox(Form& f, std::string name, int index, Handlers* h, Place p);
  bool Focusable() const override { return true; }

  // Scale.
  int ScaleMode() const { return scaleMode_; }
  void SetScaleMode(int mode);
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  // User scale with (x1, y1) at the top-left and (x2, y2) at the bottom-right corner.
  void Scale(double x1, double y1, double x2, double y2);
  // Back to twips.
  void ScaleReset();
  // Size of the inner area.
  int InnerPixelWidth() const;
  int InnerPixelHeight() const;
  double ToPixelX(double x) const;
  double ToPixelY(double y) const;
  double FromPixelX(double px) const;
  double FromPixelY(double py) const;

  // Drawing state.
  double CurrentX() const { return curX_; }
  double CurrentY() const { return curY_; }
  void SetCurrentX(double v) { curX_ = v; }
  void SetCurrentY(double v) { curY_ = v; }
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int v) { drawWidth_ = v < 1 ? 1 : v; }
  int DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(int v) { drawStyle_ = v; }
  int DrawMode() const { return drawMode_; }
  void SetDrawMode(int v) { drawMode_ = v; }
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int v) { fillStyle_ = v; }
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c) { fillColor_ = c; }
  bool FontTransparent() const { return fontTransparent_; }
  void SetFontTransparent(bool v) { fontTransparent_ = v; }
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool v) { autoRedraw_ = v; }

  // Statements. A colour of -1 draws in ForeColor.
  void Cls();
  void Line(double x1, double y1, double x2, double y2, long color = -1);
  // Line from the current point.
  void LineTo(double x2, double y2, long color = -1);
  // Outline (filled by FillStyle/FillColor unless transparent) or filled box.
  void Box(double x1, double y1, double x2, double y2, long color = -1);
  void FilledBox(double x1, double y1, double x2, double y2, long color = -1);
  void Circle(double x, double y, double radius, long color = -1);
  void Arc(double x, double y, double radius, long color, double start, double end, double aspect = 1);
  void Ellipse(double x, double y, double radius, long color, double aspect);
  void PSet(double x, double y, long color = -1);
  // Prints at the current point; with newline the point moves to the next line.
  void Print(const std::string& text, bool newline = true);
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text = "Ag") const;
  // Without AutoRedraw the picture is cleared and Paint runs to its end before this returns.
  void Refresh();

  const std::vector<DrawOp>& DisplayList() const { return ops_; }
  // Bumped when the list restarts (Cls, Refresh, resize): the view repaints from scratch.
  std::uint64_t Generation() const { return generation_; }
  // Twips per scale unit, for handlers converting sizes.
  double ScaleXToTwips(double v) const;
  double ScaleYToTwips(double v) const;

 protected:
  void OnResized() override;

 private:
  Color Pen(long color) const;
  DrawOp Base(DrawKind kind) const;
  void Push(DrawOp op);
  void UpdateScaleFromSize();
  int scaleMode_ = vbTwips;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
  double curX_ = 0, curY_ = 0;
  int drawWidth_ = 1;
  int drawStyle_ = vbSolid;
  int drawMode_ = vbCopyPen;
  int fillStyle_ = vbFSTransparent;
  Color fillColor_ = kBlack;
  bool fontTransparent_ = true;
  bool autoRedraw_ = false;
  std::vector<DrawOp> ops_;
  std::uint64_t generation_ = 1;
  double lastW_ = -1, lastH_ = -1;
};

}  // namespace forms
