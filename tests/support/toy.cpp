// The tests' external program. It packs "abc" into "<abc>", and misbehaves on request.
//
//   toy pack|unpack INPUT OUTPUT [QUIRK=BLOCK]...   shows QUIRK if the unpacked data is BLOCK, or if BLOCK is "any"
//   toy echo [WORD]...                              writes its words into whichever slot file is missing
#include <algorithm>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "tests/support/Await.h"
#include "tests/support/Files.h"
#include "tests/support/Probes.h"

using namespace std::chrono_literals;

namespace {

void Echo(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + "|";
  Save(fs::exists("outputfile.out") ? "inputfile.in" : "outputfile.out", text);
}

// Waits until the programs of all slots are here, which they never are if they run one after the other.
bool MeetTheOthers() {
  Save("here", "");
  const auto isAbsent = [](const fs::path& slot) { return fs::is_directory(slot) && !fs::exists(slot / "here"); };
  return Await([&] { return std::none_of(fs::directory_iterator(".."), {}, isAbsent); });
}

// Holds the output back until told, by files in the plug-in's folder: the program of slot N makes "N waits",
// waits for "N may write", and makes "N has left" once it no longer holds the slot.
int WriteLate(const fs::path& output, const std::string& bytes) {
  const fs::path slot = fs::current_path();
  const auto signal = [&](const char* words) { return slot.parent_path().parent_path() / slot.filename() += words; };
  Save(signal(" waits"), "");
  if (!Await([&] { return fs::exists(signal(" may write")); })) return 1;
  std::ofstream(output, std::ios::binary) << bytes;  // In vain on Linux, if the slot has been removed under it.
  fs::current_path(slot.root_path());
  Save(signal(" has left"), "");
  return 0;
}

int Finish(const std::set<std::string>& quirks, const fs::path& output, const std::string& bytes) {
  if (quirks.contains("isolated") && !StartedInIsolation()) return 1;
  if (quirks.contains("meet") && !MeetTheOthers()) return 1;
  if (quirks.contains("late")) return WriteLate(output, bytes);
  if (quirks.contains("slow")) {
    const fs::path mark = fs::current_path().parent_path().parent_path() / "slow one ended";
    std::this_thread::sleep_for(500ms);
    Save(mark, "");
  }

  if (quirks.contains("folder")) {
    fs::create_directory(output);
  } else if (!quirks.contains("nothing")) {
    Save(output, quirks.contains("blank") ? "" : bytes);
  }
  if (quirks.contains("2GiB")) fs::resize_file(output, 2LL << 30);
  if (quirks.contains("4GiB")) fs::resize_file(output, (4LL << 30) + 3);
  if (quirks.contains("readonly")) fs::permissions(output, fs::perms::owner_read);
  if (quirks.contains("litter")) Save("deep/down/litter", "litter");

  if (quirks.contains("crash")) Crash();
  return quirks.contains("fail") ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.at(0) == "echo") {
    Echo({args.begin() + 1, args.end()});
    return 0;
  }

  if (!fs::exists(args.at(1))) return 1;
  const bool packing = args[0] == "pack";
  const std::string input = Load(args[1]);
  if (!packing && !(input.starts_with('<') && input.ends_with('>'))) return 1;
  const std::string block = packing ? input : input.substr(1, input.size() - 2);

  std::set<std::string> quirks;
  for (size_t i = 3; i < args.size(); ++i) {
    const size_t equals = args[i].find('=');
    const std::string when = args[i].substr(equals + 1);
    if (when == block || when == "any") quirks.insert(args[i].substr(0, equals));
  }
  return Finish(quirks, args.at(2), packing ? '<' + block + '>' : block);
}
