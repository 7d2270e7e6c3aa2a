#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/internal/JsonLines.h"

namespace {

using namespace whittle;
namespace fs = std::filesystem;

long PeakRssKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// An analytics file of N MB of whole lines (sparse: a hole, then one line end) that a crash left
// with a torn last line: the next append sets the torn line aside. Memory must not grow with N.
void BM_TornLineAsideOfALongFile(benchmark::State& state) {
    const fs::path file = fs::temp_directory_path() / ("whittle-bench-" + std::to_string(::getpid()) + ".jsonl");
    const off_t lines = static_cast<off_t>(state.range(0)) << 20;
    Log::SetSink([](const std::string&, const std::string&) {});  // one warning per set-aside
    const long before = PeakRssKb();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(file);
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        (void)!::ftruncate(fd, lines - 1);
        (void)!::pwrite(fd, "\n{\"time\": 3.5, \"event\": \"level_st", 34, lines - 1);
        ::close(fd);
        state.ResumeTiming();
        benchmark::DoNotOptimize(JsonLines::Append(file, "{\"time\": 4.0, \"event\": \"game_start\"}"));
    }
    state.counters["peak_rss_growth_mb"] = static_cast<double>(PeakRssKb() - before) / 1024.0;
    Log::SetSink({});
    fs::remove(file);
    fs::path torn = file;
    fs::remove(torn += ".torn");
}
BENCHMARK(BM_TornLineAsideOfALongFile)->Arg(1)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
