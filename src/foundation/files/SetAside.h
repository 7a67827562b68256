#pragma once

#include <string>
#include <system_error>

/// What lies where the game keeps a file of its own, and cannot be that file, may be the player's: it is moved out of
/// the way, beside it, rather than removed or written over.
namespace SetAside {

/// Moves whatever lies at the path, a folder, a pipe or a link itself, to the first of NAME.damaged, NAME.damaged2 and
/// so on that nothing has taken, and answers that name. A name is taken by anything at all, a link that leads nowhere
/// included, and what takes it during the move is not replaced either. When it cannot be moved, `error` says why, and
/// is `no_such_file_or_directory` when nothing was there.
std::string Move(const std::string& path, std::error_code& error);

}  // namespace SetAside
