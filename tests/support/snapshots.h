// The screen snapshots of --screens read back: a line "screen N" ("screen N
// exit" for the last), 25 rows of 80 characters, 25 rows of 160 hex digits
// of attributes, a line "cursor ROW COL shown|hidden".
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/term/cp437.h"

namespace test_support {

// The bytes of a UTF-8 character that begins with `lead`.
inline size_t utf8_length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Code page 437 bytes by their glyphs; the last byte of a glyph wins, so that
// a blank reads back as 0x20 rather than 0x00.
inline const std::map<std::string, uint8_t> &cp437_by_glyph() {
    static const std::map<std::string, uint8_t> table = [] {
        std::map<std::string, uint8_t> t;
        for (int b = 0; b < 256; ++b)
            t[host::cp437_utf8(uint8_t(b))] = uint8_t(b);
        return t;
    }();
    return table;
}

struct Snapshot {
    std::string header;  // "screen N" or "screen N exit"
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
        for (size_t i = 0; i < r.size(); ++column) {
            size_t len = utf8_length(static_cast<unsigned char>(r[i]));
            if (column >= col && column < col + n)
                out += r.substr(i, len);
            i += len;
        }
        return out;
    }
    // A row as code page 437 bytes; a glyph of none is '?'.
    std::string bytes(int row) const {
        const std::string &r = rows.at(row);
        std::string out;
        for (size_t i = 0; i < r.size();) {
            size_t len = utf8_length(static_cast<unsigned char>(r[i]));
            auto it = cp437_by_glyph().find(r.substr(i, len));
            out += it == cp437_by_glyph().end() ? '?' : char(it->second);
            i += len;
        }
        return out;
    }
    // The attribute of the cell at row, column.
    unsigned attr(int row, int col) const {
        return std::stoul(attrs.at(row).substr(size_t(col) * 2, 2), nullptr, 16);
    }
};

// Every snapshot in `text`; lines outside one are passed over.
inline std::vector<Snapshot> parse_snapshots(const std::string &text) {
    std::vector<Snapshot> snapshots;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("screen ", 0) != 0)
            continue;
        Snapshot s;
        s.header = line;
        s.number = std::atoi(line.c_str() + 7);
        s.exit = line.find(" exit") != std::string::npos;
        for (int i = 0; i < 25 && std::getline(in, line); ++i)
            s.rows.push_back(line);
        for (int i = 0; i < 25 && std::getline(in, line); ++i)
            s.attrs.push_back(line);
        if (std::getline(in, line) && line.rfind("cursor ", 0) == 0)
            s.cursor = line.substr(7);
        snapshots.push_back(s);
    }
    return snapshots;
}

}  // namespace test_support
