#pragma once
// The cursor of the report's inputs, until each reader has moved beside its writer.
#include "exchange/input_file.hpp"
#include "exchange/result_lines.hpp"

namespace report {
using namespace exchange;
}  // namespace report
