#pragma once
// Where each row of the input table lives in the project: the value a row
// holds at a place, as the pages, the readers and the tests reach it.

#include <cstdint>

#include "project/input_table.hpp"
#include "project/project_data.hpp"

namespace harlune {

// A row's value at a place: a real or a 16-bit whole number; neither for a
// row no project holds (a value a page keeps for itself, an older file's P3).
struct Input_Field {
    double* real = nullptr;
    std::int16_t* whole = nullptr;
    explicit operator bool() const { return real || whole; }
};
// The place must be one the project holds (a pile, layer or row within its counts).
Input_Field Field_Of(Project_Data& data, Input id, const Input_Place& place);

// A code's number at a place: a 16-bit item, or the number a load case
// holds its uplift switch in.
Input_Field Field_Of(Project_Data& data, Code id, const Input_Place& place);

// The value, and the value set; std::logic_error for a row no project holds.
double Value_At(const Project_Data& data, Input id, const Input_Place& place);
void Set_Value_At(Project_Data& data, Input id, const Input_Place& place, double value);

}  // namespace harlune
