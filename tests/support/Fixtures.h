#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/System.h"
#include "tests/support/Files.h"

// The folder of the test program, which holds everything that the tests load and run.
extern fs::path BuildFolder;

// A host that works from memory and keeps a list of what it was asked.
struct Host {
  struct Request {
    int32_t Operation;
    int32_t Count;
    bool operator==(const Request&) const = default;
  };

  explicit Host(std::string input = "", std::string params = "c4:t2:toy")
      : Params(std::move(params)), Input(std::move(input)) {}

  static int32_t Callback(void* instance, int32_t operation, void* data, int32_t count);

  // Makes the read or write with this number, counted from 0, give `answer` and move nothing.
  void AnswerAt(size_t request, int32_t answer);

  // Calls `action` just before the read or write with this number.
  void DoAt(size_t request, const std::function<void()>& action);

  std::string Params;
  std::string Input;  // What is still unread.
  std::string Output;
  std::vector<Request> Requests;  // Reads and writes.
  int32_t MostPerRequest = INT32_MAX;
  bool AnswersWholeCount = false;  // Says -9 for every request that it meets in full.

  // Called before every read and write, with its number. An answer takes the place of the transfer.
  std::function<std::optional<int32_t>(size_t request)> Script;
};

// How an operation ended and what it had handed to the host by then.
struct Result {
  int32_t Code;
  std::string Output;
  bool operator==(const Result&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Result& result) {
    return out << result.Code << " after " << testing::PrintToString(result.Output.substr(0, 200));
  }
};

inline Result Succeeds(std::string output) { return {0, std::move(output)}; }
inline Result FailsAfter(std::string output) { return {-2, std::move(output)}; }

// The bytes of a record's size, and of whole records. An empty record is the end marker.
std::string Size(int64_t size);
std::string Records(const std::vector<std::string>& records);

// Bytes of every value, without a short period.
std::string Noise(size_t size);

// The bytes of a UTF-16 file, with its byte-order mark.
std::string Utf16(const std::u16string& text, std::endian order = std::endian::little);

// Gives each test an empty folder, with a blank and letters from outside the ANSI code page in its name.
class ScratchTest : public testing::Test {
 protected:
  ScratchTest();
  ~ScratchTest() override;

  const fs::path Folder;
};

// Puts the built library and the toy program into the folder, as a user would, and loads the library.
class PluginTest : public ScratchTest {
 protected:
  PluginTest();
  void SetUp() override;

  // Copies the library to `name`, which has no extension, and loads it in place of the one loaded now.
  void Install(const fs::path& name);

  // Copies a program from the build folder.
  void InstallProgram(const std::string& name, const fs::path& subfolder = "");

  // Writes an arc.ini that defines "toy", with these quirks in both directions.
  void DefineToy(const std::string& quirks = "");

  // Runs a program from the build folder, in Folder. True if it exits with 0.
  bool RunProgram(const std::string& name, const std::u16string& arguments);

  Result Run(int32_t operation, Host& host) const;
  Result Compress(Host host) const { return Run(opCompress, host); }
  Result Decompress(Host host) const { return Run(opDecompress, host); }

  const fs::path TmpDir = Folder / "cls-qor_tmp";
  std::optional<Library> Plugin;
};
