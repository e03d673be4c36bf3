// From the library's name and the ini files beside it to the program that runs, and where.
#include <algorithm>
#include <tuple>

#include "runtime/Thread.h"
#include "tests/support/Fixtures.h"

namespace {

class Installation : public PluginTest {
 protected:
  // Gives the temporary folder and the number of slots of a decompression, which it breaks off before a program runs.
  std::pair<fs::path, uint32_t> SlotsOfADecompression() {
    std::pair<fs::path, uint32_t> found;
    Host host(Size(1));
    host.DoAt(1, [&] {
      for (const auto& entry : fs::recursive_directory_iterator(Folder)) {
        const fs::path parent = entry.path().parent_path();
        if (entry.is_directory() && parent.string().ends_with("_tmp")) found = {parent, found.second + 1};
      }
    });
    Decompress(host);
    return found;
  }
};

TEST_F(Installation, PlaceholdersAreFilledForEachDirection) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"{COMPRESSOR} echo <stdin> <stdout> <stdin>", "inputfile.in|outputfile.out|inputfile.in|",
       "outputfile.out|inputfile.in|outputfile.out|"},
      {"toy\techo -i$$arcdatafile$$.tmp $$arcpackedfile$$.tmp", "-iinputfile.in|outputfile.out|", ""},
      {R"("{compressor}" echo {compressor} <STDIN> "a b" &c)", "{compressor}|<STDIN>|a|b|&c|", ""},
      {"toy echo {options} - -x- y {options}- z {options}", "-xy|{options}z|{options}|", ""}};
  for (const auto& [command, packWords, unpackWords] : cases) {
    Save(Folder / "arc.ini", "[External compressor: toy, alias:1]\npackcmd=" + command + "\nunpackcmd=" + command);
    EXPECT_EQ(Compress(Host("a", "c4:t1:ALIAS:1")), Succeeds(Records({packWords, ""})));
    EXPECT_EQ(Decompress(Host(Records({"a", ""}), "c4:t1:ALIAS:1")),
              Succeeds(unpackWords.empty() ? packWords : unpackWords));
  }
}

TEST_F(Installation, TheProgramIsLookedForBelowThePluginsFolderOnly) {
  InstallProgram("toy", "tools");
  InstallProgram("toy", "two words");
  Save(Folder / "text" PROGRAM_SUFFIX, "echo a > outputfile.out");
  fs::permissions(Folder / "text" PROGRAM_SUFFIX, fs::perms::owner_all);
  const std::pair<std::string, bool> cases[] = {{"tools\\toy echo a", true},
                                                {"tools/toy" PROGRAM_SUFFIX " echo a", true},
                                                {"missing", false},
                                                {"text", false},
                                                {R"("two words\toy" echo a)", false},
                                                {"{compressor} echo a", false},  // Brings the header's quotes in.
                                                {(BuildFolder / "toy").string() + " echo a", false},
                                                {"cp inputfile.in outputfile.out", false},
                                                {"cmd /c copy inputfile.in outputfile.out", false}};
  for (const auto& [command, starts] : cases) {
    Save(Folder / "arc.ini", "[External compressor:\"toy\"]\npackcmd=" + command + "\nunpackcmd=" + command);
    EXPECT_EQ(Compress(Host("a", "c4:t1:toy")), starts ? Succeeds(Records({"a|", ""})) : FailsAfter("")) << command;
    EXPECT_EQ(Decompress(Host(Records({"a", ""}))), starts ? Succeeds("a|") : FailsAfter("")) << command;
  }
}

TEST_F(Installation, TheProgramStartsHiddenAndInheritsNothing) {
  DefineToy("isolated=any");  // Fails unless it does.
  const std::ofstream inheritable(Folder / "held by the host");
  EXPECT_EQ(Compress(Host("aaaab")), Succeeds(Records({"<aaaa>", "<b>", ""})));
}

TEST_F(Installation, CfgFileNamesTheDefinitionsFromThePluginsFolder) {
  Save(Folder / "defs" / "good.ini", Load(Folder / "arc.ini"));
  Save(Folder / "arc.ini", "");
  const std::pair<std::string, bool> cases[] = {
      {"[qor]\ncfgFile=defs\\good.ini\n[cls-qor]\ncfgFile=arc.ini", true},
      {"", false},
      {"[qor]\ncfgFile=\n[cls-qor]\ncfgFile=DEFS/Good.INI", true},
      {"[qor]\ncfgFile=missing.ini\n[cls-qor]\ncfgFile=defs/good.ini", false}};
  for (const auto& [ini, found] : cases) {
    Save(Folder / "cls-qor.ini", ini);
    EXPECT_EQ(Decompress(Host(Size(0))).Code, found ? 0 : -2) << ini;
  }
}

TEST_F(Installation, ThreadsGivesTheSlotsOfADecompression) {
  const uint32_t byDefault = std::min(4U, ProcessorCount);
  const uint32_t refused = 0;
  const std::pair<std::string, uint32_t> cases[] = {{"", byDefault},
                                                    {"[qor]\nThreads=1\n[cls-qor]\nThreads=2", 1},
                                                    {"[qor]\n[cls-qor]\nThreads=1", byDefault},
                                                    {"[qor]\nThreads=\" \"\n[cls-qor]\nThreads=1", 1},
                                                    {"[qor]\nThreads=\n[cls-qor]\nThreads=", ProcessorCount},
                                                    {"[qor]\nThreads=t1", refused}};
  for (const auto& [ini, slots] : cases) {
    Save(Folder / "cls.ini", ini);
    EXPECT_EQ(SlotsOfADecompression().second, slots) << ini;
  }
  EXPECT_EQ(Compress(Host("a")).Code, 0) << "compression does not read the key";
}

TEST_F(Installation, TmpPathMovesTheTemporaryFolderOfADecompression) {
  const fs::path elsewhere = Folder / "elsewhere";
  fs::create_directory(elsewhere);
  const std::u16string key = u"TmpPath=" + elsewhere.u16string();
  const std::pair<std::u16string, fs::path> cases[] = {{u"[qor]\n" + key + u"\\missing\n[cls-qor]\n" + key, Folder},
                                                       {u"[cls-qor]\n" + key + u"\\", elsewhere},
                                                       {u"[qor]\n" + key, elsewhere}};
  for (const auto& [ini, parent] : cases) {
    Save(Folder / "cls.ini", Utf16(ini));
    EXPECT_EQ(SlotsOfADecompression().first, parent / "cls-qor_tmp");
  }
  EXPECT_EQ(Decompress(Host(Records({"<a>", ""}))), Succeeds("a"));
  EXPECT_TRUE(fs::is_empty(elsewhere));

  Host host("a");
  host.DoAt(0, [&] { EXPECT_TRUE(fs::exists(TmpDir) && fs::is_empty(elsewhere)); });
  EXPECT_EQ(Compress(host).Code, 0);
}

TEST_F(Installation, ARenamedCopyIsAPluginOfItsOwn) {
  fs::rename(Folder / "arc.ini", Folder / "own.ini");
  const std::tuple<fs::path, std::string, std::string> cases[] = {{"myCls-Zip", "myzip", "MYCLS-ZIP"},
                                                                  {"CLS-a-cls-b", "a-b", "a-cls-b"},
                                                                  {u"cls-Über mir",
                                                                   "\xFC"
                                                                   "ber mir",
                                                                   "cls-\xDC"
                                                                   "ber mir"}};
  for (const auto& [name, lowerSection, plainSection] : cases) {
    Install(name);
    Save(Folder / name += ".ini", "[" + plainSection + "]\ncfgFile=own.ini");
    Save(Folder / "cls.ini", "[" + lowerSection + "]\nThreads=1");
    EXPECT_EQ(SlotsOfADecompression(), std::pair(Folder / name += "_tmp", 1U));
    EXPECT_EQ(Decompress(Host(Records({"<a>", ""}))), Succeeds("a"));
  }
}

TEST_F(Installation, ALibraryPathThatWouldBeCutFailsBothOperations) {
  const size_t longestName = 259 - (Folder / ".dll").u16string().size();
  Install(std::string(longestName, 'n'));
  EXPECT_EQ(Decompress(Host(Size(0))), Succeeds(""));

  Install(std::string(longestName + 1, 'n'));
  const fs::path workingFolder = fs::current_path();
  fs::current_path(Folder);  // Where a guess would find all it needs.
  EXPECT_EQ(Decompress(Host(Size(0))), FailsAfter(""));
  EXPECT_EQ(Compress(Host("a")), FailsAfter(""));
  fs::current_path(workingFolder);
  EXPECT_EQ(Plugin->Call(0, nullptr, nullptr), -1);
}

}  // namespace
