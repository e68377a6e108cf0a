// The hollow-girder figure in Pic_bm2(3) of the main window, for the PC
// example's girder. Worked by hand from its catalogue entry (HoroData.hro
// entry 8, "L=13.0m H=600") at the catalogue's scale: H 600 so s = 5; the
// box is 4935 x 3945 inside its border, cx 2467.5, cy 1972.5; yTop 472.5,
// yBot 3472.5, xL 717.5, xR 4217.5, xTL 917.5, xTR 4017.5. At that scale
// the bottom label "700" stands at 3912.5 and runs out of the box: the page
// draws the girder smaller, the same figure scaled into the box.
#include <gtest/gtest.h>

#include "figure_box.hpp"
#include "harlune/views/horo_figure.hpp"
#include "page_figures_fixture.hpp"

namespace harlune::views::testing {
namespace {

TEST_F(PageFiguresTest, ThePcExamplesGirderWorkedByHand) {
    Open("pc_pier.vek");
    const int girder = session.data.superstructure.girder_type;
    ASSERT_EQ(girder, 8);
    auto& entry = session.catalogs.horo.entries[girder];
    ASSERT_EQ(entry.name, "L=13.0m H=600 (φ15.2 下11 上2)");
    auto& list = *dynamic_cast<forms::ComboBox*>(main.Find("Cmb_gm21", -1));
    list.SetText(entry.name);
    entry.name.clear();
    auto& box = *dynamic_cast<forms::PictureBox*>(main.Find("Pic_bm2", 3));
    box.Cls();
    figures.Draw_Horo(girder);
    EXPECT_EQ(entry.name, list.Text());
    // The page's figure is the girder fitted into the box.
    const auto page = Describe(box.DisplayList());
    box.Cls();
    Draw_Horo_Figure(box, Horo_Type::Sixteen, entry.geometry);
    EXPECT_EQ(Describe(box.DisplayList()), page);
    for (const auto& op : box.DisplayList())
        if (op.kind == forms::DrawKind::Text) {
            box.SetFontSize(op.fontSize);
            EXPECT_LE(op.y1 + box.TextHeight(op.text), box.ScaleHeight()) << op.text;
        }
    // The hand-worked drawing at the catalogue's scale.
    box.Cls();
    Draw_Horo_Figure(box, Horo_Type::Sixteen, entry.geometry, {}, Horo_Fit::As_Scaled);

    std::vector<std::string> lines, circles, texts;
    for (const auto& op : box.DisplayList()) {
        const auto text = Describe(op);
        (op.kind == forms::DrawKind::Line ? lines : op.kind == forms::DrawKind::Circle ? circles : texts).push_back(text);
    }
    // Every group: the chain with its centre strand, both top chains and the
    // strand marks, the side heights, the strand heights in three segments
    // (45 + 505 + 50 = 600), the hollow.
    ASSERT_EQ(lines.size(), 27u + 25u + 12u + 10u + 22u + 17u + 43u);
    const std::vector<std::string> outline = {
        "line 717.5,3472.5 4217.5,3472.5 white",
        // sides 100 straight (ySide 2972.5), 40 sloping (2772.5), 460 straight
        "line 4217.5,3472.5 4217.5,2972.5 white",
        "line 4217.5,2972.5 4017.5,2772.5 white",
        "line 4017.5,2772.5 4017.5,472.5 white",
        "line 4017.5,472.5 917.5,472.5 white",
        "line 917.5,472.5 917.5,2772.5 white",
        "line 917.5,2772.5 717.5,2972.5 white",
        "line 717.5,2972.5 717.5,3472.5 white",
        // hollow: apex 3472.5 - 750, corners - 1200, sides 135 in (675),
        // haunches 472.5 + 5 * 205, roof + 500, chamfers 525
        "line 2467.5,2722.5 1592.5,2272.5 white",
        "line 1592.5,2272.5 1592.5,1497.5 white",
        "line 1592.5,1497.5 2117.5,972.5 white",
        "line 2117.5,972.5 2817.5,972.5 white",
        "line 2817.5,972.5 3342.5,1497.5 white",
        "line 3342.5,1497.5 3342.5,2272.5 white",
        "line 3342.5,2272.5 2467.5,2722.5 white",
        // bottom width: extension lines, inner line at + 300, outer at + 600
        "line 717.5,3572.5 717.5,4172.5 white",
        "line 4217.5,3572.5 4217.5,4172.5 white",
        "line 717.5,3772.5 4217.5,3772.5 white",
        "line 717.5,3772.5 797.5,3802.5 white",
        "line 717.5,3772.5 797.5,3742.5 white",
        "line 4217.5,3772.5 4137.5,3802.5 white",
        "line 4217.5,3772.5 4137.5,3742.5 white",
        "line 717.5,4072.5 4217.5,4072.5 white",
    };
    for (std::size_t i = 0; i < outline.size(); ++i) EXPECT_EQ(lines[i], outline[i]) << "L" << i;

    // 上2: 420 apart, 45 below the top. 下11: 200 / 50 = 4, five a side at
    // 80 + 50 i mm in, 50 up; 2 * (200 + 80 + 70) = 700 adds the centre one.
    std::vector<std::string> want = {"circle 1417.5,697.5 r30 white solid white",
                                     "circle 3517.5,697.5 r30 white solid white"};
    for (int i = 0; i < 5; ++i) {
        want.push_back("circle " + Num(1117.5 + 250 * i) + ",3222.5 r30 white solid white");
        want.push_back("circle " + Num(3817.5 - 250 * i) + ",3222.5 r30 white solid white");
    }
    want.push_back("circle 2467.5,3222.5 r30 white solid white");
    EXPECT_EQ(circles, want);

    // "700" centred on cx, standing on yBot + 600; the strand chain on yBot +
    // 300: 80 centred 40 mm in from each corner (s = 5), 200 on the bands'
    // middles 180 mm in, 70 on the middles of the gaps 35 mm off the centre.
    ASSERT_EQ(texts.size(), 2u + 6u + 4u + 4u + 3u + 10u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 8),
              (std::vector<std::string>{"text 'ホロー桁' 50,50 white 14", "text '700' 2347.5,3912.5 cyan 8",
                                        "text '80' 837.5,3612.5 cyan 8", "text '80' 3937.5,3612.5 cyan 8",
                                        "text '200' 1497.5,3612.5 cyan 8", "text '200' 3197.5,3612.5 cyan 8",
                                        "text '70' 2212.5,3612.5 cyan 8", "text '70' 2562.5,3612.5 cyan 8"}));

    // Outside the list's positions nothing is drawn.
    box.Cls();
    figures.Draw_Horo(29);
    figures.Draw_Horo2(-1);
    EXPECT_TRUE(box.DisplayList().empty());
}

}  // namespace
}  // namespace harlune::views::testing
