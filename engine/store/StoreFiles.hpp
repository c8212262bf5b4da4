#pragma once
// Where store files live and how an invalid one is put aside.

#include <string>

namespace hover {

// $XDG_DATA_HOME/hover/progress.db, else $HOME/.local/share/hover/progress.db.
// Throws StoreError if neither variable gives an absolute folder.
std::string defaultStorePath();

// Creates the folders above `path`; throws StoreError naming the path.
void createParentFolders(const std::string& path);

// Renames `path` (and its -wal, -shm, -journal companions, which belong to it)
// to `<path>.corrupt-<YYYYmmdd-HHMMSS>`, adding `-2`, `-3`... if that is taken.
// Returns the new name; throws StoreError if the rename fails.
std::string moveAside(const std::string& path);

}  // namespace hover
