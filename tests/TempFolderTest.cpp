// Nothing stale is taken for output, nothing is left, and one operation has the folder to itself.
#include <future>

#include "tests/support/Await.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Probes.h"

namespace {

class TemporaryFolder : public PluginTest {
 protected:
  TemporaryFolder() {
    Save(Folder / "cls.ini", "[qor]\nThreads=1");
    Save(Precious / "inputfile.in", "precious");
  }
  void TearDown() override { EXPECT_EQ(Load(Precious / "inputfile.in"), "precious"); }

  const fs::path Precious = Folder / "precious";
  const fs::path Unpacked = TmpDir / "0" / "inputfile.in";
};

TEST_F(TemporaryFolder, LeftoversOfAnEarlierOperationAreNotOutput) {
  DefineToy("nothing=any");
  Save(TmpDir / "0" / "outputfile.out", "stale");
  EXPECT_EQ(Compress(Host("a")), FailsAfter(""));
  Save(Unpacked, "stale");
  Save(TmpDir / "77" / "stale", "stale");
  EXPECT_EQ(Decompress(Host(Records({"<>", ""}))), Succeeds(""));
  EXPECT_FALSE(fs::exists(TmpDir));
}

#ifdef _WIN32
// Linux removes a folder whoever holds it.
struct HeldSlotFolder : TemporaryFolder, testing::WithParamInterface<Holder> {};
INSTANTIATE_TEST_SUITE_P(By, HeldSlotFolder, testing::Values(Holder::Shell, Holder::FileManager));

TEST_P(HeldSlotFolder, IsUsedAgainAndRemovedOnceItIsFree) {
  const std::string stream = Records({"<aaaa>", "<b>", ""});
  Save(Folder / "cls.ini", "[qor]\nThreads=2");
  Fault held;
  Host failing("aaaab");
  failing.DoAt(0, [&] { held = HoldFolder(TmpDir / "1", GetParam()); });
  DefineToy("fail=aaaa");
  EXPECT_EQ(Compress(failing), FailsAfter(""));

  DefineToy();
  EXPECT_EQ(Compress(Host("aaaab")), Succeeds(stream));
  EXPECT_EQ(Decompress(Host(stream)), Succeeds("aaaab"));
  EXPECT_TRUE(RunProgram("cls-host", u"cls-qor.dll compress c1k:t2:toy arc.ini packed"));
  EXPECT_TRUE(fs::exists(TmpDir / "1"));

  Host last("aaaab");
  last.DoAt(0, [&] { held.reset(); });
  EXPECT_EQ(Compress(last), Succeeds(stream));
  EXPECT_FALSE(fs::exists(TmpDir));
}
#endif

TEST_F(TemporaryFolder, AFileThatCannotBeRemovedFailsOnlyIfItsSlotIsUsedAgain) {
  DefineToy("nothing=");
  const std::pair<std::vector<std::string>, Result> cases[] = {{{"<a>", ""}, Succeeds("a")},
                                                               {{"<a>", "<>", ""}, FailsAfter("a")}};
  for (const auto& [records, result] : cases) {
    Fault fault;
    Host host(Records(records));
    host.DoAt(3, [&] { fault = MakeUndeletable(Unpacked); });
    EXPECT_EQ(Decompress(host), result);
    EXPECT_TRUE(fs::exists(Unpacked));
  }
}

TEST_F(TemporaryFolder, ASlotsFilesGoBeforeTheNextSlotIsWrittenAndLitterAtTheEnd) {
  DefineToy("readonly=any litter=bbbb");
  Host host("aaaabbbbc");
  host.DoAt(4, [&] { EXPECT_TRUE(fs::is_empty(TmpDir / "0") && fs::exists(TmpDir / "1" / "outputfile.out")); });
  EXPECT_EQ(Compress(host), Succeeds(Records({"<aaaa>", "<bbbb>", "<c>", "<>", ""})));
  EXPECT_FALSE(fs::exists(TmpDir));
}

struct LinkInTemporaryFolder : TemporaryFolder, testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(At, LinkInTemporaryFolder,
                         testing::Values("cls-qor_tmp", "cls-qor_tmp/0", "cls-qor_tmp/deep/link"));

TEST_P(LinkInTemporaryFolder, IsNeverFollowed) {
  const fs::path link = Folder / GetParam();
  fs::create_directories(link.parent_path());
  LinkToFolder(link, Precious);
  const Result result = Decompress(Host(Records({"<a>", ""})));
#ifdef _WIN32
  // Wine cannot remove the Linux link that stands in for a junction, so it stops the operation where it is in the way.
  EXPECT_EQ(result, link.filename() == "link" ? Succeeds("a") : FailsAfter(""));
#else
  EXPECT_EQ(result, Succeeds("a"));
  EXPECT_FALSE(fs::exists(TmpDir));
#endif
}

TEST_F(TemporaryFolder, ASlotThatTurnsIntoALinkIsNotUsed) {
  Host host("aaaabb");
  host.DoAt(0, [&] {
    fs::remove(TmpDir / "1");
    LinkToFolder(TmpDir / "1", Precious);
  });
  EXPECT_EQ(Compress(host), FailsAfter(""));
}

TEST_F(TemporaryFolder, AFileOfItsNameIsInTheWayAndStays) {
  Save(TmpDir, "somebody's");
  EXPECT_EQ(Compress(Host("a")), FailsAfter(""));
  EXPECT_EQ(Load(TmpDir), "somebody's");
}

#ifndef _WIN32
// Windows does not let a folder move while the lock in it is open.
TEST_F(TemporaryFolder, SwappedForALinkInMidOperationItIsLeftAlone) {
  Save(Precious / "lock", "");
  Save(Precious / "1" / "inputfile.in", "precious");
  Host host("aaaabb");
  host.DoAt(0, [&] {
    fs::rename(TmpDir, Folder / "moved");
    LinkToFolder(TmpDir, Precious);
  });
  EXPECT_EQ(Compress(host), FailsAfter(""));
  EXPECT_TRUE(fs::exists(Precious / "lock"));
  EXPECT_EQ(Load(Precious / "1" / "inputfile.in"), "precious");
}

TEST_F(TemporaryFolder, NamesThatWindowsCannotHaveAreRemovedAsThemselves) {
  for (const char* name : {"..\\precious", "\xFF", "..\xC0\xAFprecious", "\xE2\x82", "\xED\xB0\xAF"})
    Save(TmpDir / name, "");
  EXPECT_EQ(Decompress(Host(Size(0))), Succeeds(""));
  EXPECT_FALSE(fs::exists(TmpDir));
}
#endif

TEST_F(TemporaryFolder, ASecondOperationInTheLibraryFailsAtOnce) {
  const auto intrude = [&] {
    Host second(Size(0), "c1:t1:other");
    EXPECT_EQ(Run(opCompress, second), FailsAfter(""));
    EXPECT_EQ(Run(opDecompress, second), FailsAfter(""));
    EXPECT_EQ(Run(0, second).Code, -1);
    EXPECT_TRUE(second.Requests.empty());
  };
  Save(Folder / "arc.ini", Load(Folder / "arc.ini") + "[other]\npackcmd=toy echo\nunpackcmd=toy echo");
  Host first("aaaabbbbc");
  first.DoAt(1, [&] {
    intrude();
    std::async(std::launch::async, intrude).get();
  });
  EXPECT_EQ(Compress(first), Succeeds(Records({"<aaaa>", "<bbbb>", "<c>", "<>", ""})));
}

TEST_F(TemporaryFolder, ASecondProcessFailsAndLeavesTheFirstUnharmed) {
  const auto secondSucceeds = [&] {
    return RunProgram("cls-host", u"cls-qor" LIBRARY_SUFFIX " compress c1k:t2:toy arc.ini packed");
  };
  Host first("aaaab");
  first.DoAt(1, [&] {
    EXPECT_FALSE(secondSucceeds());
    EXPECT_FALSE(secondSucceeds()) << "the refused one must not take the lock away";
  });
  EXPECT_EQ(Compress(first), Succeeds(Records({"<aaaa>", "<b>", ""})));
  EXPECT_TRUE(secondSucceeds());
}

TEST_F(TemporaryFolder, AHostThatDiedDoesNotBlockTheNext) {
  RunProgram("doomed-host", u"cls-qor" LIBRARY_SUFFIX);
  ASSERT_EQ(Load(TmpDir / "1" / "outputfile.out"), "<xxxx>");
  DefineToy("nothing=");
  EXPECT_EQ(Compress(Host("a")), Succeeds(Records({"<a>", "", ""})));
  EXPECT_FALSE(fs::exists(TmpDir));
}

TEST_F(TemporaryFolder, WhatCannotBeRemovedBlocksOnlyAfterAHostDied) {
  const fs::path inUse = TmpDir / "0" / "in use";
  Save(inUse, "");
  Fault fault = MakeUndeletable(inUse);
  EXPECT_EQ(Decompress(Host(Size(0))), Succeeds(""));
  fault.reset();

  RunProgram("doomed-host", u"cls-qor" LIBRARY_SUFFIX);
  fault = MakeUndeletable(Unpacked);
  for (const int attempt : {1, 2}) EXPECT_EQ(Decompress(Host(Size(0))), FailsAfter("")) << attempt;
}

TEST_F(TemporaryFolder, ADeadHostsProgramThatWritesLateNeverReplacesOutput) {
  const auto letWrite = [&](const std::string& slot) {
    Save(Folder / (slot + " may write"), "");
    EXPECT_TRUE(Await([&] { return fs::exists(Folder / (slot + " has left")); }));
  };
  DefineToy("late=xxxx");
  RunProgram("doomed-host", u"cls-qor" LIBRARY_SUFFIX);
  letWrite("0");  // So that a try with one slot has no program in its way.

  const Result right = Succeeds(Records({"<aaaa>", "<b>", ""}));
  const size_t firstWrite = 3;
  for (const std::string slots : {"t2", "t2", "t1", "t2"}) {
    Host host("aaaab", "c4:" + slots + ":toy");
    if (slots == "t2") host.DoAt(firstWrite, [&] { letWrite("1"); });
    const Result result = Compress(host);
    EXPECT_EQ(result, result.Code == 0 ? right : FailsAfter("")) << slots;
  }

  letWrite("1");
  EXPECT_EQ(Compress(Host("aaaab")), right);
  EXPECT_FALSE(fs::exists(TmpDir));
}

}  // namespace
