// A program with one fault of each kind the sanitizer build must catch,
// chosen by its argument. The sanitizer build's tests run it and expect the
// report: if flags or optimisation ever hid these faults, they would hide
// the same faults in the programs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    // The offset comes from the command line, so no compiler can fold it.
    const int at = std::atoi(argv[2]);
    if (std::strcmp(argv[1], "read") == 0) {
        std::vector<int> values(4, 1);
        std::printf("%d\n", values.data()[4 + at]);  // one past the end
    } else if (std::strcmp(argv[1], "overflow") == 0) {
        int big = 2147483647 - at;
        std::printf("%d\n", big + 1);
    }
    return 0;
}
