// What the ini files in the plug-in's folder say. Files and sections are named after the library, so that a copy under
// another name is a plug-in of its own. Nothing is cached, and whatever is missing gives a default.
#pragma once

#include <string>

#include "plugin/Settings.h"

// "cfgFile" from the plug-in's own ini file; by default "arc.ini".
std::u16string ReadCfgFile(const Settings& settings);

// "Threads" from cls.ini; by default "4".
std::u16string ReadThreads(const Settings& settings);

// "TmpPath" from cls.ini if that names a folder, otherwise the plug-in's folder. Ends in "\".
std::u16string ReadTmpPath(const Settings& settings);
