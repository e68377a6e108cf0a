#pragma once
// The one way the report library refuses: an input it cannot read or a report
// file it cannot write. The message names the file and says what is wrong;
// the program's main shows it and ends with exit code 1.

#include <stdexcept>
#include <string>

namespace report {

class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace report
