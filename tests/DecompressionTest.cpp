#include "tests/support/Fixtures.h"

namespace {

class Decompression : public PluginTest {
 protected:
  Decompression() { Save(Folder / "cls.ini", "[qor]\nThreads=2"); }
};

TEST_F(Decompression, JoinsTheBlocksInOrderAndReadsNothingBehindTheEndMarker) {
  DefineToy("slow=a nothing= fail=behind");  // An empty block may come back as no file at all.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{""}, ""}, {{"<a>", "<bb>", ""}, "abb"}, {{"<b>", "<>", "<ccc>", ""}, "bccc"}};
  for (const auto& [records, output] : cases) {
    Host host(Records(records) + Records({"<behind>", ""}), "x:x:toy");  // The first two fields play no part.
    EXPECT_EQ(Run(opDecompress, host), Succeeds(output));
    EXPECT_EQ(host.Input, Records({"<behind>", ""}));
    EXPECT_FALSE(fs::exists(TmpDir));
  }
}

TEST_F(Decompression, ReadsAWholeBatchAndTheNextSizeBeforeItWrites) {
  const std::string big = Noise(65'537);
  Host host(Records({"<" + big + ">", "<b>", "<c>", ""}));
  EXPECT_EQ(Run(opDecompress, host), Succeeds(big + "bc"));
  const std::vector<Host::Request> requests = {{cbRead, 8},  {cbRead, 65536}, {cbRead, 3},      {cbRead, 8},
                                               {cbRead, 3},  {cbRead, 8},     {cbWrite, 65536}, {cbWrite, 1},
                                               {cbWrite, 1}, {cbRead, 3},     {cbRead, 8},      {cbWrite, 1}};
  EXPECT_EQ(host.Requests, requests);
}

TEST_F(Decompression, StartsNoProgramForASlotWithoutARecord) {
  Save(Folder / "arc.ini", "[toy]\nunpackcmd = toy echo ran");
  Host host(Records({"a", ""}));
  host.DoAt(3, [&] { EXPECT_TRUE(fs::is_empty(TmpDir / "1")); });
  EXPECT_EQ(Decompress(host), Succeeds("ran|"));
}

TEST_F(Decompression, AFailedUnpackerFailsAndNoneOfItsOutputReachesTheHost) {
  for (const std::string quirk : {"fail", "crash", "folder"}) {
    DefineToy(quirk + "=c");
    EXPECT_EQ(Decompress(Host(Records({"<a>", "<b>", "<c>", "<d>", ""}))), FailsAfter("ab")) << quirk;
    EXPECT_FALSE(fs::exists(TmpDir)) << quirk;
  }
}

TEST_F(Decompression, AStreamCutAtAnyByteFails) {
  const std::string stream = Records({"<a>", "<b>", "<c>", ""});
  const size_t firstBatchRead = Records({"<a>", "<b>", ""}).size();
  for (size_t length = 0; length < stream.size(); ++length) {
    EXPECT_EQ(Decompress(Host(stream.substr(0, length))), FailsAfter(length < firstBatchRead ? "" : "ab")) << length;
    EXPECT_FALSE(fs::exists(TmpDir)) << length;
  }
}

TEST_F(Decompression, AShortRecordFailsEvenIfTheInputGoesOn) {
  Host host(Size(9) + "<a>" + Size(0));
  host.MostPerRequest = 3;
  host.AnswerAt(4, 0);  // After three reads for the size and one for "<a>".
  EXPECT_EQ(Decompress(host), FailsAfter(""));
}

TEST_F(Decompression, ASizeOutOfRangeFailsAsSoonAsItIsRead) {
  for (const int64_t size : {int64_t{-1}, INT64_MIN, int64_t{2} << 30, int64_t{4} << 30, (int64_t{4} << 30) + 3}) {
    Host host(Records({"<a>"}) + Size(size) + "<b>" + Size(0));
    EXPECT_EQ(Run(opDecompress, host), FailsAfter("")) << size;
    EXPECT_EQ(host.Requests.size(), 3U) << size;
  }
  Host largest(Size(INT32_MAX));
  Run(opDecompress, largest);
  EXPECT_EQ(largest.Requests.back(), (Host::Request{cbRead, 65536}));
}

TEST_F(Decompression, OutputThatShrinksOrVanishesWithItsFolderFails) {
  const size_t firstWrite = 6;
  const std::string first = Noise(70'000);
  Host host(Records({"<" + first + ">", "<b>", ""}));
  host.DoAt(firstWrite, [&] { fs::resize_file(TmpDir / "0" / "inputfile.in", 66'000); });
  EXPECT_EQ(Decompress(host), FailsAfter(first.substr(0, 66'000)));
  host.DoAt(firstWrite, [&] { fs::remove_all(TmpDir / "1"); });
  EXPECT_EQ(Decompress(host), FailsAfter(first));
}

}  // namespace
