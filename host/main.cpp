// cls-host stands in for the archiver: it loads a plug-in and runs one operation from a file to a file.
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "host/System.h"

namespace {

namespace fs = std::filesystem;

struct Job {
  std::string Params;
  std::ifstream Input;
  std::ofstream Output;
};

int32_t Answer(void* instance, int32_t operation, void* data, int32_t count) {
  constexpr int32_t Error = -1;
  Job& job = *static_cast<Job*>(instance);
  char* const bytes = static_cast<char*>(data);
  switch (operation) {
    case cbGetParams:
      job.Params.copy(bytes, static_cast<size_t>(count));
      return 0;
    case cbRead:
      return job.Input.read(bytes, count).bad() ? Error : static_cast<int32_t>(job.Input.gcount());
    case cbWrite:
      return job.Output.write(bytes, count).flush() ? count : Error;
    default:
      return Error;
  }
}

int32_t Run(const Library& library, int32_t operation, const std::string& params, const fs::path& input,
            const fs::path& output) {
  Job job{params, std::ifstream(input, std::ios::binary), {}};
  if (!job.Input) throw std::runtime_error("cannot open " + input.string());
  if (fs::exists(output) && fs::equivalent(input, output))
    throw std::runtime_error("the output would replace the input");
  job.Output.open(output, std::ios::binary);
  if (!job.Output) throw std::runtime_error("cannot create " + output.string());

  const int32_t result = library.Call(operation, Answer, &job);
  job.Output.close();
  if (result == ResultSuccess && !job.Output) throw std::runtime_error("cannot finish " + output.string());
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<fs::path> args = Arguments(argc, argv);
    if (args.size() != 5 || (args[1] != "compress" && args[1] != "decompress")) {
      std::cerr << "usage: cls-host LIBRARY compress|decompress PARAMETERS INPUT OUTPUT\n";
      return 2;
    }
    const int32_t operation = args[1] == "compress" ? opCompress : opDecompress;
    const std::string params = argv[3];  // Bytes in the ANSI code page are what the plug-in expects.
    const int32_t result = Run(Library(args[0]), operation, params, args[3], args[4]);
    std::cout << result << '\n';
    return result == ResultSuccess ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "cls-host: " << error.what() << '\n';
    return 1;
  }
}
