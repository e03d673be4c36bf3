// A compressor that we did not write, set up from the example ini files. scripts/test puts it into the build folder.
#include "tests/support/Fixtures.h"

namespace {

class SevenZip : public PluginTest {
 protected:
  SevenZip() {
    InstallProgram("7za");
    for (const char* ini : {"arc.ini", "cls.ini", "cls-qor.ini"}) {
      Save(Folder / ini, Load(BuildFolder / "examples" / ini));
    }
  }

  const std::string Params = "c20k:t2:7za";
};

TEST_F(SevenZip, RoundTripsSeveralBatchesAndNoticesADamagedRecord) {
  const std::string data = Noise(50'000) + std::string(40'000, 'a');
  Result packed = Compress(Host(data, Params));
  ASSERT_EQ(packed.Code, 0);
  EXPECT_LT(packed.Output.size(), 60'000U);
  EXPECT_EQ(Decompress(Host(packed.Output, Params)), Succeeds(data));

  packed.Output[30'000] ^= 1;  // In the second record.
  EXPECT_EQ(Decompress(Host(packed.Output, Params)), FailsAfter(data.substr(0, 20 << 10)));
}

#ifdef _WIN32
TEST_F(SevenZip, RestoresAStreamThatTheLinuxBuildPacked) {
  const std::string data = Load(BuildFolder / "from-linux.txt");
  ASSERT_FALSE(data.empty());
  EXPECT_EQ(Decompress(Host(Load(BuildFolder / "from-linux.packed"), Params)), Succeeds(data));
}
#endif

}  // namespace
