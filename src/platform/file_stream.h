#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sonavel {

// Whether something other than a folder has this path.
bool FileExists(const std::string& path);

// A file that is written anew; an existing one keeps its bytes until the first write. Nothing is
// buffered, so a failed write shows at once.
class TFileStream {
public:
    // Throws "Cannot create file <path>", also when another TFileStream (of any process) holds it.
    explicit TFileStream(const std::string& path);
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;
    ~TFileStream();

    // Writes all of `bytes` or throws.
    void Write(std::string_view bytes);

    // Leaves only what has been written through this stream, be that nothing; or throws.
    void DropOldBytes();

    int64_t Size() const { return size_; }

private:
    int file_;
    int64_t size_ = 0;
};

}  // namespace sonavel
