// The catalogue readers: the first byte chooses the file, the rest is its text.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.hpp"
#include "project/catalogs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The remainder makes every first byte a valid choice: 5 gives 1, HoroData.hro.
    const int which = data[0] % 4;
    ++data;
    --size;
    harlune::Catalogs c;
    static const char* const names[] = {"Kt_s_jpn.kui", "HoroData.hro", "HoroData.hro2", "PC_HORO"};
    harlune::File_Result read;
    switch (which) {
    case 0:
        read = harlune::Read_KuiCatalog(fuzz::PutFile(names[0], data, size), c.kui);
        break;
    case 1:
        // The count is set before the reader receives c.horo: 16 here, 28 for HoroData.hro2.
        c.horo.Horo_Count = 16;
        read = harlune::Read_HoroData16(fuzz::PutFile(names[1], data, size), c.horo);
        break;
    case 2:
        c.horo.Horo_Count = 28;
        read = harlune::Read_HoroData(fuzz::PutFile(names[2], data, size), c.horo);
        break;
    default:
        fuzz::PutFile(names[3], data, size);
        // This reader takes the folder, so the file must already lie there under its own name.
        read = harlune::Read_PcHoro(fuzz::ScratchFolder(), c.horo);
        break;
    }
    fuzz::Ended(names[which], read.message);
    double d = 1000.0, t = 16.0;
    std::array<double, 4> values{};
    // The lookup also runs after a failed read, and on an untouched table when another file was
    // chosen.
    c.kui.Find(d, t, values);
    return 0;
}
