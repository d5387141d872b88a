#include "platform/file_stream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace sonavel {
namespace {

bool HeldByAnotherWriter(int file) {
    return flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

[[noreturn]] void ThrowWriteError() {
    throw std::system_error(errno, std::generic_category(), "파일에 쓸 수 없음");
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    const auto status = std::filesystem::status(path, ignored);
    return exists(status) && !is_directory(status);
}

TFileStream::TFileStream(const std::string& path)
    : file_(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)) {
    if (file_ >= 0 && !HeldByAnotherWriter(file_)) return;
    if (file_ >= 0) close(file_);
    throw std::runtime_error("Cannot create file " + path);
}

TFileStream::~TFileStream() {
    close(file_);
}

void TFileStream::DropOldBytes() {
    if (size_ > 0) return;  // they went with the first write
    // Only when there is something to cut: after any truncation, ext4 makes close() flush the file.
    struct stat status {};
    if (fstat(file_, &status) != 0 || (status.st_size > 0 && ftruncate(file_, 0) != 0)) {
        ThrowWriteError();
    }
}

void TFileStream::Write(std::string_view bytes) {
    DropOldBytes();
    while (!bytes.empty()) {
        const ssize_t written = write(file_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) ThrowWriteError();
        bytes.remove_prefix(written);
        size_ += written;
    }
}

}  // namespace sonavel
