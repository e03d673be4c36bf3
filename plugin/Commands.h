// From the compressor name in the parameter text to the command that the workers run.
#pragma once

#include "plugin/Settings.h"

// Split MethodParams, find CfgFile, and set PackCmd or UnpackCmd to the definition's command with its placeholders
// filled. They throw Exception if the text is refused or selects no command, and create nothing on disk.
void PrepareCompression(Settings& settings);
void PrepareDecompression(Settings& settings);
