// Runs the built kxsetenv headless on a temporary drive folder and reads
// back what came out: exit status, standard output, snapshots, port trace.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace scenario {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const fs::path &p, const std::string &bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

struct Screen {
    int number = 0;
    bool exit = false;
    std::vector<std::string> rows;   // 25 rows of 80 characters (UTF-8)
    std::vector<std::string> attrs;  // 25 rows of 160 hex digits
    std::string cursor;              // "ROW COL shown|hidden"

    std::string text() const {
        std::string all;
        for (const auto &r : rows)
            all += r + "\n";
        return all;
    }
    bool shows(const std::string &needle) const { return text().find(needle) != std::string::npos; }
    // The text of `n` cells of a row from column `col` on.
    std::string cells(int row, int col, int n) const {
        const std::string &r = rows.at(row);
        std::string out;
        int column = 0;
        for (size_t i = 0; i < r.size();) {
            size_t len = 1;
            unsigned char c = (unsigned char)r[i];
            if (c >= 0xF0)
                len = 4;
            else if (c >= 0xE0)
                len = 3;
            else if (c >= 0xC0)
                len = 2;
            if (column >= col && column < col + n)
                out += r.substr(i, len);
            i += len;
            ++column;
        }
        return out;
    }
    // Attribute of the cell at row, column.
    unsigned attr(int row, int col) const {
        return std::stoul(attrs.at(row).substr(size_t(col) * 2, 2), nullptr, 16);
    }
};

inline std::vector<Screen> parse_screens(const std::string &text) {
    std::vector<Screen> screens;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("screen ", 0) != 0)
            continue;
        Screen s;
        s.number = std::atoi(line.c_str() + 7);
        s.exit = line.find(" exit") != std::string::npos;
        for (int i = 0; i < 25 && std::getline(in, line); ++i)
            s.rows.push_back(line);
        for (int i = 0; i < 25 && std::getline(in, line); ++i)
            s.attrs.push_back(line);
        if (std::getline(in, line) && line.rfind("cursor ", 0) == 0)
            s.cursor = line.substr(7);
        screens.push_back(s);
    }
    return screens;
}

struct Result {
    int status = -1;
    std::string out;
    std::vector<Screen> screens;
    std::vector<std::string> trace;

    // The first screen that shows `needle`, or null.
    const Screen *find(const std::string &needle) const {
        for (const auto &s : screens)
            if (s.shows(needle))
                return &s;
        return nullptr;
    }
    bool closed_properly() const {
        return out.find(
                   "Please reboot your system for the new settings in the\n"
                   "AUTOEXEC.BAT file to take effect.\n") != std::string::npos;
    }
};

// A temporary drive folder C with a run of kxsetenv on it.
class Drive {
  public:
    Drive() {
        char tmpl[] = "/tmp/kxscenario.XXXXXX";
        root_ = mkdtemp(tmpl);
        c_ = root_ / "C";
        fs::create_directories(c_);
    }
    ~Drive() {
        std::error_code ec;
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto &e : fs::recursive_directory_iterator(root_, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }
    fs::path c() const { return c_; }
    fs::path operator/(const std::string &rel) const { return c_ / rel; }

    // Runs kxsetenv with the host options, the key script and the program's
    // arguments; `env` is the whole environment of the run.
    Result run(const std::vector<std::string> &host_options, const std::string &keys,
               const std::vector<std::string> &program_args,
               const std::map<std::string, std::string> &env = {
                   {"COMSPEC", "C:\\COMMAND.COM"}}) const {
        write_file(root_ / "keys.txt", keys);
        std::vector<std::string> args = {KX_BINARY_DIR "/kxsetenv",
                                         "--drive",
                                         "C=" + c_.string(),
                                         "--keys",
                                         (root_ / "keys.txt").string(),
                                         "--screens",
                                         (root_ / "screens.txt").string(),
                                         "--trace-ports",
                                         (root_ / "trace.txt").string()};
        args.insert(args.end(), host_options.begin(), host_options.end());
        args.push_back("--");
        args.insert(args.end(), program_args.begin(), program_args.end());
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env_strings;
        for (auto &[k, v] : env)
            env_strings.push_back(k + "=" + v);
        std::vector<char *> envp;
        for (auto &e : env_strings)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string out_path = (root_ / "stdout.txt").string();
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid;
        Result r;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return r;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = read_file(out_path);
        r.screens = parse_screens(read_file(root_ / "screens.txt"));
        std::istringstream t(read_file(root_ / "trace.txt"));
        for (std::string line; std::getline(t, line);)
            r.trace.push_back(line);
        return r;
    }

  private:
    fs::path root_, c_;
};

}  // namespace scenario
