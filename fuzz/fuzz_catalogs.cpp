// The catalogue readers: the first byte chooses the file, the rest is its text.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.hpp"
#include "project/catalogs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int which = data[0] % 4;
    ++data;
    --size;
    harlune::Catalogs c;
    switch (which) {
    case 0:
        harlune::Read_KuiCatalog(fuzz::PutFile("Kt_s_jpn.kui", data, size), c.kui);
        break;
    case 1:
        c.horo.Horo_Count = 16;
        harlune::Read_HoroData16(fuzz::PutFile("HoroData.hro", data, size), c.horo);
        break;
    case 2:
        c.horo.Horo_Count = 28;
        harlune::Read_HoroData(fuzz::PutFile("HoroData.hro2", data, size), c.horo);
        break;
    default:
        fuzz::PutFile("PC_HORO", data, size);
        harlune::Read_PcHoro(fuzz::ScratchFolder(), c.horo);
        break;
    }
    double d = 1000.0, t = 16.0;
    std::array<double, 4> values{};
    c.kui.Find(d, t, values);
    return 0;
}
