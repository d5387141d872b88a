#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sonavel {

// Whether something other than a folder has this path.
bool FileExists(const std::string& path);

// A file created anew for writing. Nothing is buffered, so a failed write shows at once.
class TFileStream {
public:
    // Empties an existing file, unless another TFileStream (of any process) holds it.
    // Throws "Cannot create file <path>".
    explicit TFileStream(const std::string& path);
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;
    ~TFileStream();

    // Writes all of `bytes` or throws.
    void Write(std::string_view bytes);

    int64_t Size() const { return size_; }

private:
    int file_;
    int64_t size_ = 0;
};

}  // namespace sonavel
