// The pier-type sketches of the basic page (Pic_bm1(0), (1), (3)): a
// section across the face line of the kind of pier chosen, drawn once at
// start-up as the joint pictures are: white on the black box, members grey,
// the sea level a broken line, the seabed hatched.
#include "basic_options.hpp"

namespace harlune::pages {

namespace {

using forms::PictureBox;

constexpr long kInk = static_cast<long>(forms::kWhite);
const forms::Color kMember = forms::Rgb(128, 128, 128);
const forms::Color kSea = forms::Rgb(0, 160, 255);

void Member(PictureBox& p, double x1, double y1, double x2, double y2) {
    p.FilledBox(x1, y1, x2, y2, static_cast<long>(kMember));
    p.Box(x1, y1, x2, y2, kInk);
}

// picture 0 RC pier; 1 PC pier, beams across the face line (seen along
// their length, the girders cut); 3 PC pier, beams along the face line (the
// beams cut at the pile heads, a girder seen along its length).
void Draw_Pier_Picture(PictureBox& p, int picture) {
    p.Cls();
    const double w = p.ScaleWidth(), h = p.ScaleHeight();
    const double left = 240, right = w - 240;
    const double deckTop = h * 0.30, seaLevel = h * 0.52, seabed = h * 0.80;
    const double piles[] = {left + 240, w / 2, right - 240};
    double pileTop = deckTop + 240;
    if (picture == 0) {
        // Slab with a beam over each pile.
        Member(p, left, deckTop, right, deckTop + 180);
        for (double x : piles) Member(p, x - 150, deckTop + 180, x + 150, deckTop + 420);
        pileTop = deckTop + 420;
    } else if (picture == 1) {
        // Girders cut on one beam that runs across the section.
        for (double x = left; x + 200 <= right; x += 240) {
            Member(p, x, deckTop, x + 200, deckTop + 180);
            p.Circle(x + 100, deckTop + 90, 45, kInk);
        }
        Member(p, left, deckTop + 180, right, deckTop + 420);
        pileTop = deckTop + 420;
    } else {
        // One girder seen along its length on beams cut at the pile heads.
        Member(p, left, deckTop, right, deckTop + 180);
        for (double x : piles) Member(p, x - 150, deckTop + 180, x + 150, deckTop + 450);
        pileTop = deckTop + 450;
    }
    for (double x : piles) {
        p.Line(x - 45, pileTop, x - 45, h - 120, kInk);
        p.Line(x + 45, pileTop, x + 45, h - 120, kInk);
    }
    p.SetDrawStyle(forms::vbDash);
    p.Line(60, seaLevel, w - 60, seaLevel, static_cast<long>(kSea));
    p.SetDrawStyle(forms::vbSolid);
    p.Line(60, seabed, w - 60, seabed, kInk);
    for (double x = 180; x < w - 60; x += 200) p.Line(x, seabed, x - 120, seabed + 120, kInk);
    const char* lines[][2] = {{"ＲＣ桟橋", ""}, {"ＰＣ桟橋", "受梁：法線直角方向"}, {}, {"ＰＣ桟橋", "受梁：法線平行方向"}};
    p.SetForeColor(forms::kWhite);
    p.SetCurrentX(120);
    p.SetCurrentY(90);
    p.Print(lines[picture][0]);
    p.SetCurrentX(120);
    p.Print(lines[picture][1]);
}

}  // namespace

void Draw_Pier_Pictures(Pages& pages) {
    for (int picture : {0, 1, 3}) Draw_Pier_Picture(pages.controls().Pic_bm1(picture), picture);
}

}  // namespace harlune::pages
