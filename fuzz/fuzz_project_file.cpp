// The project-file reader on any bytes; a file it accepts is also formatted
// again, as a save or a run would, with the installed catalogues.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.hpp"
#include "project/project_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const harlune::Catalogs catalogs = [] {
        harlune::Catalogs c;
        harlune::Load_Catalogs(VEK_INSTALL_FILES, c);
        return c;
    }();
    const auto path = fuzz::PutFile("project.vek", data, size);
    harlune::Project_Data project;
    if (!harlune::Read_Project_File(path, project, harlune::Current_Version()).ok) return 0;
    std::vector<std::string> lines;
    harlune::Format_Project_File(project, catalogs, harlune::Current_Version(), lines);
    return 0;
}
