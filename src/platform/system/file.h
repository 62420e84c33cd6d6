#pragma once

#include <filesystem>
#include <string_view>

namespace sarvento {

/// An open file or folder. A failure throws `std::system_error`, which names the path.
class File {
public:
    /// `flags` are those of open(2).
    File(std::filesystem::path path, int flags);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    void write(std::string_view bytes);
    void sync();
    /// False when another holds the lock. It ends with this object, or with the process however that dies.
    bool tryLock();

private:
    [[noreturn]] void fail() const;

    std::filesystem::path path_;
    int descriptor_;
};

/// Whatever happens meanwhile, the file holds either all of its old content or all of the new.
void replaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace sarvento
