#include "fixture.hpp"

#include <cstdio>
#include <string>

#include <unistd.h>

#include "common/text_file.hpp"

namespace fixture {

namespace {

std::string Fld(double v, int decimals = 3) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%11.*f", decimals, v);
    return buf;
}
std::string Fld(int v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%11d", v);
    return buf;
}

class Out {
public:
    std::vector<std::string> lines;
    void Line(std::string s, const std::string& label = "") {
        if (!label.empty()) s += "     $" + label;
        lines.push_back(std::move(s));
    }
    void Section(const std::string& s) { lines.push_back("$" + s); }
};

Pile DefaultPile() { return Pile{}; }

void WriteCase(Out& o, const Case& c, const std::string& name) {
    o.Section(name);
    o.Line(Fld(c.surcharge) + Fld(c.momentFlag) + Fld(c.height), "上載荷重");
    o.Line(Fld(c.uplift), "揚圧力");
    o.Section("集中荷重");
    o.Line(Fld(static_cast<int>(c.rows.size())));
    for (const Row& r : c.rows) o.Line(Fld(r.x) + Fld(r.v) + Fld(r.h) + Fld(r.m) + Fld(r.crane) + Fld(r.state));
}

void WriteCranes(Out& o) {
    o.Line(Fld(0), "クレーン状態");
    o.Line(Fld(0) + Fld(0.0), "作用位置");
    o.Line(Fld(0.0) + Fld(0.0), "水平荷重");
    o.Line(Fld(0), "地震時状態");
    o.Line(Fld(0) + Fld(0.0));
    o.Line(Fld(0.0) + Fld(0.0));
}

}  // namespace

std::vector<std::string> Lines(const Project& p) {
    Out o;
    int rows = static_cast<int>(p.rows.size()) - 1;
    int cols = static_cast<int>(p.columns.size()) - 1;
    o.Line(Fld(12301));
    o.Line("テスト桟橋");
    o.Line(Fld(p.pierType), "桟橋の種類");
    o.Line(Fld(p.pierShape), "桟橋の形状");
    o.Line(Fld(0), "計算方法");
    o.Line(Fld(0), "設計方法");
    o.Line(Fld(p.direction), "計算方向");
    o.Line(Fld(24.0, 1) + Fld(0) + Fld(0), "上部工コンクリートの設計基準強度（N/mm2）");
    o.Line(Fld(25.0) + Fld(0.0, 2) + Fld(0.0, 2) + Fld(0.0, 2), "ヤング係数");
    o.Line(Fld(1.3, 2) + Fld(0) + Fld(0.0, 1), "材料係数");
    for (int k = 0; k < 8; ++k) o.Line(Fld(1.0 + k * 0.1, 2) + Fld(1.0, 2));
    o.Line(Fld(1.0, 2) + Fld(1.1, 2) + Fld(1.2, 2) + Fld(1.3, 2), "構造物係数");
    for (int k = 0; k < 4; ++k) o.Line(Fld(1) + Fld(1.0 + k * 0.05, 2));
    o.Section("検討条件");
    for (int f : p.studyFlags) o.Line(Fld(f));
    o.Section("桟橋諸元");
    o.Line(Fld(p.planLength), "平面形状　延長");
    o.Line(Fld(p.planWidth), "平面形状　幅");
    o.Line(Fld(p.deckTop), "上部工天端高");
    o.Line(Fld(p.deckBottom), "上部工下端高");
    o.Line(Fld(p.slabWidth), "連接版　幅");
    o.Line(Fld(p.slabTreatment), "連接版の考え方");
    o.Line(Fld(p.slabJointSea), "連接版の結合条件（海側）");
    o.Line(Fld(p.slabJointLand), "連接版の結合条件（陸側）");
    o.Line(Fld(-10.0), "設計水深　前面");
    o.Line(Fld(-5.0), "設計水深　背面");
    o.Line(Fld(0.0), "法勾配始点位置");
    o.Line(Fld(0.0), "法勾配終点位置");
    o.Line(Fld(1.5) + Fld(0) + Fld(0.0) + Fld(0.0));
    o.Line(Fld(rows), "法線平行方向の杭の列数");
    o.Line(Fld(cols), "法線直角方向の杭の列数");
    o.Section("法線平行方向の杭間隔");
    for (double v : p.rows) o.Line(Fld(v));
    o.Section("法線直角方向の杭間隔");
    for (double v : p.columns) o.Line(Fld(v));
    o.Line(Fld(p.beamPosition), "受梁の設置位置");
    o.Line(Fld(p.rounding) + Fld(0) + Fld(0.0), "桁丸めの方法　　　計算載荷幅の設定");
    o.Line(Fld(p.studyColumn[0]) + Fld(p.studyColumn[1]) + Fld(p.studyColumn[2]) + Fld(p.studyColumn[3]),
           "法線平行方向の検討位置");
    o.Line("第2列");
    o.Line(Fld(p.studyRow[0]) + Fld(p.studyRow[1]) + Fld(p.studyRow[2]) + Fld(p.studyRow[3]),
           "法線直角方向の検討位置");
    o.Line("第1列");
    o.Line(Fld(p.protectionRate, 2), "電気防食率");
    o.Line(Fld(p.life, 0), "耐用年数");
    o.Line(Fld(p.protectedYears, 0), "電気防食有効年数");
    o.Section("腐食");
    for (int c = 0; c < cols; ++c) {
        o.Section("杭列" + std::to_string(c + 1));
        std::vector<Zone> zones = c < static_cast<int>(p.zones.size()) ? p.zones[c] : std::vector<Zone>{Zone{-1.0}};
        o.Line(Fld(static_cast<int>(zones.size())), "腐食範囲数");
        for (const Zone& z : zones) {
            std::string s = Fld(z.level) + Fld(z.rate) + Fld(z.kind) + Fld(z.fromGround);
            if (z.fromGround) s += Fld(0);
            o.Line(s);
        }
    }
    o.Line(Fld(50.0), "粘性土のN値換算");
    o.Line(Fld(p.seismicMethod), "設計震度の算定方法");
    if (p.seismicMethod != 0) {
        for (double v : p.coefficients) o.Line(Fld(v, 2));
    } else {
        o.Line(Fld(p.kh, 2), "設計震度");
    }
    if (p.pierType != 0) {
        for (int d = 0; d < 2; ++d) {
            o.Section(d == 0 ? "ＲＣ床版自重（法線直角方向）" : "ＲＣ床版自重（法線平行方向）");
            o.Line(Fld(static_cast<int>(p.selfWeight[d].size())));
            for (auto [x, q] : p.selfWeight[d]) o.Line(Fld(x) + Fld(q));
            o.Line(Fld(static_cast<int>(p.widthPoints[d].size())));
            for (auto [x, w] : p.widthPoints[d]) o.Line(Fld(x) + Fld(w));
        }
        o.Line(Fld(p.apron) + Fld(p.whole) + Fld(0), "エプロン勾配");
        o.Line(Fld(p.deckSlab) + Fld(p.freeLoadingWidth), "床版厚");
        o.Line(Fld(0.1), "舗装厚");
    } else {
        o.Section("受梁");
        for (int k = 0; k < 7; ++k) o.Line(Fld(0.2 + 0.1 * k));
        o.Line(Fld(rows) + Fld(0) + Fld(0));
        for (int k = 0; k < rows; ++k) o.Line(Fld(0.5) + Fld(1.0));
        o.Line(Fld(24.5));
        o.Section("ホロー桁");
        o.Line(Fld(3));
        std::string dims;
        for (double d : {996.0, 50.0, 150.0, 800.0, 100.0, 250.0, 50.0, 600.0, 0.0, 150.0}) dims += Fld(d, 1);
        o.Line(dims);
        for (int s = 0; s < 2; ++s) o.Line(Fld(4000.0, 1) + Fld(35.0, 1) + Fld(35.0, 1) + Fld(35.0, 1) +
                                           Fld(2.0e6, 0) + Fld(5.0e4, 0) + Fld(5.0e4, 0) + Fld(5.0e4, 0));
        o.Line(Fld(24.5) + Fld(0.0) + Fld(0));
        o.Line(Fld(33.0));
        o.Line(Fld(p.girdersPerUnit));
        o.Line(Fld(rows - 1) + Fld(0) + Fld(0));
        for (int i = 0; i < rows - 1; ++i) {
            o.Section("桁" + std::to_string(i + 1));
            for (int a = 4; a <= 10; ++a) o.Line(Fld(10.0));
            o.Line(Fld(0.0) + Fld(0.0));
        }
        o.Line(Fld(24.5));
        o.Line(Fld(28.0));
        o.Section("地覆");
        o.Line(Fld(0));
        o.Section("海側地覆");
        o.Line(Fld(0.3));
        o.Line(Fld(0));
        o.Section("岸側地覆");
        o.Line(Fld(0.3));
        o.Line(Fld(0));
        o.Line(Fld(0.08));
        o.Line(Fld(24.5));
        o.Line(Fld(22.5));
    }
    o.Line(Fld(p.slabThickness), "連接版厚");
    o.Line(Fld(24.5));
    o.Line(Fld(0.05));
    o.Line(Fld(22.5));
    o.Line(Fld(0.0));
    o.Section("杭寸法");
    o.Line(Fld(p.tipCondition) + Fld(p.pileLengthSetting) + Fld(0.0) + Fld(0.0));
    o.Line(Fld(0) + Fld(0) + Fld(0) + Fld(1.0));
    o.Line(Fld(0) + Fld(0) + Fld(1));
    o.Line(Fld(0) + Fld(200.0), "傾斜方向");
    o.Line(Fld(1), "自重");
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::size_t k = static_cast<std::size_t>(r * cols + c);
            Pile pl = k < p.piles.size() ? p.piles[k] : DefaultPile();
            o.Section("杭" + std::to_string(r + 1) + "-" + std::to_string(c + 1));
            o.Line(Fld(pl.kindAbove));
            o.Line(Fld(pl.kindBelow));
            o.Line(Fld(pl.length));
            o.Line(Fld(pl.embedment) + Fld(0.0));
            o.Line(Fld(pl.batter));
            o.Line(Fld(pl.diameter, 1) + Fld(0) + Fld(0.0) + Fld(pl.modulus) + Fld(0));
            o.Line(Fld(pl.tAbove, 1));
            o.Line(Fld(pl.tBelow, 1));
            o.Line(Fld(pl.tAbove, 1));
            o.Line(Fld(pl.tAbove, 1));
            o.Line(Fld(pl.changeLevel));
            o.Line(Fld(100.0));
            o.Line(Fld(0.01));
            o.Line(Fld(0.01));
            o.Line(Fld(0.5) + Fld(0.5));
            o.Line(Fld(0.6) + Fld(0.6));
            o.Line(Fld(p.catalogue));
            if (p.catalogue) {
                o.Section("杭諸元 - カタログ値");
                o.Line(Fld(298.1, 1) + Fld(232000.0, 1) + Fld(5800.0, 1) + Fld(27.9, 1));
                o.Line(Fld(298.1, 1) + Fld(232000.0, 1) + Fld(5800.0, 1) + Fld(27.9, 1));
            }
        }
    o.Section("杭打設");
    o.Line(Fld(0));
    o.Line(Fld(0));
    o.Line(Fld(p.drivingMethod));
    o.Line(Fld(0) + Fld(0.0));
    o.Line(Fld(p.innerConstruction) + Fld(0) + Fld(0.0));
    for (int k = 0; k < rows * cols; ++k) {
        o.Section("杭" + std::to_string(k + 1));
        int n = p.drivingMethod == 0 ? 3 : p.drivingMethod == 1 ? 5 : 2;
        // The closure ratio of a driven pile and the closure effect of an
        // embedded one are ratios: a closed tip's 1.
        const int ratio = p.drivingMethod == 0 ? 2 : p.drivingMethod == 2 ? 0 : -1;
        for (int i = 0; i < n; ++i) o.Line(Fld(i == ratio ? 1.0 : 30.0 + i));
    }
    o.Section("土質条件");
    o.Line(Fld(0) + Fld(0) + Fld(0) + Fld(0) + Fld(0));
    o.Line(Fld(1.0, 1));
    o.Line(Fld(4.0, 1));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::size_t k = static_cast<std::size_t>(r * cols + c);
            Pile pl = k < p.piles.size() ? p.piles[k] : DefaultPile();
            o.Section("杭" + std::to_string(r + 1) + "-" + std::to_string(c + 1));
            o.Line(Fld(static_cast<int>(pl.layers.size())));
            o.Line(Fld(1));
            for (const Layer& l : pl.layers) {
                o.Line(Fld(l.top) + Fld(18.0));
                o.Line(Fld(l.cohesion) + Fld(30.0));
                o.Line(Fld(l.gradient) + Fld(0.0));
                o.Line(Fld(l.refLevel) + Fld(0.0));
                o.Line(Fld(l.bearing));
                o.Line(Fld(l.khMethod));
                o.Line(Fld(l.n));
                o.Line(Fld(l.kh));
                o.Line(Fld(l.e0));
            }
        }
    o.Section("他外力");
    o.Line(Fld(0));
    o.Line(Fld(p.seaWater), "海水の単位体積重量");
    o.Line(Fld(p.wave) + Fld(p.upliftMethod) + Fld(0), "波高");
    o.Section("法線直角方向");
    o.Line(Fld(p.traction) + Fld(0) + Fld(p.tractionDistribution) + Fld(p.tractionTotal) + Fld(p.tractionEcc),
           "牽引力");
    o.Line(Fld(p.berthing) + Fld(0) + Fld(p.berthingDistribution) + Fld(p.berthingTotal) + Fld(p.berthingEcc),
           "接岸力");
    WriteCranes(o);
    for (int c = 0; c < 6; ++c) WriteCase(o, p.cases[c], "ケース" + std::to_string(c + 1));
    o.Section("法線平行方向");
    WriteCranes(o);
    for (int c = 6; c < 10; ++c) WriteCase(o, p.cases[c], "ケース" + std::to_string(c + 1));
    o.Section("杭本数の設定");
    int lines = p.direction != 0 ? rows : cols;
    for (int i = 0; i < lines; ++i)
        o.Line(Fld(i < static_cast<int>(p.pilesConsidered.size()) ? p.pilesConsidered[i] : 1));
    o.Section("揚圧力の係数の設定");
    for (int t = 0; t < 2; ++t) {
        o.Line(Fld(static_cast<int>(p.uplift[t].size())));
        for (double k : p.uplift[t]) o.Line(Fld(k, 1));
    }
    if (p.writeNames) {
        o.Line(Fld(p.renameFlag));
        for (const auto& n : p.names) o.lines.push_back(n);
    }
    return o.lines;
}

void Write(const std::filesystem::path& folder, const Project& p) {
    std::string error;
    common::WriteTextLines(folder / "VEK_WIN.CAL", Lines(p), &error);
}

namespace {
// Removes the folders of this process when the tests end.
struct FolderSweeper {
    std::vector<std::filesystem::path> folders;
    ~FolderSweeper() {
        std::error_code ec;
        for (const auto& f : folders) std::filesystem::remove_all(f, ec);
    }
} sweeper;
}  // namespace

std::filesystem::path TempFolder(const std::string& name) {
    // Per process, so that test runs of several work trees do not meet.
    auto dir = std::filesystem::temp_directory_path() /
               ("brannet_test_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    sweeper.folders.push_back(dir);
    return dir;
}

void WriteSideFiles(const std::filesystem::path& folder, int stressSwitch) {
    common::WriteTextLines(folder / "CAL_DATA", {"sample", folder.string()});
    common::WriteTextLines(folder / "ZPr_Hoko", {"0", "0", "1", std::to_string(stressSwitch)});
}

}  // namespace fixture
