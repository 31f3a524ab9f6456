// A whole headless run of the built kxsetenv, as a process, that replaces the
// SET KORIMUNDX= line of a 60 KB AUTOEXEC.BAT (one Enter for the confirmation
// box), against `sed -i` making the same replacement on an identical file.
// Each iteration runs both, in alternating order, on freshly written files,
// and times each process from spawn to exit (wall time).  The main time is
// kxsetenv's; the counters give both medians, the ratios of the medians and
// of the means, and each process's own CPU time (user and system): the
// wall time less that is waiting, mostly for the disk.
//
//   ninja -C build kxsetenv bench_whole_run && build/bench_whole_run
//
// The program is the kxsetenv beside this benchmark, or $KX_BIN; the files
// are in a new folder in $TMPDIR (default /tmp).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

// The start-up file of the textedit benchmark: about 60 KB in some 2,600
// CR LF lines, the value line near the end.
std::string startup_file() {
    std::string s = "@ECHO OFF\r\nPROMPT $P$G\r\n";
    for (int i = 0; s.size() < 60000; ++i)
        s += "SET V" + std::to_string(i) + "=C:\\TOOLS\\" + std::to_string(i * 37 % 1000) + "\r\n";
    s += "SET KORIMUNDX=C:\\OLD A0300 I5\r\nPATH C:\\DOS;C:\\WINDOWS\r\n";
    return s;
}

std::string edited(std::string s) {
    const std::string from = "SET KORIMUNDX=C:\\OLD A0300 I5\r\n";
    s.replace(s.find(from), from.size(), "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n");
    return s;
}

std::string program_path() {
    if (const char *bin = std::getenv("KX_BIN"))
        return bin;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "kxsetenv").string();
}

void write_file(const fs::path &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string read_file(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

double now_us() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) * 1e-3;
}

struct Timing {
    double wall_us = -1;  // -1: not started, or not ended with status 0
    double cpu_us = 0;    // user and system time of the process
};

// Runs argv (looked up on PATH) with standard output on /dev/null and the
// given environment: its wall time from spawn to exit, and its own CPU time.
Timing timed_run(const std::vector<std::string> &args, char **env) {
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const double start = now_us();
    pid_t pid;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    Timing t;
    if (error != 0)
        return t;
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const double elapsed = now_us() - start;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        t.wall_us = elapsed;
    t.cpu_us = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return t;
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double mean(const std::vector<double> &v) {
    double sum = 0;
    for (double x : v)
        sum += x;
    return v.empty() ? 0 : sum / double(v.size());
}

void BM_WholeRunAgainstSed(benchmark::State &state) {
    const std::string program = program_path();
    if (access(program.c_str(), X_OK) != 0) {
        state.SkipWithError(
            ("no program at " + program + " (build kxsetenv, or set KX_BIN)").c_str());
        return;
    }
    // In $TMPDIR when set: a commit costs what that file system makes it cost
    // (nothing on tmpfs), so the folder is part of the figure.
    const char *tmpdir = std::getenv("TMPDIR");
    std::string tmpl =
        std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/kx-bench-whole-run-XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root = tmpl;
    const fs::path drive = root / "drive";
    const fs::path keys = root / "keys";
    const fs::path sed_file = root / "sed" / "AUTOEXEC.BAT";
    fs::create_directories(sed_file.parent_path());
    write_file(keys, "Enter\n");

    const std::string file = startup_file();
    const std::string want = edited(file);
    const std::vector<std::string> kx_args = {program,        "--drive",     "C=" + drive.string(),
                                              "--keys",       keys.string(), "--",
                                              "C:\\KORIMUND", "/A2AD6",      "/I10"};
    // The same line, matched as the program matches it (at the start, any
    // case); `.*` takes the CR, so the replacement puts it back.
    const std::vector<std::string> sed_args = {
        "sed", "-i", "s/^SET KORIMUNDX=.*/SET KORIMUNDX=C:\\\\KORIMUND A2AD6 I10\\r/I",
        sed_file.string()};

    // The program sees only what it needs: COMSPEC (its start-up file is on
    // that drive), and PATH for sed.
    std::string comspec = "COMSPEC=C:\\COMMAND.COM";
    std::string path = std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "");
    char *env[] = {comspec.data(), path.data(), nullptr};

    // sed -i does not write its file out; sync(1) after it is what a
    // program that commits its files is held against as well.
    const std::vector<std::string> sync_args = {"sync"};
    std::vector<double> kx_us, sed_us, sed_sync_us, kx_cpu_us, sed_cpu_us;
    bool sed_first = false;
    for (auto _ : state) {
        // A fresh drive each time: the first run's configuration file and
        // backup would make the next run a different one.
        std::error_code ec;
        fs::remove_all(drive, ec);
        fs::create_directories(drive / "KORIMUND");
        write_file(drive / "AUTOEXEC.BAT", file);
        write_file(sed_file, file);

        Timing kx, sed, sync;
        if (sed_first) {
            sed = timed_run(sed_args, env);
            sync = timed_run(sync_args, env);
            kx = timed_run(kx_args, env);
        } else {
            kx = timed_run(kx_args, env);
            sed = timed_run(sed_args, env);
            sync = timed_run(sync_args, env);
        }
        sed_first = !sed_first;
        if (kx.wall_us < 0 || sed.wall_us < 0) {
            state.SkipWithError(kx.wall_us < 0 ? "kxsetenv failed" : "sed failed");
            break;
        }
        // Both must have made the same edit, or the comparison means nothing.
        if (read_file(drive / "AUTOEXEC.BAT") != want || read_file(sed_file) != want) {
            state.SkipWithError("the edited files are not the expected file");
            break;
        }
        state.SetIterationTime(kx.wall_us * 1e-6);
        kx_us.push_back(kx.wall_us);
        sed_us.push_back(sed.wall_us);
        sed_sync_us.push_back(sed.wall_us + sync.wall_us);
        kx_cpu_us.push_back(kx.cpu_us);
        sed_cpu_us.push_back(sed.cpu_us);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    if (kx_us.empty())
        return;
    // Medians first: a run that the scheduler or a neighbour's disk
    // traffic held up moves a mean far more than a median.
    const double kx_median = median(kx_us), sed_median = median(sed_us);
    state.counters["kx_median_us"] = kx_median;
    state.counters["sed_median_us"] = sed_median;
    state.counters["ratio_median"] = kx_median / sed_median;
    state.counters["ratio_mean"] = mean(kx_us) / mean(sed_us);
    state.counters["sed_sync_median_us"] = median(sed_sync_us);
    state.counters["ratio_to_sed_sync_median"] = kx_median / median(sed_sync_us);
    state.counters["kx_cpu_median_us"] = median(kx_cpu_us);
    state.counters["sed_cpu_median_us"] = median(sed_cpu_us);
}
BENCHMARK(BM_WholeRunAgainstSed)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
