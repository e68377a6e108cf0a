// The controls of the check-result window and where they stand.
#include "harlune/results/frm_rkl.hpp"

namespace harlune::results {

using namespace forms;

namespace {

const char* const kFont = "ＭＳ ゴシック";
constexpr Color kPanel = Rgb(255, 255, 240);

// Geometry shared by the four frames (twips, inside the frame).
constexpr double kFrameWidth = 8325, kFrameHeight = 3555;
constexpr double kPanelLeft = 120, kPanelTop = 900, kPanelWidth = 8085, kPanelHeight = 2100;
constexpr double kHalf = kPanelWidth / 2;  // the two cells of a pile-head row
constexpr double kLine = 255;              // height of a text line

Label& Text(ControlArray<Label>& array, int index, Place place, double left, double top, double width,
            const std::string& caption, int align = kAlignLeft, double size = 10) {
    auto& l = array.Create(index, place, left, top, width, kLine);
    l.SetFontName(kFont);
    l.SetFontSize(size);
    l.SetAlignment(align);
    l.SetCaption(caption);
    l.SetBackColor(kPanel);
    return l;
}

// The raised small "2" of a squared unit.
Label& Square(ControlArray<Label>& array, int index, Place place, double left, double top) {
    auto& l = array.Create(index, place, left, top - 60, 105, 195);
    l.SetFontName(kFont);
    l.SetFontSize(7);
    l.SetCaption("2");
    l.SetBackColor(kPanel);
    return l;
}

// "(unit" "2" ")" from `left` on a line at `top`.
void SquaredUnit(ControlArray<Label>& units, int open, int square, int close, Place place, double left, double top,
                 const char* unit) {
    Text(units, open, place, left, top, 510, unit, kAlignLeft, 9);
    Square(units, square, place, left + 510, top);
    Text(units, close, place, left + 615, top, 120, ")", kAlignLeft, 9);
}

PictureBox& Plain(PictureBox& pic, Color back) {
    pic.SetBorderStyle(0);
    pic.SetTabStop(false);
    pic.SetAutoRedraw(true);
    pic.SetBackColor(back);
    pic.Cls();
    return pic;
}

// A cell crossed out: its diagonal from the lower left to the upper right.
void Diagonal(PictureBox& pic) {
    Plain(pic, kPanel);
    pic.Line(0, pic.ScaleHeight() - 15, pic.ScaleWidth() - 15, 0, kBlack);
}

}  // namespace

void frmRKL::Design() {
    SetCaption("検討結果一覧");
    SetBorderStyle(1);
    SetControlBox(true);
    SetStartUpPosition(2);
    SetKeyPreview(true);
    Move(0, 0, 8625, 6000);

    // A small face: the long headings wrap to three lines in the heading row.
    auto& grid = GridofRKL.Create({}, 150, 150, 7940, 1500);
    grid.SetFontSize(8);
    auto& tab = KTab.Create({}, 0, 1800, 8595, 4005, 3);
    tab.SetTabCaption(0, "応力・支持力の検討");
    tab.SetTabCaption(1, "杭頭部の検討");
    tab.SetTabCaption(2, "負の周面摩擦の検討");

    const int tabOf[4] = {1, 1, 0, 2};  // by frame control
    for (int f = 0; f < 4; ++f) {
        auto& frame = Frm_gmR.Create(f, tab.Page(tabOf[f]), 120, 360, kFrameWidth, kFrameHeight);
        frame.SetBorderStyle(0);
    }

    // What every detail frame has: pile list and buttons, the panel, page
    // counter and buttons (not frame 3), and "OK".
    for (int k = 0; k < 4; ++k) {
        Place in(&Frm_gmR(kFrameOf[k]));
        auto& list = CmbKuiList.Create(k, in, 120, 120, 2055, 300, 2);
        list.SetFontName(kFont);
        const char* steps[4] = {"<<", "<", ">", ">>"};
        for (int a = 0; a < 4; ++a) Cmd_Q.Create(4 * k + a, in, 120 + 510 * a, 450, 495, 330).SetCaption(steps[a]);
        Plain(Shape1.Create(k, in, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight), kPanel);
        if (k < 3) {
            Label1.Create(k, in, 120, 3150, 540, kLine).SetCaption("Page");
            auto& counter = Text1.Create(k, in, 690, 3090, 780, 315);
            counter.SetLocked(true);
            counter.SetTabStop(false);
            counter.SetAlignment(kAlignCenter);
            for (int a = 0; a < 4; ++a)
                Cmd_P.Create(4 * k + a, in, 1560 + 510 * a, 3075, 495, 345).SetCaption(steps[a]);
        }
        C_Exit.Create(k, in, 7005, 3060, 1200, 375).SetCaption("OK");
    }
    // The panel's rules, in its own twips: the outline, then the cell borders.
    auto rules = [](PictureBox& p, std::initializer_list<std::array<double, 4>> lines) {
        const double r = p.ScaleWidth() - 15, b = p.ScaleHeight() - 15;
        for (const auto& l : {std::array<double, 4>{0, 0, r, 0}, {r, 0, r, b}, {r, b, 0, b}, {0, b, 0, 0}})
            p.Line(l[0], l[1], l[2], l[3], kBlack);
        for (const auto& l : lines) p.Line(l[0], l[1], l[2], l[3], kBlack);
    };
    const double w = kPanelWidth, x0 = kPanelLeft, y0 = kPanelTop;

    // Frame 0: three rows of 700: caption | sub-label | values.
    {
        Place in(&Frm_gmR(2));
        rules(Shape1(0), {{0, 700, w, 700}, {0, 1400, w, 1400}, {1350, 0, 1350, 2100}, {2700, 0, 2700, 1400}});
        auto& title = Text(Lbl_Re_M, 3, in, 2400, 210, 5805, "クレーン＋地震時 ( 海 → 陸 )", kAlignCenter, 11);
        title.SetFontBold(true);
        title.SetHeight(330);
        const char* captions[3] = {"応力度", "変位量", "支持力"};
        for (int r = 0; r < 3; ++r) Text(Lbl_Re_M, r, in, x0 + 30, y0 + 700 * r + 225, 1290, captions[r], kAlignCenter);
        // Values right-aligned on one edge, the mark beside them, units in one column.
        double top = y0 + 225;
        Text(Lbl_P_M, 0, in, x0 + 1380, top, 1290, "圧   縮", kAlignCenter);
        Text(Lbl_Re_S, 0, in, x0 + 3420, top, 1500, "0.000", kAlignRight);
        Text(Lbl_Re_S, 2, in, x0 + 4980, top, 420, "＜", kAlignCenter);
        // Wide enough for the seismic allowable stress with its half, "σta = 277.5".
        Text(Lbl_Re_S, 1, in, x0 + 5460, top, 1380, "0.000", kAlignLeft);
        SquaredUnit(Lbl_Re_Tn, 0, 4, 1, in, x0 + 6840, top, "(N/mm");
        top = y0 + 700 + 225;
        Text(Lbl_Re_S, 3, in, x0 + 3420, top, 1500, "0.000", kAlignRight);
        Text(Lbl_Re_Tn, 2, in, x0 + 6840, top, 600, "(mm)", kAlignLeft, 9);
        top = y0 + 1400;
        Text(Lbl_P_M, 1, in, x0 + 1380, top + 225, 1290, "押し込み", kAlignCenter);
        Text(Lbl_Re_S, 4, in, x0 + 3900, top + 90, 2400, "Ra = 0000.000");
        Text(Lbl_Re_S, 5, in, x0 + 3420, top + 360, 420, "＜", kAlignCenter);
        Text(Lbl_Re_S, 6, in, x0 + 3900, top + 360, 2400, "Ra = 0000.000");
        Text(Lbl_Re_Tn, 3, in, x0 + 6840, top + 225, 600, "(kN)", kAlignLeft, 9);
        Plain(Line6.Create(0, in, x0 + 2693, top + 8, 15, 685), kBlack);
        Diagonal(Line6.Create(1, in, x0 + 1365, top + 15, w - 1380, 670));
    }

    // Frame 1: two blocks of 1050 (caption, headings, a cell pair of two lines each).
    {
        Place in(&Frm_gmR(0));
        rules(Shape1(1), {{0, 285, w, 285}, {0, 540, w, 540}, {0, 1050, w, 1050}, {0, 1335, w, 1335},
                          {0, 1590, w, 1590}, {kHalf, 285, kHalf, 1050}, {kHalf, 1335, kHalf, 2100}});
        auto& title = Text(Lbl_Re_M1, 2, in, 2400, 210, 5805, "クレーン＋地震時 ( 海 → 陸 )", kAlignCenter, 11);
        title.SetFontBold(true);
        title.SetHeight(330);
        const char* captions[2] = {"押し込み力に対する照査", "水平力及びモーメントに対する照査"};
        // Each heading names the check of the cell below it (Show_Head_Allowable).
        const char* headings[4] = {"上部工コンクリートの垂直支圧応力度", "上部工コンクリートの押し抜きせん断応力度",
                                   "上部工コンクリートの水平支圧応力度", "上部工コンクリートの水平押し抜きせん断応力度"};
        for (int b = 0; b < 2; ++b) {
            const double top = y0 + 1050 * b;
            Text(Lbl_Re_M1, b, in, x0 + 90, top + 15, w - 180, captions[b]).SetFontBold(true);
            Text(Lbl_P_M1, 2 * b, in, x0 + 30, top + 300, kHalf - 60, headings[2 * b], kAlignCenter, 9);
            Text(Lbl_P_M1, 2 * b + 1, in, x0 + kHalf + 30, top + 300, kHalf - 60, headings[2 * b + 1], kAlignCenter, 9);
        }
        // Cells: upper line the allowable value with its unit, lower line mark and acting value.
        struct Cell {
            int upper, lower, mark, open, square, close;
        };
        const Cell cells[4] = {{0, 1, 2, 15, 17, 16}, {3, 4, 5, 20, 18, 19}, {6, 7, 8, 23, 21, 22}, {9, 10, 11, 26, 24, 25}};
        for (int c = 0; c < 4; ++c) {
            const double cx = x0 + kHalf * (c % 2), top = y0 + 1050 * (c / 2) + 555;
            Text(Lbl_Re_S1, cells[c].upper, in, cx + 1260, top, 1500, "σca = 00.000", kAlignRight);
            SquaredUnit(Lbl_Re_Tn, cells[c].open, cells[c].square, cells[c].close, in, cx + 2820, top, "(N/mm");
            Text(Lbl_Re_S1, cells[c].mark, in, cx + 780, top + 240, 420, "＜", kAlignCenter);
            Text(Lbl_Re_S1, cells[c].lower, in, cx + 1260, top + 240, 1500, "σca = 00.000", kAlignRight);
        }
        Diagonal(B_Line1.Create(in, x0 + 15, y0 + 555, kHalf - 30, 480));
    }

    // Frame 2: rows of 600, 600 and 900; six cells, each with its diagonal.
    {
        Place in(&Frm_gmR(1));
        rules(Shape1(2), {{0, 600, w, 600}, {0, 1200, w, 1200}, {0, 1500, w, 1500}, {kHalf, 0, kHalf, 1200},
                          {kHalf, 1500, kHalf, 2100}});
        auto& title = Text(Lbl_Re_M2, 5, in, 2400, 210, 5805, "クレーン＋地震時 ( 海 → 陸 )", kAlignCenter, 11);
        title.SetFontBold(true);
        title.SetHeight(330);
        const char* captions[4] = {"押し抜きせん断に対する照査", "引き抜きせん断に対する照査",
                                   "押し込み力/引き抜き力に対する照査", "曲げモーメントに対する照査"};
        for (int c = 0; c < 4; ++c) {
            const double cx = x0 + kHalf * (c % 2), top = y0 + 600 * (c / 2);
            Text(Lbl_Re_M2, c, in, cx + 90, top + 30, kHalf - 180, captions[c]).SetFontBold(true);
            const double line = top + 300;
            const int v = 3 * c;  // value, limit, mark
            // Prefix, value, mark and limit read as one line.
            const double prefix = c < 2 ? 1560 : 450;
            // The shear cells judge a ratio of the design force to the capacity.
            Text(Lbl_P_M2, c, in, cx + 150, line, prefix, c < 2 ? "γi・Vd／Vpcd = " : "L = ");
            Text(Lbl_Re_S2, v, in, cx + 150 + prefix, line, 720, c < 2 ? "00.00" : "00.000");
            Text(Lbl_Re_S2, v + 2, in, cx + 900 + prefix, line, 420, "＜", kAlignCenter);
            Text(Lbl_Re_S2, v + 1, in, cx + 1350 + prefix, line, 900, c < 2 ? "1.00" : "00.000");
            if (c >= 2) Text(Lbl_Re_Tn, c == 2 ? 12 : 11, in, cx + 2280 + prefix, line, 450, "(m)", kAlignLeft, 9);
            Diagonal(B_Line2.Create(c, in, cx + 15, line - 15, kHalf - 30, 285));
        }
        Text(Lbl_Re_M2, 4, in, x0 + 90, y0 + 1200 + 30, w - 180, "水平方向の押し抜きせん断に対する照査").SetFontBold(true);
        for (int side = 0; side < 2; ++side) {
            const double cx = x0 + kHalf * side, top = y0 + 1500 + 45;
            const int v = 12 + 3 * side;
            // The value above its limit: "γi・τh+ = v" over "mark fpcd/γb = limit (unit)";
            // the value is judged with the structure factor, as the report prints it.
            Text(Lbl_P_M2, 4 + side, in, cx + 150, top, 1260, side == 0 ? "γi・τh+ = " : "γi・τh- = ", kAlignRight);
            Text(Lbl_Re_S2, v, in, cx + 1410, top, 1200, "0000.00");
            Text(Lbl_Re_S2, v + 2, in, cx + 240, top + 270, 420, "＜", kAlignCenter);
            Text(Lbl_Re_S2, v + 1, in, cx + 690, top + 270, 1950, "fpcd/γb = 0000.0");
            if (side == 0)
                SquaredUnit(Lbl_Re_Tn, 5, 7, 6, in, cx + 2700, top + 270, "(kN/m");
            else
                SquaredUnit(Lbl_Re_Tn, 8, 10, 9, in, cx + 2700, top + 270, "(kN/m");
            Diagonal(B_Line2.Create(4 + side, in, cx + 15, top - 30, kHalf - 30, 570));
        }
    }

    // Frame 3: two rows of 1050; the first holds the fraction 1 over 1.2.
    {
        Place in(&Frm_gmR(3));
        rules(Shape1(3), {{0, 1050, w, 1050}});
        auto& title = Text(Lbl_Re_M3, 0, in, 2400, 210, 5805, "クレーン＋地震時 ( 海 → 陸 )", kAlignCenter, 11);
        title.SetFontBold(true);
        title.SetHeight(330);
        for (int r = 0; r < 2; ++r) {
            const double top = y0 + 1050 * r + 390;
            Text(Lbl_Re_S3, 3 * r, in, x0 + 180, top, 1800, "Ra = 0000.00", kAlignRight);
            Text(Lbl_Re_S3, 3 * r + 1, in, x0 + 2040, top, 420, "＜", kAlignCenter);
            Text(Lbl_Re_S3, 3 * r + 2, in, x0 + 4740, top, 1200, "0000.00", kAlignRight);
            Text(Lbl_Re_Tn, 13 + r, in, x0 + 6030, top, 600, "(kN)", kAlignLeft, 9);
        }
        const double top = y0 + 390;
        Text(Lbl_P_M3, 0, in, x0 + 2520, top - 210, 420, "1", kAlignCenter);
        Plain(Line7.Create(in, x0 + 2565, top + 60, 330, 15), kBlack);
        Text(Lbl_P_M3, 1, in, x0 + 2520, top + 120, 420, "1.2", kAlignCenter);
        Text(Lbl_P_M3, 2, in, x0 + 3000, top, 1740, "Rp - Rnf,max =");
        Text(Lbl_P_M3, 3, in, x0 + 2520, top + 1050, 2220, "σf・Ae - Rnf,max =");
    }
}

}  // namespace harlune::results
