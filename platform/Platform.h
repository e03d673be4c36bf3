// Everything that the plug-in asks of the operating system. windows/ makes the real calls; linux/ is a stand-in that
// gives the same answers.
//
// Paths are Windows paths on both systems: "\" and "/" separate names, and names match in any letter case.
// A refusal by the system shows in the result, not as an exception. The stand-in needs the C.UTF-8 locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ---- The process ----

// The full path of the library or program that this code is linked into. Empty if the system cannot tell it, or if it
// has 260 characters or more.
std::u16string ModuleFileName();

// At least 1.
uint32_t CountProcessors();

// Runs a program hidden, without standard streams or inherited handles, and waits for it however long it takes.
// `commandLine` begins with the program's full path between double quotes. True only if the program exited with 0.
bool RunProcess(const std::u16string& commandLine, const std::u16string& workingFolder);

// ---- Text ----

// The decimal separator of the calling thread's locale.
char16_t LocaleDecimalSeparator();

// Decode from the system's ANSI code page and from UTF-8. Zero bytes become NUL characters.
std::u16string DecodeAnsi(std::string_view bytes);
std::u16string DecodeUtf8(std::string_view bytes);

// Unicode lower-casing, one code unit for one, so that positions in the result hold for `text` too.
std::u16string LowerCase(std::u16string_view text);

// A value from an ini file, read afresh. Section and key match in any case. The value loses the blanks and tabs at its
// ends, then one pair of enclosing quotation marks, and is cut at MaxProfileValue characters. A missing or unreadable
// file, section or key gives `fallback`.
constexpr size_t MaxProfileValue = 2047;
std::u16string ReadProfileString(const std::u16string& section, const std::u16string& key,
                                 const std::u16string& fallback, const std::u16string& fileName);

// ---- Files and folders ----

// Whether a path leads to a file or to a folder, if need be through a link.
bool FileExists(const std::u16string& path);
bool FolderExists(const std::u16string& path);

enum class Kind {
  Missing,  // The folder above is there and holds no such name.
  File,
  Folder,
  Link,     // A symbolic link or a junction.
  Unknown,  // Anything else, or the system would not say.
};

struct Entry {
  Kind Is = Kind::Unknown;
  int64_t Size = 0;  // Of a file, in bytes.
};

// What the last name of a path is in itself: a link is not followed.
Entry Inspect(const std::u16string& path);

// The names in a folder, without "." and "..". None if it cannot be read.
std::vector<std::u16string> ListFolder(const std::u16string& path);

// These three do what they can; Inspect tells what came of it. Between them, the two removals take away any kind of
// link, and never what it points to. On Windows, a folder that somebody holds open stays.
void MakeFolder(const std::u16string& path);
void RemoveEmptyFolder(const std::u16string& path);
void RemoveFile(const std::u16string& path);

enum class FileMode {
  Create,         // Created or emptied. Windows lets nobody else open it.
  Read,           // Others may read and write.
  ReadDenyWrite,  // Windows lets others read only.
  Lock,           // Created if missing, held by one opener at a time, removed on closing. Ends with its process.
};

// An open file, closed by its destructor. Each transfer is one system call and gives the bytes moved, 0 on failure.
class File {
 public:
  // Null if the file cannot be opened in this mode.
  static std::unique_ptr<File> Open(const std::u16string& path, FileMode mode);

  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  virtual ~File() = default;

  virtual int32_t Read(void* buffer, int32_t count) = 0;
  virtual int32_t Write(const void* buffer, int32_t count) = 0;
};

// The rest of a text file as lines, which end at CR, LF or CR LF. A byte-order mark selects UTF-8 or UTF-16 of either
// byte order; without one the text is in the ANSI code page.
std::vector<std::u16string> ReadLines(File& file);

}  // namespace platform
