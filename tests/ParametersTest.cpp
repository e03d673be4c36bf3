#include <tuple>

#include "plugin/Commands.h"
#include "plugin/Parameters.h"
#include "plugin/myArcFunctions.h"
#include "runtime/Exceptions.h"
#include "runtime/Numbers.h"
#include "tests/support/Fixtures.h"

namespace {

using namespace std::string_literals;
using testing::PrintToString;

TEST(FetchMethodParams, DecodesTheWholeBufferAndDropsZeroBytes) {
  const std::pair<std::string, std::u16string> cases[] = {
      {"", u""},
      {" C8m\0x "s, u" C8mx "},
      {std::string(256, 'a'), std::u16string(256, u'a')},
      {"\x80\x9F\xC3\xA9", u"€ŸÃ©"},  // Code page 1252, although the last two would make good UTF-8.
  };
  for (const auto& [bytes, text] : cases) {
    Host host("", bytes);
    EXPECT_EQ(FetchMethodParams(Host::Callback, &host), text);
  }
}

TEST(SplitMethodParams, CutsAtTheFirstTwoColonsAndTrimsNothing) {
  const std::tuple<std::u16string, std::u16string, std::u16string, std::u16string> cases[] = {
      {u"c64m:t4:alpha", u"c64m", u"t4", u"alpha"}, {u"a:b:c:d", u"a", u"b", u"c:d"}, {u"a : : C", u"a ", u" ", u" C"}};
  for (const auto& [text, size, threads, compressor] : cases) {
    Settings settings;
    settings.MethodParams = text;
    SplitMethodParams(settings);
    EXPECT_EQ(std::tie(settings.SizeParam, settings.ThreadsParam, settings.CompressorParam),
              std::tie(size, threads, compressor));
  }
}

std::string Refusal(void (*prepare)(Settings&), const std::u16string& text) {
  Settings settings;
  settings.MethodParams = text;
  try {
    prepare(settings);
    return "accepted";
  } catch (const Exception& error) {
    return error.what();
  }
}

TEST(Prepare, SaysWhyItRefusesAText) {
  for (const std::u16string text : {u"", u"alpha", u"c64m:t4", u"c64m::alpha", u":t4:alpha", u"c64m:t4:"}) {
    EXPECT_EQ(Refusal(PrepareCompression, text), "Wrong Parameters. Unable to create archive.") << PrintToString(text);
    EXPECT_EQ(Refusal(PrepareDecompression, text), "Wrong Parameters. Unable to create archive.")
        << PrintToString(text);
  }
  EXPECT_EQ(Refusal(PrepareCompression, u"c:t:nobody"), "Unknown compression method. Unable to create archive.");
  EXPECT_EQ(Refusal(PrepareDecompression, u"c:t:nobody"), "Unknown decompression method. Unable to create archive.");
}

TEST(ParseSize, ReadsIntegersAndNumbersWithUnits) {
  const std::pair<std::u16string, int64_t> cases[] = {{u"3k", 3072},
                                                      {u"3KB", 3072},
                                                      {u"64M", 64 << 20},
                                                      {u"0.25mb", 262144},
                                                      {u"2g", 2LL << 30},
                                                      {u"5Gb", 5LL << 30},
                                                      {u"-1k", -1024},
                                                      {u" +1.5e1 k", 15360},
                                                      {u".5k", 512},
                                                      {u"0.00244140625k", 2},
                                                      {u"0.00341796875k", 4},  // 2.5 and 3.5 bytes.
                                                      {u"1000", 1000},
                                                      {u"010", 10},
                                                      {u"  +7", 7},
                                                      {u"$400", 1024},
                                                      {u"x400", 1024},
                                                      {u"X4a", 74},
                                                      {u"0x400", 1024},
                                                      {u"-0XFF", -255},
                                                      {u"$FFFFFFFFFFFFFFFF", -1},
                                                      {u"9223372036854775807", INT64_MAX},
                                                      {u"-9223372036854775808", INT64_MIN}};
  for (const auto& [text, bytes] : cases) EXPECT_EQ(ParseSize(text), bytes) << PrintToString(text);
}

TEST(ParseSize, RefusesWhatIsNoSizeOrDoesNotFit64Bits) {
  for (const std::u16string text : {u"",
                                    u" ",
                                    u"k",
                                    u"k64",
                                    u"1mk",
                                    u"1k ",
                                    u"1.5",
                                    u"64b",
                                    u"7 ",
                                    u"1,5m",
                                    u"1ek",
                                    u"--1k",
                                    u"+-1",
                                    u"0x",
                                    u"0x10k",
                                    u"infk",
                                    u"nank",
                                    u"\u0131",
                                    u"9223372036854775808",
                                    u"$10000000000000000",
                                    u"8589934592g",
                                    u"-1e30k",
                                    u"1e999k"}) {
    EXPECT_THROW(ParseSize(text), EConvertError) << PrintToString(text);
  }
}

TEST(ParseFloat, TakesOnlyTheLocalesSeparator) {
  EXPECT_EQ(ParseFloat(u"1,5", u','), 1.5);
  EXPECT_THROW(ParseFloat(u"1.5", u','), EConvertError);
}

TEST(ParseBlockSize, KeepsTheLow32BitsAndTakesZeroForTheDefault) {
  const std::pair<std::u16string, int32_t> cases[] = {
      {u"c512k", 524288}, {u"C1g", 1 << 30},  {u"1c2", 12},      {u"c", 64 << 20},
      {u"c0", 64 << 20},  {u"c4g", 64 << 20}, {u"c5g", 1 << 30}, {u"c2147483647", INT32_MAX}};
  for (const auto& [text, bytes] : cases) EXPECT_EQ(ParseBlockSize(text), bytes) << PrintToString(text);
  for (const std::u16string text : {u"c2g", u"c3g", u"c6g", u"c-1", u"c-1k", u"c ", u"cx"}) {
    EXPECT_THROW(ParseBlockSize(text), Exception) << PrintToString(text);
  }
}

TEST(ParseThreadsParam, GivesACountFromOneToTheProcessors) {
  const std::tuple<std::u16string, uint32_t, uint32_t> cases[] = {
      {u"t4", 8, 4},  {u"T3", 8, 3},    {u" 4t", 8, 4},         {u"t", 8, 8},     {u"t \t", 8, 8},  {u"t0", 8, 8},
      {u"t9", 8, 8},  {u"t-2", 8, 8},   {u"t4294967299", 8, 3}, {u"t50p", 8, 4},  {u"tP50p", 8, 4}, {u"t10p", 8, 1},
      {u"t5p", 8, 8}, {u"t200p", 8, 8}, {u"t25p", 2, 2},        {u"t25p", 10, 2}, {u"t25p", 14, 4}};
  for (const auto& [text, processors, slots] : cases) {
    EXPECT_EQ(ParseThreadsParam(text, processors), slots) << PrintToString(text) << " of " << processors;
  }
  for (const std::u16string text : {u"t50P", u"tp", u"t4 ", u"t1.5p"}) {
    EXPECT_THROW(ParseThreadsParam(text, 8), EConvertError) << PrintToString(text);
  }
}

TEST(DllNameOf, DropsTheFolderAndEveryDllExtension) {
  const std::pair<std::u16string, std::u16string> cases[] = {{u"C:\\Tools\\cls-qor.dll", u"cls-qor"},
                                                             {u"C:\\a.dll\\CLS-QOR.DLL", u"CLS-QOR"},
                                                             {u"C:x.dllx.Dll", u"xx"},
                                                             {u"bare.dll", u"bare"}};
  for (const auto& [path, name] : cases) EXPECT_EQ(DllNameOf(path), name);
}

}  // namespace
