#pragma once

#include <cstdint>
#include <string>

// What an operation works out before its first batch. The entry point owns the one record of the process and passes it
// down. Only the calling thread writes it, and only before the first worker starts.
struct Settings {
  static constexpr const char16_t* InFileName = u"inputfile.in";     // A slot's unpacked data, in both directions.
  static constexpr const char16_t* OutFileName = u"outputfile.out";  // A slot's packed data, in both directions.
  static constexpr int32_t BufSize = 65536;                          // The most that one read or write moves.

  std::u16string DllName;     // "cls-qor" for cls-qor.dll.
  std::u16string TmpDirName;  // The temporary folder's own name.
  std::u16string CfgFile;     // The compressor definitions, relative to the plug-in's folder.

  std::u16string MethodParams;  // The host's text, "c64m:t4:zstd", and its three fields.
  std::u16string SizeParam;
  std::u16string ThreadsParam;
  std::u16string CompressorParam;
  int32_t BlockSize = 0;

  std::u16string PackCmd;  // The finished commands, and the copies that the workers read.
  std::u16string UnpackCmd;
  std::u16string PackCmdLine;
  std::u16string UnpackCmdLine;
};

// The slot file that an external program reads, and the one that it writes.
struct ProgramFiles {
  const char16_t* Input;
  const char16_t* Output;
};

constexpr ProgramFiles PackerFiles = {Settings::InFileName, Settings::OutFileName};
constexpr ProgramFiles UnpackerFiles = {Settings::OutFileName, Settings::InFileName};
