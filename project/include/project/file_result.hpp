#pragma once

#include <string>
#include <utility>
#include <vector>

namespace harlune {

// Title of message boxes that carry no title of their own.
inline constexpr const char* Application_Title = "横桟橋";

// Outcome of a file procedure: on failure a message for the user and the
// title of its message box; read or not, what the user is to be told of
// what was read (a switch file short of its switches).
struct File_Result {
    bool ok = true;
    std::string message;
    std::string title;
    std::vector<std::string> warnings;

    explicit operator bool() const { return ok; }
    static File_Result Success() { return {}; }
    static File_Result Failure(std::string message, std::string title = Application_Title) {
        return {false, std::move(message), std::move(title), {}};
    }
};

}  // namespace harlune
