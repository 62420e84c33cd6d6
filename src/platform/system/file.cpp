/*
 * Wraps a file descriptor, turning its errors into exceptions, and replaces whole files by way of
 * a draft.
 */
#include "platform/system/file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sarvento {

File::File(std::filesystem::path path, int flags)
    : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor_ < 0) fail();
}

File::~File() {
    ::close(descriptor_);
}

void File::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only some of the bytes or be interrupted by a signal, so the loop goes
        // on with the rest.
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) fail();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void File::sync() {
    if (::fsync(descriptor_) != 0) fail();
}

bool File::tryLock() {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) fail();
    return false;
}

void File::fail() const {
    // Saved first, as building the message may change `errno`.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), path_.string());
}

void replaceFile(const std::filesystem::path& path, std::string_view content) {
    // In the target's own folder, because a rename cannot cross file systems.
    const std::filesystem::path draftPath = path.string() + ".new";
    File draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    draft.write(content);
    // The content must reach the disk before the name points to it; syncing the folder afterwards
    // makes the rename last.
    draft.sync();
    std::filesystem::rename(draftPath, path);
    File(path.parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace sarvento
