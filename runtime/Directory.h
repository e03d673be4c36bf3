#pragma once

#include <string>

struct TDirectory {
  // Deletes whatever `path` names, a folder with everything in it. A link or junction is deleted, never entered. What
  // cannot be deleted stays, without a failure. `path` has no trailing delimiter.
  static void Delete(const std::u16string& path);
};
