// The project-file reader on any bytes; a file it accepts is also formatted
// again, as a save or a run would, with the installed catalogues.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.hpp"
#include "project/project_file.hpp"
#include "project/version.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const harlune::Catalogs catalogs = [] {
        // The version the installation's SYSVER.DAT gives, as Harlune takes
        // it at its start: without it every file is newer than the program.
        harlune::Get_SysVer(VEK_INSTALL_FILES);
        harlune::Get_VerNum();
        harlune::Catalogs c;
        harlune::Load_Catalogs(VEK_INSTALL_FILES, c);
        return c;
    }();
    const auto path = fuzz::PutFile("project.vek", data, size);
    harlune::Project_Data project;
    const harlune::File_Result read = harlune::Read_Project_File(path, project, harlune::Current_Version());
    fuzz::Ended("", read.message);
    if (!read.ok) return 0;
    std::vector<std::string> lines;
    harlune::Format_Project_File(project, catalogs, harlune::Current_Version(), lines);
    return 0;
}
