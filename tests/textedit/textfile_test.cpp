// Loading and saving the start-up file in text mode on a simulated drive C,
// with the backup copy and every DOS call of the save made to fail in turn.
#include <gtest/gtest.h>
#include <algorithm>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/dos/dosfs.h"
#include "platform/host/machine.h"
#include "platform/host/program.h"
#include "platform/host/signals.h"
#include "tests/support/temp_folder.h"
#include "textedit/textedit.h"

namespace fs = std::filesystem;

namespace {

const char kPath[] = "C:\\AUTOEXEC.BAT";

// In-memory form of file bytes: CR LF becomes LF, a Ctrl-Z ends the text.
std::string memory_form(const std::string &bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\x1A') {
            break;
        }
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text += bytes[i];
    }
    return text;
}

std::string file_form(const std::string &text) {
    std::string bytes;
    for (char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return bytes;
}

// A start-up file of `lines` CR LF lines, each different.
std::string startup_bytes(int lines, const char *tag) {
    std::string s = "@ECHO OFF\r\n";
    for (int i = 0; i < lines; ++i) {
        s += "SET VAR" + std::to_string(i) + "=" + tag + "\\PATH\\TO\\SOMEWHERE\\" +
             std::to_string(i * 7919 % 10007) + "\r\n";
    }
    s += "SET KORIMUNDX=C:\\OLD A0300 I5\r\nPATH C:\\DOS;C:\\WINDOWS\r\n";
    return s;
}

class TextFile : public ::testing::Test {
  protected:
    void SetUp() override { restart(); }
    void TearDown() override {
        EXPECT_TRUE(host::dos_open_files().empty()) << "a file was left open";
        release();
        host::heap_fail_at(0);
        if (host::running()) {
            host::stop();
        }
    }

    void restart() {
        if (host::running()) {
            host::stop();
        }
        host::Config config;
        config.drives = {{'C', root_.string()}};
        config.headless = true;
        host::start(config);
    }

    void release() {
        if (text_.text != nullptr) {
            host_heap_free(text_.text);
            text_ = TextBuffer{};
        }
    }

    fs::path host_path(const std::string &name) const { return root_ / name; }

    void put(const std::string &name, const std::string &bytes) const {
        fs::create_directories(host_path(name).parent_path());
        std::ofstream out(host_path(name), std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good());
    }
    std::string get(const std::string &name) const {
        std::ifstream in(host_path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool exists(const std::string &name) const { return fs::exists(host_path(name)); }

    void set_read_only(const std::string &name) const {
        fs::permissions(host_path(name),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    static uint16_t attributes(const char *dos_path) {
        uint16_t attr = 0, err = 0;
        EXPECT_TRUE(dos_get_attributes(dos_path, &attr, &err)) << dos_path;
        return attr;
    }

    static void close_all() {
        for (uint16_t handle : host::dos_open_files()) {
            uint16_t err = 0;
            dos_close(handle, &err);
        }
    }

    long calls_of(host::DosCall kind) const {
        long n = 0;
        for (const auto &r : host::dos_call_log()) {
            n += r.kind == kind;
        }
        return n;
    }

    test_support::TempFolder folder_{"kx-textfile"};
    fs::path root_ = folder_.path();
    TextBuffer text_ = {};
};

// ---- load then save without an edit -------------------------------------

struct RoundTrip {
    const char *name;
    std::string file;
    std::string text;   // as loaded
    std::string saved;  // as written back
};

void PrintTo(const RoundTrip &c, std::ostream *os) {
    *os << c.name;
}

class LoadSave : public TextFile, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(LoadSave, GivesTextAndBytes) {
    const RoundTrip &c = GetParam();
    put("AUTOEXEC.BAT", c.file);
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    ASSERT_NE(text_.text, nullptr);
    EXPECT_EQ(std::string(text_.text), c.text);
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
    EXPECT_EQ(text_.text, nullptr);
    EXPECT_EQ(get("AUTOEXEC.BAT"), c.saved);
    // A save that would write the file's own bytes again changes nothing,
    // so that the backup stays the text before.
    if (c.saved == c.file) {
        EXPECT_FALSE(exists("AUTOEXEC.B~K"));
    } else {
        EXPECT_EQ(get("AUTOEXEC.B~K"), c.file);
    }
}

std::string big_crlf(size_t bytes) {
    std::string s;
    for (int i = 0; s.size() < bytes; ++i) {
        s += "REM line " + std::to_string(i) + " \x82\xE9\r\n";
    }
    return s;
}

// "x" repeated so that a CR LF pair is cut by the end of the first piece.
std::string across_piece(const std::string &tail) {
    return std::string(TEXT_FILE_PIECE - 1, 'x') + "\r\n" + tail;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadSave,
    ::testing::Values(
        RoundTrip{"CrLfLines", "ECHO OFF\r\nSET A=1\r\n", "ECHO OFF\nSET A=1\n",
                  "ECHO OFF\r\nSET A=1\r\n"},
        RoundTrip{"CrLfNoFinalEnd", "ECHO OFF\r\nSET A=1", "ECHO OFF\nSET A=1",
                  "ECHO OFF\r\nSET A=1"},
        RoundTrip{"LfOnly", "ECHO OFF\nSET A=1\n", "ECHO OFF\nSET A=1\n",
                  "ECHO OFF\r\nSET A=1\r\n"},
        RoundTrip{"Mixed", "A\r\nB\nC\r\n", "A\nB\nC\n", "A\r\nB\r\nC\r\n"},
        RoundTrip{"FinalCtrlZ", "A\r\nB\r\n\x1A", "A\nB\n", "A\r\nB\r\n"},
        RoundTrip{"CtrlZThenMore",
                  "A\r\n\x1A"
                  "B\r\nC",
                  "A\n", "A\r\n"},
        RoundTrip{"CtrlZFirst",
                  "\x1A"
                  "ABC",
                  "", ""},
        RoundTrip{"LoneCr", "A\rB\r\n", "A\rB\n", "A\rB\r\n"},
        RoundTrip{"CrAtEnd", "A\r", "A\r", "A\r"},
        RoundTrip{"CrCrLf", "A\r\r\nB", "A\r\nB", "A\r\r\nB"},
        RoundTrip{"CrBeforeCtrlZ", "A\r\x1A\n", "A\r", "A\r"}, RoundTrip{"Empty", "", "", ""},
        RoundTrip{"HighBytes", "C:\\CAF\x8A\r\n\xFF\xE0\x8D\r\n", "C:\\CAF\x8A\n\xFF\xE0\x8D\n",
                  "C:\\CAF\x8A\r\n\xFF\xE0\x8D\r\n"},
        RoundTrip{"PairAcrossPieces", across_piece("END\r\n"),
                  std::string(TEXT_FILE_PIECE - 1, 'x') + "\nEND\n", across_piece("END\r\n")},
        RoundTrip{"LoneCrAtPieceEnd", std::string(TEXT_FILE_PIECE - 1, 'x') + "\rY",
                  std::string(TEXT_FILE_PIECE - 1, 'x') + "\rY",
                  std::string(TEXT_FILE_PIECE - 1, 'x') + "\rY"},
        RoundTrip{"CtrlZInSecondPiece", across_piece("END\x1A\r\nJUNK"),
                  std::string(TEXT_FILE_PIECE - 1, 'x') + "\nEND",
                  std::string(TEXT_FILE_PIECE - 1, 'x') + "\r\nEND"},
        // The Ctrl-Z in the first piece, a whole piece after it.
        RoundTrip{"CtrlZBeforeTheLastPiece", "A\r\n\x1A" + std::string(TEXT_FILE_PIECE, 'J'), "A\n",
                  "A\r\n"},
        RoundTrip{"SixtyKilobytes", big_crlf(60000), memory_form(big_crlf(60000)), big_crlf(60000)},
        RoundTrip{"LargestLoadable", std::string(65534, 'y'), std::string(65534, 'y'),
                  std::string(65534, 'y')}));

// The load's block is sized for the file, so it has spare bytes after the
// terminator once CR LF pairs and a Ctrl-Z tail are dropped; the program's
// edits are made inside it, carry them along, and the text comes out right.
struct LoadedEdit {
    const char *name;
    std::string file;
    std::string saved;
};

void PrintTo(const LoadedEdit &c, std::ostream *os) {
    *os << c.name;
}

class EditLoaded : public TextFile, public ::testing::WithParamInterface<LoadedEdit> {};

TEST_P(EditLoaded, SavesEditedText) {
    put("AUTOEXEC.BAT", GetParam().file);
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    EXPECT_EQ(size_t(text_.size), GetParam().file.size() + 1 + TEXT_EDIT_ROOM);
    char *block = text_.text;
    long allocations = host::heap_allocations();
    const char *value = "C:\\KORIMUND A2AD6 I10";
    int16_t r = -1;
    for (const char *pattern : {"^set korimundx=", "^@set korimundx=", "^@ set korimundx="}) {
        if ((r = replace_in_lines(&text_, pattern, nullptr, value, 0)) != -1) {
            break;
        }
    }
    if (r == -1) {
        r = insert_line_after(&text_, "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\n", "SET ", 1);
    }
    ASSERT_EQ(r, 0);
    // The edit is made inside the load's block.
    EXPECT_EQ(text_.text, block);
    EXPECT_EQ(host::heap_allocations(), allocations);
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
    EXPECT_EQ(get("AUTOEXEC.BAT"), GetParam().saved);
    EXPECT_EQ(get("AUTOEXEC.B~K"), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditLoaded,
    ::testing::Values(
        LoadedEdit{"ReplaceLonger", "ECHO OFF\r\nSET KORIMUNDX=C:\\K A300 I5\r\nPATH C:\\DOS\r\n",
                   "ECHO OFF\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\nPATH C:\\DOS\r\n"},
        LoadedEdit{"ReplaceShorter",
                   "SET KORIMUNDX=C:\\A\\VERY\\LONG\\PATH A0300 I5\r\n\x1A"
                   "JUNK JUNK",
                   "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n"},
        LoadedEdit{"InsertAfterSet", "ECHO OFF\r\nSET TMP=C:\\TMP\r\nPATH C:\\DOS\r\n",
                   "ECHO OFF\r\nSET TMP=C:\\TMP\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n"
                   "PATH C:\\DOS\r\n"},
        LoadedEdit{"InsertAfterLastLine", "PATH C:\\DOS\r\nSET TMP=C:\\TMP\x1A\r\n",
                   "PATH C:\\DOS\r\nSET TMP=C:\\TMP\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n"},
        LoadedEdit{"InsertIntoEmpty", "", "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n"},
        LoadedEdit{"InsertFirst", "ECHO OFF\r\n",
                   "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\nECHO OFF\r\n"}));

// ---- load failures --------------------------------------------------------

// A record the load refuses keeps what it held; the sentinel is never
// read or freed.
TextBuffer sentinel_record() {
    static char sentinel;
    return TextBuffer{&sentinel, 7};
}

bool is_sentinel(const TextBuffer &ref) {
    const TextBuffer sentinel = sentinel_record();
    return ref.text == sentinel.text && ref.size == sentinel.size;
}

TEST_F(TextFile, LoadMissingFile) {
    TextBuffer ref = sentinel_record();
    EXPECT_EQ(load_text_file(kPath, &ref), -1);
    EXPECT_TRUE(is_sentinel(ref));
    EXPECT_EQ(load_text_file("C:\\NODIR\\AUTOEXEC.BAT", &ref), -1);
    EXPECT_TRUE(is_sentinel(ref));
}

TEST_F(TextFile, LoadIntoNoRecordIsRefused) {
    put("AUTOEXEC.BAT", "ECHO\r\n");
    long live = host::heap_live_blocks();
    EXPECT_EQ(load_text_file(kPath, nullptr), 1);
    EXPECT_EQ(host::heap_live_blocks(), live);
}

TEST_F(TextFile, LoadRefusesNulByte) {
    // The text would end at the NUL and the save would drop the rest.
    for (const std::string &file : {std::string("ECHO\0OFF\r\nSET A=1\r\n", 19),
                                    std::string(1, '\0'), across_piece(std::string("\0", 1))}) {
        put("AUTOEXEC.BAT", file);
        TextBuffer ref = sentinel_record();
        long live = host::heap_live_blocks();
        EXPECT_EQ(load_text_file(kPath, &ref), 1);
        EXPECT_TRUE(is_sentinel(ref));
        EXPECT_EQ(host::heap_live_blocks(), live);
        EXPECT_EQ(get("AUTOEXEC.BAT"), file);
    }
}

TEST_F(TextFile, LoadAcceptsNulAfterCtrlZ) {
    put("AUTOEXEC.BAT", std::string("ECHO\r\n\x1A\0\0", 9));
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    EXPECT_EQ(std::string(text_.text), "ECHO\n");
}

TEST_F(TextFile, LoadRefusesFileTooLongBeforeReading) {
    for (size_t size : {size_t(65535), size_t(65536), size_t(200000)}) {
        put("AUTOEXEC.BAT", std::string(size, 'z'));
        host::dos_clear_call_log();
        long allocations = host::heap_allocations();
        EXPECT_EQ(load_text_file(kPath, &text_), -2) << size;
        EXPECT_EQ(text_.text, nullptr);
        EXPECT_EQ(calls_of(host::DosCall::read), 0) << size;
        EXPECT_EQ(host::heap_allocations(), allocations) << size;
    }
}

// The room check counts the file the save writes, every LF as CR LF: what
// it lets through saves and loads again as it was; what it refuses is a
// file the load refuses.  The text in memory fits one block in every case.
TEST_F(TextFile, SaveHasRoomOnlyForAFileTheLoadTakesAgain) {
    // `count` lines of `width` bytes in memory, each one more on disk.
    auto lines = [](size_t count, size_t width) {
        std::string s;
        for (size_t i = 0; i < count; ++i)
            s += std::string(width - 1, 'l') + "\n";
        return s;
    };
    const struct {
        const char *name;
        std::string text;
        bool room;
    } cases[] = {
        {"NoLineEnd", std::string(TEXT_FILE_LARGEST, 'y'), true},
        {"LineEndFillsIt", std::string(TEXT_FILE_LARGEST - 2, 'y') + "\n", true},
        {"LineEndOneOver", std::string(TEXT_FILE_LARGEST - 1, 'y') + "\n", false},
        {"Lines", lines(1000, 64), true},                               // 65000 on disk
        {"LinesFillIt", lines(1008, 64) + std::string(14, 'm'), true},  // 65534
        {"LinesOneOver", lines(1008, 64) + std::string(15, 'm'), false},
        {"OnlyLineEndsFillIt", std::string(32767, '\n'), true},
        {"OnlyLineEndsOver", std::string(32768, '\n'), false},
        {"LoneCrsCountOnce", std::string(TEXT_FILE_LARGEST, '\r'), true},
        {"Empty", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.text.size(), size_t(0xFFFF));
        EXPECT_EQ(save_has_room(kPath, c.text.c_str()), c.room);
        EXPECT_EQ(file_form(c.text).size() <= TEXT_FILE_LARGEST, c.room);
        if (c.room) {
            put("AUTOEXEC.BAT", "REM BEFORE\r\n");
            text_.size = uint16_t(c.text.size() + 1);
            text_.text = static_cast<char *>(host_heap_malloc(text_.size));
            std::memcpy(text_.text, c.text.c_str(), text_.size);
            ASSERT_EQ(save_text_file(kPath, &text_, SAVE_NO_BACKUP), 0);
            ASSERT_EQ(load_text_file(kPath, &text_), 0);
            EXPECT_EQ(std::string(text_.text), c.text);
            release();
        } else {
            put("AUTOEXEC.BAT", file_form(c.text));
            EXPECT_EQ(load_text_file(kPath, &text_), -2);
        }
    }
}

TEST_F(TextFile, LoadWithoutMemory) {
    put("AUTOEXEC.BAT", "ECHO\r\n");
    host::heap_fail_at(1);
    EXPECT_EQ(load_text_file(kPath, &text_), -2);
    EXPECT_EQ(text_.text, nullptr);
}

TEST_F(TextFile, LoadReadsInPieces) {
    put("AUTOEXEC.BAT", big_crlf(40000));
    host::dos_clear_call_log();
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    for (const auto &r : host::dos_call_log()) {
        if (r.kind == host::DosCall::read) {
            EXPECT_LE(r.count, uint32_t(TEXT_FILE_PIECE));
        }
    }
    EXPECT_GE(calls_of(host::DosCall::read), 3);
}

// Every DOS call of the load failing in turn: no text, nothing left open,
// no block left behind.
TEST_F(TextFile, LoadFaults) {
    put("AUTOEXEC.BAT", big_crlf(40000));
    host::dos_clear_call_log();
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    release();
    std::vector<host::DosCallRecord> clean = host::dos_call_log();
    std::vector<std::pair<host::DosCall, long>> sites;
    std::vector<long> seen(32, 0);
    for (const auto &r : clean) {
        sites.emplace_back(r.kind, ++seen[size_t(r.kind)]);
    }
    for (const auto &[kind, nth] : sites) {
        SCOPED_TRACE(std::string(host::dos_call_name(kind)) + " #" + std::to_string(nth));
        host::dos_clear_faults();
        host::dos_fail_call(kind, nth, DOS_ERR_ACCESS_DENIED);
        long live = host::heap_live_blocks();
        TextBuffer ref = {};
        int16_t r = load_text_file(kPath, &ref);
        if (kind == host::DosCall::close || kind == host::DosCall::device_info ||
            kind == host::DosCall::file_information) {
            // Nothing depends on them: the text is loaded all the same (a
            // DOS without file information knows the file by its bytes).
            EXPECT_EQ(r, 0);
            if (ref.text != nullptr) {
                host_heap_free(ref.text);
            }
            close_all();  // a close that failed did nothing
            continue;
        }
        EXPECT_EQ(r, kind == host::DosCall::open ? -1 : 1);
        EXPECT_EQ(ref.text, nullptr);
        EXPECT_EQ(host::heap_live_blocks(), live);
        EXPECT_TRUE(host::dos_open_files().empty());
    }
    close_all();
    host::dos_clear_faults();
}

// ---- save -----------------------------------------------------------------

TEST_F(TextFile, SaveNewFileMakesNoBackup) {
    put("AUTOEXEC.B~K", "OLD BACKUP\r\n");
    ASSERT_EQ(insert_line_after(&text_, "SET A=1\nECHO\n", nullptr, 0), 0);
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
    EXPECT_EQ(text_.text, nullptr);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "SET A=1\r\nECHO\r\n");
    EXPECT_EQ(get("AUTOEXEC.B~K"), "OLD BACKUP\r\n");
}

TEST_F(TextFile, SaveReadOnlyFile) {
    put("AUTOEXEC.BAT", "OLD\r\n");
    set_read_only("AUTOEXEC.BAT");
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    ASSERT_EQ(replace_in_lines(&text_, "^old", nullptr, " NEW", 1), 0);
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "OLD NEW\r\n");
    EXPECT_EQ(get("AUTOEXEC.B~K"), "OLD\r\n");
    EXPECT_EQ(attributes("C:\\AUTOEXEC.B~K") & DOS_ATTR_READ_ONLY, 0);
    // The new file has the normal attribute (the DOS layer marks every
    // written file for archiving).
    EXPECT_EQ(attributes(kPath) & ~DOS_ATTR_ARCHIVE, 0);
}

TEST_F(TextFile, SaveReplacesReadOnlyOldBackup) {
    put("AUTOEXEC.BAT", "CURRENT\r\n");
    put("AUTOEXEC.B~K", "ANCIENT\r\n");
    set_read_only("AUTOEXEC.B~K");
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 2), 0);
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
    EXPECT_EQ(get("AUTOEXEC.B~K"), "CURRENT\r\n");
    EXPECT_EQ(get("AUTOEXEC.BAT"), "CURRENT\r\nNEXT\r\n");
}

// The same text saved again is no new version: nothing is written or
// renamed, the backup stays the text before the first save, and the text is
// given back as a save gives it back.
TEST_F(TextFile, SaveOfTheFilesOwnBytesChangesNothing) {
    put("AUTOEXEC.BAT", "CURRENT\r\n");
    put("AUTOEXEC.B~K", "BEFORE\r\n");
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    host::dos_clear_call_log();
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
    EXPECT_EQ(text_.text, nullptr);
    EXPECT_EQ(calls_of(host::DosCall::create_new) + calls_of(host::DosCall::create) +
                  calls_of(host::DosCall::rename) + calls_of(host::DosCall::remove) +
                  calls_of(host::DosCall::write),
              0);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "CURRENT\r\n");
    EXPECT_EQ(get("AUTOEXEC.B~K"), "BEFORE\r\n");
    // One byte more or less, or a line end of another kind, is a change.
    for (const char *file : {"CURRENT\r\n\r\n", "CURRENT\r", "CURRENT\n", "CURRENT\r\n\x1A"}) {
        put("AUTOEXEC.BAT", file);
        ASSERT_EQ(load_text_file(kPath, &text_), 0);
        host_heap_free(text_.text);
        text_.text = nullptr;
        text_.size = 0;
        ASSERT_EQ(insert_line_after(&text_, "CURRENT\n", nullptr, 0), 0);
        EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
        EXPECT_EQ(get("AUTOEXEC.BAT"), "CURRENT\r\n");
        EXPECT_EQ(get("AUTOEXEC.B~K"), file);
    }
}

// A read that fails while the save compares the file with the text is no
// match, even once the whole text was read: the file may hold more (here a
// tail after a Ctrl-Z, just past the first piece).  The save goes on.
TEST_F(TextFile, ReadFailingWhileComparingIsNoMatch) {
    const std::string bytes = std::string(TEXT_FILE_PIECE - 2, 'J') + "\r\n";
    const std::string before = bytes + "\x1A" + "TAIL";
    put("AUTOEXEC.BAT", before);
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    host::dos_fail_call(host::DosCall::read, 2, DOS_ERR_READ_FAULT);
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
    EXPECT_EQ(get("AUTOEXEC.BAT"), bytes);
    EXPECT_EQ(get("AUTOEXEC.B~K"), before);
}

// A file another program changed between the load and the save is refused
// untouched, by its bytes also where DOS tells no file's identity (a DOS
// without the file information call); an unchanged one is saved there.
TEST_F(TextFile, FileChangedSinceTheLoadIsRefused) {
    const struct {
        bool identity;
        const char *theirs;  // null: left as loaded
    } cases[] = {
        {true, "PREVIOUX\r\n"},  {true, "PREVIOUS\r\nMORE\r\n"},
        {false, "PREVIOUX\r\n"}, {false, "PREVIOUS\r\nMORE\r\n"},
        {false, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.identity ? "identity " : "no identity ") +
                     (c.theirs ? c.theirs : "unchanged"));
        release();
        restart();
        if (!c.identity) {
            host::dos_fail_calls_from(host::DosCall::file_information, 1, DOS_ERR_INVALID_FUNCTION);
        }
        put("AUTOEXEC.BAT", "PREVIOUS\r\n");
        ASSERT_EQ(load_text_file(kPath, &text_), 0);
        ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
        if (c.theirs != nullptr) {
            put("AUTOEXEC.BAT", c.theirs);
        }
        EXPECT_EQ(save_text_file(kPath, &text_, 0), c.theirs ? 1 : 0);
        EXPECT_EQ(get("AUTOEXEC.BAT"), c.theirs ? c.theirs : "NEXT\r\nPREVIOUS\r\n");
        EXPECT_EQ(exists("AUTOEXEC.B~K"), c.theirs == nullptr);
        fs::remove(host_path("AUTOEXEC.B~K"));
    }
}

TEST_F(TextFile, SaveWithoutBackupWritesInPlace) {
    put("AUTOEXEC.BAT", "OLD\r\n");
    put("AUTOEXEC.B~K", "ANCIENT\r\n");
    set_read_only("AUTOEXEC.BAT");
    ASSERT_EQ(insert_line_after(&text_, "NEW\n", nullptr, 0), 0);
    EXPECT_EQ(save_text_file(kPath, &text_, 1), 0);
    EXPECT_EQ(text_.text, nullptr);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "NEW\r\n");
    EXPECT_EQ(get("AUTOEXEC.B~K"), "ANCIENT\r\n");
    EXPECT_EQ(attributes(kPath) & DOS_ATTR_READ_ONLY, 0);
}

struct BackupName {
    const char *dos_path;
    const char *host_file;
    const char *host_backup;
};

void PrintTo(const BackupName &c, std::ostream *os) {
    *os << c.dos_path;
}

class BackupNames : public TextFile, public ::testing::WithParamInterface<BackupName> {};

TEST_P(BackupNames, PreviousFileMovesThere) {
    const BackupName &c = GetParam();
    put(c.host_file, "PREVIOUS\r\n");
    ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
    EXPECT_EQ(save_text_file(c.dos_path, &text_, 0), 0);
    EXPECT_EQ(get(c.host_file), "NEXT\r\n");
    EXPECT_EQ(get(c.host_backup), "PREVIOUS\r\n");
}

// A "." in a directory name is no extension: the backup stays beside the
// file (cutting there would delete and replace OLD.B~K in the root).
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupNames,
    ::testing::Values(BackupName{"C:\\AUTOEXEC.BAT", "AUTOEXEC.BAT", "AUTOEXEC.B~K"},
                      BackupName{"\\AUTOEXEC.BAT", "AUTOEXEC.BAT", "AUTOEXEC.B~K"},
                      BackupName{"C:\\README", "README", "README.B~K"},
                      BackupName{"C:\\OLD.DIR\\README", "OLD.DIR/README", "OLD.DIR/README.B~K"},
                      BackupName{"C:AUTOEXEC.BAT", "AUTOEXEC.BAT", "AUTOEXEC.B~K"}));

TEST_F(TextFile, DottedDirectoryLeavesOtherBackupAlone) {
    put("OLD.DIR/README", "PREVIOUS\r\n");
    put("OLD.B~K", "SOMEONE ELSE'S\r\n");
    ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
    EXPECT_EQ(save_text_file("C:\\OLD.DIR\\README", &text_, 0), 0);
    EXPECT_EQ(get("OLD.B~K"), "SOMEONE ELSE'S\r\n");
}

TEST_F(TextFile, SaveWithoutMemoryForBackupNameChangesNothing) {
    put("AUTOEXEC.BAT", "PREVIOUS\r\n");
    put("AUTOEXEC.B~K", "ANCIENT\r\n");
    ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
    char *text = text_.text;
    host::heap_fail_at(3);  // the comparing piece, the new file's name, then the backup name
    EXPECT_EQ(save_text_file(kPath, &text_, 0), -2);
    EXPECT_EQ(text_.text, text);
    EXPECT_EQ(std::string(text_.text), "NEXT\n");
    EXPECT_EQ(get("AUTOEXEC.BAT"), "PREVIOUS\r\n");
    EXPECT_EQ(get("AUTOEXEC.B~K"), "ANCIENT\r\n");
}

TEST_F(TextFile, SaveWithoutMemoryForPieceStillWritesAll) {
    const std::string file = big_crlf(50000);
    put("AUTOEXEC.BAT", file);
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    ASSERT_EQ(insert_line_after(&text_, "REM NEW\n", nullptr, 2), 0);
    // The comparing piece, the piece that checks the file is the one
    // loaded, the new file's name, the backup name, then the writing piece.
    host::heap_fail_at(5);
    host::dos_clear_call_log();
    long live = host::heap_live_blocks();
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
    EXPECT_EQ(get("AUTOEXEC.BAT"), file + "REM NEW\r\n");
    EXPECT_EQ(get("AUTOEXEC.B~K"), file);
    EXPECT_EQ(host::heap_live_blocks(), live - 1);
}

// The writing piece is the largest the heap gives, halved while it gives
// none, and the small spare one only when not even that fits.
TEST_F(TextFile, SaveWritesInTheLargestPieceTheHeapGives) {
    const std::string file = big_crlf(50000);
    struct Case {
        const char *name;
        void (*fail)(long);
        uint32_t piece;
    };
    for (const Case &c : {Case{"once", host::heap_fail_at, uint32_t(TEXT_FILE_PIECE / 2)},
                          Case{"from then on", host::heap_fail_from, 128u}}) {
        SCOPED_TRACE(c.name);
        put("AUTOEXEC.BAT", file);
        ASSERT_EQ(load_text_file(kPath, &text_), 0);
        ASSERT_EQ(insert_line_after(&text_, "REM NEW\n", nullptr, 2), 0);
        // As above: the writing piece is the fifth allocation.
        c.fail(5);
        host::dos_clear_call_log();
        EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
        host::heap_fail_at(0);
        uint32_t largest = 0;
        for (const auto &r : host::dos_call_log()) {
            if (r.kind == host::DosCall::write) {
                largest = std::max(largest, r.count);
            }
        }
        EXPECT_EQ(largest, c.piece);
        EXPECT_EQ(get("AUTOEXEC.BAT"), file + "REM NEW\r\n");
        release();
    }
}

TEST_F(TextFile, SaveWritesInPiecesAndFreesText) {
    const std::string file = big_crlf(60000);
    put("AUTOEXEC.BAT", file);
    long live = host::heap_live_blocks();
    ASSERT_EQ(load_text_file(kPath, &text_), 0);
    ASSERT_EQ(insert_line_after(&text_, "REM NEW\n", nullptr, 2), 0);
    host::dos_clear_call_log();
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 0);
    EXPECT_EQ(text_.text, nullptr);
    EXPECT_EQ(host::heap_live_blocks(), live);
    long writes = 0;
    for (const auto &r : host::dos_call_log()) {
        if (r.kind == host::DosCall::write) {
            ++writes;
            EXPECT_LE(r.count, uint32_t(TEXT_FILE_PIECE));
        }
    }
    EXPECT_EQ(writes, 4);
    EXPECT_EQ(get("AUTOEXEC.BAT"), file + "REM NEW\r\n");
}

// Only "file not found" says that a file is certainly missing; any other
// failure leaves it perhaps there.
TEST_F(TextFile, LookUpTellsMissingFromUnknown) {
    put("AUTOEXEC.BAT", "REM\r\n");
    struct Case {
        const char *path;
        uint16_t error;  // injected into the look-up, 0 for none
        int16_t found;
    };
    for (const Case &c : {Case{kPath, 0, FILE_FOUND}, Case{"C:\\NONE.BAT", 0, FILE_MISSING},
                          Case{"C:\\NO\\NONE.BAT", 0, FILE_UNKNOWN},
                          Case{kPath, DOS_ERR_ACCESS_DENIED, FILE_UNKNOWN},
                          Case{kPath, DOS_ERR_FILE_NOT_FOUND, FILE_MISSING}}) {
        SCOPED_TRACE(std::string(c.path) + " error " + std::to_string(c.error));
        host::dos_clear_faults();
        if (c.error != 0) {
            host::dos_fail_call(host::DosCall::get_attributes, 1, c.error);
        }
        uint16_t attr = 0xFFFF;
        EXPECT_EQ(look_up_file(c.path, &attr), c.found);
        if (c.found == FILE_FOUND) {
            EXPECT_EQ(attr & DOS_ATTR_DIRECTORY, 0);
        }
    }
}

TEST_F(TextFile, CreateInAMissingDirectoryGivesZero) {
    EXPECT_EQ(create_file("C:\\MISSING\\AUTOEXEC.BAT"), 0);
    EXPECT_FALSE(exists("MISSING"));
}

// The file is made only when no file has the name: one that is there
// keeps its bytes.
TEST_F(TextFile, CreateMakesAnEmptyFileAndCloseReleasesTheHandle) {
    put("AUTOEXEC.BAT", "PATH C:\\DOS\r\n");
    EXPECT_EQ(create_file("C:\\AUTOEXEC.BAT"), 0);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "PATH C:\\DOS\r\n");

    uint16_t handle = create_file("C:\\NEW.BAT");
    ASSERT_NE(handle, 0);
    close_file(handle);
    EXPECT_EQ(fs::file_size(host_path("NEW.BAT")), 0u);
    uint16_t err = 0;
    EXPECT_FALSE(dos_close(handle, &err));
}

TEST_F(TextFile, SaveWithoutText) {
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 1);
    EXPECT_EQ(save_text_file(kPath, nullptr, 0), 1);
    EXPECT_FALSE(exists("AUTOEXEC.BAT"));
}

// ---- every DOS call of the save failing in turn ---------------------------

// The test's critical-error routine: counts the errors raised and fails
// the call, as the user's Abort does.
int critical_errors = 0;
uint8_t fail_critical_error(uint16_t, uint16_t, far_ptr_t) {
    ++critical_errors;
    return 3;
}

enum class Fault { access_denied, write_protected, disk_full };

const char *fault_name(Fault f) {
    switch (f) {
        case Fault::access_denied:
            return "access denied";
        case Fault::write_protected:
            return "write-protected";
        case Fault::disk_full:
            return "disk full";
    }
    return "?";
}

struct Start {
    const char *name;
    bool read_only_file;
    bool old_backup;
    bool read_only_backup;
};

TEST_F(TextFile, SaveFaultSweepKeepsPreviousOrNewContents) {
    const std::string previous = startup_bytes(800, "C:\\PREVIOUS");
    const std::string ancient = "ANCIENT BACKUP\r\n";
    const std::string next_text = memory_form(startup_bytes(900, "D:\\NEXT"));
    const std::string next = file_form(next_text);

    const Start starts[] = {{"plain", false, true, false},
                            {"read-only file", true, true, false},
                            {"read-only old backup", false, true, true},
                            {"no old backup", false, false, false}};
    const Fault faults[] = {Fault::access_denied, Fault::write_protected, Fault::disk_full};

    auto prepare = [&](const Start &s) {
        restart();
        std::error_code ec;
        for (const char *n : {"AUTOEXEC.BAT", "AUTOEXEC.B~K"}) {
            fs::permissions(host_path(n), fs::perms::owner_write, fs::perm_options::add, ec);
            fs::remove(host_path(n), ec);
        }
        put("AUTOEXEC.BAT", previous);
        if (s.read_only_file) {
            set_read_only("AUTOEXEC.BAT");
        }
        if (s.old_backup) {
            put("AUTOEXEC.B~K", ancient);
            if (s.read_only_backup) {
                set_read_only("AUTOEXEC.B~K");
            }
        }
        release();
        ASSERT_EQ(insert_line_after(&text_, next_text.c_str(), nullptr, 0), 0);
        critical_errors = 0;
        dos_set_vector(0x24, critical_error_entry(fail_critical_error));
        host::dos_clear_call_log();
    };

    int injected = 0;
    for (const Start &s : starts) {
        // A clean run tells which DOS calls the save makes: each of them,
        // the nth of its kind, is then made to fail in turn.
        prepare(s);
        ASSERT_EQ(save_text_file(kPath, &text_, 0), 0) << s.name;
        ASSERT_EQ(get("AUTOEXEC.BAT"), next) << s.name;
        ASSERT_EQ(get("AUTOEXEC.B~K"), previous) << s.name;
        std::vector<std::pair<host::DosCall, long>> sites;
        std::map<host::DosCall, long> seen;
        for (const auto &record : host::dos_call_log()) {
            sites.emplace_back(record.kind, ++seen[record.kind]);
        }
        ASSERT_GE(seen[host::DosCall::write], 3) << "the text should take several writes";

        for (const auto &[kind, nth] : sites) {
            for (Fault fault : faults) {
                if (fault == Fault::disk_full && kind != host::DosCall::write) {
                    continue;
                }
                SCOPED_TRACE(std::string(s.name) + ": " + host::dos_call_name(kind) + " #" +
                             std::to_string(nth) + " " + fault_name(fault));
                prepare(s);
                switch (fault) {
                    case Fault::access_denied:
                        host::dos_fail_call(kind, nth, DOS_ERR_ACCESS_DENIED);
                        break;
                    case Fault::write_protected: {
                        host::CriticalError e;
                        e.code = 0x00;
                        host::dos_critical_call(kind, nth, e);
                        break;
                    }
                    case Fault::disk_full:
                        host::dos_disk_full(nth, 100);
                        break;
                }
                char *given = text_.text;
                int16_t r = save_text_file(kPath, &text_, 0);
                ++injected;
                host::dos_clear_faults();
                if (fault == Fault::write_protected) {
                    EXPECT_EQ(critical_errors, 1);
                }
                const std::string file = exists("AUTOEXEC.BAT") ? get("AUTOEXEC.BAT") : "";
                const std::string backup = exists("AUTOEXEC.B~K") ? get("AUTOEXEC.B~K") : "";
                // The file itself holds the old text or the new one, never
                // a part; with the new one the backup holds the old one.
                if (r == 0) {
                    EXPECT_EQ(file, next);
                    EXPECT_EQ(backup, previous);
                } else {
                    EXPECT_EQ(r, 1);
                    EXPECT_EQ(file, previous);
                    // An older backup may have made way; it is never cut.
                    if (s.old_backup) {
                        EXPECT_TRUE(backup == ancient || !exists("AUTOEXEC.B~K")) << backup;
                    } else {
                        EXPECT_FALSE(exists("AUTOEXEC.B~K"));
                    }
                }
                // After an error no file of the save's own is left.
                EXPECT_FALSE(exists("AUTOEXEC.N~K"));
                // The text is either given back to the heap or still whole.
                if (text_.text != nullptr) {
                    EXPECT_EQ(text_.text, given);
                    EXPECT_EQ(std::string(text_.text), next_text);
                }
                // A close that failed did nothing: that handle stays.
                size_t left = kind == host::DosCall::close ? 1 : 0;
                EXPECT_EQ(host::dos_open_files().size(), left);
                close_all();
            }
        }
    }
    EXPECT_GT(injected, 50);
}

// Either rename failing puts everything back: the file, the old backup,
// and no new file left beside them.
TEST_F(TextFile, SaveUndoesWhenARenameFails) {
    for (long nth : {1, 2}) {
        SCOPED_TRACE("rename " + std::to_string(nth));
        put("AUTOEXEC.BAT", "PREVIOUS\r\n");
        put("AUTOEXEC.B~K", "ANCIENT\r\n");
        ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
        host::dos_fail_call(host::DosCall::rename, nth, DOS_ERR_ACCESS_DENIED);
        EXPECT_EQ(save_text_file(kPath, &text_, 0), 1);
        EXPECT_EQ(text_.text, nullptr);
        EXPECT_EQ(get("AUTOEXEC.BAT"), "PREVIOUS\r\n");
        // The old backup goes before the renames; the file's own text is
        // what matters, and it is still in place.
        EXPECT_FALSE(exists("AUTOEXEC.N~K"));
        host::dos_clear_faults();
    }
}

// The new text reaches the disk before the renames: it is committed and
// closed first, and the disk's buffers are written out at the end.
TEST_F(TextFile, SaveCommitsTheNewFileBeforeTheRenames) {
    put("AUTOEXEC.BAT", "PREVIOUS\r\n");
    ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
    host::dos_clear_call_log();
    ASSERT_EQ(save_text_file(kPath, &text_, 0), 0);
    std::vector<std::string> calls;
    for (const auto &record : host::dos_call_log()) {
        if (record.kind != host::DosCall::get_attributes) {
            calls.push_back(host::to_string(record));
        }
    }
    // The file is read first, to see whether the text is new at all.
    const std::vector<std::string> expected = {"open C:\\AUTOEXEC.BAT = 5",
                                               "read 5 16384 = 10",
                                               "close 5 = ok",
                                               "create_new C:\\AUTOEXEC.N~K = 5",
                                               "write 5 6 = 6",
                                               "commit 5 = ok",
                                               "close 5 = ok",
                                               "rename C:\\AUTOEXEC.BAT C:\\AUTOEXEC.B~K = ok",
                                               "rename C:\\AUTOEXEC.N~K C:\\AUTOEXEC.BAT = ok"};
    EXPECT_EQ(calls, expected);
}

// A save stopped between its renames leaves the previous text as the backup
// and the new one beside it; the next run puts the new one in place.  One
// stopped before the renames leaves a new file that the next run removes.
TEST_F(TextFile, NextRunFinishesAStoppedSave) {
    put("AUTOEXEC.B~K", "PREVIOUS\r\n");
    put("AUTOEXEC.N~K", "NEXT\r\n");
    finish_stopped_save(kPath);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "NEXT\r\n");
    EXPECT_EQ(get("AUTOEXEC.B~K"), "PREVIOUS\r\n");
    EXPECT_FALSE(exists("AUTOEXEC.N~K"));

    put("AUTOEXEC.N~K", "HALF");
    finish_stopped_save(kPath);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "NEXT\r\n");
    EXPECT_FALSE(exists("AUTOEXEC.N~K"));

    // Nothing is decided on a file that cannot be looked at.
    fs::remove(host_path("AUTOEXEC.BAT"));
    put("AUTOEXEC.N~K", "NEXT\r\n");
    host::dos_fail_call(host::DosCall::get_attributes, 3, DOS_ERR_ACCESS_DENIED);  // the file's
    finish_stopped_save(kPath);
    EXPECT_FALSE(exists("AUTOEXEC.BAT"));
    EXPECT_TRUE(exists("AUTOEXEC.N~K"));
}

// Fsyncs made before the next run's delete of the old file, or -1.
long g_fsyncs_at_delete = -1;
void note_delete(bool) {
    const host::DosCallRecord &r = host::dos_call_log().back();
    if (r.kind == host::DosCall::remove && r.path == "C:\\AUTOEXEC.O~K")
        g_fsyncs_at_delete = host::dosfs_syscall_count("fsync");
}

// The next run's rename of the new file into place reaches the disk before
// the old file goes: a file system that kept the delete and lost the
// rename would leave only the new file, which the run after deletes as
// unknown whole, and so neither text.
TEST_F(TextFile, NextRunWritesTheRenameOutBeforeTheOldFileGoes) {
    put("AUTOEXEC.O~K", "PREVIOUS\r\n");
    put("AUTOEXEC.N~K", "NEXT\r\n");
    const long before = host::dosfs_syscall_count("fsync");
    g_fsyncs_at_delete = -1;
    host::dosfs_watch_calls(note_delete, nullptr);
    finish_stopped_save(kPath);
    host::connect_signals();
    EXPECT_EQ(get("AUTOEXEC.BAT"), "NEXT\r\n");
    EXPECT_FALSE(exists("AUTOEXEC.O~K"));
    EXPECT_GT(g_fsyncs_at_delete, before) << "no fsync between the rename and the delete";
}

// A stopped save's new file is put in place only when it is known whole:
// the old file has made way (as the ".O~K" or the backup), and it loads.
// Otherwise it goes, and a ".O~K" comes back.
TEST_F(TextFile, NextRunInstallsOnlyAWholeNewFile) {
    struct Leftover {
        const char *name;
        std::string fresh;
        const char *old_name;  // where the old file made way, or null
        bool installed;
    } const cases[] = {
        {"loads, backup made way", "NEXT\r\n", "AUTOEXEC.B~K", true},
        {"loads, old file made way", "NEXT\r\n", "AUTOEXEC.O~K", true},
        {"loads, nothing made way", "NEXT\r\n", nullptr, false},
        {"zeros, old file made way", std::string(6, '\0'), "AUTOEXEC.O~K", false},
        {"a NUL byte, backup made way", std::string("NE\0T\r\n", 6), "AUTOEXEC.B~K", false},
    };
    for (const Leftover &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *n : {"AUTOEXEC.BAT", "AUTOEXEC.B~K", "AUTOEXEC.O~K"}) {
            fs::remove(host_path(n));
        }
        put("AUTOEXEC.N~K", c.fresh);
        if (c.old_name != nullptr) {
            put(c.old_name, "PREVIOUS\r\n");
        }
        finish_stopped_save(kPath);
        EXPECT_FALSE(exists("AUTOEXEC.N~K"));
        EXPECT_FALSE(exists("AUTOEXEC.O~K"));
        if (c.installed) {
            EXPECT_EQ(get("AUTOEXEC.BAT"), c.fresh);
        } else if (c.old_name != nullptr && std::string(c.old_name) == "AUTOEXEC.O~K") {
            EXPECT_EQ(get("AUTOEXEC.BAT"), "PREVIOUS\r\n");
        } else {
            EXPECT_FALSE(exists("AUTOEXEC.BAT"));
        }
        // The backup is never touched.
        if (c.old_name != nullptr && std::string(c.old_name) == "AUTOEXEC.B~K") {
            EXPECT_EQ(get("AUTOEXEC.B~K"), "PREVIOUS\r\n");
        }
    }
}

// A file the caller has just made empty is no backup: an older backup,
// perhaps the user's only copy, stays; a failed save removes the file again.
TEST_F(TextFile, FileMadeEmptyByTheCallerIsNoBackup) {
    put("AUTOEXEC.BAT", "");
    put("AUTOEXEC.B~K", "ONLY COPY\r\n");
    ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
    EXPECT_EQ(save_text_file(kPath, &text_, 2), 0);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "NEXT\r\n");
    EXPECT_EQ(get("AUTOEXEC.B~K"), "ONLY COPY\r\n");

    put("AUTOEXEC.BAT", "");
    ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
    host::dos_disk_full(1, 2);
    EXPECT_EQ(save_text_file(kPath, &text_, 2), 1);
    EXPECT_FALSE(exists("AUTOEXEC.BAT"));
    EXPECT_FALSE(exists("AUTOEXEC.N~K"));
    EXPECT_EQ(get("AUTOEXEC.B~K"), "ONLY COPY\r\n");
}

// Single faults whose error code steers the save.
struct SteeringFault {
    const char *name;
    bool file_there;
    host::DosCall kind;
    uint16_t error;
    int16_t result;
    const char *file;    // afterwards; null: missing
    const char *backup;  // afterwards; null: missing
};

void PrintTo(const SteeringFault &c, std::ostream *os) {
    *os << c.name;
}

class SaveSteering : public TextFile, public ::testing::WithParamInterface<SteeringFault> {};

TEST_P(SaveSteering, Outcome) {
    const SteeringFault &c = GetParam();
    if (c.file_there) {
        put("AUTOEXEC.BAT", "PREVIOUS\r\n");
    }
    ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
    host::dos_fail_call(c.kind, 1, c.error);
    EXPECT_EQ(save_text_file(kPath, &text_, 0), c.result);
    EXPECT_EQ(exists("AUTOEXEC.BAT"), c.file != nullptr);
    if (c.file != nullptr) {
        EXPECT_EQ(get("AUTOEXEC.BAT"), c.file);
    }
    EXPECT_EQ(exists("AUTOEXEC.B~K"), c.backup != nullptr);
    if (c.backup != nullptr) {
        EXPECT_EQ(get("AUTOEXEC.B~K"), c.backup);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveSteering,
    ::testing::Values(
        // Attributes unreadable: the file may be there, so nothing changes.
        SteeringFault{"UnreadableAttributesFileThere", true, host::DosCall::get_attributes,
                      DOS_ERR_ACCESS_DENIED, 1, "PREVIOUS\r\n", nullptr},
        SteeringFault{"UnreadableAttributesNoFile", false, host::DosCall::get_attributes,
                      DOS_ERR_ACCESS_DENIED, 1, nullptr, nullptr},
        // A file that was seen and cannot be renamed is left as it is,
        // whatever the rename says.
        SteeringFault{"SeenFileRenameNotFound", true, host::DosCall::rename, DOS_ERR_FILE_NOT_FOUND,
                      1, "PREVIOUS\r\n", nullptr},
        SteeringFault{"SeenFileRenameDenied", true, host::DosCall::rename, DOS_ERR_ACCESS_DENIED, 1,
                      "PREVIOUS\r\n", nullptr},
        SteeringFault{"CommitFails", true, host::DosCall::commit, DOS_ERR_WRITE_FAULT, 1,
                      "PREVIOUS\r\n", nullptr},
        SteeringFault{"CreateFails", true, host::DosCall::create_new, DOS_ERR_ACCESS_DENIED, 1,
                      "PREVIOUS\r\n", nullptr},
        SteeringFault{"CreateFailsNoFile", false, host::DosCall::create_new, DOS_ERR_ACCESS_DENIED,
                      1, nullptr, nullptr},
        // No file before (the fault is on a call the save never makes):
        // one is made for the new text, and no backup.
        SteeringFault{"NoFileBefore", false, host::DosCall::find_first, DOS_ERR_ACCESS_DENIED, 0,
                      "NEXT\r\n", nullptr}));

TEST_F(TextFile, SaveFailedCreateKeepsTextAndFile) {
    put("AUTOEXEC.BAT", "PREVIOUS\r\n");
    ASSERT_EQ(insert_line_after(&text_, "NEXT\n", nullptr, 0), 0);
    char *text = text_.text;
    host::dos_fail_call(host::DosCall::create_new, 1, DOS_ERR_ACCESS_DENIED);
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 1);
    EXPECT_EQ(text_.text, text);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "PREVIOUS\r\n");
}

TEST_F(TextFile, SaveShortWriteIsFailure) {
    put("AUTOEXEC.BAT", "PREVIOUS\r\n");
    ASSERT_EQ(insert_line_after(&text_, "NEXT LINE\n", nullptr, 0), 0);
    host::dos_disk_full(1, 4);
    EXPECT_EQ(save_text_file(kPath, &text_, 0), 1);
    EXPECT_EQ(text_.text, nullptr);
    EXPECT_EQ(get("AUTOEXEC.BAT"), "PREVIOUS\r\n");
    EXPECT_FALSE(exists("AUTOEXEC.B~K"));
    EXPECT_FALSE(exists("AUTOEXEC.N~K"));
}

}  // namespace
