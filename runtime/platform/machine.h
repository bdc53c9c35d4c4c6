// The machine's services, the same contract on every machine: the command
// line as UTF-8, files (status, bounded reads of regular files, streams
// opened by UTF-8 name, the atomic replace, a new file that never replaces
// another, stale temporaries), background work, the folders the
// programs start from (the program's own, the per-user data folder), CP932
// texts and PNG encoding. One implementation per machine under platform/machine/<machine>/;
// the library qmx_machine is the bottom layer, so formats/, model/ and the
// runtime use it and include no OS header themselves.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// ---- The command line --------------------------------------------------------

// The program's arguments as UTF-8, its own name first: `argv` as given where
// the command line is bytes already; on Windows the wide command line, so a
// name outside the ANSI code page arrives whole. main's argc and argv are
// what to fall back on.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// ---- Paths -----------------------------------------------------------------

// The programs' own file name ("body\ene3.bmp") as this machine writes it:
// `\` is read as the folder separator.
std::string nativePath(const char* name);

// ---- Files -----------------------------------------------------------------

// What the machine says about a path (links followed). `exists` is false when
// there is nothing there; `regular` is false for a folder, a FIFO, a device.
struct FileStatus {
    bool exists = false;
    bool regular = false;
    int64_t size = 0;
    int64_t modifiedNs = 0, changedNs = 0; // Windows: 100 ns steps; changed = written
    uint64_t device = 0, inode = 0;        // Windows: the volume and the file index
};
FileStatus fileStatus(const std::string& path);

// The outcome of a read of one of the programs' own files.
enum class ReadResult {
    ok,
    cannotOpen, // missing, not readable
    notRegular, // a folder, a FIFO, a device: refused without blocking
    tooLarge,   // more bytes than the caller's bound: refused before the body is read
    failed,     // a read error
};

// Reads at most `capacity` bytes from the start of a regular file into
// `buffer`; `got` is how many were read.
ReadResult readFilePrefix(const std::string& path, void* buffer, std::size_t capacity, std::size_t& got);

// Reads a whole regular file of at most `maxSize` bytes; the size is checked
// on the open file before anything is read or allocated.
ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& bytes, std::size_t maxSize);

// Opens the file at the UTF-8 `path` as std::fopen does with `mode` ("rb",
// "wb"); on Windows through the wide-character API. Null when it cannot.
std::FILE* openFile(const std::string& path, const char* mode);

// Replaces the file at `path` so that it is always whole, old or new: the
// bytes go to a new temporary file of a unique name in the same folder
// ("<name>.qmx-<pid>-<unique>.tmp"), created exclusively and never through a
// link (no planted name is ever written through), flushed to the disk and
// renamed over the old file (one atomic step on every machine); then the
// folder is flushed, so the rename survives a power loss. False when any
// step failed; the old file is then unchanged and the temporary file removed.
bool replaceFile(const std::string& path, const void* data, std::size_t size);

// Writes a new file at `path`, whole, and only if nothing is there: the
// bytes go to a temporary file as above, which then takes the name by a call
// that refuses to replace (renameat2 RENAME_NOREPLACE or link; MoveFileExW
// without REPLACE_EXISTING). `taken` is set when the name was taken (by
// another program, maybe at the same moment): nothing was written then.
bool createNewFile(const std::string& path, const void* data, std::size_t size, bool& taken);

// True for a file name (no folder) of the temporary files above.
bool isTemporaryName(const std::string& fileName);

// Removes the temporary files of our naming that runs which were killed
// left in `folder` (not below it): those last written before `olderThanNs`
// (on the clock of fileClockNowNs) whose program no longer runs. Links and
// other names are left alone. Returns how many went.
int removeStaleTemporaries(const std::string& folder, int64_t olderThanNs);

// The time now on the clock of FileStatus's stamps, in ns.
int64_t fileClockNowNs();

// ---- Background work -------------------------------------------------------

// Runs `work(context)` on a thread of its own, at a priority below the
// program's (background work never delays a frame). Null where the machine
// runs no threads (the browser): the caller then does the work itself, at once.
struct Thread;
Thread* startThread(void (*work)(void* context), void* context);
// Waits until the thread's work has returned, and frees it; null is ignored.
void joinThread(Thread* thread);

// ---- Folders ---------------------------------------------------------------

// Where the running program lies (ending with the separator), so it can find
// the data folder beside it; `argv0` where the machine cannot say.
std::string programFolder(const char* argv0);

// The machine's folder for a user's application data, in which the programs
// keep a folder of their own: $XDG_DATA_HOME when that is an absolute path,
// else $HOME/.local/share (Linux); %APPDATA% (Windows). False with a message
// when there is none.
bool userDataFolder(std::string& folder, std::string& error);

// The machine's folder for a user's settings, in which the programs keep a
// folder of their own: $XDG_CONFIG_HOME when that is an absolute path, else
// $HOME/.config (Linux); the application data folder (Windows); the page's
// lasting storage (the browser). False with a message when there is none.
bool userConfigFolder(std::string& folder, std::string& error);

// ---- Texts and pictures ----------------------------------------------------

// Shift-JIS (CP932) bytes as UTF-8; an invalid or cut-off sequence becomes
// U+FFFD and decoding goes on after its first byte.
std::string cp932ToUtf8(const std::string& text);

// A 640x480 RGB565 frame as the bytes of an 8-bit RGB PNG file (each channel
// widened by repeating its high bits). False when the encoder failed.
bool encodePng565(const uint16_t* pixels, std::vector<unsigned char>& png);

} // namespace platform
