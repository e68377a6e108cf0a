/*
 * Builds in memory the full contents of the files the generator maintains, each paired with its
 * path relative to the source root. GeneratedFiles gathers the lines from the catalogue, flag and
 * project builders and passes them through Cp932File, which turns UTF-8 lines into CP932 bytes.
 * The project files also carry the number from InstalledVersion, so the version data under the
 * root has to be readable first. Failures surface as exceptions, before a caller receives any
 * file.
 */
#include "install/install_files.hpp"

#include <cmath>
#include <stdexcept>

#include "common/text_file.hpp"
#include "exchange/control_files.hpp"
#include "install/hollow_girder.hpp"
#include "install/pipe_catalog.hpp"
#include "install/projects.hpp"
#include "project/version.hpp"

namespace install {

// The 16-type girder catalogue.
std::vector<std::string> PcHoroLines() { return exchange::PcHoroLines(0); }

// Plan view with the sea on the left and "左" at the top; the load-width
// options and the per-section stress check are offered.
std::vector<std::string> ZprHokoLines() { return exchange::ZPrHokoLines({{0, 0}, 1, 1}); }

// The limit of 20 piles per direction (not 0: 40).
std::vector<std::string> PileNumFlagLines() { return exchange::PileNumFlagLines(0); }

// h_kaju.csv written in a run along the face line; no sharing ratio from
// the other direction.
std::vector<std::string> CalRcHhLines() { return exchange::CalRcHhLines({1, 0}); }

// Every line gets a CR LF, the last one included, so {"a", "b"} gives "a\r\nb\r\n" and an empty
// list gives an empty string. One character without a CP932 form rejects the whole file.
std::string Cp932File(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        std::string encoded;
        std::string error;
        if (!common::Utf8ToCp932(line, encoded, &error))
            throw std::runtime_error("cannot encode \"" + line + "\": " + error);
        out += encoded;
        out += "\r\n";
    }
    return out;
}

int InstalledVersion(const std::filesystem::path& root) {
    std::string error;
    if (!harlune::Get_SysVer(root / "installation/files", &error)) throw std::runtime_error(error);
    // Sys_Version is read only after Get_SysVer has succeeded. Rounding to nearest keeps a value
    // just under a whole number from being cut to the one below.
    return static_cast<int>(std::lround(harlune::VersionNumberOf(harlune::Sys_Version)));
}

// The pipe table include is the one entry whose bytes bypass Cp932File: SteelPipeTableInclude
// supplies them directly.
std::vector<GeneratedFile> GeneratedFiles(const std::filesystem::path& root) {
    const std::string dir = "installation/files/";
    const int version = InstalledVersion(root);
    return {
        {dir + "Kt_s_jpn.kui", Cp932File(PileCatalogLines())},
        {dir + "HoroData.hro", Cp932File(GirderCatalogLines(GirderCatalog::Types16))},
        {dir + "HoroData.hro2", Cp932File(GirderCatalogLines(GirderCatalog::Types28))},
        {dir + exchange::kPcHoroName, Cp932File(PcHoroLines())},
        {dir + exchange::kZPrHokoName, Cp932File(ZprHokoLines())},
        {dir + exchange::kPileNumFlagName, Cp932File(PileNumFlagLines())},
        {dir + exchange::kCalRcHhName, Cp932File(CalRcHhLines())},
        {dir + "NEWFILE.VEK", Cp932File(ProjectFileLines(TemplateProject(), version))},
        {dir + "examples/rc_pier.vek", Cp932File(ProjectFileLines(RcExampleProject(), version))},
        {dir + "examples/rc_pier_limit_state.vek", Cp932File(ProjectFileLines(RcLimitStateExampleProject(), version))},
        {dir + "examples/rc_pier_soft_clay.vek", Cp932File(ProjectFileLines(RcSoftClayExampleProject(), version))},
        {dir + "examples/rc_pier_soft_clay_across.vek",
         Cp932File(ProjectFileLines(RcSoftClayAcrossExampleProject(), version))},
        {dir + "examples/pc_pier.vek", Cp932File(ProjectFileLines(PcExampleProject(), version))},
        {"common/include/common/steel_pipe_table.inc", SteelPipeTableInclude()},
    };
}

}  // namespace install
