#pragma once
// A temporary program folder for one test, and the readers of the text files
// Velmik leaves in it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frame/analysis.hpp"

namespace frame_test {

namespace fs = std::filesystem;

// The lines of a text, line ends (CR LF or LF) taken off.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    std::string l;
    while (std::getline(s, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// The numbers of a comma-separated line.
inline std::vector<double> Values(const std::string& line) {
    std::vector<double> v;
    std::stringstream s(line);
    std::string f;
    while (std::getline(s, f, ','))
        if (!f.empty()) v.push_back(std::atof(f.c_str()));
    return v;
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("velmik_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Lines(const std::string& name) const { return SplitLines(Read(name)); }
};

// Writes the input into the folder and reads it.
inline std::unique_ptr<frame::FrameAnalysis> Load(const TempDir& dir, const std::string& input,
                                                  frame::RunOptions options = {}) {
    dir.Write("WIN_VEK2.CAL", input);
    auto a = std::make_unique<frame::FrameAnalysis>(dir.path, options);
    a->ReadAnalysisInput();
    return a;
}

}  // namespace frame_test
