// Level 1 played by the headless runner's input script under node, one undrawn step at a time:
// the loop of BM_LevelOneStep, for holding WebAssembly against the native build without a
// browser. Prints the median and the 99th percentile of the step in milliseconds, and writes
// every step's milliseconds as a JSON array to the file named by the first argument, if any.
#include <emscripten.h>

#include <cstdio>
#include <vector>

#include "LevelOne.h"
#include "Quantile.h"

int main(int argc, char** argv) {
    std::vector<double> milliseconds;
    {
        whittle::LevelOne level(std::filesystem::temp_directory_path() / "whittle-level-steps");
        for (int frame = 0; frame < whittle::LevelOne::kFrames; ++frame) {
            const double start = emscripten_get_now();
            level.world().Step(whittle::LevelOne::kStep);
            milliseconds.push_back(emscripten_get_now() - start);
        }
    }
    std::printf("steps %zu median_ms %.4f p99_ms %.4f\n", milliseconds.size(), whittle::Quantile(milliseconds, 0.5),
                whittle::Quantile(milliseconds, 0.99));
    if (argc < 2) return 0;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    for (size_t i = 0; i < milliseconds.size(); ++i) std::fprintf(out, "%s%.4f", i ? "," : "[", milliseconds[i]);
    std::fprintf(out, "]\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
