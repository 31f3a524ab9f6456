// kxsetenv: the set-up program on the simulated PC, in a terminal or headless.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/dos/dosfs.h"
#include "platform/host/machine.h"
#include "platform/host/options.h"
#include "platform/host/program.h"
#include "platform/host/signals.h"
#include "platform/host/term/terminal.h"

namespace {

// A descriptor 0, 1 or 2 that is closed would be taken by the next file
// opened, and the program's standard output or our messages would land in
// it.  Each closed one is put on /dev/null before any other file is opened.
bool open_closed_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lower ones are open by now, so open() gives `fd` itself.
        const int got = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (got != fd) {
            if (got >= 0)
                ::close(got);
            return false;
        }
    }
    return true;
}

// The run's record files.  A write that fails leaves its stream failed: the
// rest of that record is dropped, but the run goes on to its end, so that
// the program's own files are written as they would be; the failure shows
// as one line on standard error and exit status 2 when the run is over.
struct Record {
    const char *option;
    std::string file;
    std::ofstream stream;
};
Record g_screens{"--screens", {}, {}};
Record g_trace{"--trace-ports", {}, {}};
bool g_records_closed = false;

bool open_record(Record &record, const std::string &file) {
    record.file = file;
    if (file.empty())
        return true;
    record.stream.open(file, std::ios::binary | std::ios::trunc);
    if (record.stream)
        return true;
    std::fprintf(stderr, "kxsetenv: %s %s: cannot be written\n", record.option, file.c_str());
    return false;
}

// Closes the record files (a close that fails counts as a failed write) and
// names each that was not written whole.  True when all were.
bool close_records() {
    if (g_records_closed)
        return true;
    g_records_closed = true;
    bool whole = true;
    for (Record *record : {&g_screens, &g_trace}) {
        if (!record->stream.is_open())
            continue;
        record->stream.close();
        if (record->stream.fail()) {
            std::fprintf(stderr, "kxsetenv: %s %s: could not be written whole\n", record->option,
                         record->file.c_str());
            whole = false;
        }
    }
    return whole;
}

// A run that ends inside the machine (a used-up key script) leaves by
// exit(); the machine picks the status and this names the files.
void close_records_at_exit() {
    close_records();
}

// As GNU's close_stdout: what went to standard output (the usage, the
// version, the program's closing lines when it is redirected) must have
// been written, or the run says so and ends with status 2, whatever way it
// ends.  Registered first, so that it runs last of the exit handlers.
void check_standard_output_at_exit() {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout))
        return;
    // A failure an earlier flush met has left no errno behind.
    std::fprintf(stderr, "kxsetenv: standard output: %s\n",
                 !flushed && error ? std::strerror(error) : "write error");
    std::_Exit(2);
}

// What a run on DOSBox's drives tells at its end: DOSBox runs its
// configuration's [autoexec] section, not the start-up file the program
// saved, so a saved line takes effect there only when that section calls
// the file.  The file is compared as it was before the run.
struct DosboxWatch {
    const host::DosboxConf *conf = nullptr;
    char drive = 'C';
    std::string folder;  // the drive's; its start-up file is looked up afresh after the run
    std::string before;
    bool existed = false;
};

bool read_whole(const std::string &path, std::string &text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// AUTOEXEC.BAT in a drive's folder, whatever the case of its name.
std::string startup_file_in(const std::string &folder) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        for (char &c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (name == "AUTOEXEC.BAT")
            return it->path().string();
    }
    return folder + "/AUTOEXEC.BAT";
}

// The start-up file the program edits is on COMSPEC's drive.
DosboxWatch watch_dosbox_drive(const host::Options &options) {
    DosboxWatch watch;
    if (options.dosbox_conf.empty())
        return watch;
    const char *comspec = std::getenv("COMSPEC");
    if (comspec && std::isalpha(static_cast<unsigned char>(comspec[0])) && comspec[1] == ':')
        watch.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(comspec[0])));
    for (const auto &drive : options.dosbox.drives) {
        const auto &given = options.config.drives;
        const bool from_conf = std::find(given.begin(), given.end(), drive) != given.end();
        if (drive.first == watch.drive && from_conf) {
            watch.conf = &options.dosbox;
            watch.folder = drive.second;
            watch.existed = read_whole(startup_file_in(watch.folder), watch.before);
            break;
        }
    }
    return watch;
}

void tell_dosbox_users(const DosboxWatch &watch) {
    if (!watch.conf)
        return;
    std::string after;
    const bool exists = read_whole(startup_file_in(watch.folder), after);
    const bool saved = exists && (!watch.existed || after != watch.before);
    if (saved && !host::autoexec_takes_setting(*watch.conf, watch.drive))
        std::fprintf(stderr, "kxsetenv: %s\n",
                     host::missing_call_note(*watch.conf, watch.drive).c_str());
}

// The tests' check that the program gave back every file handle and heap
// block it took (host::end_of_run_leftovers): with KXSETENV_CHECK_END=1 in
// the environment, what is left is the machine's fatal error.  Users are
// not held to it, as DOS would spare them.  A variable rather than an
// option, as it is no part of the command line users are given, and it
// reaches the program through strace and every other way a test starts it.
void check_end_of_run() {
    const char *check = std::getenv("KXSETENV_CHECK_END");
    if (!check || std::strcmp(check, "1") != 0)
        return;
    std::string left;
    for (const std::string &line : host::end_of_run_leftovers())
        left += (left.empty() ? "" : "; ") + line;
    if (!left.empty())
        host::fatal("at the end of the run, %s", left.c_str());
}

// Help and version are answered at once: true when one was.
bool answered_at_once(const host::Options &options) {
    if (options.help) {
        std::fputs(host::usage_text().c_str(), stdout);
        return true;
    }
    if (options.version) {
        std::fputs(host::version_text().c_str(), stdout);
        return true;
    }
    return false;
}

// One run a drive, locked before anything is looked at or written (the
// record files too, which may lie in a drive), and held to the end: false
// when a drive cannot be had.
bool lock_drives(host::DriveLocks &locks, host::Options &options) {
    std::vector<std::string> lock_messages;
    const bool locked = locks.take(options.config.drives, lock_messages);
    for (const std::string &message : lock_messages)
        std::fprintf(stderr, "kxsetenv: %s\n", message.c_str());
    if (locked)
        options.config.drive_folders = locks.folders();
    return locked;
}

// The record files and the terminal: false when one cannot be had, which
// is a usage error.
bool open_outputs(host::Options &options) {
    if (!open_record(g_screens, options.screens_file) || !open_record(g_trace, options.trace_file))
        return false;
    host::Config &config = options.config;
    if (g_screens.stream.is_open())
        config.screens = &g_screens.stream;
    if (g_trace.stream.is_open())
        config.trace = &g_trace.stream;
    config.use_host_environment = true;
    host::connect_signals();
    if (config.headless)
        return true;
    if (!::isatty(STDIN_FILENO)) {
        std::fputs("kxsetenv: needs a terminal to run in (or --keys FILE for a headless run)\n",
                   stderr);
        return false;
    }
    std::string error;
    if (!term::open(error, config.display == host::Display::mono)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

// Runs the program on the machine; the exit status.
int run_program(const host::Options &options) {
    const host::Config &config = options.config;
    // The program sees its command line as DOS gives it: one tail, cut at
    // 126 characters, split again as the DOS start-up code splits it.
    std::vector<std::string> args{"KXSETENV"};
    for (auto &word : host::split_command_tail(host::command_tail(options.program_args)))
        args.push_back(std::move(word));
    std::vector<char *> program_argv;
    for (auto &a : args)
        program_argv.push_back(a.data());
    program_argv.push_back(nullptr);

    const DosboxWatch dosbox = watch_dosbox_drive(options);
    if (config.headless)
        host::install_end_signal_handlers();
    host::start(config);
    kx_program_main(static_cast<int>(args.size()),
                    program_argv.data());  // its status means nothing
    host::stop();
    host::end_signal_point();  // a signal held over the last file change ends the run now
    term::close();
    check_end_of_run();
    const bool whole = close_records();
    tell_dosbox_users(dosbox);
    return whole ? 0 : 2;
}

}  // namespace

int main(int argc, char **argv) {
    if (!open_closed_standard_descriptors()) {
        std::fputs("kxsetenv: /dev/null cannot be opened for a closed standard descriptor\n",
                   stderr);
        return 2;
    }
    std::atexit(check_standard_output_at_exit);
    host::ignore_file_size_signal();
    host::Options options;
    std::string error;
    if (!host::parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "kxsetenv: %s\n", error.c_str());
        return 2;
    }
    if (answered_at_once(options))
        return 0;
    for (const std::string &note : options.dosbox.notes)
        std::fprintf(stderr, "kxsetenv: %s\n", note.c_str());
    host::DriveLocks locks;
    if (!lock_drives(locks, options))
        return 2;
    std::atexit(close_records_at_exit);
    if (!open_outputs(options))
        return 2;
    return run_program(options);
}
