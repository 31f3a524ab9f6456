// The drives of a DOSBox configuration file, for --dosbox-conf.
//
// DOSBox mounts its drives with the `mount` lines of the file's [autoexec]
// section, and runs that section instead of C:\AUTOEXEC.BAT.  The file is
// read as DOSBox, DOSBox-X and dosbox-staging write it: [sections] in any
// case (a section given twice goes on where it left off), lines that start
// with # or % are comments, and a mount's folder may be quoted, begin with
// ~ (the home folder) or be relative (to the file's own folder).  Only a
// folder mounted as a writable disk is a drive: CD-ROM, overlay and
// read-only mounts and image mounts (imgmount) are skipped with a note.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host {

struct DosboxConf {
    std::string file;
    // Drive letter (upper case) to folder, as the mounts leave them.
    std::vector<std::pair<char, std::string>> drives;
    // One line each, "FILE:LINE: ...", for what was not taken.
    std::vector<std::string> notes;
    // The [autoexec] section's own lines, as written (for runs_startup_file).
    std::vector<std::string> autoexec;
    bool has_autoexec = false;
};

// Reads `file`; false with a one-line error when it cannot be read.
bool read_dosbox_conf(const std::string &file, DosboxConf &conf, std::string &error);

// The [autoexec] section calls `drive`:\AUTOEXEC.BAT or sets KORIMUNDX
// itself, so that a line the program records there takes effect in DOSBox.
bool autoexec_takes_setting(const DosboxConf &conf, char drive);

// The note for a run that saved `drive`:\AUTOEXEC.BAT on a DOSBox drive
// whose [autoexec] section does not take the setting (one line, without
// the program's name).
std::string missing_call_note(const DosboxConf &conf, char drive);

}  // namespace host
