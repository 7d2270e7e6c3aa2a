#pragma once
#include <stdexcept>
#include <string>

namespace whittle {

// A scene file that cannot be loaded: the file, the JSON pointer of the place, what was expected
// and what was found.
class SceneError : public std::runtime_error {
public:
    SceneError(const std::string& file, const std::string& pointer, const std::string& problem)
        : std::runtime_error(file + ": at " + (pointer.empty() ? "/" : pointer) + ": " + problem),
          file(file),
          pointer(pointer),
          problem(problem) {}
    std::string file;
    std::string pointer;
    std::string problem;
};

}  // namespace whittle
