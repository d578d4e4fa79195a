// bench_settings.cpp - the desktop program's start and exit with a large
// settings file, beside the floors: reading the same file once, and
// writing it once as a safe save must (a new file, on disk, renamed over
// the old one), and the program's start and exit without a settings file;
// and the peak memory of a run with the file beside one without.
//
// Run a Release build: build-dir/bench/bench_settings
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "headless.h"
#include "resources.h"
#include "shell.h"

namespace {

// A folder with a settings file of about megabytes MB: the program's own
// sections, then many lines of another program's.  Its position is written
// in hexadecimal, so that the exit writes it back in decimal: every exit
// has a change to write.
class Setup {
public:
    // lines: 0 for the long notes, 1 for short lines "a=1" (2.5 million in
    // 10 MB), the most lines a file of that size holds in entries.
    explicit Setup(int megabytes, int lines = 0) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kavr-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("bench_settings: cannot make a temporary folder");
            std::exit(1);
        }
        folder = pattern;
        content = "[KAVR]\r\niPosition=0x40 0x20\r\niType=2\r\n";
        if (megabytes > 0) {
            content += "[Notes]\r\n";
            size_t size = static_cast<size_t>(megabytes) << 20;
            if (lines == 1) {
                content.reserve(size + 4);
                while (content.size() + 4 <= size) content += "a=1\n";
            }
            for (int i = 0; content.size() < size; ++i)
                content += "note" + std::to_string(i) + "=a line kept as it was written\r\n";
        }
        Reset();
    }
    ~Setup() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void Reset() const { std::ofstream(Ini(), std::ios::binary) << content; }
    std::string Ini() const { return folder + "/kavr.INI"; }

    std::string folder, content;
};

std::unique_ptr<headless::Session> Start(const Setup& setup) {
    headless::Options options;
    options.resources = &resKavr;
    options.modulePath = setup.folder + "/kavr";
    return std::make_unique<headless::Session>(options, [] {
        return WinMain(reinterpret_cast<HINSTANCE>(1), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL);
    });
}

HWND MainWindow(headless::Session& session) {
    for (HWND hwnd : session.TopLevelWindows())
        if (session.Text(hwnd) == SZ_MAIN_CAPTION) return hwnd;
    return nullptr;
}

// Start-up until the program first waits for input.
void BM_ProgramStart(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto session = Start(setup);
        state.PauseTiming();
        session.reset();
        setup.Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProgramStart)->Args({0, 0})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);

// Exit through the menu until the program has ended, settings written.
void BM_ProgramExit(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        setup.Reset();
        auto session = Start(setup);
        HWND main = MainWindow(*session);
        state.ResumeTiming();
        session->ChooseMenu(main, "KAVR", "Exit");
        session->WaitIdle();
        if (!session->Ended()) state.SkipWithError("the program did not end");
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProgramExit)->Args({0, 0})->Args({10, 0})->Args({10, 1})->Unit(benchmark::kMillisecond);

// The memory of a whole run (start, then exit with the file written), in
// a fresh process of its own (this program again, with --peak-run): its
// peak resident size, beside the file's size and the same run's peak
// without a settings file.
int PeakRun(int megabytes, int lines) {
    Setup setup(megabytes, lines);
    std::string().swap(setup.content);   // on disk now: only the program's own memory counts
    {
        auto session = Start(setup);
        session->ChooseMenu(MainWindow(*session), "KAVR", "Exit");
        session->WaitIdle();
    }
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

long PeakKilobytes(int megabytes, int lines) {
    std::string command = "/proc/" + std::to_string(getpid()) + "/exe --peak-run " + std::to_string(megabytes) + " " +
                          std::to_string(lines);
    FILE* run = popen(command.c_str(), "r");
    if (run == nullptr) return -1;
    long peak = -1;
    if (std::fscanf(run, "%ld", &peak) != 1) peak = -1;
    return pclose(run) == 0 ? peak : -1;
}

void BM_PeakMemory(benchmark::State& state) {
    int megabytes = static_cast<int>(state.range(0)), lines = static_cast<int>(state.range(1));
    long small = 0, peak = 0;
    for (auto _ : state) {
        small = PeakKilobytes(0, 0);
        peak = PeakKilobytes(megabytes, lines);
    }
    if (small < 0 || peak < 0) state.SkipWithError("the run failed");
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
    state.counters["over_no_file_MiB"] = static_cast<double>(peak - small) / 1024;
    state.counters["over_per_file_size"] = megabytes > 0 ? static_cast<double>(peak - small) / 1024 / megabytes : 0;
}
BENCHMARK(BM_PeakMemory)->Args({10, 0})->Args({10, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

// Floor of the start: the file read once.
void BM_ReadOnce(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ifstream in(setup.Ini(), std::ios::binary);
        std::ostringstream data;
        data << in.rdbuf();
        benchmark::DoNotOptimize(data.str().size());
    }
}
BENCHMARK(BM_ReadOnce)->Arg(10)->Unit(benchmark::kMillisecond);

// Floor of the exit: the file written once, safely (new file, fsync,
// rename over the old one).
void BM_WriteOnce(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)));
    std::string temporary = setup.Ini() + ".bench";
    for (auto _ : state) {
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            state.SkipWithError("cannot open");
            break;
        }
        if (write(fd, setup.content.data(), setup.content.size()) != static_cast<ssize_t>(setup.content.size())) {
            state.SkipWithError("cannot write");
            close(fd);
            break;
        }
        fsync(fd);
        close(fd);
        rename(temporary.c_str(), setup.Ini().c_str());
    }
}
BENCHMARK(BM_WriteOnce)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--peak-run") return PeakRun(std::atoi(argv[2]), std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
