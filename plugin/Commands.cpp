#include "plugin/Commands.h"

#include "plugin/Configuration.h"
#include "plugin/Parameters.h"
#include "plugin/myArcFunctions.h"
#include "runtime/Exceptions.h"
#include "runtime/Text.h"

namespace {

struct Direction {
  decltype(&GetPackCmd) GetTemplate;
  ProgramFiles Files;
  const char* UnknownMethod;
};

constexpr Direction Packing = {GetPackCmd, PackerFiles, "Unknown compression method. Unable to create archive."};
constexpr Direction Unpacking = {GetUnpackCmd, UnpackerFiles,
                                 "Unknown decompression method. Unable to create archive."};

std::u16string FillPlaceholders(std::u16string command, const std::u16string& compressor, const Direction& direction) {
  constexpr std::u16string_view CompressorPlaceholder = u"{compressor}";
  if (const size_t first = Find(command, CompressorPlaceholder, Case::Any); first != std::u16string::npos) {
    command.replace(first, CompressorPlaceholder.size(), compressor);
  }
  command = ReplaceAll(command, u"<stdin>", direction.Files.Input);
  command = ReplaceAll(command, u"<stdout>", direction.Files.Output);
  command = ReplaceAll(command, u"$$arcdatafile$$.tmp", Settings::InFileName);
  command = ReplaceAll(command, u"$$arcpackedfile$$.tmp", Settings::OutFileName);
  command = RemoveAll(command, u"- ");
  return RemoveAll(command, u"{options} ");
}

std::u16string PrepareCommand(Settings& settings, const Direction& direction) {
  SplitMethodParams(settings);
  settings.CfgFile = ReadCfgFile(settings);
  const std::u16string definitions = DllDir() + settings.CfgFile;

  const std::u16string command = direction.GetTemplate(settings.CompressorParam, definitions);
  if (command.empty()) throw Exception(direction.UnknownMethod);
  const std::u16string compressor = GetCompressorName(FindSection(settings.CompressorParam, definitions));
  return FillPlaceholders(StripQuotes(command, u'"'), compressor, direction);
}

}  // namespace

void PrepareCompression(Settings& settings) { settings.PackCmd = PrepareCommand(settings, Packing); }

void PrepareDecompression(Settings& settings) { settings.UnpackCmd = PrepareCommand(settings, Unpacking); }
