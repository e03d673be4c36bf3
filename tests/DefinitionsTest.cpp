// On Windows these run against GetPrivateProfileStringW, which holds the Linux stand-in to the same answers.
#include <tuple>

#include "plugin/myArcFunctions.h"
#include "runtime/Exceptions.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Probes.h"

namespace {

using testing::PrintToString;

class Definitions : public ScratchTest {
 protected:
  std::u16string Write(const std::string& bytes) {
    Save(File, bytes);
    return File.u16string();
  }

  const fs::path File = Folder / "arc.ini";
};

TEST_F(Definitions, ValuesAreTrimmedUnquotedAndCut) {
  const std::u16string file = Write(
      "[Other]\r\nplain=other\r\n[Main]\r\nplain=value\r\nplain=second\r\n \tPadded \t= \ta  b\t \r\nempty=\r\n"
      "double=\" a \"\r\nsingle='a'\r\nmixed=\"a'\r\nlone=\"\r\ntwice=\"a\" \"b\"\r\nequals=a=b ; c\r\n;hidden=1\r\n"
      "long=" +
      std::string(3000, 'x') + "\r\n[Later]\r\nlate=1");
  const std::tuple<std::u16string, std::u16string, std::u16string> cases[] = {
      {u"Main", u"plain", u"value"},    {u"MAIN", u"padded", u"a  b"},
      {u"Main", u"empty", u""},         {u"Main", u"double", u" a "},
      {u"Main", u"single", u"a"},       {u"Main", u"mixed", u"\"a'"},
      {u"Main", u"lone", u"\""},        {u"Main", u"twice", u"a\" \"b"},
      {u"Main", u"equals", u"a=b ; c"}, {u"Main", u"long", std::u16string(2047, u'x')},
      {u"Later", u"late", u"1"},        {u"Main", u"late", u"default"},
      {u"Main", u"hidden", u"default"}, {u"Main", u"plai", u"default"},
      {u"Mai", u"plain", u"default"},   {u"", u"plain", u"default"}};
  for (const auto& [section, key, value] : cases) {
    EXPECT_EQ(ReadIniString(section, key, u"default", file), value) << PrintToString(key);
  }
  EXPECT_EQ(ReadIniString(u"Main", u"plain", u"default", (Folder / "ARC.Ini").u16string()), u"value");
  EXPECT_EQ(ReadIniString(u"Main", u"plain", u"default", file + u"x"), u"default");
}

TEST_F(Definitions, TheFirstLineThatContainsTheNameSelectsTheSection) {
  const std::u16string file = Write(
      "; packers, omega among them\n"
      "[External compressor:alphax, ax]\npackcmd = ax c\nunpackcmd = ax d\n\n"
      "[External compressor: alpha , a1]\nPackCmd = a c\nunpackcmd = a d\n"
      "[gamma]\npackcmd = g c\n"
      "[External compressor:omega]\npackcmd = o c\n"
      "[External compressor:noted] ; a note\npackcmd = n c\n");
  const std::tuple<std::u16string, std::u16string, std::u16string, std::u16string> cases[] = {
      {u"alpha", u"External compressor:alphax, ax", u"ax c", u"ax d"},
      {u"A1", u"External compressor: alpha , a1", u"a c", u"a d"},
      {u" gamma\t", u"gamma", u"g c", u""},
      {u"omega", u"; packers, omega among them", u"", u""},
      {u"unpack", u"unpackcmd = ax d", u"", u""},
      {u"noted", u"External compressor:noted ; a note", u"", u""},
      {u"delta", u"", u"", u""},
      {u" ", u"", u"", u""},
      {u"", u"", u"", u""}};
  for (const auto& [name, section, pack, unpack] : cases) {
    EXPECT_EQ(std::tuple(FindSection(name, file), GetPackCmd(name, file), GetUnpackCmd(name, file)),
              std::tie(section, pack, unpack));
  }
}

// Of the marks, Windows' own profile reader is known to honour only UTF-16LE; Wine's and the stand-in take all three.
TEST_F(Definitions, AreDecodedByTheirByteOrderMark) {
  const std::pair<const char*, std::string> cases[] = {{"ANSI", "[\x8A\xE9]\rpackcmd=\x80\r"},
                                                       {"UTF-8", "\xEF\xBB\xBF[Šé]\npackcmd=€"},
                                                       {"UTF-16LE", Utf16(u"[Šé]\r\npackcmd=€\r\n")},
                                                       {"UTF-16BE", Utf16(u"[Šé]\r\npackcmd=€\r\n", std::endian::big)}};
  for (const auto& [encoding, bytes] : cases) {
    const std::u16string file = Write(bytes);
    EXPECT_EQ(FindSection(u"šÉ", file), u"Šé") << encoding;
    EXPECT_EQ(GetPackCmd(u"šÉ", file), u"€") << encoding;
  }
}

TEST_F(Definitions, AMissingFileHoldsNoneAndAnUnreadableOneIsAnError) {
  EXPECT_EQ(FindSection(u"a", File.u16string()), u"");
  EXPECT_EQ(GetPackCmd(u"a", Folder.u16string()), u"");

  const std::u16string file = Write("[a]\npackcmd=a");
  const Fault fault = MakeUnreadable(File);
  EXPECT_THROW(GetPackCmd(u"a", file), EFOpenError);
  EXPECT_EQ(ReadIniString(u"a", u"packcmd", u"default", file), u"default");
}

TEST(GetCompressorName, IsTheFirstOfTheList) {
  const std::pair<std::u16string, std::u16string> cases[] = {{u"External compressor: alpha , a1", u"alpha"},
                                                             {u"EXTERNAL COMPRESSOR: Beta ", u"Beta"},
                                                             {u"gamma", u"gamma"},
                                                             {u"External compressor:,a", u""}};
  for (const auto& [section, name] : cases) EXPECT_EQ(GetCompressorName(section), name);
}

TEST(StripQuotes, TrimsOnlyATextThatHoldsQuotes) {
  EXPECT_EQ(StripQuotes(u" a 'b' ", u'"'), u" a 'b' ");
  EXPECT_EQ(StripQuotes(u" \"a b\" c\"\t", u'"'), u"a b c");
}

}  // namespace
