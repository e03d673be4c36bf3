#include "plugin/Configuration.h"

#include "platform/Platform.h"
#include "plugin/myArcFunctions.h"
#include "runtime/Text.h"

namespace {

// For cls-qor.dll these are "qor" and "cls-qor".
std::u16string LowerSection(const Settings& settings) {
  return RemoveAll(platform::LowerCase(settings.DllName), u"cls-");
}
std::u16string PlainSection(const Settings& settings) { return RemoveAll(settings.DllName, u"CLS-"); }

}  // namespace

std::u16string ReadCfgFile(const Settings& settings) {
  const std::u16string lowerFile = DllDir() + platform::LowerCase(settings.DllName) + u".ini";
  const std::u16string plainFile = DllDir() + settings.DllName + u".ini";

  std::u16string value = ReadIniString(LowerSection(settings), u"cfgFile", u"", lowerFile);
  if (value.empty()) value = ReadIniString(PlainSection(settings), u"cfgFile", u"", plainFile);
  if (value.empty()) value = ReadIniString(LowerSection(settings), u"cfgFile", u"", plainFile);
  if (value.empty()) value = ReadIniString(PlainSection(settings), u"cfgFile", u"", lowerFile);
  return value.empty() ? u"arc.ini" : value;
}

std::u16string ReadThreads(const Settings& settings) {
  std::u16string value = ReadIniString(LowerSection(settings), u"Threads", u"4", DllDir() + u"cls.ini");
  if (Trim(value).empty()) value = ReadIniString(PlainSection(settings), u"Threads", u"4", DllDir() + u"CLS.ini");
  return value;
}

std::u16string ReadTmpPath(const Settings& settings) {
  std::u16string value = ReadIniString(LowerSection(settings), u"TmpPath", u"", DllDir() + u"cls.ini");
  if (value.empty()) value = ReadIniString(PlainSection(settings), u"TmpPath", u"", DllDir() + u"CLS.ini");
  return platform::FolderExists(value) ? WithTrailingDelimiter(value) : DllDir();
}
