// Unless a test says otherwise, blocks are 4 bytes long and a batch has 2 slots.
#include <tuple>

#include "runtime/Thread.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Probes.h"

namespace {

using namespace std::string_literals;
using Compression = PluginTest;

TEST_F(Compression, EverySlotOfEveryBatchGetsARecord) {
  const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
      {"c4:t2:toy", "", {"<>", "<>", ""}},
      {"c4:t2:toy", "aaaabb", {"<aaaa>", "<bb>", ""}},
      {"c4:t2:toy", "aaaabbbb", {"<aaaa>", "<bbbb>", "<>", "<>", ""}},
      {"c4:t2:toy", "aaaabbbbc", {"<aaaa>", "<bbbb>", "<c>", "<>", ""}},
      {"c2:t1:toy", "aabbc", {"<aa>", "<bb>", "<c>", ""}}};
  for (const auto& [params, input, records] : cases) {
    EXPECT_EQ(Compress(Host(input, params)), Succeeds(Records(records))) << input;
    EXPECT_FALSE(fs::exists(TmpDir));
  }
}

TEST_F(Compression, AllSlotsRunAtTheSameTime) {
  DefineToy("meet=any");  // Fails unless it does.
  const Result packed = Compress(Host(Noise(ProcessorCount * 2 - 1), "c2:t:toy"));
  EXPECT_EQ(packed.Code, 0);
  Save(Folder / "cls.ini", "[qor]\nThreads=100p");
  EXPECT_EQ(Decompress(Host(packed.Output)), Succeeds(Noise(ProcessorCount * 2 - 1)));
}

TEST_F(Compression, RecordsKeepTheOrderOfTheBlocksWhicheverEndsFirst) {
  DefineToy("slow=aaaa");
  EXPECT_EQ(Compress(Host("aaaab")), Succeeds(Records({"<aaaa>", "<b>", ""})));
}

TEST_F(Compression, MovesAtMost64KiBAtATimeAndNeverReadsPastABlock) {
  const std::string full = Noise(70'000);
  const std::string sizeOfFull = "\x72\x11\x01\0\0\0\0\0"s;
  Host host(full + "and a rest", "c70000:t2:toy");
  EXPECT_EQ(Run(opCompress, host), Succeeds(sizeOfFull + "<" + full + ">" + Records({"<and a rest>", ""})));
  const std::vector<Host::Request> requests = {{cbRead, 65536}, {cbRead, 4464},   {cbRead, 65536}, {cbRead, 65536},
                                               {cbWrite, 8},    {cbWrite, 65536}, {cbWrite, 4466}, {cbWrite, 8},
                                               {cbWrite, 12},   {cbWrite, 8}};
  EXPECT_EQ(host.Requests, requests);
}

TEST_F(Compression, ABlockWithoutWholeOutputFailsAndNoneOfItReachesTheHost) {
  for (const std::string quirk : {"fail", "crash", "nothing", "blank", "folder", "2GiB", "4GiB"}) {
    DefineToy(quirk + "=cccc");
    EXPECT_EQ(Compress(Host("aaaabbbbccccd")), FailsAfter(Records({"<aaaa>", "<bbbb>"}))) << quirk;
    EXPECT_FALSE(fs::exists(TmpDir)) << quirk;
  }
}

TEST_F(Compression, AnEmptySlotWithoutOutputGetsSizeZero) {
  for (const std::string quirk : {"fail=", "crash=", "nothing=", "blank="}) {
    DefineToy(quirk);
    EXPECT_EQ(Compress(Host("a")), Succeeds(Records({"<a>", "", ""}))) << quirk;
  }
}

TEST_F(Compression, NoSizeZeroStandsInFrontOfData) {
  Host host("aaaab");
  host.AnswerAt(0, 0);  // The first slot gets nothing, and then the input goes on.
  EXPECT_EQ(Compress(host), Succeeds(Records({"<>", "<aaaa>", "<b>", "<>", ""})));
  DefineToy("nothing=");
  EXPECT_EQ(Compress(host), Succeeds(Records({"<aaaa>", "<b>", "", ""})));

  ASSERT_GE(ProcessorCount, 3U) << "Two empty slots in front of data take three processors.";
  host.Params = "c4:t3:toy";
  host.Script = [](size_t request) { return request < 2 ? std::optional(0) : std::nullopt; };
  EXPECT_EQ(Compress(host), Succeeds(Records({"<aaaa>", "<b>", "", "", ""})));
}

TEST_F(Compression, OutputThatCannotBeReadInFullFails) {
  const fs::path output = TmpDir / "0" / "outputfile.out";
  const size_t firstWrite = 2;
  Host host("aaaa");
  host.DoAt(firstWrite, [&] { fs::resize_file(output, 2); });
  EXPECT_EQ(Compress(host), FailsAfter(Size(6) + "<a"));

  Fault fault;
  host.DoAt(firstWrite, [&] { fault = MakeUnreadable(output); });
  EXPECT_EQ(Compress(host), FailsAfter(Size(6)));
}

TEST_F(Compression, RefusedParametersFailBeforeAnythingIsReadOrOnDisk) {
  Save(TmpDir / "untouched", "");
  for (const char* params : {"", "c4:t2", "c4:t2:nobody", "cx:t2:toy", "c4:tx:toy", "c2g:t2:toy", "c1e30k:t2:toy"}) {
    Host host("aaaa", params);
    EXPECT_EQ(Run(opCompress, host), FailsAfter("")) << params;
    EXPECT_TRUE(host.Requests.empty() && fs::exists(TmpDir / "untouched")) << params;
  }
}

}  // namespace
