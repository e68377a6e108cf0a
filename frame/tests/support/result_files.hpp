#pragma once
// Readers of Velmik's pile-check result files siji.csv and test_siji.csv
// that walk each file line by line against its layout: every line must hold
// the number and kind of fields the layout gives it, every block must repeat
// as often as its counts say, and nothing may follow the last block. A line
// that does not fit is a test failure naming the file and the line; the
// values read come back for the tests to compare with values worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "exchange/pile_head_results.hpp"

namespace frame_test {

// One result file read as lines, with a cursor that checks each line against
// a layout: one letter per field, 'd' an integer ("%d"), 'f' a number with
// six decimals ("%f"), 't' any text (an empty field included).
class LayoutCursor {
public:
    LayoutCursor(const std::filesystem::path& path) : name_(path.filename().string()) {
        std::string error;
        if (!common::ReadTextLines(path, lines_, &error)) {
            ADD_FAILURE() << name_ << ": " << error;
            return;
        }
        // Written in text mode: every line ends in CR LF.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        const std::string raw = s.str();
        std::size_t lf = 0, crlf = 0;
        for (std::size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '\n') {
                ++lf;
                if (i > 0 && raw[i - 1] == '\r') ++crlf;
            }
        EXPECT_EQ(lf, crlf) << name_ << ": lines without CR LF";
        EXPECT_TRUE(raw.empty() || raw.back() == '\n') << name_ << ": the last line has no line end";
    }

    // The fields of the next line, checked against `layout`; texts read as 0.
    std::vector<double> Line(const char* layout) {
        std::vector<double> values;
        if (pos_ >= lines_.size()) {
            if (ok_) ADD_FAILURE() << name_ << ": ends before a line of layout " << layout;
            ok_ = false;
            return std::vector<double>(std::string(layout).size(), 0.0);
        }
        const std::string& line = lines_[pos_++];
        std::vector<std::string> fields;
        std::stringstream s(line);
        std::string f;
        while (std::getline(s, f, ',')) fields.push_back(f);
        if (!line.empty() && line.back() == ',') fields.push_back("");
        const std::string kinds(layout);
        bool fits = fields.size() == kinds.size();
        for (std::size_t k = 0; fits && k < kinds.size(); ++k) fits = Fits(fields[k], kinds[k]);
        if (!fits) {
            if (ok_) ADD_FAILURE() << name_ << " line " << pos_ << ": \"" << line << "\" is not of layout " << layout;
            ok_ = false;
        }
        for (std::size_t k = 0; k < kinds.size(); ++k)
            values.push_back(k < fields.size() && kinds[k] != 't' ? std::atof(fields[k].c_str()) : 0.0);
        return values;
    }
    int Int() { return static_cast<int>(Line("d")[0]); }
    // The text of the next line, unchecked.
    std::string Text() {
        if (pos_ >= lines_.size()) {
            if (ok_) ADD_FAILURE() << name_ << ": ends before a text line";
            ok_ = false;
            return {};
        }
        return lines_[pos_++];
    }
    void ExpectEnd() {
        if (ok_ && pos_ != lines_.size())
            ADD_FAILURE() << name_ << ": " << lines_.size() - pos_ << " lines after the last block, from line "
                          << pos_ + 1 << ": \"" << lines_[pos_] << "\"";
    }
    bool ok() const { return ok_; }
    const std::string& name() const { return name_; }

private:
    static bool Fits(const std::string& f, char kind) {
        if (kind == 't') return true;
        std::size_t i = !f.empty() && f[0] == '-' ? 1 : 0;
        const std::size_t digits = i;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i;
        if (i == digits) return false;
        if (kind == 'd') return i == f.size();
        if (i == f.size() || f[i] != '.') return false;
        const std::size_t point = i++;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i;
        return i == f.size() && i - point == 7;
    }

    std::string name_;
    std::vector<std::string> lines_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// What the layouts depend on, as the frame-analysis input gives it.
struct ModelFacts {
    std::vector<int> inSoil;  // per pile item, PILE field 17
    int soilPiles = 0;        // items with in-soil flag 1
    int groups = 0;           // items with in-soil flag 0
    int designMethod = 0;     // GAIBU line 1 field 9
    int direction = 0;        // field 10
    int stressCheckPoint = 0; // field 14
    int worstCorrosion = 0;   // field 15
};

inline std::vector<double> CsvValues(const std::string& line) {
    std::vector<double> v;
    std::stringstream s(line);
    std::string f;
    while (std::getline(s, f, ',')) v.push_back(std::atof(f.c_str()));
    return v;
}

inline ModelFacts ReadModelFacts(const std::filesystem::path& input) {
    std::vector<std::string> lines;
    ModelFacts m;
    if (!common::ReadTextLines(input, lines)) {
        ADD_FAILURE() << "cannot read " << input;
        return m;
    }
    // The blocks as the reader takes them: a header of code and count, then
    // the count's items of one, two or (GAIBU) eight lines.
    std::size_t i = 0;
    while (i < lines.size()) {
        const auto h = CsvValues(lines[i++]);
        if (h.size() != 2) continue;
        const int code = static_cast<int>(h[0]), count = static_cast<int>(h[1]);
        if (code == 1110) {
            const auto g = CsvValues(lines.at(i));
            m.designMethod = static_cast<int>(g.at(8));
            m.direction = static_cast<int>(g.at(9));
            m.stressCheckPoint = static_cast<int>(g.at(13));
            m.worstCorrosion = static_cast<int>(g.at(14));
            i += 8;
        } else if (code == 100 || code == 101 || code == 1000 || code == 1001) {
            i += count;
        } else if (code == 1011 || code == 1111) {
            i += 2 * count;
        } else if (code == 1101) {
            for (int k = 0; k < count; ++k, i += 2) {
                const int flag = static_cast<int>(CsvValues(lines.at(i)).at(16));
                m.inSoil.push_back(flag);
                if (flag == 1) ++m.soilPiles;
                else if (flag == 0) ++m.groups;
            }
        } else {
            break;
        }
    }
    return m;
}

// siji.csv.
struct StressValues {
    double sba = 0, sca = 0, sN = 0, sM = 0, ratio = 0, tension = 0;
};
struct CheckPoint {
    double M = 0, N = 0, lambda = 0;
    double Z = 0, A = 0, r = 0;  // the check at the maximum moment only
    StressValues s;
};
struct JointCheck {
    double N = 0, M = 0;
    StressValues s;
};
struct PartMax {
    double moment = 0, depth = 0;
    int flag = 0;
};
struct SijiPileCase {
    std::array<double, 3> headEnd{}, headDisp{}, headForce{};
    PartMax upper, soil;
    double half = 0, halfDepth = 0, reduction = 0;
    std::vector<CheckPoint> points;
    std::optional<JointCheck> joint;
};
struct SijiRange {
    double top = 0, bottom = 0;
    std::array<double, 3> azr{};
};
struct SijiPile {
    int marked = -1;
    std::array<double, 4> buckling{};  // l1, 1/beta1, l2, 1/beta2
    std::array<double, 3> headAZr{};
    std::optional<std::array<double, 3>> jointAZr;
    std::vector<SijiRange> ranges;
    std::array<SijiPileCase, 9> cases;
    std::array<std::array<double, 9>, 34> headLines{};  // lines 1-3 of every case (Parts B and D)
};
struct SijiGroupCase {
    int node = 0;
    std::array<double, 9> values{};
};
struct Siji {
    std::vector<SijiPile> piles;  // the piles in soil, in pile order
    int groupCount = 0;
    std::vector<std::array<SijiGroupCase, 34>> groups;
};

inline StressValues ReadStress(LayoutCursor& c) {
    StressValues s;
    const auto a = c.Line("ffff");
    const auto b = c.Line("ff");
    s.sba = a[0];
    s.sca = a[1];
    s.sN = a[2];
    s.sM = a[3];
    s.ratio = b[0];
    s.tension = b[1];
    return s;
}

inline Siji ReadSiji(const std::filesystem::path& folder, const ModelFacts& m) {
    LayoutCursor c(folder / "siji.csv");
    Siji s;
    s.piles.resize(m.soilPiles);
    for (SijiPile& p : s.piles) {
        p.marked = c.Int();
        const auto b = c.Line("ffff");
        std::copy(b.begin(), b.end(), p.buckling.begin());
        const auto h = c.Line("fff");
        std::copy(h.begin(), h.end(), p.headAZr.begin());
        if (p.marked >= 0) {
            const auto j = c.Line("fff");
            p.jointAZr = std::array<double, 3>{j[0], j[1], j[2]};
        }
        if (m.stressCheckPoint != 0) {
            const int ranges = c.Int();
            EXPECT_GE(ranges, 0) << "siji.csv: range count";
            for (int i = 0; i < ranges && c.ok(); ++i) {
                SijiRange r;
                const auto l = c.Line("ff");
                r.top = l[0];
                r.bottom = l[1];
                const auto v = c.Line("fff");
                r.azr = {v[0], v[1], v[2]};
                p.ranges.push_back(r);
            }
        }
    }
    auto headLines = [&](SijiPile& p, int k) {
        for (int i = 0; i < 3; ++i) {
            const auto v = c.Line("fff");
            for (int j = 0; j < 3; ++j) p.headLines[k][3 * i + j] = v[j];
        }
    };
    auto jointLines = [&](SijiPile& p) -> std::optional<JointCheck> {
        if (p.marked < 0) return std::nullopt;
        JointCheck j;
        const auto v = c.Line("ff");
        j.N = v[0];
        j.M = v[1];
        j.s = ReadStress(c);
        return j;
    };
    for (int k = 0; k < 9; ++k)
        for (SijiPile& p : s.piles) {
            SijiPileCase& pc = p.cases[k];
            headLines(p, k);
            for (int j = 0; j < 3; ++j) {
                pc.headEnd[j] = p.headLines[k][j];
                pc.headDisp[j] = p.headLines[k][3 + j];
                pc.headForce[j] = p.headLines[k][6 + j];
            }
            for (PartMax* part : {&pc.upper, &pc.soil}) {
                const auto v = c.Line("ffd");
                *part = {v[0], v[1], static_cast<int>(v[2])};
            }
            const auto h = c.Line("fff");
            pc.half = h[0];
            pc.halfDepth = h[1];
            pc.reduction = h[2];
            if (m.stressCheckPoint == 0) {
                CheckPoint cp;
                const auto v = c.Line("ffffff");
                cp.M = v[0];
                cp.Z = v[1];
                cp.N = v[2];
                cp.A = v[3];
                cp.r = v[4];
                cp.lambda = v[5];
                cp.s = ReadStress(c);
                pc.points.push_back(cp);
            } else {
                const int n = c.Int();
                EXPECT_EQ(n, static_cast<int>(p.ranges.size())) << "siji.csv: points of case " << k;
                for (int i = 0; i < n && c.ok(); ++i) {
                    CheckPoint cp;
                    const auto v = c.Line("fff");
                    cp.M = v[0];
                    cp.N = v[1];
                    cp.lambda = v[2];
                    cp.s = ReadStress(c);
                    pc.points.push_back(cp);
                }
            }
            pc.joint = jointLines(p);
        }
    s.groupCount = c.Int();
    s.groups.resize(s.groupCount > 0 ? s.groupCount : 0);
    auto groupLines = [&](std::array<SijiGroupCase, 34>& g, int k) {
        g[k].node = c.Int();
        for (int i = 0; i < 3; ++i) {
            const auto v = c.Line("fff");
            for (int j = 0; j < 3; ++j) g[k].values[3 * i + j] = v[j];
        }
    };
    for (int k = 0; k < 9; ++k)
        for (auto& g : s.groups) groupLines(g, k);
    for (int k = 9; k < 34; ++k)
        for (SijiPile& p : s.piles) headLines(p, k);
    for (int k = 9; k < 34; ++k)
        for (auto& g : s.groups) groupLines(g, k);
    c.ExpectEnd();
    return s;
}

// test_siji.csv: per case, per pile in soil, the six head forces and the soil
// maximum.
inline std::array<std::vector<std::array<double, 7>>, 34> ReadTestSiji(const std::filesystem::path& folder,
                                                                      const ModelFacts& m) {
    LayoutCursor c(folder / "test_siji.csv");
    std::array<std::vector<std::array<double, 7>>, 34> out;
    for (int k = 0; k < 34; ++k) {
        EXPECT_EQ(c.Text(), "ケース" + std::to_string(k)) << "test_siji.csv";
        for (int p = 0; p < m.soilPiles; ++p) {
            const auto v = c.Line("ttfffffff");
            std::array<double, 7> row{};
            std::copy(v.begin() + 2, v.end(), row.begin());
            out[k].push_back(row);
        }
    }
    c.ExpectEnd();
    return out;
}

}  // namespace frame_test
