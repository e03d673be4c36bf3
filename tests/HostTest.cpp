// The contract with the host: operation codes, the callback's answers, loading and unloading.
#include <thread>
#include <tuple>

#include "tests/support/Fixtures.h"
#include "tests/support/Probes.h"

namespace {

class HostContract : public PluginTest {
 protected:
  HostContract() { Save(Folder / "cls.ini", "[qor]\nThreads=2"); }

  const std::string Data = "aaaabbbbc";
  const std::string Stream = Records({"<aaaa>", "<bbbb>", "<c>", "<>", ""});
  const std::vector<std::tuple<int32_t, std::string, std::string>> BothWays = {{3, Data, Stream}, {4, Stream, Data}};
};

TEST_F(HostContract, OtherOperationsAreNotHandledAndMakeNoCallback) {
  const HostCallback never = [](void*, int32_t, void*, int32_t) {
    ADD_FAILURE() << "the host was called";
    return 0;
  };
  for (const int32_t operation : {0, 1, 2, 5, -1, 4096}) EXPECT_EQ(Plugin->Call(operation, never, nullptr), -1);
  EXPECT_EQ(Plugin->Call(opCompress, nullptr, nullptr), -2);
}

TEST_F(HostContract, ShortAnswersAndMinusNineMoveTheSameBytesOnTheCallingThread) {
  for (const auto& [operation, input, output] : BothWays) {
    Host host(input);
    host.MostPerRequest = 3;
    host.AnswersWholeCount = true;
    host.Script = [caller = std::this_thread::get_id()](size_t) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      return std::nullopt;
    };
    EXPECT_EQ(Run(operation, host), Succeeds(output));
  }
}

TEST_F(HostContract, MinusNineWithoutDataGivesZerosAndNeverAnEndMarker) {
  Host host("", "c1000:t1:toy");
  host.AnswerAt(0, -9);
  EXPECT_EQ(Compress(host), Succeeds(Records({"<" + std::string(1000, '\0') + ">", "<>", ""})));
  EXPECT_EQ(Decompress(host), FailsAfter(""));
}

TEST_F(HostContract, ASizeOrAWriteThatMovesNothingIsAskedForOnceMore) {
  const size_t firstSize = 0;
  const size_t firstWrite = 3;
  for (const auto& [request, answer] : {std::pair(firstSize, 0), {firstWrite, 0}, {firstWrite, -1}}) {
    Host host(Records({"<a>", ""}));
    host.AnswerAt(request, answer);
    EXPECT_EQ(Decompress(host), Succeeds("a")) << request;
  }
}

TEST_F(HostContract, OneReadErrorOrOneAnswerAboveTheCountFails) {
  const size_t readOf4 = 1;
  const size_t writeOf8 = 2;
  for (const auto& [request, answer] : {std::pair(readOf4, -1), {readOf4, -10}, {readOf4, 5}, {writeOf8, 9}}) {
    Host host(Data);
    host.AnswerAt(request, answer);
    EXPECT_EQ(Compress(host), FailsAfter("")) << request << ": " << answer;
  }
}

TEST_F(HostContract, AHostThatFailsFromAnyRequestOnGetsMinusTwoAndNothingIsLeft) {
  for (const auto& [operation, input, output] : BothWays) {
    Host sound(input);
    ASSERT_EQ(Run(operation, sound), Succeeds(output));
    for (size_t first = 0; first < sound.Requests.size(); ++first) {
      Host host(input);
      host.Script = [first](size_t request) { return request >= first ? std::optional(-1) : std::nullopt; };
      const Result result = Run(operation, host);
      EXPECT_EQ(result, FailsAfter(output.substr(0, result.Output.size()))) << operation << " from " << first;
      EXPECT_FALSE(fs::exists(TmpDir)) << operation << " from " << first;
    }
  }
}

TEST_F(HostContract, AFailedOperationWaitsForItsProgramsAndKeepsNoHandle) {
  ASSERT_EQ(Compress(Host(Data)), Succeeds(Stream));
  DefineToy("fail=aaaa slow=bbbb");
  const int resources = CountResources();
  const fs::path workingFolder = fs::current_path();
  EXPECT_EQ(Compress(Host(Data)), FailsAfter(""));
  EXPECT_TRUE(fs::exists(Folder / "slow one ended"));
  EXPECT_EQ(CountResources(), resources);
  EXPECT_EQ(fs::current_path(), workingFolder);
}

TEST_F(HostContract, TheLibraryCanBeLoadedUsedAndUnloadedAgainAndAgain) {
  const auto cycle = [&] {
    Plugin.reset();
    Plugin.emplace(Folder / "cls-qor" LIBRARY_SUFFIX);
    EXPECT_EQ(Compress(Host("a")), Succeeds(Records({"<a>", "<>", ""})));
    EXPECT_EQ(Decompress(Host("cut")), FailsAfter(""));
  };
  cycle();
  const uint32_t slot = FirstFreeThreadSlot();  // These run out long before memory or handles do.
  for (int i = 0; i < 10; ++i) cycle();
  EXPECT_EQ(FirstFreeThreadSlot(), slot);
}

// On Windows each program then gets a console of its own, which holds the slot folder for a moment after its end.
TEST_F(HostContract, AHostWithoutAConsoleRunsOneOperationAfterAnother) {
  EXPECT_TRUE(RunProgram("windowed-host", u"cls-qor" LIBRARY_SUFFIX));
}

TEST_F(HostContract, ClsHostRunsAnOperationFromFileToFile) {
  const auto clsHost = [&](const std::u16string& arguments) {
    return RunProgram("cls-host", u"cls-qor" LIBRARY_SUFFIX " " + arguments);
  };
  Save(Folder / u"Ж in", Data);
  EXPECT_TRUE(clsHost(u"compress c4:t2:toy \"Ж in\" packed"));
  EXPECT_EQ(Load(Folder / "packed"), Stream);
  EXPECT_FALSE(clsHost(u"decompress c4:t2:toy packed packed"));
  EXPECT_TRUE(clsHost(u"decompress c4:t2:toy packed restored"));
  EXPECT_EQ(Load(Folder / "restored"), Data);
  EXPECT_FALSE(clsHost(u"decompress c4:t2:toy restored out"));
  EXPECT_FALSE(clsHost(u"compress c4:t2:toy missing out"));
  EXPECT_FALSE(clsHost(u"compress c4:t2:toy . out"));
}

}  // namespace
