#include "tests/support/Fixtures.h"

#include <algorithm>
#include <random>

#include "platform/Platform.h"
#include "runtime/Directory.h"
#include "runtime/Thread.h"

fs::path BuildFolder;

int main(int argc, char** argv) {
  BuildFolder = fs::absolute(argv[0]).parent_path();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The numbers are spelled out, so that the tests notice if the constants that the archiver relies on should change.
int32_t Host::Callback(void* instance, int32_t operation, void* data, int32_t count) {
  Host& host = *static_cast<Host*>(instance);
  char* const bytes = static_cast<char*>(data);
  if (operation == 3) {
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(count)), std::string(256, '\0'));
    host.Params.copy(bytes, 256);
    return -1;  // To be ignored.
  }

  host.Requests.push_back({operation, count});
  if (host.Script) {
    if (const auto answer = host.Script(host.Requests.size() - 1)) return *answer;
  }
  auto moved = static_cast<size_t>(std::min(count, host.MostPerRequest));
  if (operation == 4096) {
    moved = host.Input.copy(bytes, moved);
    host.Input.erase(0, moved);
  } else {
    EXPECT_EQ(operation, 6144);
    host.Output.append(bytes, moved);
  }
  return host.AnswersWholeCount && std::cmp_equal(moved, count) ? -9 : static_cast<int32_t>(moved);
}

void Host::AnswerAt(size_t request, int32_t answer) {
  Script = [=](size_t number) { return number == request ? std::optional(answer) : std::nullopt; };
}

void Host::DoAt(size_t request, const std::function<void()>& action) {
  Script = [=](size_t number) {
    if (number == request) action();
    return std::nullopt;
  };
}

std::string Size(int64_t size) {
  std::string bytes;
  for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(size >> shift);
  return bytes;
}

std::string Records(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += Size(std::ssize(record)) + record;
  return bytes;
}

std::string Noise(size_t size) {
  std::string bytes(size, '\0');
  std::generate(bytes.begin(), bytes.end(),
                [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
  return bytes;
}

std::string Utf16(const std::u16string& text, std::endian order) {
  const bool bigEndian = order == std::endian::big;
  std::string bytes;
  for (const char16_t c : u'\uFEFF' + text) {
    bytes += {static_cast<char>(bigEndian ? c >> 8 : c), static_cast<char>(bigEndian ? c : c >> 8)};
  }
  return bytes;
}

ScratchTest::ScratchTest()
    : Folder(fs::temp_directory_path() / u"cls tést Жук 𝄞" += std::to_string(std::random_device()())) {
  fs::create_directory(Folder);
}

ScratchTest::~ScratchTest() { TDirectory::Delete(Folder.u16string()); }

PluginTest::PluginTest() {
  InstallProgram("toy");
  DefineToy();
  Install("cls-qor");
}

void PluginTest::SetUp() { ASSERT_GE(ProcessorCount, 2U) << "The tests need two slots, and so two processors."; }

void PluginTest::Install(const fs::path& name) {
  Plugin.reset();
  const fs::path library = Folder / name += LIBRARY_SUFFIX;
  Save(library, Load(BuildFolder / "cls-qor" LIBRARY_SUFFIX));
  Plugin.emplace(library);
}

void PluginTest::InstallProgram(const std::string& name, const fs::path& subfolder) {
  fs::create_directories(Folder / subfolder);
  fs::copy_file(BuildFolder / (name + PROGRAM_SUFFIX), Folder / subfolder / (name + PROGRAM_SUFFIX));
}

void PluginTest::DefineToy(const std::string& quirks) {
  Save(Folder / "arc.ini", "[External compressor:toy]\npackcmd = toy pack <stdin> <stdout> " + quirks +
                               "\nunpackcmd = toy unpack <stdin> <stdout> " + quirks + "\n");
}

bool PluginTest::RunProgram(const std::string& name, const std::u16string& arguments) {
  return platform::RunProcess(u'"' + (BuildFolder / name).u16string() + u"\" " + arguments, Folder.u16string());
}

Result PluginTest::Run(int32_t operation, Host& host) const {
  const int32_t code = Plugin->Call(operation, Host::Callback, &host);
  return {code, host.Output};
}
