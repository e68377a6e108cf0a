#pragma once
// The model facts Velmik's pile-check result files depend on, siji.csv read
// through its one reader, and a reader of test_siji.csv (no program reads
// it) that walks the file line by line against its layout: every line must
// hold the number and kind of fields the layout gives it and nothing may
// follow the last block. A line that does not fit is a test failure naming
// the file and the line.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_file.hpp"
#include "exchange/frame_input.hpp"
#include "exchange/support_reactions.hpp"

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

inline ModelFacts ReadModelFacts(const std::filesystem::path& input) {
    std::vector<std::string> lines;
    ModelFacts m;
    if (!common::ReadTextLines(input, lines)) {
        ADD_FAILURE() << "cannot read " << input;
        return m;
    }
    const exchange::FrameInput model = exchange::ReadFrameInput(lines);
    m.designMethod = model.Conditions.DesignMethod;
    m.direction = model.Conditions.Direction;
    m.stressCheckPoint = model.Conditions.StressCheckPoint;
    m.worstCorrosion = model.Conditions.WorstCorrosionCheck;
    for (const exchange::FramePileRow& p : model.Piles) {
        m.inSoil.push_back(p.FromGrid);
        if (p.FromGrid == 1) ++m.soilPiles;
        else if (p.FromGrid == 0) ++m.groups;
    }
    return m;
}

// siji.csv through its one reader, in the layout the model gives.
inline exchange::SupportReactions ReadSupportReactions(const std::filesystem::path& folder, const ModelFacts& m) {
    return exchange::ReadSupportReactions(folder, static_cast<std::size_t>(m.soilPiles), m.stressCheckPoint);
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
